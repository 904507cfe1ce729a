/*
 * Converts between the two value kinds. A text is read as a number by scanning its decimal prefix
 * by hand and handing only that prefix to strtod. A number is written as text through
 * appendJsNumber, with NaN and the infinities spelled out first.
 */
#include "expression_value.hpp"

#include <cmath>
#include <cstdlib>

#include "model/js_number.hpp"

namespace marzipod {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string_view valueTypeWord(ValueType type) {
    switch (type) {
        case ValueType::Number: return "number";
        case ValueType::Text: return "string";
    }
    // Reached only when the enum holds a value outside its two members.
    return "number";
}

double textToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t start = i;
    // The prefix is scanned by hand so that strtod never sees what it would
    // read but a decimal reader must not: hexadecimal, "inf", "nan".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && isDigit(text[j])) { ++j; ++fraction; }
        // A dot counts only with a digit on at least one side, so ".5" and "5." both read, while
        // "." alone gives 0.
        if (digits > 0 || fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && isDigit(text[j])) { ++j; ++exponentDigits; }
        // An exponent is taken only together with its digits, so "3e" and "3e+" both read as 3.
        if (exponentDigits > 0) i = j;
    }
    const std::string prefix(text.substr(start, i - start));
    const double value = std::strtod(prefix.c_str(), nullptr);
    // An overflowing prefix such as "1e999" makes strtod return infinity, which is turned into 0
    // here.
    return std::isfinite(value) ? value : 0;
}

double toNumber(const ExpressionValue& value) {
    return value.isNumber() ? value.number() : textToNumber(value.text());
}

void appendNumberText(std::string& out, double number) {
    if (std::isnan(number)) { out += "NaN"; return; }
    // appendJsNumber is only ever given finite numbers.
    if (std::isinf(number)) { out += number < 0 ? "-Infinity" : "Infinity"; return; }
    appendJsNumber(out, number);
}

std::string numberToText(double number) {
    std::string out;
    appendNumberText(out, number);
    return out;
}

std::string toText(const ExpressionValue& value) {
    return value.isText() ? value.text() : numberToText(value.number());
}

}  // namespace marzipod
