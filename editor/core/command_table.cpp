/*
 * Maps each bridge command name to its handler and runs one command by name. The table is a fixed
 * array searched in order by findCommand. runCommand looks up the name, parses the argument text
 * into a rapidjson document, wraps it in CommandArgs, calls the handler, lets the tutorial look at
 * the editor, and wraps the handler's JSON text in an answer object. Each failure shown here,
 * whether an unknown name, arguments that are not a JSON record or an exception, becomes an
 * {"ok":false,"error":...} answer instead of leaving the function. The parsed document is local to
 * runCommand, so a handler must not keep its CommandArgs after it returns.
 */
#include "command_table.hpp"

#include <array>
#include <new>
#include <rapidjson/document.h>

#include "check/check_commands.hpp"
#include "dialogs/dialog_commands.hpp"
#include "document/document_commands.hpp"
#include "edits/edit_commands.hpp"
#include "engine/work_limits.hpp"
#include "events/event_commands.hpp"
#include "level/level_commands.hpp"
#include "library/library_commands.hpp"
#include "map/map_commands.hpp"
#include "model/json_out.hpp"
#include "picture/picture_commands.hpp"
#include "play/play_commands.hpp"
#include "properties/properties_commands.hpp"
#include "shell/shell_commands.hpp"
#include "storyboard/storyboard_commands.hpp"
#include "tutorial/tutorial_commands.hpp"
#include "tutorial/tutorial_engine.hpp"

