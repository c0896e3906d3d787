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
    texts.Click = "Klick";
    texts.Fall = "Fallzeit";
    texts.Yes = "ja";
    texts.No = "nein";
    texts.RowNumber = "Nr.";
    texts.Repeated = "zählt einmal, wie Nr.";
    texts.XraysChanged = "Ladung nach Röntgen geändert";
    texts.XraysUnchanged = "Ladung nach Röntgen unverändert";
    return texts;
}

inline std::string GermanCsv(const std::vector<TMeasurement>& rows, bool withCharges = true,
                             const std::string& decimalSeparator = ",")
{
    return MeasurementsToCsv(rows, withCharges, decimalSeparator, GermanCsvTexts());
}
