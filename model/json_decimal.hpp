#pragma once
// Decimal numbers and doubles, exactly, with integer arithmetic: the reader
// and the writer of game files use these instead of strtod and printf, which
// are slow where long double is done in software (WebAssembly).

#include <cmath>
#include <cstdint>
#include <optional>

namespace marzipod {

__extension__ using WideUnsigned = unsigned __int128;

// digits x 10^exponent as the nearest double, when integer arithmetic
// covers it (up to 19 digits, exponents from -27 to 22); nothing otherwise.
inline std::optional<double> exactDecimal(std::uint64_t digits, int exponent) {
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits == 0) return 0.0;
    if (digits <= (std::uint64_t(1) << 53) && exponent >= -22 && exponent <= 22) {
        // Both operands are doubles exactly, and IEEE arithmetic rounds the
        // one step correctly.
        double value = static_cast<double>(digits);
        return exponent < 0 ? value / powersOfTen[-exponent] : value * powersOfTen[exponent];
    }
    if (exponent >= 0 && exponent <= 19) {
        // The product is exact in 128 bits; converting it rounds once.
        WideUnsigned product = digits;
        for (int i = 0; i < exponent; ++i) product *= 10;
        return static_cast<double>(product);
    }
    if (exponent < 0 && exponent >= -27) {
        // digits / 10^k = digits / 5^k x 2^-k, with 5^k below 2^63. The
        // quotient, shifted to at least 55 bits, keeps a set lowest bit for
        // any remainder, so converting it rounds as the exact quotient would;
        // the power of two then scales exactly.
        std::uint64_t divisor = 1;
        for (int i = 0; i < -exponent; ++i) divisor *= 5;
        int shift = 127 - (64 - __builtin_clzll(digits));
        WideUnsigned scaled = static_cast<WideUnsigned>(digits) << shift;
        WideUnsigned quotient = scaled / divisor;
        if (quotient * divisor != scaled) quotient |= 1;
        return std::ldexp(static_cast<double>(quotient), exponent - shift);
    }
    return std::nullopt;
}

// The `precision` (15 to 17) significant digits of a double from 1e-6 up to
// 1e15, rounded to nearest with ties to even as printf rounds them, and the
// decimal exponent of the last digit: value ~ digits x 10^exponent. Nothing
// outside those ranges.
struct DecimalDigits {
    std::uint64_t digits;
    int exponent;
};
inline std::optional<DecimalDigits> roundedDigits(double value, int precision) {
    if (!(value >= 1e-6 && value < 1e15) || precision < 15 || precision > 17) return std::nullopt;
    int binaryExponent = 0;
    double fraction = std::frexp(value, &binaryExponent);
    // value = mantissa / 2^shift exactly, with shift from 3 to 73.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = 53 - binaryExponent;
    std::uint64_t lowest = 1;
    for (int i = 1; i < precision; ++i) lowest *= 10;
    // The leading digit's place, from the double's logarithm, one off at
    // worst (near powers of ten, or when rounding carries into a new digit).
    int leading = static_cast<int>(std::floor(std::log10(value)));
    for (int attempt = 0; attempt < 3; ++attempt) {
        int scale = precision - 1 - leading;  // from 0 to 22 in this range
        if (scale < 0 || scale > 22) return std::nullopt;
        WideUnsigned scaled = mantissa;  // below 2^53 x 10^22 < 2^127
        for (int i = 0; i < scale; ++i) scaled *= 10;
        WideUnsigned whole = scaled >> shift;
        if (whole < lowest) {
            --leading;
            continue;
        }
        if (whole >= WideUnsigned(lowest) * 10) {
            ++leading;
            continue;
        }
        WideUnsigned rest = scaled - (whole << shift);
        WideUnsigned half = WideUnsigned(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
        // Rounding up 99...9 carries into one more digit: 10...0 a place higher.
        if (whole == WideUnsigned(lowest) * 10) return DecimalDigits{lowest, 1 - scale};
        return DecimalDigits{static_cast<std::uint64_t>(whole), -scale};
    }
    return std::nullopt;
}

}  // namespace marzipod
