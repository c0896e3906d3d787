// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement_log.h"
#include "model/row_cells.h"
#include "model/reading_uncertainty.h"

#include "model/droplet_dynamics.h"
#include "model/simulated_clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <unordered_map>

std::optional<double> ChargeOf(double voltage, double radius)
{
    if (voltage == 0)
        return std::nullopt;
    return -static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance * radius * radius * radius /
                               voltage);
}

double ShownFallSeconds(long double elapsedSeconds)
{
    const double stepsPerSecond = std::round(1 / kStopwatchStep); // divided, so that 3.21 is the double nearest 3.21
    return std::round(static_cast<double>(elapsedSeconds) * stepsPerSecond) / stepsPerSecond;
}

double FallRowRadius(int gaps, double seconds)
{
    return static_cast<double>(FallMethodRadius(gaps * kScaleLineGap, seconds));
}

TLeftOut WhyLeftOut(const TMeasurement& m)
{
    const auto q = ChargeOf(m.Voltage, m.Radius);
    if (!q)
        return TLeftOut::NoCharge;
    if (!Counts(m))
        return TLeftOut::Moving;
    if (!IsPlausibleCharge(*q))
        return TLeftOut::Implausible;
    return TLeftOut::None;
}

std::optional<TChargeReading> ReadingOf(const TMeasurement& m)
{
    const auto q = ChargeOf(m.Voltage, m.Radius);
    if (!q)
        return std::nullopt;
    return TChargeReading{*q, std::fabs(*q) * UncertaintyTermsOf(m).Total()};
}

namespace {

struct TReadingKey {
    std::uint64_t Droplet;
    double Voltage;
    bool operator==(const TReadingKey&) const = default;
};
struct TReadingKeyHash {
    std::size_t operator()(const TReadingKey& k) const
    {
        return std::hash<std::uint64_t>()(k.Droplet) ^ (std::hash<double>()(k.Voltage) << 1);
    }
};

} // namespace

std::vector<TLeftOut> WhyLeftOut(const std::vector<TMeasurement>& rows, std::vector<std::size_t>* repeats)
{
    std::vector<TLeftOut> reasons(rows.size());
    if (repeats)
        repeats->assign(rows.size(), 0);
    // The first counting row of each droplet and voltage, by its place.
    std::unordered_map<TReadingKey, std::size_t, TReadingKeyHash> counted;
    counted.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TMeasurement& m = rows[i];
        reasons[i] = WhyLeftOut(m);
        if (reasons[i] != TLeftOut::None || m.Droplet == 0)
            continue;
        const auto [first, added] = counted.try_emplace(TReadingKey{m.Droplet, m.Voltage}, i);
        if (!added) {
            reasons[i] = TLeftOut::Repeated;
            if (repeats)
                (*repeats)[i] = first->second;
        }
    }
    return reasons;
}

TLeftOut WhyLeftOut(const std::vector<TMeasurement>& rows, std::size_t row, std::size_t* repeats)
{
    const TLeftOut own = WhyLeftOut(rows.at(row));
    if (own != TLeftOut::None)
        return own;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        if (SameReading(rows[earlier], rows[row]) && WhyLeftOut(rows[earlier]) == TLeftOut::None) {
            if (repeats)
                *repeats = earlier;
            return TLeftOut::Repeated;
        }
    }
    return TLeftOut::None;
}

std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows)
{
    return EstimateReadings(rows, WhyLeftOut(rows));
}

std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::vector<TChargeReading> readings;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (reasons[i] == TLeftOut::None)
            readings.push_back(*ReadingOf(rows[i]));
    return readings;
}

std::vector<int> RowNumbersOf(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons,
                              const std::vector<std::size_t>& places)
{
    std::vector<int> counted;
    for (std::size_t i = 0; i < rows.size() && i < reasons.size(); ++i)
        if (reasons[i] == TLeftOut::None)
            counted.push_back(rows[i].Number);
    std::vector<int> numbers;
    for (std::size_t place : places)
        if (place < counted.size())
            numbers.push_back(counted[place]);
    return numbers;
}

std::optional<TPairing> PairingOf(const std::vector<TMeasurement>& rows, std::size_t row)
{
    const TMeasurement& now = rows.at(row);
    if (now.Droplet == 0 || now.Voltage == 0 || !Counts(now))
        return std::nullopt;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        const TMeasurement& before = rows[earlier];
        if (before.Droplet != now.Droplet || before.Voltage == now.Voltage || before.Voltage == 0 || !Counts(before))
            continue;
        TPairing pairing;
        pairing.EarlierNumber = before.Number;
        pairing.VoltageRatio = before.Voltage / now.Voltage;
        pairing.EarlierMultiple = std::lround(*ChargeOf(before.Voltage, before.Radius) / static_cast<double>(kElementaryCharge));
        pairing.Multiple = std::lround(*ChargeOf(now.Voltage, now.Radius) / static_cast<double>(kElementaryCharge));
        if (pairing.EarlierMultiple < 0) { // the fraction's sign in front: −1/2, not 1/−2
            pairing.EarlierMultiple = -pairing.EarlierMultiple;
            pairing.Multiple = -pairing.Multiple;
        }
        return pairing;
    }
    return std::nullopt;
}

