#include "js_number.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "json_decimal.hpp"

namespace marzipod {
namespace {

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
// The search of shortestDigits below with integer arithmetic instead of printf
// and strtod, where the value's range allows it.
std::optional<int> shortestDigitsExactly(double value, char* digits, int& exponent) {
    for (int precision = 15; precision <= 17; ++precision) {
        std::optional<DecimalDigits> rounded = roundedDigits(value, precision);
        if (!rounded) return std::nullopt;
        if (precision < 17 && exactDecimal(rounded->digits, rounded->exponent) != value) continue;
        std::string text = std::to_string(rounded->digits);
        int count = precision;
        while (count > 1 && text[count - 1] == '0') --count;
        std::memcpy(digits, text.data(), static_cast<std::size_t>(count));
        digits[count] = '\0';
        exponent = precision + rounded->exponent;
        return count;
    }
    return std::nullopt;
}
#endif

// The shortest decimal digits of a positive finite double and its decimal
// exponent n, such that value = 0.d1d2d3... x 10^n. Where the standard library
// has no shortest form it tries 15, 16 and 17 significant digits for normal
// numbers: at 15 digits there is at most one candidate per double, so the first
// that reads back is the shortest once trailing zeros are dropped.
int shortestDigits(double value, char* digits, int& exponent) {
    char buffer[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
    *written.ptr = '\0';
#else
    if (std::optional<int> count = shortestDigitsExactly(value, digits, exponent)) return *count;
    // Subnormals carry fewer digits, so there the search starts at one.
    int first = value < 2.2250738585072014e-308 ? 1 : 15;
    for (int precision = first; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (precision == 17 || std::strtod(buffer, nullptr) == value) break;
    }
#endif
    // buffer is "d.ddddde[+-]xx"
    int count = 0;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    while (count > 1 && digits[count - 1] == '0') --count;
    digits[count] = '\0';
    exponent = std::atoi(p + 1) + 1;
    return count;
}

void appendDigits(std::string& out, std::uint64_t value) {
    char buffer[20];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(p, static_cast<std::size_t>(end - p));
}

// Numbers with a few decimals (3.5, 0.25, 12.125) are common in games. When
// value x 10^k rounds to a whole number r below 10^15 and r / 10^k is exactly
// the value again (one correctly rounded division of two exact doubles, as a
// reader of the text computes it), r's digits are the shortest form: below 16
// significant digits only one decimal rounds to a given double.
bool appendShortDecimal(std::string& out, double value) {
    static constexpr double powers[] = {1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21};
    if (value < 1e-6 || value >= 1e15) return false;
    for (int k = 0; k < static_cast<int>(std::size(powers)); ++k) {
        double scaled = std::nearbyint(value * powers[k]);
        if (scaled >= 1e15) return false;
        if (scaled / powers[k] != value) continue;
        std::string digits;
        appendDigits(digits, static_cast<std::uint64_t>(scaled));
        std::size_t decimals = static_cast<std::size_t>(k + 1);
        // Zeros the rounding brings at the end are not digits of the value.
        while (decimals > 0 && digits.back() == '0') {
            digits.pop_back();
            --decimals;
        }
        if (decimals == 0) {
            out += digits;
            return true;
        }
        while (digits.size() <= decimals) digits.insert(digits.begin(), '0');
        std::size_t point = digits.size() - decimals;
        out.append(digits, 0, point);
        out += '.';
        out.append(digits, point, std::string::npos);
        return true;
    }
    return false;
}

}  // namespace

void appendJsNumber(std::string& out, double value) {
    if (std::isnan(value) || std::isinf(value)) { out += "null"; return; }
    if (value == 0) { out += '0'; return; }
    if (value < 0) { out += '-'; value = -value; }
    // Whole numbers within the exact range are the common case: no digit search.
    if (value < 9007199254740992.0 && value == std::trunc(value)) {
        appendDigits(out, static_cast<std::uint64_t>(value));
        return;
    }
    if (appendShortDecimal(out, value)) return;
    char digits[24];
    int n = 0;
    int k = shortestDigits(value, digits, n);
    if (k <= n && n <= 21) {
        out.append(digits, static_cast<std::size_t>(k));
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits + n, static_cast<std::size_t>(k - n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(digits, static_cast<std::size_t>(k));
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(k - 1));
        }
        out += 'e';
        int e = n - 1;
        out += e < 0 ? '-' : '+';
        out += std::to_string(e < 0 ? -e : e);
    }
}

std::string jsNumber(double value) {
    std::string out;
    appendJsNumber(out, value);
    return out;
}

}  // namespace marzipod
