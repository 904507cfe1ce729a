#pragma once
// Reading a typed formula into its stored tree, with one friendly message and
// the place it points at when the text cannot be read.

#include <cstddef>
#include <string>
#include <string_view>

#include "events/expression_scope.hpp"
#include "events/expression_value.hpp"
#include "model/expression.hpp"

namespace marzipod {

struct ParseResult {
    bool ok = false;
    ExpressionPtr expr;                 // when ok
    ValueType type = ValueType::Number; // when ok: what the formula gives
    std::string error;                  // when not ok
    std::size_t pos = 0;                // when not ok: offset in UTF-16 code units, as a text field counts
};

// Reads text; `expected` Number refuses formulas that give text, Text accepts both.
ParseResult parseExpression(std::string_view text, const ExpressionScope& scope, ValueType expected);

// What a tree gives: "+" with text on either side gives text; functions and
// object values give what their tables say.
ValueType expressionType(const Expression& tree);

// Formulas nested deeper than this are refused, so that printing, comparing
// and evaluating a tree never runs out of stack.
inline constexpr int maxExpressionDepth = 200;

}  // namespace marzipod
