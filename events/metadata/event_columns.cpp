/*
 * Builds the columns of the event editor and the definitions each column offers. columnsFor lists
 * the fixed columns, then adds one column per object type that the level places, that its events
 * name, or that is a group with such a member. definitionsFor filters the registry's conditions
 * and actions by column kind, object kind and catalogue mode, then groups them by menu heading in
 * first-seen order. Searches run over these same offers, and a row's column comes from its object
 * or else its definition.
 */
#include "event_columns.hpp"

#include <algorithm>
#include <array>

#include "events/metadata/catalogue_tiers.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

struct FixedColumn {
    std::string_view key, label, glyph;
};

// Fixed columns come first and in this order, and player2 is listed only when the project has two
// players.
constexpr std::array<FixedColumn, 9> fixedColumns = {{
    {"system", "Special", "⚙"},
    {"sound", "Sound", "♪"},
    {"storyboard", "Game", "🎬"},
    {"timer", "Timer", "⏱"},
    {"create", "Create objects", "✚"},
    {"keyboardMouse", "Keyboard & mouse", "⌨"},
    {"player", "Player 1", "☺"},
    {"player2", "Player 2", "☻"},
    {"gravity", "Gravity", "⤓"},
}};

// Object column keys are this prefix plus the type id, so they differ from every fixed key, and
// rows naming an object land in that object's column.
const std::string objectPrefix = "obj:";

// The picture that stands for an object, when it has one.
std::optional<std::string> pictureOf(const ObjectType& type) {
    // Returns the first frame image found while walking animations and directions in their stored
    // order, then a backdrop's image, then a lives icon; an empty id counts as none.
    if (const auto* active = fieldsOf<ActiveType>(type)) {
        for (const auto& [name, animation] : active->animations)
            for (const auto& [dir, pictures] : animation.directions)
                if (!pictures.frames.empty() && !pictures.frames.front().imageId.empty())
                    return pictures.frames.front().imageId;
    }
    if (const auto* backdrop = fieldsOf<BackdropType>(type))
        if (!backdrop->imageId.empty()) return backdrop->imageId;
    if (const auto* lives = fieldsOf<LivesType>(type))
        if (lives->iconImageId && !lives->iconImageId->empty()) return lives->iconImageId;
    return std::nullopt;
}

std::string glyphOf(const ObjectType& type) {
    switch (type.kind()) {
        case ObjectKind::Counter: return "123";
        case ObjectKind::Score: return "★";
        case ObjectKind::Lives: return "♥";
        case ObjectKind::String: return "Aa";
        case ObjectKind::TimerDisplay: return "⏲";
        case ObjectKind::Bar: return "▬";
        case ObjectKind::Button: return "▢";
        case ObjectKind::Spawner: return "✳";
        case ObjectKind::Group: return "👥";
        case ObjectKind::TextInput: return "⌨";
        case ObjectKind::Hiscores: return "🏆";
        case ObjectKind::Quiz: return "❓";
        case ObjectKind::QuickBackdrop: {
            // A quick backdrop shows its colour: the solid colour or the gradient's start.
            const auto* quick = fieldsOf<QuickBackdropType>(type);
            if (const auto* solid = std::get_if<SolidFill>(&quick->fill)) return solid->color;
            return std::get<GradientFill>(quick->fill).from;
        }
        case ObjectKind::Active:
        case ObjectKind::Backdrop:
        // These kinds give "?". objectColumn asks for a glyph only when pictureOf finds no
        // picture, so an active or backdrop with an image never shows this glyph.
        case ObjectKind::Wall: return "?";
    }
    return "?";
}

template <typename Row>
void collectRowObjects(const Row& row, std::vector<std::string>& named) {
    // Only rows with an object add a name, and duplicates are kept, which isNamed tolerates.
    if (row.object) named.push_back(*row.object);
}

void collectNamed(const std::vector<EventRow>& rows, std::vector<std::string>& named) {
    for (const EventRow& row : rows) {
        if (const auto* event = std::get_if<Event>(&row.body)) {
            for (const Condition& condition : event->conditions) collectRowObjects(condition, named);
            for (const Action& action : event->actions) collectRowObjects(action, named);
        } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            // Groups are walked recursively, so an object named only inside nested groups still
            // gets a column.
            collectNamed(group->rows, named);
        }
    }
}

template <typename Row, typename Def>
std::string columnOf(const Row& row, const Def* definition) {
    // A row with an object goes to that object's column whatever its definition. Otherwise it goes
    // to the definition's column, or to system when the registry has no such definition.
    if (row.object) return objectPrefix + *row.object;
    return definition ? definition->column : std::string("system");
}

template <typename Def>
std::vector<MenuGroup<Def>> groupByMenu(const std::vector<const Def*>& definitions) {
    std::vector<MenuGroup<Def>> groups;
    for (const Def* definition : definitions) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const MenuGroup<Def>& group) { return group.heading == definition->menu; });
        // A heading seen for the first time opens a new group at the end. Groups therefore keep
        // the order of their first definitions, and definitions keep their order within each
        // group.
        if (found == groups.end()) found = groups.insert(groups.end(), MenuGroup<Def>{definition->menu, {}});
        found->definitions.push_back(definition);
    }
    return groups;
}

