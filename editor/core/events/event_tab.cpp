/*
 * Commands of the Events tab that change a level's rows. Each one reads the current level id from
 * the view and runs a single labelled edit through applyEdit on the store. Commands that create a
 * row select the new row's id, and deleting clears the selection when it was the deleted row.
 * Group switches are looked up by name in a table that also supplies each edit's label.
 */
#include "event_tab.hpp"

#include <array>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

namespace {

// The id is copied into a local string before each lambda captures it by reference.
std::string levelOf(const Editor& editor) { return currentFrameId(editor.view, editor.store.project); }

struct SwitchRow {
    GroupSwitch which;
    std::string_view name;
    std::string_view onLabel, offLabel;
};
// setGroupSwitch indexes this table by GroupSwitch's value, so its order must match the enum. Only
// Open has different labels for on and off.
constexpr std::array<SwitchRow, 3> switchRows{{
    {GroupSwitch::Open, "open", "Open group", "Close group"},
    {GroupSwitch::OnAtStart, "activeAtStart", "Group on at start", "Group on at start"},
    {GroupSwitch::EveryLevel, "everyLevel", "Group in every level", "Group in every level"},
}};

}  // namespace

std::string newEventGroup(Editor& editor) {
    const std::string level = levelOf(editor);
    std::string id = applyEdit(editor.store, "Add group", [&](Project& p) { return addEventGroup(p, level); });
    editor.view.selectedRowId = id;
    return id;
}

std::string newEventComment(Editor& editor) {
    const std::string level = levelOf(editor);
    std::string id = applyEdit(editor.store, "Add comment", [&](Project& p) { return addComment(p, level); });
    editor.view.selectedRowId = id;
    return id;
}

void renameEventGroup(Editor& editor, std::string_view groupId, std::string_view name) {
    const std::string level = levelOf(editor);
    EventGroupPatch patch;
    // An empty name becomes "Group"; a name of only spaces is kept as it is.
    patch.name = name.empty() ? std::string("Group") : std::string(name);
    applyEdit(editor.store, "Rename group", [&](Project& p) { patchEventGroup(p, level, groupId, patch); });
}

std::optional<GroupSwitch> groupSwitchFromName(std::string_view name) {
    for (const SwitchRow& row : switchRows)
        if (row.name == name) return row.which;
    return std::nullopt;
}

void setGroupSwitch(Editor& editor, std::string_view groupId, GroupSwitch which, bool on) {
    const std::string level = levelOf(editor);
    const SwitchRow& row = switchRows[static_cast<std::size_t>(which)];
    EventGroupPatch patch;
    switch (which) {
        // Open is stored inverted, as `collapsed`: turning it on sets collapsed to false.
        case GroupSwitch::Open: patch.collapsed = !on; break;
        case GroupSwitch::OnAtStart: patch.activeAtStart = on; break;
        case GroupSwitch::EveryLevel: patch.everyLevel = on; break;
    }
    applyEdit(editor.store, std::string(on ? row.onLabel : row.offLabel),
              [&](Project& p) { patchEventGroup(p, level, groupId, patch); });
}

void editComment(Editor& editor, std::string_view rowId, std::string_view text) {
    const std::string level = levelOf(editor);
    // The extra argument differs per comment row, for example "comment:r5" for row r5.
    applyEdit(editor.store, "Edit comment", [&](Project& p) { setCommentText(p, level, rowId, text); },
              "comment:" + std::string(rowId));
}

std::string duplicateEventRowById(Editor& editor, std::string_view rowId) {
    const std::string level = levelOf(editor);
    std::string id = applyEdit(editor.store, "Duplicate", [&](Project& p) { return duplicateRow(p, level, rowId); });
    editor.view.selectedRowId = id;
    return id;
}

void deleteEventRowById(Editor& editor, std::string_view rowId) {
    const std::string level = levelOf(editor);
    applyEdit(editor.store, "Delete event", [&](Project& p) { deleteRow(p, level, rowId); });
    // Clearing the selection here keeps it from naming a row that no longer exists.
    if (editor.view.selectedRowId == rowId) editor.view.selectedRowId.reset();
}

bool dropEventRow(Editor& editor, std::string_view rowId, std::string_view targetId, double fraction) {
    const std::string level = levelOf(editor);
    // No target, over the row itself or for a group over one of its own rows, means no edit is
    // applied and false is returned.
    auto target = dropTargetFor(editor.store.project, level, rowId, targetId, fraction);
    if (!target) return false;
    // DropPlace maps one-to-one onto RowPlace, and Before is the remaining case.
    const RowPlace place = target->place == DropPlace::Inside  ? RowPlace::Inside
                           : target->place == DropPlace::After ? RowPlace::After
                                                               : RowPlace::Before;
    applyEdit(editor.store, "Move event", [&](Project& p) { moveRow(p, level, rowId, target->targetId, place); });
    return true;
}

}  // namespace marzipod
