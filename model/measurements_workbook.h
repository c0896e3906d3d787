// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "model/measurements_csv.h"
#include "model/row_table.h"

#include <string>
#include <vector>

// A spreadsheet file's contents before it is written: sheets of typed cells, the first row of each
// its titles (with the units), the numbers as numbers so that any spreadsheet in any locale
// computes with them.
struct TSheet {
    std::string Name;
    std::vector<std::vector<TTableCell>> Rows;
};

// The words of the spreadsheet beyond those of the CSV, in the program's language.
struct TWorkbookTexts {
    std::string ReadingsSheet;   // the readings
    std::string EstimateSheet;   // the group (or the groups) and the estimate
    std::string Group;           // the title before the group's name
    std::string NoGroup;         // a log without a group's name
    std::string InClass;         // the title of whether a group counts in the class's estimate
    std::string Class;           // the class's line on the estimate sheet
    std::string ElementaryCharge; // the title of e, in 10⁻¹⁹ C
    std::string StandardError;   // of e, in 10⁻¹⁹ C
    std::string Counted;         // readings in the estimate
    std::string NoValue;         // where the readings give no single value of e
};

// A group's log: its readings (without the charges where they are hidden, and then no estimate), and
// on the second sheet its name and e with its standard error from the readings that count.
std::vector<TSheet> LogWorkbook(const std::vector<TMeasurement>& rows, const std::string& group, bool withCharges,
                                const std::string& decimalSeparator, const TCsvTexts& texts,
                                const TWorkbookTexts& words);
// The class: every reading led by its group and whether the group counts, and on the second sheet
// each group's e and the class's.
std::vector<TSheet> ClassWorkbook(const std::vector<TGroupLog>& groups, const std::string& decimalSeparator,
                                  const TCsvTexts& texts, const TWorkbookTexts& words);
