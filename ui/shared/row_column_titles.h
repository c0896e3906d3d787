// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/row_schema.h"

#include <QString>

#include <functional>

// A row column's title in the language `translate` gives. `inFile`: as an export writes it, in
// characters every spreadsheet shows ("10^-19" where a screen shows "10⁻¹⁹").
QString RowColumnTitle(TRowColumn column, const std::function<QString(const char*)>& translate, bool inFile);
// On a screen, in the program's language of the moment.
QString RowColumnTitle(TRowColumn column);
