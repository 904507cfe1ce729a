/*
 * Writes a stored formula tree back as text by one recursive walk that appends to a single string.
 * Texts are quoted, functions and object values print their word and an argument list, and object
 * values name their type by its current name from the scope. Brackets are added only where an
 * operand binds more loosely than its parent, so the printed text reads back as the same tree.
 */
#include "expression_printer.hpp"

#include "events/expression_value.hpp"

namespace marzipod {
namespace {

// How tightly a node binds: brackets are needed around looser operands.
int precedence(const Expression& tree) {
    // Add and Subtract rank 1, other binary operators 2, everything else 3: a - b * c needs no
    // brackets because the multiplication outranks the subtraction.
    if (const auto* bin = std::get_if<BinaryExpr>(&tree.node))
        return bin->op == BinaryOperator::Add || bin->op == BinaryOperator::Subtract ? 1 : 2;
    return 3;
}

void print(std::string& out, const ExpressionPtr& tree, const ExpressionScope& scope);

// Object values pass first as false because the quoted type name is already written, so every
// argument gets a leading comma: X("Ball", ...).
void printList(std::string& out, const std::vector<ExpressionPtr>& args, const ExpressionScope& scope, bool first) {
    for (const ExpressionPtr& arg : args) {
        if (!first) out += ", ";
        first = false;
        print(out, arg, scope);
    }
}

void printBracketed(std::string& out, const ExpressionPtr& tree, const ExpressionScope& scope, bool brackets) {
    if (brackets) out += '(';
    print(out, tree, scope);
    if (brackets) out += ')';
}

void print(std::string& out, const ExpressionPtr& tree, const ExpressionScope& scope) {
    // A missing subtree only comes from a damaged tree; show it as a gap
    // rather than fail, since printing only ever shows a formula.
    if (!tree) return;
    switch (tree->kind()) {
        case ExpressionKind::Num: appendNumberText(out, std::get<NumberExpr>(tree->node).v); return;
        case ExpressionKind::Str:
            out += '"';
            out += std::get<TextExpr>(tree->node).v;
            out += '"';
            return;
        case ExpressionKind::Global: out += wordOf(std::get<GlobalExpr>(tree->node).name); return;
        case ExpressionKind::Call: {
            const auto& call = std::get<CallExpr>(tree->node);
            out += wordOf(call.fn);
            out += '(';
            printList(out, call.args, scope, true);
            out += ')';
            return;
        }
        case ExpressionKind::Obj: {
            const auto& object = std::get<ObjectExpr>(tree->node);
            out += wordOf(object.prop);
            out += "(\"";
            out += scope.objectName(object.typeId);
            out += '"';
            printList(out, object.args, scope, false);
            out += ')';
            return;
        }
        case ExpressionKind::Neg: {
            const ExpressionPtr& operand = std::get<NegateExpr>(tree->node).e;
            out += '-';
            // Only a binary operand is bracketed, so -(a + b) keeps its meaning while -3 or
            // -X("Ball") stay bare.
            printBracketed(out, operand, scope, operand && operand->kind() == ExpressionKind::Bin);
            return;
        }
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree->node);
            const int own = precedence(*tree);
            // The left side brackets only when strictly looser, since equal ranks group to the
            // left: (a - b) - c prints as a - b - c.
            printBracketed(out, bin.l, scope, bin.l && precedence(*bin.l) < own);
            out += ' ';
            out += wordOf(bin.op);
            out += ' ';
            // The right side also brackets at equal rank, so a - (b - c) keeps its grouping when
            // read back.
            printBracketed(out, bin.r, scope,
                           bin.r && bin.r->kind() == ExpressionKind::Bin && precedence(*bin.r) <= own);
            return;
        }
    }
}

}  // namespace

std::string printExpression(const ExpressionPtr& tree, const ExpressionScope& scope) {
    std::string out;
    print(out, tree, scope);
    return out;
}

std::string printExpression(const Expression& tree, const ExpressionScope& scope) {
    std::string out;
    // print() takes shared pointers; a non-owning one serves for the root.
    print(out, ExpressionPtr(ExpressionPtr(), &tree), scope);
    return out;
}

}  // namespace marzipod
