#pragma once
// The value of a formula: a number or a text. There is no boolean or integer
// type; conditions compare numbers and texts are joined with "+".

#include <string>
#include <string_view>
#include <variant>

namespace marzipod {

// Which of the two a formula gives, or which a parameter expects.
enum class ValueType { Number, Text };

// The stored word of a value type: "number" or "string".
std::string_view valueTypeWord(ValueType type);

struct ExpressionValue {
    std::variant<double, std::string> data;

    ExpressionValue() : data(0.0) {}
    ExpressionValue(double number) : data(number) {}
    ExpressionValue(std::string text) : data(std::move(text)) {}

    bool isNumber() const { return data.index() == 0; }
    bool isText() const { return data.index() == 1; }
    double number() const { return std::get<double>(data); }
    const std::string& text() const { return std::get<std::string>(data); }
};

// Conversions
// A text reads as the longest decimal number at its start (after white
// space), 0 when there is none or it is not finite: "12abc" gives 12.
double toNumber(const ExpressionValue& value);
double textToNumber(std::string_view text);
// A number is written with the shortest digits that read back as the same
// double: "3", "0.5", "1e+21", "1.5e-7", "NaN", "-Infinity"; -0 gives "0".
std::string toText(const ExpressionValue& value);
std::string numberToText(double number);
void appendNumberText(std::string& out, double number);

}  // namespace marzipod
