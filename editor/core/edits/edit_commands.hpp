/*
 * Declares one free function per editor command, each taking the editor and the command's named
 * arguments and returning its reply as a string. Each name is that of an operation in
 * edit_operations.hpp with a Command suffix, and the groups come in the same order: levels, placed
 * objects, object types, layers, event rows, then 3D maps. Editor is only forward-declared, so
 * including this header brings in just CommandArgs and std::string.
 */
#pragma once
// The bridge's commands that run one edit operation each, as one undo step:
// levels, placed objects, object types, layers, event rows and 3D maps.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

// Only named here; every signature takes it by reference, so this header needs no full definition
// of it.
struct Editor;

// Level commands, one for each operation from addLevel to setBackground.
std::string addLevelCommand(Editor&, const CommandArgs&);
std::string duplicateLevelCommand(Editor&, const CommandArgs&);
std::string deleteLevelCommand(Editor&, const CommandArgs&);
std::string moveLevelCommand(Editor&, const CommandArgs&);
std::string patchLevelCommand(Editor&, const CommandArgs&);
std::string makeLevelScrollCommand(Editor&, const CommandArgs&);
std::string levelScrollOffFieldsCommand(Editor&, const CommandArgs&);
std::string setBackgroundCommand(Editor&, const CommandArgs&);
// Commands on the objects placed in a level, from adding one to patching one.
std::string addInstanceCommand(Editor&, const CommandArgs&);
std::string addFromLibraryCommand(Editor&, const CommandArgs&);
std::string moveInstancesCommand(Editor&, const CommandArgs&);
std::string deleteInstancesCommand(Editor&, const CommandArgs&);
std::string duplicateInstancesCommand(Editor&, const CommandArgs&);
std::string makeGridCommand(Editor&, const CommandArgs&);
std::string bringToFrontCommand(Editor&, const CommandArgs&);
std::string sendToBackCommand(Editor&, const CommandArgs&);
std::string patchInstanceCommand(Editor&, const CommandArgs&);
// Object type commands, from renaming a type to pruning unused pictures.
std::string renameTypeCommand(Editor&, const CommandArgs&);
std::string patchTypeCommand(Editor&, const CommandArgs&);
std::string setMovementCommand(Editor&, const CommandArgs&);
std::string setLivesIconCommand(Editor&, const CommandArgs&);
std::string addGroupTypeCommand(Editor&, const CommandArgs&);
std::string setGroupMemberCommand(Editor&, const CommandArgs&);
std::string setButtonLookCommand(Editor&, const CommandArgs&);
std::string pruneImagesCommand(Editor&, const CommandArgs&);
// Layer commands, including moving placed objects onto a layer.
std::string addLayerCommand(Editor&, const CommandArgs&);
std::string patchLayerCommand(Editor&, const CommandArgs&);
std::string moveLayerCommand(Editor&, const CommandArgs&);
std::string deleteLayerCommand(Editor&, const CommandArgs&);
std::string moveToLayerCommand(Editor&, const CommandArgs&);
// Event row commands: single conditions and actions first, then whole rows, groups, comments and
// disabling.
std::string addEventCommand(Editor&, const CommandArgs&);
std::string addConditionCommand(Editor&, const CommandArgs&);
std::string setConditionParamsCommand(Editor&, const CommandArgs&);
std::string setActionParamsCommand(Editor&, const CommandArgs&);
std::string toggleNegatedCommand(Editor&, const CommandArgs&);
std::string deleteConditionCommand(Editor&, const CommandArgs&);
std::string addActionCommand(Editor&, const CommandArgs&);
std::string deleteActionCommand(Editor&, const CommandArgs&);
std::string moveActionCommand(Editor&, const CommandArgs&);
std::string deleteRowCommand(Editor&, const CommandArgs&);
std::string duplicateRowCommand(Editor&, const CommandArgs&);
std::string moveRowCommand(Editor&, const CommandArgs&);
std::string addEventGroupCommand(Editor&, const CommandArgs&);
std::string patchEventGroupCommand(Editor&, const CommandArgs&);
std::string addCommentCommand(Editor&, const CommandArgs&);
std::string setCommentTextCommand(Editor&, const CommandArgs&);
std::string setEventDisabledCommand(Editor&, const CommandArgs&);
// 3D map commands: making a first-person level, then painting, filling and resizing its cells.
std::string add3dLevelCommand(Editor&, const CommandArgs&);
std::string paintCellsCommand(Editor&, const CommandArgs&);
std::string fillCellsCommand(Editor&, const CommandArgs&);
std::string resizeMapCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
