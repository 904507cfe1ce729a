/*
 * Compares expression trees by their shape and values rather than by pointer, walking both trees
 * in step.
 */
#include "expression.hpp"

#include <type_traits>

namespace marzipod {
namespace {

bool sameList(const std::vector<ExpressionPtr>& a, const std::vector<ExpressionPtr>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameExpression(a[i], b[i])) return false;
    return true;
}

}  // namespace

bool sameExpression(const ExpressionPtr& a, const ExpressionPtr& b) {
    // The same pointer, including two nulls, is equal without a walk; if only one of them is null,
    // they are unequal.
    if (a == b) return true;
    if (!a || !b) return false;
    return sameExpression(*a, *b);
}

bool sameExpression(const Expression& a, const Expression& b) {
    // Matching variant indexes are checked first, so the std::get below cannot throw.
    if (a.node.index() != b.node.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b.node);
            // Numbers compare with ==, so a NaN is never equal to itself here unless the very same
            // node pointer is shared. The final else can only be ObjectExpr.
            if constexpr (std::is_same_v<T, NumberExpr> || std::is_same_v<T, TextExpr>) return x.v == y.v;
            else if constexpr (std::is_same_v<T, BinaryExpr>)
                return x.op == y.op && sameExpression(x.l, y.l) && sameExpression(x.r, y.r);
            else if constexpr (std::is_same_v<T, NegateExpr>) return sameExpression(x.e, y.e);
            else if constexpr (std::is_same_v<T, CallExpr>) return x.fn == y.fn && sameList(x.args, y.args);
            else if constexpr (std::is_same_v<T, GlobalExpr>) return x.name == y.name;
            else return x.typeId == y.typeId && x.prop == y.prop && sameList(x.args, y.args);
        },
        a.node);
}

}  // namespace marzipod
