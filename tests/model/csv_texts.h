// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurements_csv.h"

// The CSV's words as the German window gives them.
inline TCsvTexts GermanCsvTexts()
{
    TCsvTexts texts;
    texts.Columns = {"Nr.",           "U in V",         "r in µm",          "q in 10^-19 C",
                     "q/e",           "Drift in µm/s",  "Hinweis",          "r aus",
                     "Fallzeit in s", "Linienabstände", "in der Schätzung", "gleiches Tröpfchen"};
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
                     "In the estimate", "Same droplet"};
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
