#pragma once
// Working out a formula's value while a game plays. Values never fail:
// division by zero, texts that are no numbers, missing objects and indexes
// out of range all give fixed results. Only a damaged tree throws an
// EventError ("Unknown expression").

#include <string>

#include "engine/event_context.hpp"
#include "events/expression_value.hpp"
#include "events/pick_context.hpp"
#include "model/expression.hpp"

namespace marzipod {

ExpressionValue evalExpression(const Expression& tree, EventContext& context, const PickContext& pick);
ExpressionValue evalExpression(const ExpressionPtr& tree, EventContext& context, const PickContext& pick);
// The same, passed through toNumber; numbers need no value object on the way.
double evalExpressionNumber(const Expression& tree, EventContext& context, const PickContext& pick);

// The instance an object reference names: `self` when it is of that very
// type, else the picked instance at the same place in the list (Selection::pick).
RuntimeInstance* referencedInstance(EventContext& context, const std::string& typeId, const PickContext& pick);

}  // namespace marzipod
