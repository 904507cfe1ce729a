#pragma once
// What the rows about the row's object are written with: builders that fill
// in the facts such rows share (the object column, sprites as the kinds
// offered, narrowing the picked copies), so a row states only its own, and
// the run-time functions that do a row's work on each picked copy.

#include "events/catalogue/sprite_rows.hpp"

namespace marzipod::catalogue {

// Rows in the object column offered for sprites, unless the row names its
// own kinds. Sprite conditions narrow the picked copies (`filters`).
ConditionDef spriteCondition(ConditionDef row);
ActionDef spriteAction(ActionDef row);
// Rows in the object column offered for objects of every kind.
ConditionDef objectCondition(ConditionDef row);
ActionDef objectAction(ActionDef row);

// An action's work on each picked copy in turn, with the copy's place in the
// list for its formulas: act(context, instance, params, pick).
template <auto act>
void onEachPicked(EventContext& context, const ObjectId& object, const Params& params, const Action&) {
    forEachPicked(context, object,
                  [&](RuntimeInstance& inst, const PickContext& pick) { act(context, inst, params, pick); });
}

// A condition that narrows the picked copies to those passing
// test(context, instance, params, pick), or failing it when negated.
template <auto test>
bool filterPickedBy(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition) {
    return filterPicked(context, object, condition.negated,
                        [&](RuntimeInstance& inst, const PickContext& pick) { return test(context, inst, params, pick); });
}

}  // namespace marzipod::catalogue
