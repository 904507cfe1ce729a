/*
 * Each parameter reader goes through paramOf and then std::get_if on the variant, so an absent
 * name and a wrong tag take the same fallback branch. The formula readers hand the PickContext on
 * to the expression evaluator, so object references inside a formula resolve against the instance
 * being walked.
 */
#include "definition_helpers.hpp"

#include <memory>

namespace marzipod {

// The Selection is built once over context.scene and shared afterwards, so narrowing done by one
// filtering condition is seen by the conditions and actions after it.
Selection& selectionOf(EventContext& context) {
    if (!context.sel) context.sel = std::make_shared<Selection>(context.scene);
    return *context.sel;
}

const ParamValue* paramOf(const Params& params, std::string_view name) { return params.find(name); }

double evalNumber(const ParamValue* param, EventContext& context, const PickContext& pick) {
    const auto* expr = param ? std::get_if<ExprParam>(param) : nullptr;
    // A formula parameter with an empty tree also reads as 0 rather than being dereferenced.
    if (!expr || !expr->expr) return 0;
    return evalExpressionNumber(*expr->expr, context, pick);
}

std::string evalText(const ParamValue* param, EventContext& context, const PickContext& pick) {
    const auto* expr = param ? std::get_if<ExprParam>(param) : nullptr;
    if (!expr || !expr->expr) return {};
    // The text goes through evalExpression and then toText, so a number formula comes back in its
    // text form.
    return toText(evalExpression(*expr->expr, context, pick));
}

double evalNumber(const Params& params, std::string_view name, EventContext& context, const PickContext& pick) {
    return evalNumber(paramOf(params, name), context, pick);
}

std::string evalText(const Params& params, std::string_view name, EventContext& context, const PickContext& pick) {
    return evalText(paramOf(params, name), context, pick);
}

Point resolvePosition(EventContext& context, const ParamValue* param, const PickContext& pick) {
    const auto* position = param ? std::get_if<PositionParam>(param) : nullptr;
    if (!position) return {0, 0};
    // A missing x or y formula counts as 0 on its own; only x = 5 gives (5, 0).
    Point point{position->x ? evalExpressionNumber(*position->x, context, pick) : 0,
                position->y ? evalExpressionNumber(*position->y, context, pick) : 0};
    if (position->relativeTo) {
        // The reference is the pick's own instance when it has that type, otherwise the
        // selection's pick; when neither exists the point stays unshifted.
        if (const RuntimeInstance* reference = referencedInstance(context, *position->relativeTo, pick)) {
            point.x += reference->x;
            point.y += reference->y;
        }
    }
    return point;
}

ObjectId objectRefOf(const Params& params, std::string_view name) {
    const auto* ref = paramAs<ObjectRefParam>(params, name);
    // An absent reference gives nullopt, which forEachPicked skips and filterPicked answers with
    // false.
    return ref ? ObjectId(ref->typeId) : std::nullopt;
}

Comparison comparisonOf(const Params& params, std::string_view name) {
    const auto* comparison = paramAs<ComparisonParam>(params, name);
    return comparison ? comparison->op : Comparison::Equal;
}

PlayAreaEdges playAreaOf(const Params& params, std::string_view name) {
    const auto* area = paramAs<PlayAreaParam>(params, name);
    return area ? area->edges : PlayAreaEdges{true, true, true, true};
}

std::string choiceOf(const Params& params, std::string_view name, std::string_view fallback) {
    const auto* choice = paramAs<ChoiceParam>(params, name);
    return choice ? choice->value : std::string(fallback);
}

std::int64_t flagOf(const Params& params, std::string_view name) {
    const auto* flag = paramAs<FlagParam>(params, name);
    return flag ? flag->index : 0;
}

std::int64_t altValueOf(const Params& params, std::string_view name) {
    const auto* alt = paramAs<AltValueParam>(params, name);
    return alt ? alt->index : 0;
}

// With a NaN on either side, every case but NotEqual gives false.
bool compareNumbers(double a, Comparison op, double b) {
    switch (op) {
        case Comparison::Equal: return a == b;
        case Comparison::NotEqual: return a != b;
        case Comparison::Less: return a < b;
        case Comparison::LessOrEqual: return a <= b;
        case Comparison::Greater: return a > b;
        case Comparison::GreaterOrEqual: return a >= b;
    }
    // Reached only for a value outside the enum.
    return false;
}

}  // namespace marzipod
