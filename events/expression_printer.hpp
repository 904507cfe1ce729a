#pragma once
// Writing a stored formula back as text: for event sentences and to fill a
// formula field when a parameter dialog opens. Reading the printed text gives
// the same tree again (numbers printed with an exponent aside).

#include <string>

#include "events/expression_scope.hpp"
#include "model/expression.hpp"

namespace marzipod {

std::string printExpression(const Expression& tree, const ExpressionScope& scope);
std::string printExpression(const ExpressionPtr& tree, const ExpressionScope& scope);

}  // namespace marzipod
