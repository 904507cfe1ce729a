#pragma once
// Short makers for the rows of the sample games: parameter values,
// conditions and actions. Rows are made without ids; whoever adds them to a
// level gives them theirs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/event_row.hpp"

namespace marzipod::samples {

// Parameter values
ParamValue number(double value);                 // an `expr` holding a `num`
ExpressionPtr numberExpression(double value);
ParamValue objectRef(std::string typeId);
ParamValue comparison(Comparison op);
ParamValue keyCode(std::string code);
ParamValue soundRef(std::string soundId);
ParamValue animationName(std::string name);
ParamValue flagIndex(std::int64_t index);
ParamValue choice(std::string value);
ParamValue edges(bool top, bool bottom, bool left, bool right);
// A spot in the level, or relative to the copies of `relativeTo`.
ParamValue position(double x, double y, std::optional<std::string> relativeTo = std::nullopt);
ParamValue position(ExpressionPtr x, ExpressionPtr y, std::optional<std::string> relativeTo = std::nullopt);

// Parameters by name, in the order they are stored.
using Params = std::vector<std::pair<std::string, ParamValue>>;

// Rows. `object` is the object type the row is about, or none for the game.
Condition condition(std::string def, std::optional<std::string> object, Params params = {});
// The same condition with its result turned round ("NOT").
Condition notCondition(std::string def, std::optional<std::string> object, Params params = {});
Action action(std::string def, std::optional<std::string> object, Params params = {});

// The rows of one event before it is added to a level.
struct EventParts {
    std::vector<Condition> conditions;
    std::vector<Action> actions;
};

}  // namespace marzipod::samples
