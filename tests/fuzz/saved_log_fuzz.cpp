// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the readers of files from outside the program, saved logs and a group's CSV
// export: any bytes are either refused with a reason or read as a log that writes back and reads
// again to the same rows, bit for bit (a CSV: rows with numbers of their own). Built and run by
// scripts/fuzz.
#include "model/measurement_log_file.h"
#include "model/measurements_csv_reading.h"
#include "tests/model/csv_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameRow(const TMeasurement& a, const TMeasurement& b)
{
    return a.Number == b.Number && SameBits(a.Voltage, b.Voltage) && SameBits(a.Radius, b.Radius) &&
        (SameBits(a.Drift, b.Drift) || (a.Drift != a.Drift && b.Drift != b.Drift)) && a.Droplet == b.Droplet &&
        a.IncludeAnyway == b.IncludeAnyway && a.Kind == b.Kind &&
        SameBits(a.VoltageStep, b.VoltageStep) && SameBits(a.FallSeconds, b.FallSeconds) && a.FallGaps == b.FallGaps &&
        SameBits(a.FallRealSeconds, b.FallRealSeconds) && a.Brownian == b.Brownian &&
        SameBits(a.DriftUncertainty, b.DriftUncertainty) && a.AfterXrays == b.AfterXrays;
}

// The file's checksum line (FNV-1a over what comes before it), so that mutated inputs also reach
// the parser behind the checksum.
std::string Sealed(std::string_view body)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : body) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char line[40];
    std::snprintf(line, sizeof line, "checksum %016llx\n", static_cast<unsigned long long>(hash));
    return std::string(body) + line;
}

void Check(std::string_view text)
{
    const TSavedLogReading reading = ReadSavedLog(text);
    if (!reading.Error.empty()) {
        if (!reading.Log.Rows.empty())
            std::abort(); // a refused file hands over no rows
        return;
    }
    const std::string written = SavedLogText(reading.Log);
    if (written.size() > kLargestSavedLog)
        std::abort(); // what was read must fit what can be read back
    const TSavedLogReading again = ReadSavedLog(written);
    if (!again.Error.empty() || again.Log.NextNumber != reading.Log.NextNumber ||
        again.Log.SavedAt != reading.Log.SavedAt || again.Log.Rows.size() != reading.Log.Rows.size())
        std::abort();
    for (std::size_t i = 0; i < again.Log.Rows.size(); ++i)
        if (!SameRow(again.Log.Rows[i], reading.Log.Rows[i]))
            std::abort();
}

// A CSV export read for the class's results: refused whole, or rows each with a number once.
void CheckCsv(std::string_view text)
{
    static const std::vector<TCsvTexts> languages{GermanCsvTexts()};
    const TCsvLogReading reading = ReadMeasurementsCsv(text, languages);
    if (!reading && !reading.Rows.empty())
        std::abort();
    std::set<int> numbers;
    for (const TMeasurement& m : reading.Rows)
        if (!numbers.insert(m.Number).second || !(m.Radius > 0) || !std::isfinite(m.Voltage))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);          // as it comes: mostly refused by the checksum
    Check(Sealed(input));  // as the body of a file with a right checksum
    // Behind a log export's titles and keys, and behind an export's header from before the keys,
    // as a group's CSV export in the class's results.
    static const std::string keyed = CsvLine(CsvHeader(GermanCsvTexts(), true), ';') + CsvLine(CsvKeys(true), ';');
    static const std::string worded = CsvLine(EarlierCsvHeader(GermanCsvTexts(), true), ';');
    CheckCsv(keyed + std::string(input));
    CheckCsv(worded + std::string(input));
    return 0;
}
