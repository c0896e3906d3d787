// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurements_csv_reading.h"
#include "model/row_numbers_seen.h"

#include "model/reading_limits.h"
#include "model/row_cells.h"
#include "model/droplet_dynamics.h"
#include "model/reading_charge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// The lines of the text without their ends (CR LF as written, LF as an editor may leave them).
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// A number as the export writes it: optional minus, digits, the decimal separator and digits.
bool Number(const std::string& cell, char decimal, double& value, int* decimals = nullptr)
{
    std::string text = cell;
    const std::size_t point = text.find(decimal);
    if (point != std::string::npos)
        text[point] = '.';
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    if (decimals)
        *decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return true;
}

bool Whole(const std::string& cell, int& value)
{
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return !cell.empty() && error == std::errc() && end == cell.data() + cell.size();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The number after `word` and a space at the start of `text` ("Nr. 3: …"), or 0.
int NumberAfter(const std::string& text, const std::string& word)
{
    if (word.empty() || text.compare(0, word.size() + 1, word + ' ') != 0)
        return 0;
    int number = 0;
    const char* start = text.data() + word.size() + 1;
    std::from_chars(start, text.data() + text.size(), number);
    return number;
}

// Where a file's columns are: from its line of keys, or for an export written before the keys from
// its header in one of the program's languages (whose words then say what the rows' notes mean).
struct TLayout {
    std::map<TRowColumn, std::size_t> Place;
    std::size_t Cells = 0;
    char Separator = ';';
    bool WithCharges = true;
    const TCsvTexts* Words = nullptr; // an export without keys: its language
    std::size_t FirstRow = 1;
};

std::optional<TLayout> KeyedLayout(const std::vector<std::string_view>& lines)
{
    if (lines.size() < 2)
        return std::nullopt;
    for (const char separator : {';', ','}) {
        const std::vector<std::string> keys = CsvCells(lines[1], separator);
        if (keys.size() < 2 || keys[0] != InfoOf(TRowColumn::Number).Key)
            continue;
        TLayout layout;
        layout.Separator = separator;
        layout.Cells = keys.size();
        layout.FirstRow = 2;
        for (std::size_t at = 0; at < keys.size(); ++at)
            if (const std::optional<TRowColumn> column = RowColumnOfKey(keys[at])) // else a newer version's column
                layout.Place.emplace(*column, at);
        layout.WithCharges = layout.Place.count(TRowColumn::Charge) > 0;
        for (const TRowColumn needed : {TRowColumn::Voltage, TRowColumn::Radius, TRowColumn::Drift, TRowColumn::FallTime,
                                        TRowColumn::FallGaps, TRowColumn::Codes})
            if (!layout.Place.count(needed))
                return std::nullopt;
        return layout;
    }
    return std::nullopt;
}

std::optional<TLayout> WordedLayout(std::string_view header, const std::vector<TCsvTexts>& languages)
{
    for (const TCsvTexts& texts : languages)
        for (const char separator : {';', ','})
            for (const bool withCharges : {true, false})
                if (CsvCells(header, separator) == EarlierCsvHeader(texts, withCharges)) {
                    TLayout layout;
                    layout.Separator = separator;
                    layout.WithCharges = withCharges;
                    layout.Words = &texts;
                    const std::vector<TRowColumn> columns = EarlierCsvColumns(withCharges);
                    layout.Cells = columns.size();
                    for (std::size_t at = 0; at < columns.size(); ++at)
                        layout.Place.emplace(columns[at], at);
                    return layout;
                }
    return std::nullopt;
}

// What an export's words say, in the language of its header; none where a note is not one it writes
// (its wording changed: a row it left out must not count).
std::optional<TRowFacts> FactsFromWords(const std::string& note, const std::string& sameDroplet, const TCsvTexts& words)
{
    TRowFacts facts;
    if (note == words.Unwatched && !words.Unwatched.empty())
        facts.Note = TRowNote::Unwatched;
    else if (note == words.MovingCounted)
        facts.Note = TRowNote::MovingCounted;
    else if (note == words.Moving)
        facts.Note = TRowNote::Moving;
    else if (note == words.LeftOut)
        facts.Note = TRowNote::NotInEstimate;
    else if (const int counted = NumberAfter(note, words.Repeated); counted > 0) {
        facts.Note = TRowNote::CountsOnce;
        facts.CountsOnceWith = counted;
    } else if (!note.empty())
        return std::nullopt;
    if (EndsWith(sameDroplet, words.XraysChanged))
        facts.AfterXrays = TChargeAfterXrays::Changed;
    else if (EndsWith(sameDroplet, words.XraysUnchanged))
        facts.AfterXrays = TChargeAfterXrays::Unchanged;
    facts.PairedWith = NumberAfter(sameDroplet, words.RowNumber);
    return facts;
}

} // namespace

