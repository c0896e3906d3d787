// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

namespace {

// Sets both the rounding and the switch to exponent notation in FloatToText, so plain notation
// never needs more integer digits than were computed.
constexpr int kSignificantDigits = 15;

// Expects at least integerDigits digits, so callers pad first. The separator appears only when
// digits follow it: "15" with 1 gives "1,5", with 2 just "15".
std::string WithSeparator(const std::string& digits, int integerDigits, const std::string& separator)
{
    std::string text = digits.substr(0, static_cast<std::size_t>(integerDigits));
    if (static_cast<int>(digits.size()) > integerDigits) {
        text += separator;
        text += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

} // namespace

std::string FloatToText(long double value, const std::string& decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    // Scientific with 14 decimals gives exactly 15 significant digits, correctly rounded:
    // d.dddddddddddddde±XX. to_chars ignores the C library's locale, so the point is always '.'.
    char buffer[64];
    // The magnitude alone is formatted, so the first character is a digit and the positions below
    // hold; the sign is put back afterwards.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                   kSignificantDigits - 1).ptr;
    const std::string formatted(buffer, end);
    const auto ePos = formatted.find('e');
    // Skips the point at index 1: "1.50000000000000e+20" leaves the digits 150000000000000 and,
    // below, the exponent 20.
    std::string digits = formatted.substr(0, 1) + formatted.substr(2, ePos - 2);
    const int exponent = std::atoi(formatted.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // The exponent is the one after rounding: 999999999999999.9 has become 1.00000000000000e+15
    // and shows as "1E15".
    if (exponent < -4 || exponent >= kSignificantDigits) {
        text += WithSeparator(digits, 1, decimalSeparator);
        text += 'E';
        text += std::to_string(exponent);
    } else if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        // 0.00015 has exponent -4 and digits "15": three zeros go between the separator and them.
        text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Gives back the integer zeros stripped above: 1500 has exponent 3 and digits "15", padded
        // to "1500".
        if (static_cast<int>(digits.size()) < exponent + 1)
            digits.append(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
        text += WithSeparator(digits, exponent + 1, decimalSeparator);
    }
    return text;
}

std::string FixedText(double value, int decimals, const std::string& decimalSeparator)
{
    // A value that shows as zero is zero: no "-0,00" for a tiny negative drift.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // The text did not fit the buffer, through a huge value or too many decimals.
    if (error != std::errc())
        return "?";
    std::string text(buffer, end);
    // With 0 decimals there is no point to replace.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}