template <typename Def>
std::vector<const Def*> offeredOnly(std::vector<const Def*> definitions, CatalogueMode mode) {
    // Drops definitions whose tier ranks above the mode.
    std::erase_if(definitions, [mode](const Def* definition) { return !offeredAt(tierOf(*definition), mode); });
    return definitions;
}

template <typename Def, typename Groups>
void collectHits(const EventColumn& column, const Groups& groups, const std::string& wanted,
                 std::vector<SearchHit<Def>>& hits) {
    // A hit needs the typed text inside the lowercased join of column label, a space and
    // definition name. Typing "ball jump" matches a Jump definition in a column labelled Ball, and
    // an empty search matches every offered definition.
    for (const auto& group : groups)
        for (const Def* definition : group.definitions)
            if (lowerCase(column.label + " " + definition->name).find(wanted) != std::string::npos)
                hits.push_back({&column, definition});
}

}  // namespace

std::vector<SearchHit<ConditionDef>> searchConditions(const Registry& registry, const Project& project,
                                                      const std::vector<EventColumn>& columns, CatalogueMode mode,
                                                      std::string_view typed) {
    const std::string wanted = lowerCase(trimmed(typed));
    std::vector<SearchHit<ConditionDef>> hits;
    for (const EventColumn& column : columns)
        collectHits(column, definitionsFor(registry, project, column, mode).conditions, wanted, hits);
    return hits;
}

std::vector<SearchHit<ActionDef>> searchActions(const Registry& registry, const Project& project,
                                                const std::vector<EventColumn>& columns, CatalogueMode mode,
                                                std::string_view typed) {
    const std::string wanted = lowerCase(trimmed(typed));
    std::vector<SearchHit<ActionDef>> hits;
    for (const EventColumn& column : columns)
        collectHits(column, definitionsFor(registry, project, column, mode).actions, wanted, hits);
    return hits;
}

std::string pickerColumnId(const EventColumn& column) { return "pick-" + column.key; }
std::string pickerItemId(const ConditionDef& definition) { return "cond-" + definition.id; }
std::string pickerItemId(const ActionDef& definition) { return "act-" + definition.id; }

EventColumn objectColumn(const ObjectType& type) {
    // The glyph stays empty unless no picture was found.
    EventColumn column{objectPrefix + type.id, "object", type.id, type.name, "", pictureOf(type)};
    if (!column.imageId) column.glyph = glyphOf(type);
    return column;
}

std::vector<EventColumn> columnsFor(const Project& project, std::string_view levelId) {
    std::vector<EventColumn> columns;
    for (const FixedColumn& fixed : fixedColumns) {
        if (fixed.key == "player2" && !project.settings.twoPlayers.value_or(false)) continue;
        columns.push_back({std::string(fixed.key), std::string(fixed.key), std::nullopt, std::string(fixed.label),
                           std::string(fixed.glyph), std::nullopt});
    }
    const auto level = std::find_if(project.frames.begin(), project.frames.end(),
                                    [&](const Frame& frame) { return frame.id == levelId; });
    // An unknown level gets only the fixed columns.
    if (level == project.frames.end()) return columns;

    std::vector<std::string> named;
    for (const Instance& instance : level->instances) named.push_back(instance.typeId);
    collectNamed(level->events, named);
    auto isNamed = [&](const std::string& id) { return std::find(named.begin(), named.end(), id) != named.end(); };
    for (const auto& [id, type] : project.objectTypes) {
        bool matters = isNamed(id);
        // A group type counts when any of its members is named, even if the group itself never is.
        if (const auto* group = fieldsOf<GroupType>(type); group && !matters)
            matters = std::any_of(group->members.begin(), group->members.end(), isNamed);
        if (matters) columns.push_back(objectColumn(type));
    }
    return columns;
}

std::string columnOfRow(const Condition& row, const Registry& registry) {
    return columnOf(row, registry.condition(row.def));
}
std::string columnOfRow(const Action& row, const Registry& registry) { return columnOf(row, registry.action(row.def)); }

std::vector<MenuGroup<ConditionDef>> menuGroups(const std::vector<const ConditionDef*>& definitions) {
    return groupByMenu(definitions);
}
std::vector<MenuGroup<ActionDef>> menuGroups(const std::vector<const ActionDef*>& definitions) {
    return groupByMenu(definitions);
}

ColumnOffer definitionsFor(const Registry& registry, const Project& project, const EventColumn& column,
                           CatalogueMode mode) {
    // Fixed columns are looked up by their own kind. Object columns use the key "object" together
    // with the type's kind, so the registry can offer definitions for that kind.
    std::string key = column.kind;
    std::optional<ObjectKind> kind;
    if (column.typeId) {
        key = "object";
        const ObjectType* type = project.objectTypes.find(*column.typeId);
        // A column whose type no longer exists offers nothing.
        if (!type) return {};
        kind = type->kind();
    }
    return {menuGroups(offeredOnly(registry.conditionsFor(key, kind), mode)),
            menuGroups(offeredOnly(registry.actionsFor(key, kind), mode))};
}

}  // namespace marzipod
