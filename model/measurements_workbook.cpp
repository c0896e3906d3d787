// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurements_workbook.h"

#include "model/physical_constants.h"
#include "model/rows_in_estimate.h"

#include <cmath>

namespace {

// The number stays unset, which is what makes a cell text: a group named "3" remains a word, and
// RoundShown passes it by.
TTableCell Words(std::string words)
{
    return {std::nullopt, std::move(words)};
}

// A spreadsheet shows the number as the table does; the cell holds exactly what is shown, so that
// what a pupil computes from it agrees with the table.
TTableCell Shown(double value, int decimals)
{
    // With 2 decimals, 1.6049 becomes 160.49, rounds to 160 and is stored as 1.6; the decimals
    // travel along so that it can still be shown as 1.60. Halves round away from zero.
    const double scale = std::pow(10.0, decimals);
    return {TShownNumber{std::round(value * scale) / scale, decimals}, {}};
}

// The readings' columns: those of the CSV without the codes (a spreadsheet is read by people).
constexpr bool kSheetCodes = false;

// The column's enum value is the index into texts.Columns, so those words must stand in the enum's
// order.
std::vector<TTableCell> Titles(const std::vector<TRowColumn>& columns, const TCsvTexts& texts)
{
    std::vector<TTableCell> titles;
    for (const TRowColumn column : columns)
        titles.push_back(Words(texts.Columns.at(static_cast<std::size_t>(column))));
    return titles;
}

// Applied to each row that TRowTable fills, before the row is finished. Cells without a number
// keep their words or stay empty.
void RoundShown(std::vector<TTableCell>& cells)
{
    for (TTableCell& cell : cells)
        if (cell.Number)
            cell = Shown(cell.Number->Value, cell.Number->Decimals);
}

// e with its standard error, or the words that there is none, then the readings it used.
std::vector<TTableCell> EstimateCells(const TChargeEstimate& estimate, const TWorkbookTexts& words)
{
    // Both branches give exactly three cells, in the order value, error, count; LogWorkbook pairs
    // them with its titles by index and ClassWorkbook sets them under fixed columns.
    std::vector<TTableCell> cells;
    if (const std::optional<TChargeCandidate> value = SingleValue(estimate)) {
        // The factor 1e19 matches titles in units of 10⁻¹⁹ C: 1.602e-19 C is written as 1.602. The
        // error takes the same decimals as the value, so both end at the same digit.
        cells.push_back(Shown(value->ElementaryCharge * 1e19, EstimateDecimals(*value)));
        cells.push_back(Shown(value->StandardError * 1e19, EstimateDecimals(*value)));
    } else {
        cells.push_back(Words(words.NoValue));
        // An empty cell in place of the error keeps the count in the third position.
        cells.emplace_back();
    }
    cells.push_back({TShownNumber{static_cast<double>(estimate.Readings), 0}, {}});
    return cells;
}

} // namespace

std::vector<TSheet> LogWorkbook(const std::vector<TMeasurement>& rows, const std::string& group, bool withCharges,
                                const std::string& decimalSeparator, const TCsvTexts& texts,
                                const TWorkbookTexts& words)
{
    TSheet readings{words.ReadingsSheet, {}};
    // Titles and rows must use this same list, or the numbers would stand under the wrong
    // headings.
    const std::vector<TRowColumn> columns = CsvColumns(withCharges, kSheetCodes, AnyWatchedDrift(rows));
    readings.Rows.reserve(rows.size() + 1);
    readings.Rows.push_back(Titles(columns, texts));
    const TRowTable table(rows, withCharges, texts, decimalSeparator);
    for (std::size_t row = 0; row < table.Size(); ++row) {
        table.Cells(row, columns, readings.Rows.emplace_back());
        RoundShown(readings.Rows.back());
    }
    TSheet estimate{words.EstimateSheet, {}};
    estimate.Rows.push_back({Words(words.Group), Words(group.empty() ? words.NoGroup : group)});
    if (withCharges) { // hidden charges: no e either, it would give them away
        const std::vector<TTableCell> values = EstimateCells(EstimateElementaryCharge(EstimateReadings(rows)), words);
        // Same order and number as the cells of EstimateCells: a cell added there needs its title
        // here, since the loop runs over the values and indexes this array.
        const std::string* titles[] = {&words.ElementaryCharge, &words.StandardError, &words.Counted};
        for (std::size_t i = 0; i < values.size(); ++i)
            estimate.Rows.push_back({Words(*titles[i]), values[i]});
    }
    return {std::move(readings), std::move(estimate)};
}

std::vector<TSheet> ClassWorkbook(const std::vector<TGroupLog>& groups, const std::string& decimalSeparator,
                                  const TCsvTexts& texts, const TWorkbookTexts& words)
{
    TSheet readings{words.ReadingsSheet, {}};
    // The columns are settled once over all groups, so one group with a watched drift gives every
    // group's rows the same layout.
    const std::vector<TRowColumn> columns = CsvColumns(true, kSheetCodes, AnyWatchedDrift(groups));
    // These two titles precede the readings' columns, as the two cells put before each row below
    // do.
    std::vector<TTableCell> titles{Words(words.Group), Words(words.InClass)};
    for (TTableCell& title : Titles(columns, texts))
        titles.push_back(std::move(title));
    readings.Rows.push_back(std::move(titles));
    // One buffer serves every row, so its cells are copied into the line; this relies on
    // table.Cells replacing the previous contents.
    std::vector<TTableCell> cells;
    for (const TGroupLog& group : groups) {
        const TRowTable table(group.Rows, true, texts, decimalSeparator);
        for (std::size_t row = 0; row < table.Size(); ++row) {
            table.Cells(row, columns, cells);
            RoundShown(cells);
            std::vector<TTableCell>& line = readings.Rows.emplace_back();
            line.reserve(cells.size() + 2);
            line.push_back(Words(group.Group));
            // Groups that don't count are listed too, marked with the word for no.
            line.push_back(Words(group.Included ? texts.Yes : texts.No));
            line.insert(line.end(), cells.begin(), cells.end());
        }
    }
    TSheet estimate{words.EstimateSheet, {}};
    estimate.Rows.push_back({Words(words.Group), Words(words.InClass), Words(words.ElementaryCharge),
                             Words(words.StandardError), Words(words.Counted)});
    // Results are matched to groups by index, so results.Groups has to keep the order of groups.
    const TClassResults results = PoolClassResults(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<TTableCell> line{Words(groups[g].Group), Words(groups[g].Included ? texts.Yes : texts.No)};
        for (TTableCell& cell : EstimateCells(results.Groups[g].Estimate, words))
            line.push_back(std::move(cell));
        estimate.Rows.push_back(std::move(line));
    }
    // Whether it counts is asked of groups only; the empty second cell keeps the class's e under
    // its title, two leading cells and three from EstimateCells making the five columns.
    std::vector<TTableCell> line{Words(words.Class), TTableCell{}};
    for (TTableCell& cell : EstimateCells(results.Class, words))
        line.push_back(std::move(cell));
    estimate.Rows.push_back(std::move(line));
    return {std::move(readings), std::move(estimate)};
}