namespace marzipod {

namespace {

// One row per command, by the folder that does the work.
const std::array commands{
    // ---- document/ ----
    CommandDef{"undo", undoCommand},
    CommandDef{"redo", redoCommand},
    CommandDef{"sealEdit", sealEditCommand},
    CommandDef{"newGame", newGameCommand},
    CommandDef{"openGameFromText", openGameFromTextCommand},
    CommandDef{"openHandedGame", openHandedGameCommand},
    CommandDef{"gameFileProblem", gameFileProblemCommand},
    CommandDef{"openFailed", openFailedCommand},
    CommandDef{"saveText", saveTextCommand},
    CommandDef{"saveSucceeded", saveSucceededCommand},
    CommandDef{"saveFailed", saveFailedCommand},
    CommandDef{"autosaveText", autosaveTextCommand},
    CommandDef{"peekAutosave", peekAutosaveCommand},
    CommandDef{"recoverAutosave", recoverAutosaveCommand},
    CommandDef{"safetyCopyFailed", safetyCopyFailedCommand},
    CommandDef{"unsavedQuestion", unsavedQuestionCommand},
    CommandDef{"selectFrame", selectFrameCommand},
    CommandDef{"editPictures", editPicturesCommand},
    CommandDef{"setView", setViewCommand},
    CommandDef{"requestView", requestViewCommand},
    CommandDef{"openDialog", openDialogCommand},
    CommandDef{"closeDialog", closeDialogCommand},
    CommandDef{"showToast", showToastCommand},

    // ---- shell/ ----
    CommandDef{"shellView", shellViewCommand},
    CommandDef{"action", actionCommand},
    CommandDef{"pressKey", pressKeyCommand},
    CommandDef{"menu", menuCommand},
    CommandDef{"chooseLevel", chooseLevelCommand},
    CommandDef{"newLevel", newLevelCommand},
    CommandDef{"chooseObjectRow", chooseObjectRowCommand},
    CommandDef{"selectEveryCopy", selectEveryCopyCommand},
    CommandDef{"question", questionCommand},
    CommandDef{"deleteObjects", deleteObjectsCommand},
    CommandDef{"duplicateObjects", duplicateObjectsCommand},
    CommandDef{"nudge", nudgeCommand},
    CommandDef{"selectAll", selectAllCommand},
    CommandDef{"deleteEventRow", deleteEventRowCommand},
    CommandDef{"duplicateEventRow", duplicateEventRowCommand},
    CommandDef{"copy", copyCommand},
    CommandDef{"cut", cutCommand},
    CommandDef{"paste", pasteCommand},

    // ---- dialogs/ ----
    CommandDef{"sampleList", sampleListCommand},
    CommandDef{"welcomeTexts", welcomeTextsCommand},
    CommandDef{"helpTopics", helpTopicsCommand},
    CommandDef{"openSample", openSampleCommand},
    CommandDef{"setPlayerScript", setPlayerScriptCommand},
    CommandDef{"failureDialog", failureDialogCommand},
    CommandDef{"sharePlayFailed", sharePlayFailedCommand},
    CommandDef{"shareDialog", shareDialogCommand},
    CommandDef{"sharedPage", sharedPageCommand},
    CommandDef{"shareSucceeded", shareSucceededCommand},
    CommandDef{"shareFailed", shareFailedCommand},

    // ---- tutorial/ ----
    CommandDef{"startTutorial", startTutorialCommand},
    CommandDef{"tutorialView", tutorialViewCommand},
    CommandDef{"tutorialNext", tutorialNextCommand},
    CommandDef{"tutorialBack", tutorialBackCommand},
    CommandDef{"tutorialDoIt", tutorialDoItCommand},
    CommandDef{"tutorialAdvance", tutorialAdvanceCommand},
    CommandDef{"stopTutorial", stopTutorialCommand},

    // ---- edits/ ----
    CommandDef{"addLevel", addLevelCommand},
    CommandDef{"duplicateLevel", duplicateLevelCommand},
    CommandDef{"deleteLevel", deleteLevelCommand},
    CommandDef{"moveLevel", moveLevelCommand},
    CommandDef{"patchLevel", patchLevelCommand},
    CommandDef{"makeLevelScroll", makeLevelScrollCommand},
    CommandDef{"levelScrollOffFields", levelScrollOffFieldsCommand},
    CommandDef{"setBackground", setBackgroundCommand},
    CommandDef{"addInstance", addInstanceCommand},
    CommandDef{"addFromLibrary", addFromLibraryCommand},
    CommandDef{"moveInstances", moveInstancesCommand},
    CommandDef{"deleteInstances", deleteInstancesCommand},
    CommandDef{"duplicateInstances", duplicateInstancesCommand},
    CommandDef{"makeGrid", makeGridCommand},
    CommandDef{"bringToFront", bringToFrontCommand},
    CommandDef{"sendToBack", sendToBackCommand},
    CommandDef{"patchInstance", patchInstanceCommand},
    CommandDef{"renameType", renameTypeCommand},
    CommandDef{"patchType", patchTypeCommand},
    CommandDef{"setMovement", setMovementCommand},
    CommandDef{"setLivesIcon", setLivesIconCommand},
    CommandDef{"addGroupType", addGroupTypeCommand},
    CommandDef{"setGroupMember", setGroupMemberCommand},
    CommandDef{"setButtonLook", setButtonLookCommand},
    CommandDef{"pruneImages", pruneImagesCommand},
    CommandDef{"addLayer", addLayerCommand},
    CommandDef{"patchLayer", patchLayerCommand},
    CommandDef{"moveLayer", moveLayerCommand},
    CommandDef{"deleteLayer", deleteLayerCommand},
    CommandDef{"moveToLayer", moveToLayerCommand},
    CommandDef{"addEvent", addEventCommand},
    CommandDef{"addCondition", addConditionCommand},
    CommandDef{"setConditionParams", setConditionParamsCommand},
    CommandDef{"setActionParams", setActionParamsCommand},
    CommandDef{"toggleNegated", toggleNegatedCommand},
    CommandDef{"deleteCondition", deleteConditionCommand},
    CommandDef{"addAction", addActionCommand},
    CommandDef{"deleteAction", deleteActionCommand},
    CommandDef{"moveAction", moveActionCommand},
    CommandDef{"deleteRow", deleteRowCommand},
    CommandDef{"duplicateRow", duplicateRowCommand},
    CommandDef{"moveRow", moveRowCommand},
    CommandDef{"addEventGroup", addEventGroupCommand},
    CommandDef{"patchEventGroup", patchEventGroupCommand},
    CommandDef{"addComment", addCommentCommand},
    CommandDef{"setCommentText", setCommentTextCommand},
    CommandDef{"setEventDisabled", setEventDisabledCommand},
    CommandDef{"add3dLevel", add3dLevelCommand},
    CommandDef{"paintCells", paintCellsCommand},
    CommandDef{"fillCells", fillCellsCommand},
    CommandDef{"resizeMap", resizeMapCommand},

    // ---- events/ ----
    CommandDef{"eventGrid", eventGridCommand},
    CommandDef{"eventList", eventListCommand},
    CommandDef{"eventRowMenu", eventRowMenuCommand},
    CommandDef{"eventConditionMenu", eventConditionMenuCommand},
    CommandDef{"eventCellMenu", eventCellMenuCommand},
    CommandDef{"eventPicker", eventPickerCommand},
    CommandDef{"parameterDialog", parameterDialogCommand},
    CommandDef{"confirmParameterDialog", confirmParameterDialogCommand},
    CommandDef{"eventDropTarget", eventDropTargetCommand},
    CommandDef{"dropEventRow", dropEventRowCommand},
    CommandDef{"newEventGroup", newEventGroupCommand},
    CommandDef{"newEventComment", newEventCommentCommand},
    CommandDef{"renameEventGroup", renameEventGroupCommand},
    CommandDef{"setGroupSwitch", setGroupSwitchCommand},
    CommandDef{"editComment", editCommentCommand},
    CommandDef{"duplicateEventRowById", duplicateEventRowByIdCommand},
    CommandDef{"formulaPanel", formulaPanelCommand},
    CommandDef{"insertIntoFormula", insertIntoFormulaCommand},
    CommandDef{"deleteEventRowById", deleteEventRowByIdCommand},

    // ---- level/ ----
    CommandDef{"levelView", levelViewCommand},
    CommandDef{"levelViewOpen", levelViewOpenCommand},
    CommandDef{"levelViewResize", levelViewResizeCommand},
    CommandDef{"levelPointer", levelPointerCommand},
    CommandDef{"levelWheel", levelWheelCommand},
    CommandDef{"levelSpace", levelSpaceCommand},
    CommandDef{"levelZoom", levelZoomCommand},
    CommandDef{"levelAnimate", levelAnimateCommand},
    CommandDef{"layersPanel", layersPanelCommand},
    CommandDef{"newLayer", newLayerCommand},
    CommandDef{"showLayer", showLayerCommand},
    CommandDef{"lockLayer", lockLayerCommand},
    CommandDef{"renameLayer", renameLayerCommand},
    CommandDef{"moveObjectsToLayer", moveObjectsToLayerCommand},
    CommandDef{"deleteLayerQuestion", deleteLayerQuestionCommand},
    CommandDef{"removeLayer", removeLayerCommand},
    CommandDef{"dropLayer", dropLayerCommand},
    CommandDef{"highlightLayer", highlightLayerCommand},
    CommandDef{"expandLayer", expandLayerCommand},
    CommandDef{"selectLayerObject", selectLayerObjectCommand},
    CommandDef{"stepLevelSelection", stepLevelSelectionCommand},
    CommandDef{"levelCanvasTexts", levelCanvasTextsCommand},
    CommandDef{"draggedObjects", draggedObjectsCommand},
    CommandDef{"gridDialog", gridDialogCommand},
    CommandDef{"makeGridFromDialog", makeGridFromDialogCommand},
    CommandDef{"pathButton", pathButtonCommand},
    CommandDef{"startPathDrawing", startPathDrawingCommand},

    // ---- map/ ----
    CommandDef{"mapView", mapViewCommand},
    CommandDef{"mapViewOpen", mapViewOpenCommand},
    CommandDef{"mapViewResize", mapViewResizeCommand},
    CommandDef{"mapPointer", mapPointerCommand},
    CommandDef{"mapWheel", mapWheelCommand},
    CommandDef{"mapZoom", mapZoomCommand},
    CommandDef{"mapFilled", mapFilledCommand},
    CommandDef{"mapKey", mapKeyCommand},
    CommandDef{"chooseMapBlock", chooseMapBlockCommand},
    CommandDef{"chooseMapSprite", chooseMapSpriteCommand},
    CommandDef{"renameBlock", renameBlockCommand},
    CommandDef{"setBlockDoor", setBlockDoorCommand},
    CommandDef{"setBlockLocked", setBlockLockedCommand},

    // ---- picture/ ----
    CommandDef{"pictureEditor", pictureEditorCommand},
    CommandDef{"pictureCanvas", pictureCanvasCommand},
    CommandDef{"picturePointer", picturePointerCommand},
    CommandDef{"pictureWheel", pictureWheelCommand},
    CommandDef{"pictureKey", pictureKeyCommand},
    CommandDef{"pictureSet", pictureSetCommand},
    CommandDef{"pictureDo", pictureDoCommand},
    CommandDef{"pictureImport", pictureImportCommand},

    // ---- library/ ----
    CommandDef{"libraryBrowser", libraryBrowserCommand},
    CommandDef{"cardPicture", cardPictureCommand},
    CommandDef{"cardSound", cardSoundCommand},
    CommandDef{"useLibraryCard", useLibraryCardCommand},
    CommandDef{"newObjectCards", newObjectCardsCommand},
    CommandDef{"placeNewObject", placeNewObjectCommand},
    CommandDef{"saveToMineButton", saveToMineButtonCommand},
    CommandDef{"mineLoaded", mineLoadedCommand},
    CommandDef{"loadMine", loadMineCommand},
    CommandDef{"mineItemToSave", mineItemToSaveCommand},
    CommandDef{"keepMine", keepMineCommand},
    CommandDef{"mineSaveFailed", mineSaveFailedCommand},
    CommandDef{"savableObjects", savableObjectsCommand},
    CommandDef{"savedAllMessage", savedAllMessageCommand},
    CommandDef{"renamedMine", renamedMineCommand},
    CommandDef{"removeMineQuestion", removeMineQuestionCommand},
    CommandDef{"forgetMine", forgetMineCommand},
    CommandDef{"borrowGame", borrowGameCommand},
    CommandDef{"closeLibrary", closeLibraryCommand},

    // ---- properties/ ----
    CommandDef{"propertiesPanel", propertiesPanelCommand},
    CommandDef{"setProperty", setPropertyCommand},
    CommandDef{"useOwnBackground", useOwnBackgroundCommand},

    // ---- check/ ----
    CommandDef{"startCheck", startCheckCommand},
    CommandDef{"checkStep", checkStepCommand},
    CommandDef{"checkPanel", checkPanelCommand},
    CommandDef{"fixFinding", fixFindingCommand},
    CommandDef{"showFinding", showFindingCommand},
    CommandDef{"checkBadge", checkBadgeCommand},

    // ---- storyboard/ ----
    CommandDef{"storyboard", storyboardCommand},
    CommandDef{"storyboardAddLevel", storyboardAddLevelCommand},
    CommandDef{"moveCard", moveCardCommand},
    CommandDef{"duplicateCard", duplicateCardCommand},
    CommandDef{"deleteCardQuestion", deleteCardQuestionCommand},
    CommandDef{"deleteCard", deleteCardCommand},
    CommandDef{"dropCard", dropCardCommand},
    CommandDef{"soundsSection", soundsSectionCommand},
    CommandDef{"soundFileProblem", soundFileProblemCommand},
    CommandDef{"importSound", importSoundCommand},
    CommandDef{"deleteSound", deleteSoundCommand},

    // ---- play/ ----
    CommandDef{"startPlay", startPlayCommand},
    CommandDef{"stopPlay", stopPlayCommand},
    CommandDef{"playSession", playSessionCommand},
    CommandDef{"pausePlay", pausePlayCommand},
    CommandDef{"restartPlay", restartPlayCommand},
    CommandDef{"mutePlay", mutePlayCommand},
    CommandDef{"teachPlay", teachPlayCommand},
    CommandDef{"answerTeachMe", answerTeachMeCommand},
    CommandDef{"endPlay", endPlayCommand},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run of the program.
std::span<const CommandDef> editorCommands() { return commands; }

// Compares the name against each row in table order and returns the first match, so each lookup
// costs time in proportion to the number of rows, and a name listed twice would only ever reach
// its first row.
const CommandDef* findCommand(std::string_view name) {
    // Comparing string_views compares their characters exactly, so letter case must match the
    // table.
    for (const CommandDef& command : commands)
        if (command.name == name) return &command;
    // A null return is how runCommand recognises an unknown command.
    return nullptr;
}

// The name and argument text arrive as views, so nothing kept past this call may point into them.
std::string runCommand(Editor& editor, std::string_view name, std::string_view argsJson) {
    // Builds the answer envelope: "ok", then one member named by key whose value the write
    // callback supplies, for example {"ok":true,"result":42}.
    auto answer = [](bool ok, std::string_view key, auto write) {
        JsonOut out(false);
        out.beginObject();
        out.member("ok", ok);
        out.key(key);
        // The callback writes the value for the key just written, either as a JSON string for
        // errors or as raw text for results.
        write(out);
        out.endObject();
        return out.take();
    };
    // Error messages go out through out.string as a JSON string value, unlike the handler's
    // result, which is inserted as raw JSON.
    auto failure = [&](std::string_view message) {
        return answer(false, "error", [&](JsonOut& out) { out.string(message); });
    };
    // The name is looked up before the try block and before any parsing, so an unknown command is
    // reported the same way whatever its arguments are.
    const CommandDef* command = findCommand(name);
    // For example, the name "frobnicate" gives the error: There is no command called "frobnicate".
    if (!command) return failure("There is no command called \"" + std::string(name) + "\".");
    try {
        // The document owns every parsed value, and CommandArgs and any records taken from it
        // point into it, so it must stay alive until the handler has returned.
        rapidjson::Document args;
        // An empty argument string is read as an empty record, so commands that take no arguments
        // can be sent with nothing.
        std::string_view text = argsJson.empty() ? std::string_view("{}") : argsJson;
        // The full-precision flag makes rapidjson use its exact number conversion instead of the
        // faster approximate one, so number() matches the decimal text. The length-taking overload
        // is used because a string_view need not end in a terminator.
        args.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
        // Both a syntax error and valid JSON that is not an object, such as "[1,2]" or "5", get
        // this same message.
        if (args.HasParseError() || !args.IsObject())
            return failure(std::string(name) + " needs its arguments as a JSON record.");
        // The command name comes from the table row rather than from the caller's view, so the
        // name CommandArgs holds refers to a string literal that outlives the call.
        CommandArgs commandArgs(command->name, &args);
        // The handler's return is taken as JSON text as the CommandDef contract states, and it is
        // not checked here. watchTutorial runs only when the handler returns; a throwing handler
        // skips it, and an exception thrown by watchTutorial itself is answered as a failure.
        std::string result = command->run(editor, commandArgs);
        // The tutorial notices the user's work after every command.
        watchTutorial(editor);
        // The result goes in raw, so a handler returning "null" yields {"ok":true,"result":null}.
        return answer(true, "result", [&](JsonOut& out) { out.raw(result); });
    } catch (const std::bad_alloc&) {
        // This catch must stay ahead of std::exception, which bad_alloc derives from; otherwise
        // the out-of-memory case would show bad_alloc's what() text instead of outOfMemoryMessage.
        return failure(outOfMemoryMessage);
    } catch (const std::exception& error) {
        // CommandError from CommandArgs lands here, so its message reaches the page unchanged, for
        // example: nudge needs "dx" as a number.
        return failure(error.what());
    } catch (...) {
        // Anything thrown that is not a std::exception has no message of its own, so the answer
        // names the command instead.
        return failure("Something went wrong in " + std::string(name) + ".");
    }
}

}  // namespace marzipod
