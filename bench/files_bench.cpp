// SPDX-License-Identifier: GPL-3.0-or-later
// How the readers and writers of files from outside grow with the rows: a saved log written and read,
// a CSV export written and read, and a CSV whose rows each name the one before as the same droplet
// (the chain a hostile file can make). Each operation runs in a child process of its own, so that its
// peak memory is its own. Prints the time and peak memory per size and the time's ratio per decade
// (linear: about 10). The spreadsheet export writes its workbook into the folder of $TMPDIR (or /tmp).
// Usage: files_bench [LARGEST]   (default 1000000: 10³ … 10⁶ rows)
#include "csv_texts.h"
#include "model/measurement_log_file.h"
#include "model/measurements_csv.h"
#include "model/measurements_csv_reading.h"
#include "model/measurements_workbook.h"
#include "storage/xlsx_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Readings of floating droplets, each its own droplet, as a lesson gives them.
std::vector<TMeasurement> Rows(std::size_t count, bool oneDroplet)
{
    std::vector<TMeasurement> rows(count);
    for (std::size_t k = 0; k < count; ++k) {
        TMeasurement& m = rows[k];
        m.Number = static_cast<int>(k) + 1;
        m.Radius = (0.40 + 0.01 * static_cast<double>(k % 60)) * 1e-6;
        m.Voltage = oneDroplet ? 168 : 40 + static_cast<double>((k * 7) % 400);
        m.Drift = 0.1e-6;
        m.Droplet = oneDroplet ? 1 : k + 1;
    }
    return rows;
}

// Every repeated row names the row before it, not the first: a chain as long as the file.
std::string ChainedCsv(std::size_t count)
{
    const TCsvTexts texts = GermanCsvTexts();
    std::string csv = MeasurementsToCsv(Rows(count, true), true, ",", texts);
    std::string chained;
    chained.reserve(csv.size() + count * 8);
    const std::string named = texts.Repeated + " 1", coded = "counts-once-as=1";
    std::size_t line = 0, from = 0;
    while (from < csv.size()) {
        const std::size_t end = csv.find("\r\n", from) + 2;
        std::string text = csv.substr(from, end - from);
        const std::size_t row = line - 1; // after the titles and the keys
        if (const std::size_t at = text.find(named); at != std::string::npos && line > 2)
            text.replace(at, named.size(), texts.Repeated + ' ' + std::to_string(row - 1));
        if (const std::size_t at = text.find(coded); at != std::string::npos && line > 2)
            text.replace(at, coded.size(), "counts-once-as=" + std::to_string(row - 1));
        chained += text;
        from = end;
        ++line;
    }
    return chained;
}

struct TFigure {
    double Seconds = 0;
    long PeakMegabytes = 0;
    bool Ok = false;
};

// Runs `prepare` and then `operation` in a child process; the time is the operation's alone.
TFigure InChild(const std::function<std::function<bool()>()>& prepare)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::function<bool()> operation = prepare();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = operation();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double result[2] = {seconds, ok ? 1.0 : 0.0};
        const ssize_t written = write(pipeEnds[1], result, sizeof result);
        _exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
    }
    close(pipeEnds[1]);
    double result[2] = {0, 0};
    const ssize_t got = read(pipeEnds[0], result, sizeof result);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got != static_cast<ssize_t>(sizeof result))
        return {};
    return {result[0], usage.ru_maxrss / 1024, result[1] != 0};
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t largest = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1'000'000;
    const std::vector<TCsvTexts> languages{GermanCsvTexts(), EnglishCsvTexts()};
    using TPrepare = std::function<std::function<bool()>(std::size_t)>;
    const std::vector<std::pair<const char*, TPrepare>> operations{
        {"log write", [](std::size_t n) {
             auto log = std::make_shared<TSavedLog>();
             log->Rows = Rows(n, false);
             log->NextNumber = static_cast<int>(n) + 1;
             return std::function<bool()>([log] { return !SavedLogText(*log).empty(); });
         }},
        {"log read", [](std::size_t n) {
             TSavedLog log;
             log.Rows = Rows(n, false);
             log.NextNumber = static_cast<int>(n) + 1;
             auto text = std::make_shared<std::string>(SavedLogText(log));
             return std::function<bool()>([text] { return ReadSavedLog(*text).Error.empty(); });
         }},
        {"CSV export", [](std::size_t n) {
             auto rows = std::make_shared<std::vector<TMeasurement>>(Rows(n, false));
             return std::function<bool()>([rows] { return !MeasurementsToCsv(*rows, true, ",", GermanCsvTexts()).empty(); });
         }},
        {"spreadsheet export", [](std::size_t n) {
             auto rows = std::make_shared<std::vector<TMeasurement>>(Rows(n, false));
             return std::function<bool()>([rows] {
                 const TWorkbookTexts words{"Messwerte", "Schätzung von e", "Gruppe", "(ohne Namen)", "in der Klassenauswertung",
                                            "Klasse", "e in 10^-19 C", "Standardfehler in 10^-19 C", "Messungen", "kein Wert"};
                 const char* folder = std::getenv("TMPDIR");
                 const std::string path = std::string(folder && *folder ? folder : "/tmp") + "/files_bench_" +
                                          std::to_string(getpid()) + ".xlsx";
                 const bool written = static_cast<bool>(
                     WriteXlsxFile(path, LogWorkbook(*rows, "Gruppe 3", true, ",", GermanCsvTexts(), words)));
                 std::remove(path.c_str());
                 return written;
             });
         }},
        {"CSV read", [&languages](std::size_t n) {
             auto csv = std::make_shared<std::string>(MeasurementsToCsv(Rows(n, false), true, ",", GermanCsvTexts()));
             return std::function<bool()>([csv, &languages] { return static_cast<bool>(ReadMeasurementsCsv(*csv, languages)); });
         }},
        {"CSV read, chained", [&languages](std::size_t n) {
             auto csv = std::make_shared<std::string>(ChainedCsv(n));
             return std::function<bool()>([csv, &languages] {
                 const TCsvLogReading reading = ReadMeasurementsCsv(*csv, languages);
                 return reading && reading.Rows.back().Droplet == reading.Rows.front().Droplet;
             });
         }},
    };
    std::printf("%-20s %9s %10s %8s %8s\n", "operation", "rows", "seconds", "peak MB", "ratio");
    for (const auto& [name, prepare] : operations) {
        double before = 0;
        for (std::size_t n = 1000; n <= largest; n *= 10) {
            const TFigure f = InChild([&prepare = prepare, n] { return prepare(n); });
            char ratio[16] = "";
            if (before > 0)
                std::snprintf(ratio, sizeof ratio, "%.1f", f.Seconds / before);
            std::printf("%-20s %9zu %10.3f %8ld %8s%s\n", name, n, f.Seconds, f.PeakMegabytes, ratio, f.Ok ? "" : "  FAILED");
            std::fflush(stdout);
            before = f.Seconds;
        }
    }
    return 0;
}
