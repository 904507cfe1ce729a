/*
 * Builds the catalogue from two lists of definitions, refusing any id that appears twice, and
 * answers which definitions a column offers for a kind of object. Conditions and actions share one
 * filter template, so both follow the same offering rule and come back in registry order.
 */
#include "registry.hpp"

#include <algorithm>

namespace marzipod {
namespace {

template <typename Def>
bool offered(const Def& def, std::string_view column, std::optional<ObjectKind> kind) {
    if (def.column != column) return false;
    // Outside the object column, and for object definitions without appliesTo, the kind plays no
    // part.
    if (column != "object" || !def.appliesTo) return true;
    if (!kind) return false;
    // A group is tested as an active object, so definitions that apply to Active also show for
    // groups.
    const ObjectKind asKind = *kind == ObjectKind::Group ? ObjectKind::Active : *kind;
    return std::find(def.appliesTo->begin(), def.appliesTo->end(), asKind) != def.appliesTo->end();
}

template <typename Def>
std::vector<const Def*> offeredIn(const OrderedMap<Def>& defs, std::string_view column,
                                  std::optional<ObjectKind> kind) {
    std::vector<const Def*> result;
    for (const auto& [id, def] : defs)
        if (offered(def, column, kind)) result.push_back(&def);
    return result;
}

}  // namespace

Registry::Registry(std::vector<ConditionDef> conditionDefs, std::vector<ActionDef> actionDefs) {
    conditions.reserve(conditionDefs.size());
    for (ConditionDef& def : conditionDefs) {
        // Construction stops at the first repeated id, and the message names that id.
        if (conditions.contains(def.id)) throw RegistryError("Duplicate condition " + def.id);
        // The id is copied before the definition is moved, because the two arguments of set may be
        // evaluated in either order and def.id must not be read after the move.
        std::string id = def.id;
        conditions.set(std::move(id), std::move(def));
    }
    actions.reserve(actionDefs.size());
    for (ActionDef& def : actionDefs) {
        if (actions.contains(def.id)) throw RegistryError("Duplicate action " + def.id);
        std::string id = def.id;
        actions.set(std::move(id), std::move(def));
    }
}

std::vector<const ConditionDef*> Registry::conditionsFor(std::string_view column,
                                                         std::optional<ObjectKind> kind) const {
    return offeredIn(conditions, column, kind);
}

std::vector<const ActionDef*> Registry::actionsFor(std::string_view column, std::optional<ObjectKind> kind) const {
    return offeredIn(actions, column, kind);
}

}  // namespace marzipod
