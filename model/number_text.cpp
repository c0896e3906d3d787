// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 15;

std::string WithSeparator(const std::string& digits, int integerDigits, char separator)
{
    std::string text = digits.substr(0, static_cast<std::size_t>(integerDigits));
    if (static_cast<int>(digits.size()) > integerDigits) {
        text += separator;
        text += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

} // namespace

std::string FloatToText(long double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    // "%.14Le" gives exactly 15 significant digits, correctly rounded: d.dddddddddddddde±XX.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, std::fabs(value));
    const std::string formatted(buffer);
    const auto ePos = formatted.find('e');
    std::string digits = formatted.substr(0, 1) + formatted.substr(2, ePos - 2);
    const int exponent = std::atoi(formatted.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= kSignificantDigits) {
        text += WithSeparator(digits, 1, decimalSeparator);
        text += 'E';
        text += std::to_string(exponent);
    } else if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        if (static_cast<int>(digits.size()) < exponent + 1)
            digits.append(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
        text += WithSeparator(digits, exponent + 1, decimalSeparator);
    }
    return text;
}
