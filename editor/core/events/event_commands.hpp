#pragma once
// The bridge's commands of the Events tab: the grid and the list, the menus,
// the picker, the parameter dialog, the formula panel and the rows' own edits.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string eventGridCommand(Editor&, const CommandArgs&);
std::string eventListCommand(Editor&, const CommandArgs&);
std::string eventRowMenuCommand(Editor&, const CommandArgs&);
std::string eventConditionMenuCommand(Editor&, const CommandArgs&);
std::string eventCellMenuCommand(Editor&, const CommandArgs&);
std::string eventPickerCommand(Editor&, const CommandArgs&);
std::string parameterDialogCommand(Editor&, const CommandArgs&);
std::string confirmParameterDialogCommand(Editor&, const CommandArgs&);
std::string eventDropTargetCommand(Editor&, const CommandArgs&);
std::string dropEventRowCommand(Editor&, const CommandArgs&);
std::string newEventGroupCommand(Editor&, const CommandArgs&);
std::string newEventCommentCommand(Editor&, const CommandArgs&);
std::string renameEventGroupCommand(Editor&, const CommandArgs&);
std::string setGroupSwitchCommand(Editor&, const CommandArgs&);
std::string editCommentCommand(Editor&, const CommandArgs&);
std::string duplicateEventRowByIdCommand(Editor&, const CommandArgs&);
std::string formulaPanelCommand(Editor&, const CommandArgs&);
std::string insertIntoFormulaCommand(Editor&, const CommandArgs&);
std::string deleteEventRowByIdCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
