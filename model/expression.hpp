#pragma once
// A parsed formula as stored in a game file. Trees are immutable once built
// and shared between copies of a game, so copying a project never copies them.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "word_lists.hpp"

namespace marzipod {

struct Expression;
using ExpressionPtr = std::shared_ptr<const Expression>;

struct NumberExpr { double v = 0; };
struct TextExpr { std::string v; };
struct BinaryExpr { BinaryOperator op = BinaryOperator::Add; ExpressionPtr l, r; };
struct NegateExpr { ExpressionPtr e; };
struct CallExpr { FunctionName fn = FunctionName::Random; std::vector<ExpressionPtr> args; };
struct GlobalExpr { GlobalName name = GlobalName::Score; };
// An object's value, such as Ball.X or Ball.Value("A"); args follow the object.
struct ObjectExpr {
    std::string typeId;
    ObjectProperty prop = ObjectProperty::X;
    std::vector<ExpressionPtr> args;
};

// Alternatives in the order of ExpressionKind.
using ExpressionNode =
    std::variant<NumberExpr, TextExpr, BinaryExpr, NegateExpr, CallExpr, GlobalExpr, ObjectExpr>;

struct Expression {
    ExpressionNode node;
    ExpressionKind kind() const { return static_cast<ExpressionKind>(node.index()); }
};

// Builds a shared node.
template <typename Node>
ExpressionPtr makeExpression(Node node) {
    return std::make_shared<const Expression>(Expression{ExpressionNode(std::move(node))});
}

// Deep structural equality (pointers may differ).
bool sameExpression(const Expression& a, const Expression& b);
bool sameExpression(const ExpressionPtr& a, const ExpressionPtr& b);

}  // namespace marzipod
