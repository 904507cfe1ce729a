#pragma once
// The event editor's columns: the fixed ones, one per object type that
// matters to the level, the column a stored row belongs to, and what each
// column offers at a mode, grouped into menus.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/registry.hpp"
#include "model/project.hpp"

namespace marzipod {

struct EventColumn {
    std::string key;    // "system" ... or "obj:" + the type id
    std::string kind;   // the key for a fixed column; "object" for an object column
    std::optional<std::string> typeId;  // object columns only
    std::string label;  // "Special", or the object type's name
    std::string glyph;  // the column's icon as text; "" when `imageId` is shown instead
    std::optional<std::string> imageId;  // the object's own picture, when it has one
};

// The fixed columns first (Player 2 only in two-player games), then one per
// object type that matters to the level, in the game's object type order.
// An unknown level has only the fixed columns.
std::vector<EventColumn> columnsFor(const Project& project, std::string_view levelId);
// The object column of one type (its glyph by kind when it has no picture).
EventColumn objectColumn(const ObjectType& type);

// The column key of a stored row: "obj:" + its object, else its definition's
// column, else "system" when the definition is unknown.
std::string columnOfRow(const Condition& row, const Registry& registry);
std::string columnOfRow(const Action& row, const Registry& registry);

// Definitions under one menu heading; no heading for those without a menu.
template <typename Def>
struct MenuGroup {
    std::optional<std::string> heading;
    std::vector<const Def*> definitions;
};
// Groups by `menu`, each group where its first definition stands.
std::vector<MenuGroup<ConditionDef>> menuGroups(const std::vector<const ConditionDef*>& definitions);
std::vector<MenuGroup<ActionDef>> menuGroups(const std::vector<const ActionDef*>& definitions);

// What a column offers at a mode, in registry order, grouped into menus.
struct ColumnOffer {
    std::vector<MenuGroup<ConditionDef>> conditions;
    std::vector<MenuGroup<ActionDef>> actions;
};
ColumnOffer definitionsFor(const Registry& registry, const Project& project, const EventColumn& column,
                           CatalogueMode mode);

// Picker search: over all columns in order, the offered definitions whose
// "{column label} {name}" holds the typed text (trimmed, any case).
template <typename Def>
struct SearchHit {
    const EventColumn* column;
    const Def* definition;
};
std::vector<SearchHit<ConditionDef>> searchConditions(const Registry& registry, const Project& project,
                                                      const std::vector<EventColumn>& columns, CatalogueMode mode,
                                                      std::string_view typed);
std::vector<SearchHit<ActionDef>> searchActions(const Registry& registry, const Project& project,
                                                const std::vector<EventColumn>& columns, CatalogueMode mode,
                                                std::string_view typed);

// The element ids the tutorial points at: "pick-" + column key, "cond-" or "act-" + definition id.
std::string pickerColumnId(const EventColumn& column);
std::string pickerItemId(const ConditionDef& definition);
std::string pickerItemId(const ActionDef& definition);

}  // namespace marzipod
