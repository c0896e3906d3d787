// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/class_results_csv.h"

namespace {

// The lines of a CSV text, each with its CR LF.
std::vector<std::string> Lines(const std::string& csv)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        const std::size_t next = end == std::string::npos ? csv.size() : end + 2;
        lines.push_back(csv.substr(at, next - at));
        at = next;
    }
    return lines;
}

// The cells before a line of a group's export, with the separator after them.
std::string Lead(const std::vector<std::string>& cells, char separator)
{
    std::string lead = CsvLine(cells, separator);
    lead.resize(lead.size() - 2);
    return lead + separator;
}

} // namespace

std::string ClassReadingsToCsv(const std::vector<TGroupLog>& groups, const std::string& decimalSeparator,
                               const TCsvTexts& texts, const std::string& groupTitle,
                               const std::string& includedTitle)
{
    const char separator = CsvSeparator(decimalSeparator);
    // The columns of the whole class for every group (a watched drift's where any group has one),
    // titles and keys from an export without rows.
    const bool watched = AnyWatchedDrift(groups);
    const std::vector<std::string> header = Lines(MeasurementsToCsv({}, true, decimalSeparator, texts, watched));
    std::string csv = Lead({groupTitle, includedTitle}, separator) + header.at(0) +
        Lead({std::string(kGroupKey), std::string(kInClassEstimateKey)}, separator) + header.at(1);
    for (const TGroupLog& group : groups) {
        const std::vector<std::string> lines = Lines(MeasurementsToCsv(group.Rows, true, decimalSeparator, texts, watched));
        const std::string lead = Lead({AsText(group.Group), group.Included ? texts.Yes : texts.No}, separator);
        for (std::size_t i = header.size(); i < lines.size(); ++i) // after the group's titles and keys
            csv += lead + lines[i];
    }
    return csv;
}
