#include "js_number.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace marzipod {
namespace {

// The shortest decimal digits of a positive finite double and its decimal
// exponent n, such that value = 0.d1d2d3... x 10^n. For normal numbers it tries
// 15, 16 and 17 significant digits: at 15 digits there is at most one candidate
// per double, so the first that reads back is the shortest (trailing zeros dropped).
int shortestDigits(double value, char* digits, int& exponent) {
    char buffer[40];
    // Subnormals carry fewer digits, so there the search starts at one.
    int first = value < 2.2250738585072014e-308 ? 1 : 15;
    for (int precision = first; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (precision < 17 && std::strtod(buffer, nullptr) != value) continue;
        // buffer is "d.ddddde[+-]xx"
        int count = 0;
        const char* p = buffer;
        for (; *p && *p != 'e'; ++p)
            if (*p != '.') digits[count++] = *p;
        int e = std::atoi(p + 1);
        while (count > 1 && digits[count - 1] == '0') --count;
        digits[count] = '\0';
        exponent = e + 1;
        return count;
    }
    return 0;  // not reached
}

}  // namespace

void appendJsNumber(std::string& out, double value) {
    if (std::isnan(value)) { out += "null"; return; }
    if (std::isinf(value)) { out += "null"; return; }
    if (value == 0) { out += '0'; return; }
    // Whole numbers within the exact range are the common case: no digit search.
    if (std::fabs(value) < 1e21 && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        char buffer[24];
        int length = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
        out.append(buffer, static_cast<std::size_t>(length));
        return;
    }
    if (value < 0) { out += '-'; value = -value; }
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
