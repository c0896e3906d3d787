// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;

// Numbers as the windows show them, with the decimal separator of the user's locale.

// The general format of the main window's displays: "95", "0,73" (up to 15 significant digits).
QString NumberText(long double value);

// A fixed number of decimals, as the log and the tools show measured values: "12,84"; never "-0,00".
QString FixedNumberText(double value, int decimals);

// A date and time as the program's language writes it: German "04.01.2027, 09:15"; a language
// whose translation says "short", in the desktop's own short form ("04/01/2027 09:15" in the UK).
QString DateTimeText(const QDateTime& when);
