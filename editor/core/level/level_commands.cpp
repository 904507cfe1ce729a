/*
 * Answers the Level tab's bridge commands. Each one reads its named arguments, calls one function
 * of the level's modules on the editor and turns the result into JSON. View commands answer
 * levelViewJson of the state their call returns. Panel edits answer noResult, or the toJson of
 * what the edit returns. Texts for the canvas and the path button come back as a record. Only
 * levelZoom rejects bad input itself, by throwing a CommandError.
 */
#include "level_commands.hpp"

#include "grid_dialog.hpp"
#include "keyboard_selection.hpp"
#include "layers_panel.hpp"
#include "level_scene.hpp"
#include "level_toolbar.hpp"
#include "level_view.hpp"
#include "level_view_json.hpp"
#include "path_drawing.hpp"
#include "pointer_args.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

namespace {

// The grid dialog's numbers as typed (text or numbers): each read by its field's rule.
GridChoice gridChoiceArg(const CommandArgs& args) {
    // Fields that are not given keep GridChoice's defaults, and each field's typed value falls
    // back to that default through typedGridValue.
    GridChoice choice;
    // values[i] pairs with gridFields[i], so the two must list the fields in the same order, and
    // gridFields must not be longer than this array.
    std::int64_t* values[] = {&choice.columns, &choice.rows, &choice.gap};
    for (std::size_t i = 0; i < gridFields.size(); ++i) {
        const std::string name(gridFields[i].name);
        if (!args.has(name)) continue;
        std::string typed = args.json(name);
        // A quoted JSON value is read as its text without the quotes, while a number is passed on
        // as its JSON text. Both 4 and "4" therefore reach typedGridValue as 4.
        if (!typed.empty() && typed.front() == '"') typed = args.text(name);
        *values[i] = typedGridValue(gridFields[i], typed, *values[i]);
    }
    return choice;
}

}  // namespace

std::string levelViewCommand(Editor& editor, const CommandArgs&) {
    // The view is synced before it is serialised, so the answer reflects the store's latest edits.
    return levelViewJson(editor, syncLevelView(editor));
}

std::string levelViewOpenCommand(Editor& editor, const CommandArgs& args) {
    return levelViewJson(editor, openLevelView(editor, args.number("width"), args.number("height")));
}

std::string levelViewResizeCommand(Editor& editor, const CommandArgs& args) {
    return levelViewJson(editor, resizeLevelView(editor, args.number("width"), args.number("height")));
}

std::string levelPointerCommand(Editor& editor, const CommandArgs& args) {
    return levelViewJson(editor, levelPointer(editor, pointerArg(args)));
}

std::string levelWheelCommand(Editor& editor, const CommandArgs& args) {
    return levelViewJson(editor, levelWheel(editor, wheelArg(args, editor.levelView.canvasHeight)));
}

std::string levelSpaceCommand(Editor& editor, const CommandArgs& args) {
    return levelViewJson(editor, levelSpace(editor, args.flag("held")));
}

std::string levelZoomCommand(Editor& editor, const CommandArgs& args) {
    auto kind = zoomRequestFromName(args.text("kind"));
    // An unrecognised or missing kind fails the command instead of zooming.
    if (!kind) throw CommandError("levelZoom needs \"kind\" as in, out or fit.");
    return levelViewJson(editor, levelZoom(editor, *kind));
}

std::string levelAnimateCommand(Editor& editor, const CommandArgs&) {
    return levelViewJson(editor, levelAnimate(editor));
}

std::string layersPanelCommand(Editor& editor, const CommandArgs&) {
    return layersPanelJson(editor);
}

std::string newLayerCommand(Editor& editor, const CommandArgs&) {
    return toJson(addLayerInFront(editor));
}

std::string showLayerCommand(Editor& editor, const CommandArgs& args) {
    showLayer(editor, args.text("layerId"), args.flag("visible"));
    return noResult();
}

std::string lockLayerCommand(Editor& editor, const CommandArgs& args) {
    lockLayer(editor, args.text("layerId"), args.flag("locked"));
    return noResult();
}

std::string renameLayerCommand(Editor& editor, const CommandArgs& args) {
    renameLayer(editor, args.text("layerId"), args.text("name"));
    return noResult();
}

std::string moveObjectsToLayerCommand(Editor& editor, const CommandArgs& args) {
    // Without an "ids" argument, the current selection is moved.
    std::vector<std::string> ids = args.has("ids") ? args.texts("ids") : editor.view.selectedInstanceIds;
    moveObjectsToLayer(editor, ids, args.text("layerId"));
    return noResult();
}

std::string deleteLayerQuestionCommand(Editor& editor, const CommandArgs& args) {
    // An empty optional means the panel can delete without asking.
    return toJson(deleteLayerQuestion(editor, args.text("layerId")));
}

std::string removeLayerCommand(Editor& editor, const CommandArgs& args) {
    return toJson(removeLayer(editor, args.text("layerId")));
}

std::string dropLayerCommand(Editor& editor, const CommandArgs& args) {
    dropLayer(editor, args.text("layerId"), args.text("targetLayerId"));
    return noResult();
}

std::string highlightLayerCommand(Editor& editor, const CommandArgs& args) {
    highlightLayer(editor, args.text("layerId"));
    return noResult();
}

std::string expandLayerCommand(Editor& editor, const CommandArgs& args) {
    expandLayer(editor, args.text("layerId"), args.flag("expanded"));
    return noResult();
}

std::string selectLayerObjectCommand(Editor& editor, const CommandArgs& args) {
    selectLayerObject(editor, args.text("instanceId"));
    return noResult();
}

std::string stepLevelSelectionCommand(Editor& editor, const CommandArgs& args) {
    std::optional<std::string> chosen = stepSelectionOnLayer(editor, args.flag("backwards"));
    // The spoken text is read after the step, so it describes the newly chosen object. The
    // instanceId is empty when stepping ran off the layer.
    return record({{"instanceId", toJson(chosen)}, {"spoken", toJson(selectionSpoken(editor))}});
}

std::string levelCanvasTextsCommand(Editor& editor, const CommandArgs&) {
    return record({{"name", toJson(levelCanvasName)}, {"hint", toJson(levelCanvasHint)},
                   {"spoken", toJson(selectionSpoken(editor))}});
}

std::string draggedObjectsCommand(Editor& editor, const CommandArgs& args) {
    return toJson(draggedObjects(editor, args.text("instanceId")));
}

std::string gridDialogCommand(Editor& editor, const CommandArgs& args) {
    return gridDialogJson(editor, args.text("instanceId"), gridChoiceArg(args));
}

std::string makeGridFromDialogCommand(Editor& editor, const CommandArgs& args) {
    return toJson(makeGridFromDialog(editor, args.text("instanceId"), gridChoiceArg(args)));
}

std::string pathButtonCommand(Editor& editor, const CommandArgs& args) {
    auto button = pathButtonFor(editor.store.project, editor.view, args.text("instanceId"));
    // A sprite with no path button answers noResult, and the label and drawing flag are not sent.
    if (!button) return noResult();
    return record({{"label", toJson(button->label)}, {"drawing", toJson(button->drawing)}});
}

std::string startPathDrawingCommand(Editor& editor, const CommandArgs& args) {
    return toJson(startPathDrawing(editor.store.project, editor.view, args.text("instanceId")));
}

}  // namespace marzipod
