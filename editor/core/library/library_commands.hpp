#pragma once
// The bridge's commands of the library browser, Add an object, My library
// and borrowing from another game.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string libraryBrowserCommand(Editor&, const CommandArgs&);
std::string cardPictureCommand(Editor&, const CommandArgs&);
std::string cardSoundCommand(Editor&, const CommandArgs&);
std::string useLibraryCardCommand(Editor&, const CommandArgs&);
std::string newObjectCardsCommand(Editor&, const CommandArgs&);
std::string placeNewObjectCommand(Editor&, const CommandArgs&);
std::string saveToMineButtonCommand(Editor&, const CommandArgs&);
std::string mineLoadedCommand(Editor&, const CommandArgs&);
std::string loadMineCommand(Editor&, const CommandArgs&);
std::string mineItemToSaveCommand(Editor&, const CommandArgs&);
std::string keepMineCommand(Editor&, const CommandArgs&);
std::string mineSaveFailedCommand(Editor&, const CommandArgs&);
std::string savableObjectsCommand(Editor&, const CommandArgs&);
std::string savedAllMessageCommand(Editor&, const CommandArgs&);
std::string renamedMineCommand(Editor&, const CommandArgs&);
std::string removeMineQuestionCommand(Editor&, const CommandArgs&);
std::string forgetMineCommand(Editor&, const CommandArgs&);
std::string borrowGameCommand(Editor&, const CommandArgs&);
std::string closeLibraryCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
