#include "js_number.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace marzipod {
namespace {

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
// value x 10^k is a whole number below 10^15 that divides back to exactly the
// value, its digits are the shortest form: below 16 significant digits only
// one decimal of that length rounds to a given double.
bool appendShortDecimal(std::string& out, double value) {
    static constexpr double powers[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (value < 1e-6 || value >= 1e15) return false;
    for (int k = 0; k < 6; ++k) {
        double scaled = value * powers[k];
        if (scaled >= 1e15) return false;
        if (scaled != std::trunc(scaled) || scaled / powers[k] != value) continue;
        std::string digits;
        appendDigits(digits, static_cast<std::uint64_t>(scaled));
        std::size_t decimals = static_cast<std::size_t>(k + 1);
        // A larger power may be the first that divides back exactly (17.63424
        // x 10^5 is not whole, x 10^6 is): drop the zeros that brings.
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
