#pragma once
// How the tutorial finds its objects and rules in the game the user builds:
// objects by kind and a word of their name, copies counted in the first
// level, events by the conditions and actions they hold, and "making sure" of
// an event by adding only what is missing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

// Among the objects of `kind`, the first whose trimmed, lower-cased name
// equals `word`, else the first whose name starts with it; null for none.
const ObjectType* findTutorialObject(const Project& project, ObjectKind kind, std::string_view word);
const ObjectType* findSprite(const Project& project, std::string_view word);
// The first text object that is hidden when the level starts.
const ObjectType* findWinText(const Project& project);

// Copies of a type in the first level, in their order.
std::vector<const Instance*> copiesOf(const Project& project, const ObjectType* type);

// What a wanted condition or action asks of its parameters.
using ParamTest = std::function<bool(const ParamValue&)>;
ParamTest namesObject(std::string typeId);
ParamTest isNumber(double value);
ParamTest hasOperator(Comparison op);
ParamTest hasEdges(PlayAreaEdges edges);  // all four edges compared

struct WantedRow {
    std::string def;
    std::optional<std::string> object;  // none: any object
    std::optional<bool> negated;        // none: either way
    std::vector<std::pair<std::string, ParamTest>> params;
    // What "making sure" adds when nothing matches.
    std::optional<std::string> madeObject;
    OrderedMap<ParamValue> madeParams;
};

// True when some event of the first level (inside groups too) has a
// condition matching `condition` and, for each wanted action, an action
// matching it.
bool hasMatchingEvent(const Project& project, const WantedRow& condition, const std::vector<WantedRow>& actions = {});

// Finds an event matching the condition or appends a new one with it to the
// first level; then appends each wanted action that no event yet pairs with
// the condition to that event.
void makeSureOfEvent(Project& project, const WantedRow& condition, const std::vector<WantedRow>& actions = {});

}  // namespace marzipod
