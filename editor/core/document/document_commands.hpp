#pragma once
// The bridge's commands of the open document and of what the user looks at:
// undo and redo, new, open, save and the automatic copy, the view state and
// the open dialog.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string undoCommand(Editor&, const CommandArgs&);
std::string redoCommand(Editor&, const CommandArgs&);
std::string sealEditCommand(Editor&, const CommandArgs&);
std::string newGameCommand(Editor&, const CommandArgs&);
std::string openGameFromTextCommand(Editor&, const CommandArgs&);
std::string openHandedGameCommand(Editor&, const CommandArgs&);  // {fileName, handle}: opens the text the page handed over
std::string gameFileProblemCommand(Editor&, const CommandArgs&);  // {size}: why a file that big is not read, or null
std::string openFailedCommand(Editor&, const CommandArgs&);
std::string saveTextCommand(Editor&, const CommandArgs&);
std::string saveSucceededCommand(Editor&, const CommandArgs&);
std::string saveFailedCommand(Editor&, const CommandArgs&);
std::string autosaveTextCommand(Editor&, const CommandArgs&);
std::string peekAutosaveCommand(Editor&, const CommandArgs&);
std::string recoverAutosaveCommand(Editor&, const CommandArgs&);
std::string safetyCopyFailedCommand(Editor&, const CommandArgs&);
std::string unsavedQuestionCommand(Editor&, const CommandArgs&);
std::string selectFrameCommand(Editor&, const CommandArgs&);
std::string editPicturesCommand(Editor&, const CommandArgs&);
std::string setViewCommand(Editor&, const CommandArgs&);
std::string requestViewCommand(Editor&, const CommandArgs&);
std::string openDialogCommand(Editor&, const CommandArgs&);
std::string closeDialogCommand(Editor&, const CommandArgs&);
std::string showToastCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