std::vector<double> HistogramCharges(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::vector<double> charges;
    for (std::size_t i = 0; i < rows.size() && i < reasons.size(); ++i) {
        if (reasons[i] == TLeftOut::None || reasons[i] == TLeftOut::Implausible)
            charges.push_back(std::fabs(*ChargeOf(rows[i].Voltage, rows[i].Radius)));
    }
    return charges;
}

THistogram ChargeHistogram(const std::vector<double>& charges, int binsPerCharge)
{
    THistogram histogram;
    histogram.BinsPerCharge = binsPerCharge;
    histogram.Bins.assign(static_cast<std::size_t>(kHistogramMultiples * binsPerCharge + 1), 0);
    const int bins = static_cast<int>(histogram.Bins.size());
    for (double q : charges) {
        const double bin = std::floor(std::fabs(q) / static_cast<double>(kElementaryCharge) * binsPerCharge + 0.5);
        if (std::isfinite(bin) && bin >= 0 && bin < bins)
            ++histogram.Bins[static_cast<std::size_t>(bin)];
        else
            ++histogram.Outside;
    }
    return histogram;
}

int THistogram::CountAt(double multiple) const
{
    const double bin = std::floor(multiple * BinsPerCharge + 0.5);
    return bin >= 0 && bin < static_cast<double>(Bins.size()) ? Bins[static_cast<std::size_t>(bin)] : 0;
}

int HistogramBinsPerCharge(double pixelsPerCharge, int narrowestBar)
{
    for (int bins : {kFinestHistogramBins, 5, 4, 2})
        if (pixelsPerCharge / bins >= narrowestBar + 1)
            return bins;
    return 1;
}

std::string FixedText(double value, int decimals, const std::string& decimalSeparator)
{
    // A value that shows as zero is zero: no "-0,00" for a tiny negative drift.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "?";
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

int VoltageDecimals(const TMeasurement& m)
{
    const bool hasTenths = std::llround(std::fabs(m.Voltage) * 10) % 10 != 0;
    return m.VoltageStep < 1 || hasTenths ? 1 : 0;
}

int VoltageDecimals(const std::vector<TMeasurement>& rows)
{
    const bool any = std::any_of(rows.begin(), rows.end(), [](const TMeasurement& m) { return VoltageDecimals(m) > 0; });
    return any ? 1 : 0;
}

char CsvSeparator(const std::string& decimalSeparator)
{
    return decimalSeparator == "." ? ',' : ';';
}

namespace {

// A cell as CSV has it: quoted, with its quotes doubled, when it holds the separator, a quote or a
// line break; as it is otherwise.
std::string CsvCell(const std::string& text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? std::string(1, separator) : std::string()) + CsvCell(cells[i], separator);
    return line + "\r\n";
}

} // namespace

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts)
{
    const auto number = [&](double value, int decimals) { return FixedText(value, decimals, decimalSeparator); };
    const char separator = CsvSeparator(decimalSeparator);
    const int voltageDecimals = VoltageDecimals(measurements);
    // Without the charges the columns q, q/e and "in the estimate" are left out.
    std::vector<std::string> header;
    for (std::size_t column = 0; column < texts.Columns.size(); ++column) {
        if (!withCharges && (column == 3 || column == 4 || column == 10))
            continue;
        header.push_back(texts.Columns[column]);
    }
    std::string csv = CsvLine(header, separator);
    std::vector<std::size_t> repeats;
    const std::vector<TLeftOut> reasons = WhyLeftOut(measurements, &repeats);
    const auto shown = [&](const std::optional<TShownNumber>& n) { return n ? number(n->Value, n->Decimals) : std::string(); };
    for (std::size_t row = 0; row < measurements.size(); ++row) {
        const TRowCells r = RowCells(measurements, row, reasons[row], repeats[row], voltageDecimals, withCharges);
        std::vector<std::string> cells{std::to_string(r.Number), shown(r.Voltage), shown(r.Radius)};
        if (withCharges) {
            cells.push_back(shown(r.Charge));
            cells.push_back(shown(r.Multiple));
        }
        cells.push_back(shown(r.Drift));
        switch (r.Note) {
        case TRowNote::None:
            cells.emplace_back();
            break;
        case TRowNote::Moving:
            cells.push_back(texts.Moving);
            break;
        case TRowNote::MovingCounted:
            cells.push_back(texts.MovingCounted);
            break;
        case TRowNote::NotInEstimate:
            cells.push_back(texts.LeftOut);
            break;
        case TRowNote::CountsOnce:
            cells.push_back(texts.Repeated + ' ' + std::to_string(r.CountsOnceWith));
            break;
        }
        cells.push_back(r.FromFall ? texts.Fall : texts.Click);
        cells.push_back(r.FromFall ? shown(r.FallSeconds) : std::string());
        cells.push_back(r.FromFall ? std::to_string(r.FallGaps) : std::string());
        if (withCharges)
            cells.push_back(r.InEstimate ? texts.Yes : texts.No);
        std::string pairingText;
        if (const auto pairing = PairingOf(measurements, row)) {
            pairingText = texts.RowNumber + ' ' + std::to_string(pairing->EarlierNumber) + ": U1/U2 = " +
                shown(ShownRatio(*pairing));
            if (withCharges)
                pairingText += ", n2/n1 = " + std::to_string(pairing->Multiple) + '/' + std::to_string(pairing->EarlierMultiple);
        }
        cells.push_back(pairingText);
        csv += CsvLine(cells, separator);
    }
    return csv;
}
