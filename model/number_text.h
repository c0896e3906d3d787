// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A number in the general format shown to the user: at most 15 significant digits, trailing zeros
// and a trailing separator dropped, plain notation from 1e-4 up to 1e15 and exponent notation
// ("1,5E20", "1E-5") outside. The caller passes the locale's decimal separator, in UTF-8 and of
// any length (one byte for "," and ".", two for the Arabic "٫").
std::string FloatToText(long double value, const std::string& decimalSeparator);

// A fixed-point number with the given decimals, independent of the C library's locale; never
// "-0" for a value that rounds to zero.
std::string FixedText(double value, int decimals, const std::string& decimalSeparator);
