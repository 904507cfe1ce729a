/*
 * Checks the two text-number conversions formulas use: reading the leading decimal number of a
 * text, and writing a number with the fewest digits that read back to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "events/expression_value.hpp"

namespace marzipod {
namespace {

// Leading whitespace is skipped, and an incomplete exponent is dropped ("1e+" is 1). Hex,
// Infinity, NaN, a doubled sign and the overflowing 1e999 all give 0.
TEST(ExpressionValue, TextReadsAsTheDecimalNumberAtItsStart) {
    const struct { const char* text; double number; } cases[] = {
        {"12abc", 12},   {" 3.5 m", 3.5}, {"1e3", 1000}, {"abc", 0},     {"", 0},
        {"0x10", 0},     {"-2.5", -2.5},  {"+7", 7},     {".5", 0.5},    {"5.", 5},
        {"1e", 1},       {"1e+", 1},      {"2E-2x", 0.02}, {"-", 0},     {".", 0},
        {"\t\n 42", 42}, {"1e999", 0},    {"Infinity", 0}, {"NaN", 0},   {"--1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(textToNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(toNumber(ExpressionValue(4.25)), 4.25);
}

// Exponent form starts at 1e21 and below 0.000001, so 1e20 prints all 21 digits. Minus zero prints
// "0".
TEST(ExpressionValue, NumberIsWrittenWithTheShortestDigits) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct { double number; const char* text; } cases[] = {
        {3, "3"},          {0.5, "0.5"},         {-2, "-2"},        {123400, "123400"},
        {0.000001, "0.000001"}, {1e21, "1e+21"}, {1.5e-7, "1.5e-7"}, {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},      {infinity, "Infinity"}, {-infinity, "-Infinity"},
        {std::nan(""), "NaN"}, {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(toText(ExpressionValue(c.number)), c.text);
    EXPECT_EQ(toText(ExpressionValue(std::string("as is"))), "as is");
}

}  // namespace
}  // namespace marzipod
