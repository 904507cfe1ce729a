/*
 * Checks that jsNumber turns a double into the text JavaScript would print. It uses the shortest
 * digits that read back to the same double, plain notation from 1e-6 up to below 1e21 and exponent
 * form outside that range. Negative zero prints as "0", and NaN and infinity print as "null" as in
 * JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/js_number.hpp"

namespace marzipod {
namespace {

TEST(JsNumber, PrintsAsJavaScriptDoes) {
    struct Case {
        double value;
        const char* text;
    };
    // The 123456789012345680000.0 case shows that only the shortest digits are kept and the rest
    // are padded with zeros. The 9007199254740993.0 literal already rounds to 2^53 in the source,
    // so it prints the same as the line above it.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-42, "-42"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e-7, "1e-7"},
        {1e-6, "0.000001"},
        {0.000123, "0.000123"},
        {123e-20, "1.23e-18"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::denorm_min() * 3, "1.5e-323"},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740993.0, "9007199254740992"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.0 / 3, "0.3333333333333333"},
        {100.5, "100.5"},
        {4294967295, "4294967295"},
        {-1e-7, "-1e-7"},
        {1.7e21, "1.7e+21"},
        {17.63424, "17.63424"},
        {0.5, "0.5"},
        {120.000001, "120.000001"},
    };
    // The text streamed after the check names the case that failed.
    for (const Case& c : cases) EXPECT_EQ(jsNumber(c.value), c.text) << c.text;
}

TEST(JsNumber, ShortestDigitsReadBackExactly) {
    // A spread of awkward values: every printed text must parse to the same double.
    double value = 0.1;
    for (int i = 0; i < 2000; ++i) {
        // Multiplying by 1.37 and adding a shrinking fraction gives values whose digits are all
        // different and whose magnitudes keep growing.
        value = value * 1.37 + 1e-3 / (i + 1);
        // Bringing a value past 1e300 back down by 1e290 keeps it finite, so the loop runs through
        // many exponents. For example, 1.2e300 becomes 1.2e10.
        if (value > 1e300) value /= 1e290;
        std::string text = jsNumber(value);
        // Exact equality: the printed digits must read back, through strtod, to the very same
        // double.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(JsNumber, NotANumberPrintsNullAsJsonDoes) {
    EXPECT_EQ(jsNumber(NAN), "null");
    EXPECT_EQ(jsNumber(INFINITY), "null");
}

}  // namespace
}  // namespace marzipod
