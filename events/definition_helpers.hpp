#pragma once
// What every condition and action definition shares: walking and narrowing
// the picked instances, and reading parameters leniently. A parameter that is
// missing or carries another tag reads as a fixed fallback, never an error.

#include <string>
#include <string_view>

#include "engine/event_context.hpp"
#include "events/definitions.hpp"
#include "events/expression_evaluator.hpp"
#include "events/selection.hpp"

namespace marzipod {

// Picked instances
// Calls fn(instance, PickContext) for each picked instance of the type, on a
// copy of the list, so instances that fn destroys or creates do not disturb
// the walk. Nothing for no type.
template <typename Fn>
void forEachPicked(EventContext& context, const ObjectId& typeId, Fn&& fn);
// Narrows the picked instances to those passing test(instance, PickContext)
// (or failing it when negated); gives whether any remain. False for no type.
template <typename Test>
bool filterPicked(EventContext& context, const ObjectId& typeId, bool negated, Test&& test);
// The selection of a context, made on first use for a context built without one.
Selection& selectionOf(EventContext& context);

// Parameters
const ParamValue* paramOf(const Params& params, std::string_view name);
template <typename Tagged>
const Tagged* paramAs(const Params& params, std::string_view name) {
    const ParamValue* param = paramOf(params, name);
    return param ? std::get_if<Tagged>(param) : nullptr;
}
// A formula's value as a number (0 when not a formula) or as text (empty).
double evalNumber(const ParamValue* param, EventContext& context, const PickContext& pick = {});
std::string evalText(const ParamValue* param, EventContext& context, const PickContext& pick = {});
double evalNumber(const Params& params, std::string_view name, EventContext& context, const PickContext& pick = {});
std::string evalText(const Params& params, std::string_view name, EventContext& context,
                     const PickContext& pick = {});
// A position's point in level pixels: its formulas, plus the reference
// instance's position when it is relative to an object that has one; (0, 0)
// for anything that is not a position.
Point resolvePosition(EventContext& context, const ParamValue* position, const PickContext& pick = {});

// Fallbacks of the other kinds
ObjectId objectRefOf(const Params& params, std::string_view name);  // none: no object
Comparison comparisonOf(const Params& params, std::string_view name);  // "="
PlayAreaEdges playAreaOf(const Params& params, std::string_view name);  // all four edges
std::string choiceOf(const Params& params, std::string_view name, std::string_view fallback);
std::int64_t flagOf(const Params& params, std::string_view name);      // 0
std::int64_t altValueOf(const Params& params, std::string_view name);  // 0 (value A)

// Comparing: "=", "<>", "<", "<=", ">", ">=" as written.
bool compareNumbers(double a, Comparison op, double b);

// ---------------------------------------------------------------------------

template <typename Fn>
void forEachPicked(EventContext& context, const ObjectId& typeId, Fn&& fn) {
    if (!typeId) return;
    Selection& selection = selectionOf(context);
    Selection::WalkBuffer copy(selection);
    const PickedList picked = selection.get(*typeId);
    copy.items.assign(picked.begin(), picked.end());
    const std::size_t count = copy.items.size();
    for (std::size_t i = 0; i < count; ++i) fn(*copy.items[i], PickContext{i, count, copy.items[i]});
}

template <typename Test>
bool filterPicked(EventContext& context, const ObjectId& typeId, bool negated, Test&& test) {
    if (!typeId) return false;
    return selectionOf(context).filter(
        *typeId,
        [&](RuntimeInstance& inst, std::size_t index, std::size_t count) {
            return test(inst, PickContext{index, count, &inst});
        },
        negated);
}

}  // namespace marzipod
