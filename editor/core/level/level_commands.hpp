/*
 * Declares the Level tab's bridge commands as free functions that all share one shape: they take
 * the editor and the named arguments and return the JSON answer as a string. Because the signature
 * is shared, every command can be stored and called alike through one function type.
 */
#pragma once
// The bridge's commands of the Level tab: the 2D view's canvas, the layers
// panel, the grid dialog and drawing a path.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

// A forward declaration is enough, because the functions only take the editor by reference.
struct Editor;

std::string levelViewCommand(Editor&, const CommandArgs&);
std::string levelViewOpenCommand(Editor&, const CommandArgs&);
std::string levelViewResizeCommand(Editor&, const CommandArgs&);
std::string levelPointerCommand(Editor&, const CommandArgs&);
std::string levelWheelCommand(Editor&, const CommandArgs&);
std::string levelSpaceCommand(Editor&, const CommandArgs&);
std::string levelZoomCommand(Editor&, const CommandArgs&);
std::string levelAnimateCommand(Editor&, const CommandArgs&);
std::string layersPanelCommand(Editor&, const CommandArgs&);
std::string newLayerCommand(Editor&, const CommandArgs&);
std::string showLayerCommand(Editor&, const CommandArgs&);
std::string lockLayerCommand(Editor&, const CommandArgs&);
std::string renameLayerCommand(Editor&, const CommandArgs&);
std::string moveObjectsToLayerCommand(Editor&, const CommandArgs&);
std::string deleteLayerQuestionCommand(Editor&, const CommandArgs&);
std::string removeLayerCommand(Editor&, const CommandArgs&);
std::string dropLayerCommand(Editor&, const CommandArgs&);
std::string highlightLayerCommand(Editor&, const CommandArgs&);
std::string expandLayerCommand(Editor&, const CommandArgs&);
std::string selectLayerObjectCommand(Editor&, const CommandArgs&);
// Answers the chosen instance's id together with the spoken description, so the caller needs no
// second command to announce it.
std::string stepLevelSelectionCommand(Editor&, const CommandArgs&);
std::string levelCanvasTextsCommand(Editor&, const CommandArgs&);
std::string draggedObjectsCommand(Editor&, const CommandArgs&);
std::string gridDialogCommand(Editor&, const CommandArgs&);
std::string makeGridFromDialogCommand(Editor&, const CommandArgs&);
std::string pathButtonCommand(Editor&, const CommandArgs&);
std::string startPathDrawingCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