std::vector<std::string> CsvCells(std::string_view line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                cells.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                cells.back() += c;
        } else if (c == '"' && cells.back().empty()) {
            quoted = true;
        } else if (c == separator) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TCsvLogReading ReadMeasurementsCsv(std::string_view text, const std::vector<TCsvTexts>& languages)
{
    TCsvLogReading reading;
    const auto fail = [&reading](const char* why) {
        reading.Rows.clear();
        reading.Error = why;
        return reading;
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty())
        return fail("no header");
    std::optional<TLayout> found = KeyedLayout(lines);
    if (!found)
        found = WordedLayout(lines[0], languages);
    if (!found)
        return fail("not the CSV export of a log");
    const TLayout& layout = *found;
    reading.HeaderKnown = true;
    if (lines.size() - layout.FirstRow > std::size_t{kHighestRowNumber})
        return fail("too many rows");
    const char decimal = layout.Separator == ',' ? '.' : ',';
    const auto place = [&layout](TRowColumn column) { return layout.Place.at(column); };
    std::vector<std::pair<int, int>> sameAs; // row number, the row number it names as the same droplet
    TRowNumbersSeen numbers;
    for (std::size_t i = layout.FirstRow; i < lines.size(); ++i) {
        const std::vector<std::string> cells = CsvCells(lines[i], layout.Separator);
        if (cells.size() != layout.Cells)
            return fail("a row has another number of cells");
        const auto cell = [&](TRowColumn column) -> const std::string& { return cells[place(column)]; };
        TMeasurement m;
        double volts = 0, micrometres = 0;
        int voltDecimals = 0;
        if (!Whole(cell(TRowColumn::Number), m.Number) || m.Number < 1 || m.Number > kHighestRowNumber ||
            !numbers.Add(m.Number) || !Number(cell(TRowColumn::Voltage), decimal, volts, &voltDecimals) ||
            !Number(cell(TRowColumn::Radius), decimal, micrometres) || !(micrometres > 0))
            return fail("a row cannot be read");
        m.Voltage = volts;
        m.VoltageStep = voltDecimals > 0 && std::fmod(std::round(std::fabs(volts) * 10), 10) != 0 ? 0.1 : 1;
        m.Radius = micrometres * 1e-6;
        m.RadiusRounding = kShownRadiusStep;
        const std::string& fallTime = cell(TRowColumn::FallTime);
        // A charge corrected for the watched drift stands beside the formula's, which U and r give.
        static const std::string none;
        const std::string& formulaCharge = !layout.WithCharges ? none
            : layout.Place.count(TRowColumn::FormulaCharge) && !cell(TRowColumn::FormulaCharge).empty()
            ? cell(TRowColumn::FormulaCharge)
            : cell(TRowColumn::Charge);
        if (!formulaCharge.empty() && fallTime.empty()) {
            // q, shown to more places than r, gives r back more closely; one that does not fit
            // its U and r was changed.
            double charge = 0;
            int chargeDecimals = 0;
            if (!Number(formulaCharge, decimal, charge, &chargeDecimals))
                return fail("a row's charge cannot be read");
            if (const std::optional<double> r = RadiusOf(volts, charge * 1e-19)) {
                const double step = *r * std::pow(10.0, -chargeDecimals) / std::fabs(charge) / 3; // r's step from q's last place
                if (std::fabs(*r - m.Radius) > (kShownRadiusStep + step) / 2 * (1 + 1e-9))
                    return fail("a row's charge does not fit its voltage and radius");
                if (step < kShownRadiusStep) {
                    m.Radius = *r;
                    m.RadiusRounding = step;
                }
            }
        }
        double driftMicrometres = 0;
        if (cell(TRowColumn::Drift).empty())
            m.Drift = std::nan("");
        else if (Number(cell(TRowColumn::Drift), decimal, driftMicrometres))
            m.Drift = driftMicrometres * 1e-6;
        else
            return fail("a row's drift cannot be read");
        // A mean drift under Brownian motion comes with its σ (exports before it had none).
        bool sigmaKnown = false;
        if (layout.Place.count(TRowColumn::DriftUncertainty) && !cell(TRowColumn::DriftUncertainty).empty()) {
            double sigmaMicrometres = 0;
            if (!HasDrift(m) || !Number(cell(TRowColumn::DriftUncertainty), decimal, sigmaMicrometres) ||
                !(sigmaMicrometres >= 0))
                return fail("a row's drift uncertainty cannot be read");
            m.DriftUncertainty = sigmaMicrometres * 1e-6;
            m.Brownian = true;
            sigmaKnown = true;
        }
        if (!fallTime.empty()) {
            if (!Number(fallTime, decimal, m.FallSeconds) || !(m.FallSeconds > 0) ||
                !Whole(cell(TRowColumn::FallGaps), m.FallGaps) || m.FallGaps < kFewestFallGaps || m.FallGaps > kMostFallGaps)
                return fail("a fall row cannot be read");
            m.Kind = TReadingKind::Fall;
            m.Radius = FallRowRadius(m.FallGaps, m.FallSeconds); // exact again from what the row shows
            m.RadiusRounding = 0;
        }
        const std::optional<TRowFacts> facts =
            layout.Words ? FactsFromWords(cell(TRowColumn::Note), cell(TRowColumn::SameDroplet), *layout.Words)
                         : std::optional(ReadRowCodes(cell(TRowColumn::Codes)));
        if (!facts)
            return fail("a row's note is not one the export writes");
        // An export with codes marks its last row: one cut after an earlier row (a copy still going
        // on, a full stick) is not taken for the whole group.
        if (!layout.Words && i + 1 == lines.size() && !facts->LastRow) {
            fail("the file ends before the export's last row");
            reading.CutShort = true;
            return reading;
        }
        // Clicked under Brownian motion before it was watched: the file keeps why it did not count.
        if (facts->Note == TRowNote::Unwatched && !HasDrift(m))
            m.Brownian = true;
        m.IncludeAnyway = facts->Note == TRowNote::MovingCounted;
        const bool notedMoving = facts->Note == TRowNote::Moving || m.IncludeAnyway;
        if (notedMoving && !IsMoving(m) && HasDrift(m)) {
            // Rounded to the limit ("0,50") it moved all the same: a hair beyond, within the rounding.
            m.Drift = std::copysign(kFloatingDriftLimit * (1 + 1e-9), m.Drift);
        } else if (!notedMoving && IsMoving(m) && !sigmaKnown) {
            // A mean drift under Brownian motion counted: its σ was at least what lets it count.
            m.Brownian = true;
            m.DriftUncertainty = (std::fabs(m.Drift) - kFloatingDriftLimit) / 2 * (1 + 1e-9);
        }
        // Watched too briefly, within the rounding of σ: it stays out as it did in the log.
        if (facts->Note == TRowNote::WatchedTooBriefly && HasDrift(m)) {
            m.Brownian = true;
            if (!IsDriftTooUncertain(m))
                m.DriftUncertainty = std::fabs(static_cast<double>(FallSpeed(m.Radius)) + m.Drift) / 3 * (1 + 1e-9);
        }
        m.AfterXrays = facts->AfterXrays;
        for (const int earlier : {facts->PairedWith, facts->CountsOnceWith})
            if (earlier > 0)
                sameAs.emplace_back(m.Number, earlier);
        if (!IsPlausibleReading(m))
            return fail("a row holds impossible values");
        reading.Rows.push_back(m);
    }
    // One droplet for rows the file names as the same one, one of its own for every other row.
    // Sets of rows joined as they are named; each lookup shortens the path it walked, so that a
    // chain of rows each naming the next takes linear time, not quadratic (and a hash of the numbers,
    // not a tree, keeps a long file's lookups constant).
    std::unordered_map<int, int> droplet;
    droplet.reserve(reading.Rows.size());
    for (const TMeasurement& m : reading.Rows)
        droplet[m.Number] = m.Number;
    const auto root = [&droplet](int number) {
        int top = number;
        while (droplet.at(top) != top)
            top = droplet.at(top);
        while (number != top)
            number = std::exchange(droplet.at(number), top);
        return top;
    };
    for (const auto& [row, earlier] : sameAs)
        if (droplet.count(earlier) && droplet.count(row))
            droplet[root(row)] = root(earlier);
    for (TMeasurement& m : reading.Rows)
        m.Droplet = static_cast<std::uint64_t>(root(m.Number));
    return reading;
}
