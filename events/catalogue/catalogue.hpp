#pragma once
// The built-in catalogue: every condition and action the games can use,
// gathered from the family tables and put in catalogue order. Each row
// carries its own place in that order and its tier.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event_system.hpp"
#include "events/registry.hpp"

namespace marzipod {

// One family's rows (conditions and actions whose ids share a prefix, such
// as "timer."), each list in the family's own order.
struct CatalogueFamily {
    std::vector<ConditionDef> conditions;
    std::vector<ActionDef> actions;
};

// The built-in registry, built once on first use; shared by every player.
std::shared_ptr<const Registry> builtinRegistry();
// The built-in registry with the runner that plays it, for PlayerOptions::registry.
std::shared_ptr<const EventSystem> builtinEventSystem();

// Assembling: the rows of all families by their `order`, lowest first; rows
// without one come after, in family order.
Registry assembleRegistry(std::vector<CatalogueFamily> families);
// Every family of the built-in catalogue.
std::vector<CatalogueFamily> builtinFamilies();

// The catalogue order of the built-in rows: the ids as the menus and pickers list them.
const std::vector<std::string_view>& conditionOrder();
const std::vector<std::string_view>& actionOrder();

}  // namespace marzipod
