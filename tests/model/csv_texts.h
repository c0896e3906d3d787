// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurements_csv.h"

// The CSV's words as the German window gives them.
inline TCsvTexts GermanCsvTexts()
{
    TCsvTexts texts;
    texts.Columns = {"Nr.",           "U in V",         "r in µm",          "q in 10^-19 C",
                     "q/e",           "Drift in µm/s",  "Hinweis",          "r aus",
                     "Fallzeit in s", "Linienabstände", "in der Schätzung", "gleiches Tröpfchen",
                     "Kennungen"};
    texts.Moving = "bewegt sich";
    texts.MovingCounted = "bewegt sich (mitgezählt)";
    texts.LeftOut = "über 40 e oder unter 0,4 e: nicht in der Schätzung";
    texts.Unwatched = "nicht beobachtet: nicht in der Schätzung";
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
    texts.Columns = {"No.",         "U / V",       "r / µm",          "q / 10^-19 C", "q/e",
                     "Drift / µm/s", "Note",       "r from",          "Fall time / s", "Scale divisions",
                     "In the estimate", "Same droplet", "Codes"};
    texts.Moving = "moving";
    texts.MovingCounted = "moving (counted)";
    texts.LeftOut = "above 40 e or below 0.4 e: not in the estimate";
    texts.Unwatched = "not watched: not in the estimate";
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

inline std::string GermanCsv(const std::vector<TMeasurement>& rows, bool withCharges = true,
                             const std::string& decimalSeparator = ",")
{
    return MeasurementsToCsv(rows, withCharges, decimalSeparator, GermanCsvTexts());
}

// The same export as it was written before the keys: no keys line, no codes column (the codes are
// the last cell and never need quotes).
inline std::string WithoutKeys(const std::string& csv, char separator)
{
    std::string old;
    std::size_t line = 0;
    for (std::size_t at = 0; at < csv.size(); ++line) {
        const std::size_t end = csv.find("\r\n", at);
        const std::string text = csv.substr(at, end - at);
        at = end + 2;
        if (line != 1)
            old += text.substr(0, text.rfind(separator)) + "\r\n";
    }
    return old;
}

// Words no language of the program has, as a later wording or a language not installed writes them.
inline TCsvTexts Reworded(TCsvTexts texts)
{
    for (std::string& column : texts.Columns)
        column += " (neu)";
    for (std::string* word : {&texts.Moving, &texts.MovingCounted, &texts.LeftOut, &texts.Unwatched, &texts.Click,
                              &texts.Fall, &texts.Yes, &texts.No, &texts.RowNumber, &texts.Repeated,
                              &texts.XraysChanged, &texts.XraysUnchanged})
        *word = "~" + *word;
    return texts;
}
