#pragma once
// The Events tab's own edits on top of the row operations: each one undo
// step with its label, keeping the selected row in step.

#include <optional>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"
#include "event_grid.hpp"

namespace marzipod {

// "+ Group": "Add group", a group "New group" at the end; it becomes the selected row.
std::string newEventGroup(Editor& editor);
// "+ Comment": "Add comment", "Write a note here" at the end; it becomes the selected row.
std::string newEventComment(Editor& editor);
// "Rename group"; an empty name becomes "Group".
void renameEventGroup(Editor& editor, std::string_view groupId, std::string_view name);
// A group's switches, each with its own label: "Open group" / "Close group",
// "Group on at start", "Group in every level".
enum class GroupSwitch { Open, OnAtStart, EveryLevel };
std::optional<GroupSwitch> groupSwitchFromName(std::string_view name);
void setGroupSwitch(Editor& editor, std::string_view groupId, GroupSwitch which, bool on);
// "Edit comment": one editing visit of a comment is one undo step.
void editComment(Editor& editor, std::string_view rowId, std::string_view text);
// A row menu's "Duplicate" (the copy becomes the selected row) and "Delete"
// ("Delete event"; the selection is cleared when it was the deleted row).
std::string duplicateEventRowById(Editor& editor, std::string_view rowId);
void deleteEventRowById(Editor& editor, std::string_view rowId);
// A drop: "Move event" to where dropTargetFor says; false, and nothing
// changes, where no drop is possible.
bool dropEventRow(Editor& editor, std::string_view rowId, std::string_view targetId, double fraction);

}  // namespace marzipod
