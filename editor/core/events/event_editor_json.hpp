#pragma once
// The Events tab's models as the page reads them, and the dialog's request
// as the page sends it.

#include <string>

#include "editor/core/command_args.hpp"
#include "editor/core/editor.hpp"
#include "event_grid.hpp"
#include "event_menus.hpp"
#include "event_picker.hpp"
#include "parameter_dialog.hpp"

namespace marzipod {

// {corner, columns, rows, shown, total, showing, clearNote, canDrag, filterOptions, selectedRowId, texts}
std::string eventGridJson(const Editor& editor, const EventFilter& filter);
// [{kind, number, when, actions} | {kind, title, rows} | {kind, text}]
std::string eventListJson(const Editor& editor);
std::string eventMenuJson(const EventMenu& menu);
std::string eventPickerJson(const EventPicker& picker, const Project& project);
std::string parameterDialogJson(const ParameterDialog& dialog);
std::string dropTargetJson(const std::optional<DropTarget>& target);

// {def, isCondition, object, target, params, texts}; the level is the one shown.
DialogRequest dialogRequestArg(const Editor& editor, const CommandArgs& args);
DialogIds dialogIdsArg(const CommandArgs& args);

}  // namespace marzipod
