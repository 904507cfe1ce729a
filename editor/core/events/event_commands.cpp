/*
 * Serves the Events tab's commands. Each function reads its named arguments from CommandArgs and
 * passes them, together with the project, the view's mode or a frame from frameArg, to the grid,
 * menu, picker, dialog or row-edit code. It returns that code's result as JSON text. Commands that
 * only change the project return noResult() and have nothing to report.
 */
#include "event_commands.hpp"

#include "event_editor_json.hpp"
#include "event_grid.hpp"
#include "event_menus.hpp"
#include "event_picker.hpp"
#include "event_tab.hpp"
#include "formula_panel.hpp"
#include "parameter_dialog.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/command_edit.hpp"

namespace marzipod {

std::string eventGridCommand(Editor& editor, const CommandArgs& args) {
    // A missing search becomes empty text, so only the object filter, if any, narrows the grid.
    EventFilter filter{args.optionalText("search").value_or(""), args.optionalText("objectFilter")};
    // An empty objectFilter means no object filter. The grid's "All objects" option has the value
    // "", and without this reset that value would be treated as a filter on an id that no object
    // has.
    if (filter.objectId && filter.objectId->empty()) filter.objectId.reset();
    return eventGridJson(editor, filter);
}

std::string eventListCommand(Editor& editor, const CommandArgs&) {
    return eventListJson(editor);
}

std::string eventRowMenuCommand(Editor& editor, const CommandArgs& args) {
    return eventMenuJson(rowMenu(editor.store.project, frameArg(editor, args), args.text("rowId")));
}

std::string eventConditionMenuCommand(Editor& editor, const CommandArgs& args) {
    return eventMenuJson(
        conditionMenu(editor.store.project, frameArg(editor, args), args.text("eventId"), args.text("conditionId")));
}

std::string eventCellMenuCommand(Editor& editor, const CommandArgs& args) {
    return eventMenuJson(
        cellMenu(editor.store.project, frameArg(editor, args), args.text("eventId"), args.text("columnKey"), editor.view.mode));
}

// The search defaults to empty text and the column stays optional. forNewEvent must be given.
std::string eventPickerCommand(Editor& editor, const CommandArgs& args) {
    return eventPickerJson(eventPicker(editor.store.project, frameArg(editor, args), editor.view.mode, args.flag("forNewEvent"),
                                       args.optionalText("search").value_or(""), args.optionalText("column")),
                           editor.store.project);
}

std::string parameterDialogCommand(Editor& editor, const CommandArgs& args) {
    return parameterDialogJson(parameterDialog(editor.store.project, editor.view.mode, dialogRequestArg(editor, args)));
}

std::string confirmParameterDialogCommand(Editor& editor, const CommandArgs& args) {
    // Reads the request in the same way as parameterDialogCommand, then adds the optional event,
    // group and item ids the confirmation applies to.
    return toJson(confirmParameterDialog(editor, dialogRequestArg(editor, args), dialogIdsArg(args)));
}

std::string eventDropTargetCommand(Editor& editor, const CommandArgs& args) {
    // fraction is the pointer's position within the target row. dropTargetFor turns it into
    // before, inside or after, or into no target at all.
    return dropTargetJson(dropTargetFor(editor.store.project, frameArg(editor, args), args.text("rowId"),
                                        args.text("targetId"), args.number("fraction")));
}

std::string dropEventRowCommand(Editor& editor, const CommandArgs& args) {
    return toJson(dropEventRow(editor, args.text("rowId"), args.text("targetId"), args.number("fraction")));
}

std::string newEventGroupCommand(Editor& editor, const CommandArgs&) {
    return toJson(newEventGroup(editor));
}

std::string newEventCommentCommand(Editor& editor, const CommandArgs&) {
    return toJson(newEventComment(editor));
}

std::string renameEventGroupCommand(Editor& editor, const CommandArgs& args) {
    renameEventGroup(editor, args.text("groupId"), args.text("name"));
    return noResult();
}

std::string setGroupSwitchCommand(Editor& editor, const CommandArgs& args) {
    // An unknown switch name throws before the group is touched, so a bad request changes nothing.
    auto which = groupSwitchFromName(args.text("switch"));
    if (!which) throw CommandError("setGroupSwitch needs \"switch\" as open, activeAtStart or everyLevel.");
    setGroupSwitch(editor, args.text("groupId"), *which, args.flag("on"));
    return noResult();
}

std::string editCommentCommand(Editor& editor, const CommandArgs& args) {
    editComment(editor, args.text("rowId"), args.text("text"));
    return noResult();
}

std::string duplicateEventRowByIdCommand(Editor& editor, const CommandArgs& args) {
    return toJson(duplicateEventRowById(editor, args.text("rowId")));
}

std::string formulaPanelCommand(Editor& editor, const CommandArgs&) {
    return formulaPanelJson(editor.store.project);
}

std::string insertIntoFormulaCommand(Editor&, const CommandArgs& args) {
    // Negative offsets are clamped to 0 before the unsigned cast. For example, start -5 becomes 0
    // instead of wrapping round to a huge index.
    return insertionJson(args.text("text"), static_cast<std::size_t>(std::max<std::int64_t>(0, args.integer("start"))),
                         static_cast<std::size_t>(std::max<std::int64_t>(0, args.integer("end"))),
                         args.text("inserted"));
}

std::string deleteEventRowByIdCommand(Editor& editor, const CommandArgs& args) {
    deleteEventRowById(editor, args.text("rowId"));
    return noResult();
}

}  // namespace marzipod
