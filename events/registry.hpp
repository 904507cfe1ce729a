#pragma once
// The catalogue: condition and action definitions by id, in the order they
// were added (the order menus show them in).

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "events/definitions.hpp"

namespace marzipod {

// Building a registry with two definitions of one id.
struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Registry {
    // Throws RegistryError "Duplicate condition {id}" or "Duplicate action {id}".
    Registry(std::vector<ConditionDef> conditionDefs, std::vector<ActionDef> actionDefs);

    OrderedMap<ConditionDef> conditions;
    OrderedMap<ActionDef> actions;

    // Lookup; null for an unknown id.
    const ConditionDef* condition(std::string_view id) const { return conditions.find(id); }
    const ActionDef* action(std::string_view id) const { return actions.find(id); }

    // What a column offers for a kind of object, in registry order: the
    // definitions of that column; in the object column only those whose
    // `appliesTo` holds the kind (a group counts as active; with no kind,
    // none that have `appliesTo`).
    std::vector<const ConditionDef*> conditionsFor(std::string_view column, std::optional<ObjectKind> kind) const;
    std::vector<const ActionDef*> actionsFor(std::string_view column, std::optional<ObjectKind> kind) const;
};

}  // namespace marzipod
