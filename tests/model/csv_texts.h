// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurements_csv.h"
#include "model/measurements_csv_reading.h"

#include <string>
#include <vector>

// The CSV's words as the German window gives them.
inline TCsvTexts GermanCsvTexts()
{
    TCsvTexts texts;
    // Titles go by position: the fifteen here stand in the same order as those in EnglishCsvTexts,
    // so an index means the same column in both languages. A column added or moved in one list has
    // to be added or moved in the other.
    texts.Columns = {"Nr.",           "U in V",         "r in µm",          "q in 10^-19 C",
                     "q/e",           "Drift in µm/s",  "Hinweis",          "r aus",
                     "Fallzeit in s", "Linienabstände", "in der Schätzung", "gleiches Tröpfchen",
                     "± Drift in µm/s", "q nach Formel in 10^-19 C", "Kennungen"};
    texts.Moving = "bewegt sich";
    texts.MovingCounted = "bewegt sich (mitgezählt)";
    texts.LeftOut = "über 40 e oder unter 0,4 e: nicht in der Schätzung";
    texts.Unwatched = "nicht beobachtet: nicht in der Schätzung";
    texts.WatchedTooBriefly = "zu kurz beobachtet: nicht in der Schätzung";
    texts.DriftCorrected = "q aus der beobachteten Drift berichtigt";
    texts.Click = "Klick";
    texts.Fall = "Fallzeit";
    texts.Yes = "ja";
    texts.No = "nein";
    texts.RowNumber = "Nr.";
    texts.Repeated = "zählt einmal, wie Nr.";
    texts.XraysChanged = "Ladung nach Röntgen geändert";
    texts.XraysUnchanged = "Ladung nach Röntgen unverändert";
    texts.LogName = "Messprotokoll";
    return texts;
}

// The words of an export in English, as the English window writes them.
inline TCsvTexts EnglishCsvTexts()
{
    TCsvTexts texts;
    // Same order as the German titles, index for index.
    texts.Columns = {"No.",         "U / V",       "r / µm",          "q / 10^-19 C", "q/e",
                     "Drift / µm/s", "Note",       "r from",          "Fall time / s", "Scale divisions",
                     "In the estimate", "Same droplet", "± drift / µm/s", "q by the formula / 10^-19 C", "Codes"};
    texts.Moving = "moving";
    texts.MovingCounted = "moving (counted)";
    texts.LeftOut = "above 40 e or below 0.4 e: not in the estimate";
    texts.Unwatched = "not watched: not in the estimate";
    texts.WatchedTooBriefly = "watched too briefly: not in the estimate";
    texts.DriftCorrected = "q corrected for the drift watched";
    texts.Click = "click";
    texts.Fall = "fall time";
    texts.Yes = "yes";
    texts.No = "no";
    texts.RowNumber = "No.";
    texts.Repeated = "counts once, as no.";
    texts.XraysChanged = "charge changed after X-rays";
    texts.XraysUnchanged = "charge unchanged after X-rays";
    texts.LogName = "Measurement log";
    return texts;
}

// The defaults give the charges and a decimal comma; a test of another decimal separator passes
// its own, while the words stay German.
inline std::string GermanCsv(const std::vector<TMeasurement>& rows, bool withCharges = true,
                             const std::string& decimalSeparator = ",")
{
    return MeasurementsToCsv(rows, withCharges, decimalSeparator, GermanCsvTexts());
}

// The same export as it was written before the keys: no keys line, only the columns it had then
// (no codes, no drift uncertainty, no formula's charge). A line holds no line break of its own.
inline std::string WithoutKeys(const std::string& csv, char separator)
{
    // Cut at each CR LF, which the last line must have too, as the position found is used
    // unchecked. For "a\r\nb\r\n" the ends are 1 and 4, the next starts 3 and 6, and 6 is the
    // size, so the loop stops with two lines.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    // One flag per column, read from the keys in the second line. The csv must have that line, and
    // each key in it must be a known one, since the column looked up is used without a check.
    std::vector<bool> kept;
    for (const std::string& key : CsvCells(lines.at(1), separator))
        kept.push_back(InfoOf(*RowColumnOfKey(key)).Earlier);
    std::string old;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line == 1)
            continue;
        const std::vector<std::string> cells = CsvCells(lines[line], separator);
        std::vector<std::string> earlier;
        // Picked by position: flags yes, no, yes turn the cells 1, 2, 3 into 1, 3. A line with
        // more cells than there are keys throws at kept.at.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (kept.at(i))
                earlier.push_back(cells[i]);
        old += CsvLine(earlier, separator);
    }
    return old;
}

// Words no language of the program has, as a later wording or a language not installed writes them.
inline TCsvTexts Reworded(TCsvTexts texts)
{
    // Works on the by-value parameter, so the caller's texts keep their wording. "Nr." as a title
    // becomes "Nr. (neu)".
    for (std::string& column : texts.Columns)
        column += " (neu)";
    // Pointers to the members, so that the loop changes texts itself and not copies of its
    // strings: "ja" becomes "~ja". LogName is not in the list and stays as it was; a new word has
    // to be added here to be reworded.
    for (std::string* word : {&texts.Moving, &texts.MovingCounted, &texts.LeftOut, &texts.Unwatched,
                              &texts.WatchedTooBriefly, &texts.DriftCorrected, &texts.Click,
                              &texts.Fall, &texts.Yes, &texts.No, &texts.RowNumber, &texts.Repeated,
                              &texts.XraysChanged, &texts.XraysUnchanged})
        *word = "~" + *word;
    return texts;
}
