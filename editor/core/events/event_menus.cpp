/*
 * Builds the Events tab's popover menus from a project and a level id without changing the
 * project. Each public function finds the frame by id, then the row or event in it (findRow
 * searches through groups), and throws EditError when either is missing. rowMenu and conditionMenu
 * fill only `entries`. cellMenu fills the cell fields in three steps: the event's actions in that
 * column, the definitions the column offers at the catalogue mode, and then, for a Score or Lives
 * object, its player's score or lives actions.
 */
#include "event_menus.hpp"

#include <array>

#include "editor/core/edits/edit_operations.hpp"
#include "event_grid.hpp"
#include "events/catalogue/catalogue.hpp"
#include "events/metadata/event_columns.hpp"
#include "events/metadata/row_sentence.hpp"

namespace marzipod {

namespace {

// Kept in MenuCommand's enumerator order, because menuCommandName indexes this array by the
// enumerator's value. A new command needs its name at the same position.
constexpr std::array menuCommandNames{
    std::string_view("addCondition"), std::string_view("turnOff"),         std::string_view("turnOn"),
    std::string_view("duplicate"),    std::string_view("delete"),          std::string_view("changeCondition"),
    std::string_view("negate"),       std::string_view("deleteCondition"),
};

// cellMenu passes `index`, the frame's position in project.frames, to sentenceOf.
struct Level {
    const Frame* frame;
    std::size_t index;
};

// This is a linear search by id. The returned pointer points into project.frames, so it lasts only
// while that vector is unchanged.
Level levelOf(const Project& project, std::string_view levelId) {
    for (std::size_t i = 0; i < project.frames.size(); ++i)
        if (project.frames[i].id == levelId) return {&project.frames[i], i};
    throw EditError("No frame " + std::string(levelId));
}

const EventRow& rowIn(const Frame& frame, std::string_view rowId) {
    if (const EventRow* row = findRow(frame.events, rowId)) return *row;
    throw EditError("No event " + std::string(rowId));
}

// A group or comment with this id also throws, with the same "No event" message as a missing id,
// because only an Event body passes get_if.
const Event& eventIn(const Frame& frame, std::string_view eventId) {
    if (const auto* event = std::get_if<Event>(&rowIn(frame, eventId).body)) return *event;
    throw EditError("No event " + std::string(eventId));
}

// The column of a key, also one the grid does not show (an object without
// instances, Player 2 in a one-player game).
EventColumn columnByKey(const Project& project, std::string_view levelId, std::string_view key) {
    // Columns the grid would show come first; the fallbacks below handle keys that columnsFor left
    // out.
    for (EventColumn& column : columnsFor(project, levelId))
        if (column.key == key) return column;
    // For example, "obj:abc" becomes the type id "abc" through substr(4). An unknown type falls
    // through to the throw.
    if (key.starts_with("obj:"))
        if (const ObjectType* type = project.objectTypes.find(key.substr(4))) return objectColumn(*type);
    if (key == "player2") return EventColumn{"player2", "player2", std::nullopt, "Player 2", "☻", std::nullopt};
    throw EditError("There is no column " + std::string(key) + ".");
}

// A Score or Lives object's cell also offers its player's score or lives
// actions (the same actions as under the player's column), where a child
// looks for them.
void offerPlayerActions(EventMenu& menu, const Registry& registry, const Project& project, std::string_view levelId,
                        const EventColumn& column, CatalogueMode mode) {
    // A column without a typeId, such as a player's column, adds nothing here.
    const ObjectType* type = column.typeId ? project.objectTypes.find(*column.typeId) : nullptr;
    if (!type) return;
    std::string_view part;
    bool playerTwo = false;
    // The comma expression sets both `part` and `playerTwo` in one statement.
    if (const auto* score = fieldsOf<ScoreType>(*type)) part = "Score", playerTwo = score->playerTwo;
    else if (const auto* lives = fieldsOf<LivesType>(*type)) part = "Lives", playerTwo = lives->playerTwo;
    else return;
    // With playerTwo set, this reaches Player 2's column even in a one-player game, through
    // columnByKey's fallback.
    EventColumn player = columnByKey(project, levelId, playerTwo ? "player2" : "player");
    for (const auto& group : definitionsFor(registry, project, player, mode).actions) {
        // Only the player's group whose heading is exactly "Score" or "Lives" is copied.
        if (group.heading != part) continue;
        // For Player 2 this gives "Player 2's score". The last OfferedAction field, true, marks
        // these as player actions.
        OfferedGroup offered{player.label + (part == "Score" ? "'s score" : "'s lives"), {}};
        for (const ActionDef* definition : group.definitions)
            offered.actions.push_back(OfferedAction{definition->id, definition->name, definition->help,
                                                    pickerItemId(*definition), !definition->params.empty(), true});
        menu.offered.push_back(std::move(offered));
    }
}

}  // namespace

// The index is not checked, so the command's value must be below the array's size.
std::string_view menuCommandName(MenuCommand command) { return menuCommandNames[static_cast<std::size_t>(command)]; }

EventMenu rowMenu(const Project& project, std::string_view levelId, std::string_view rowId) {
    const EventRow& row = rowIn(*levelOf(project, levelId).frame, rowId);
    EventMenu menu;
    switch (row.kind()) {
        case EventRowKind::Event: {
            // An event whose `disabled` is unset counts as on.
            bool off = std::get<Event>(row.body).disabled.value_or(false);
            menu.title = "Event";
            menu.entries = {
                {"Add another condition…", MenuCommand::AddCondition},
                off ? MenuEntry{"Turn this event back on", MenuCommand::TurnOn}
                    : MenuEntry{"Turn this event off", MenuCommand::TurnOff},
                {"Duplicate", MenuCommand::Duplicate},
                {"Delete", MenuCommand::Delete, true},
            };
            break;
        }
        case EventRowKind::Group:
        case EventRowKind::Comment:
            menu.title = row.kind() == EventRowKind::Group ? "Group" : "Comment";
            menu.entries = {{"Duplicate", MenuCommand::Duplicate}, {"Delete", MenuCommand::Delete, true}};
            break;
    }
    return menu;
}

EventMenu conditionMenu(const Project& project, std::string_view levelId, std::string_view eventId,
                        std::string_view conditionId) {
    const Event& event = eventIn(*levelOf(project, levelId).frame, eventId);
    for (const Condition& condition : event.conditions) {
        if (condition.id != conditionId) continue;
        // The definition is null when the condition's def is not in the catalogue. Then "Change
        // settings…" is disabled, just as when there are no parameters.
        const ConditionDef* definition = builtinRegistry()->condition(condition.def);
        EventMenu menu;
        menu.title = "Condition";
        menu.entries = {
            {"Change settings…", MenuCommand::ChangeCondition, false, !definition || definition->params.empty()},
            {condition.negated ? "Remove “NOT”" : "Make it the opposite (NOT)", MenuCommand::Negate},
            {"Delete this condition", MenuCommand::DeleteCondition, true},
        };
        return menu;
    }
    throw EditError("No condition " + std::string(conditionId));
}

EventMenu cellMenu(const Project& project, std::string_view levelId, std::string_view eventId,
                   std::string_view columnKey, CatalogueMode mode) {
    // The level is kept whole because its index is needed for the sentences below.
    Level level = levelOf(project, levelId);
    const Event& event = eventIn(*level.frame, eventId);
    const Registry& registry = *builtinRegistry();
    EventColumn column = columnByKey(project, levelId, columnKey);
    EventMenu menu;
    menu.title = column.label + " actions";
    menu.objectId = column.typeId;
    for (const Action& action : event.actions) {
        // Lines follow the event's action order, keeping only actions whose column key matches.
        if (columnOfRow(action, registry) != column.key) continue;
        const ActionDef* definition = registry.action(action.def);
        // canMoveEarlier is false only for the first matching action, since `lines` is empty just
        // before that push.
        menu.lines.push_back(ActionLine{action.id, sentenceOf(action, registry, project, level.index),
                                        definition && !definition->params.empty(), !menu.lines.empty()});
    }
    if (!menu.lines.empty()) menu.doesHeading = column.label + " does:";
    menu.addHeading = "Add an action for " + column.label;
    for (const auto& group : definitionsFor(registry, project, column, mode).actions) {
        OfferedGroup offered{group.heading, {}};
        for (const ActionDef* definition : group.definitions)
            offered.actions.push_back(OfferedAction{definition->id, definition->name, definition->help,
                                                    pickerItemId(*definition), !definition->params.empty()});
        menu.offered.push_back(std::move(offered));
    }
    // Player groups come after the column's own groups.
    offerPlayerActions(menu, registry, project, levelId, column, mode);
    // This is set only when neither the column nor a player offers any group.
    if (menu.offered.empty()) menu.nothing = "Nothing to do here.";
    return menu;
}

}  // namespace marzipod
