#pragma once
// The popover menus of the Events tab: a row's menu ("Event", "Group",
// "Comment"), a condition's menu, and a cell's "{label} actions" menu with
// the column's actions and what it offers to add.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/definitions.hpp"
#include "model/project.hpp"

namespace marzipod {

// What choosing an entry does; the page runs the matching edit.
enum class MenuCommand { AddCondition, TurnOff, TurnOn, Duplicate, Delete, ChangeCondition, Negate, DeleteCondition };
std::string_view menuCommandName(MenuCommand command);

struct MenuEntry {
    std::string label;
    MenuCommand command;
    bool red = false;
    bool disabled = false;
};
// One of the column's actions in the event.
struct ActionLine {
    std::string actionId;
    std::string sentence;
    bool canChange = false;       // ✎: its definition has parameters
    bool canMoveEarlier = false;  // ↑: not the column's first action
};
// An action the column offers to add.
struct OfferedAction {
    std::string definitionId, name, help, anchor;
    bool hasParams = false;
    bool playerAction = false;  // a player's action offered under a Score or Lives object: added with no object
};
struct OfferedGroup {
    std::optional<std::string> heading;
    std::vector<OfferedAction> actions;
};

struct EventMenu {
    std::string title;
    std::vector<MenuEntry> entries;  // row and condition menus
    // Cell menus
    std::optional<std::string> doesHeading;  // "{label} does:", when the event has actions there
    std::vector<ActionLine> lines;
    std::string addHeading;  // "Add an action for {label}"
    std::vector<OfferedGroup> offered;
    std::optional<std::string> nothing;  // "Nothing to do here."
    std::optional<std::string> objectId;  // the column's object, for the actions added
};

// Throw EditError for a row, condition or column that is not there.
EventMenu rowMenu(const Project& project, std::string_view levelId, std::string_view rowId);
EventMenu conditionMenu(const Project& project, std::string_view levelId, std::string_view eventId,
                        std::string_view conditionId);
EventMenu cellMenu(const Project& project, std::string_view levelId, std::string_view eventId,
                   std::string_view columnKey, CatalogueMode mode);

}  // namespace marzipod
