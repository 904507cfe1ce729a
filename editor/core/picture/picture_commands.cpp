/*
 * Turns the picture editor's bridge commands into calls on the editor: each reads its named
 * arguments, checks them, calls the picture editor and answers with JSON text. The canvas, key,
 * set and do commands sync the picture editor with the game first so they act on the current
 * picture; the view, pointer, wheel and import commands do not. Pointer and wheel answer with the
 * short redraw and changed record, the key command with true or false, and the rest with the
 * editor's full view. Bad names and values throw CommandError with a message for the user.
 */
#include "picture_commands.hpp"

#include <cmath>

#include "picture_editor.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/document/view_state.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

namespace {

// The short answer for pointer and wheel events: only whether to redraw and whether the game
// changed.
std::string small(const PictureAnswer& answer) {
    return record({{"redraw", toJson(answer.redraw)}, {"changed", toJson(answer.changed)}});
}

// The word "transparent" also gives see-through; other text must parse as #rrggbb or the command
// fails with a message naming the argument.
Rgba colourArg(const CommandArgs& args, std::string_view name) {
    if (!args.has(name)) return transparent;  // null: see-through
    const std::string text = args.text(name);
    if (text == "transparent") return transparent;
    std::optional<Rgba> colour = colourFromHex(text);
    if (!colour) throw CommandError("\"" + std::string(name) + "\" needs a colour as #rrggbb or transparent.");
    return *colour;
}

// Rounds half away from zero (2.5 to 3, -2.5 to -3) and maps NaN and infinities to 0 before they
// reach lround.
int whole(double value) { return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0; }

}  // namespace

std::string pictureEditorCommand(Editor& editor, const CommandArgs&) { return pictureEditorJson(editor, {}); }

std::string pictureCanvasCommand(Editor& editor, const CommandArgs& args) {
    // Synced first so the resize applies to the picture currently shown.
    syncPictureEditor(editor);
    resizePictureCanvas(editor, args.number("width"), args.number("height"));
    return pictureEditorJson(editor, {true, false});
}

std::string picturePointerCommand(Editor& editor, const CommandArgs& args) {
    // Phases are matched by exact text; anything else fails with the list of accepted phases.
    static constexpr std::pair<std::string_view, PicturePhase> phases[]{
        {"down", PicturePhase::Down}, {"move", PicturePhase::Move}, {"up", PicturePhase::Up}, {"cancel", PicturePhase::Cancel}};
    PicturePointer event;
    const std::string phase = args.text("phase");
    const auto* found = std::find_if(std::begin(phases), std::end(phases), [&](const auto& row) { return row.first == phase; });
    if (found == std::end(phases)) throw CommandError("picturePointer needs \"phase\" as down, move, up or cancel.");
    event.phase = found->second;
    event.x = args.number("x");
    event.y = args.number("y");
    // A missing button counts as 0 and a missing alt as false.
    event.button = static_cast<int>(args.optionalInteger("button").value_or(0));
    event.alt = args.optionalFlag("alt").value_or(false);
    return small(picturePointer(editor, event));
}

std::string pictureWheelCommand(Editor& editor, const CommandArgs& args) {
    scrollPicture(editor, args.number("dx"), args.number("dy"));
    return small({true, false});
}

std::string pictureKeyCommand(Editor& editor, const CommandArgs& args) {
    syncPictureEditor(editor);
    PictureKey key{args.text("key"), args.optionalFlag("command").value_or(false), args.optionalFlag("alt").value_or(false)};
    // Answers bare JSON true or false: whether the key was handled.
    return pictureKey(editor, key) ? "true" : "false";
}

std::string pictureSetCommand(Editor& editor, const CommandArgs& args) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (args.has("tool")) {
        std::optional<PictureTool> tool = pictureToolFromName(args.text("tool"));
        if (!tool) throw CommandError("There is no drawing tool " + args.text("tool") + ".");
        setPictureTool(editor, *tool);
    }
    if (args.has("brushSize")) setBrushSize(editor, whole(args.number("brushSize")));
    // Checked with mentions, so the case colourArg treats as null can still set see-through; a
    // colour not mentioned keeps its value.
    if (args.mentions("left")) state.leftColour = colourArg(args, "left");
    if (args.mentions("right")) state.rightColour = colourArg(args, "right");
    if (args.has("onionSkin")) {
        state.onionSkin = args.flag("onionSkin");
        state.shownPng.reset();  // the onion skin is looked up again
    }
    if (args.has("changeEvery")) state.changeEveryPicture = args.flag("changeEvery");
    if (args.has("seeThrough")) state.seeThroughImport = args.flag("seeThrough");
    // Clamped to 1..32 after rounding: 40 gives 32, and 0.4 rounds to 0 and then becomes 1.
    if (args.has("across")) state.across = std::clamp(whole(args.number("across")), 1, 32);
    if (args.has("down")) state.down = std::clamp(whole(args.number("down")), 1, 32);
    if (args.has("newWidth")) state.newWidth = whole(args.number("newWidth"));
    if (args.has("newHeight")) state.newHeight = whole(args.number("newHeight"));
    if (args.has("newAnimationName")) state.newAnimationName = args.text("newAnimationName");
    // Animation, then direction, then picture index, so the index is applied after the other two
    // have been chosen.
    if (args.has("animation")) choosePictureAnimation(editor, args.text("animation"));
    if (args.has("direction")) choosePictureDirection(editor, whole(args.number("direction")));
    if (args.has("pictureIndex")) choosePicture(editor, whole(args.number("pictureIndex")));
    // Synced again so the answer reflects the choices just made.
    syncPictureEditor(editor);
    return pictureEditorJson(editor, {true, false});
}

std::string pictureDoCommand(Editor& editor, const CommandArgs& args) {
    syncPictureEditor(editor);
    const std::string action = args.text("action");
    // Each action name maps to one editor call; actions that take values read them here: width and
    // height for changeSize, fps for speed, and on for loop and followSpeed.
    if (action == "flipH") transformPicture(editor, PictureTransform::FlipH);
    else if (action == "clear") transformPicture(editor, PictureTransform::Clear);
    else if (action == "flipV") transformPicture(editor, PictureTransform::FlipV);
    else if (action == "turn") transformPicture(editor, PictureTransform::Turn);
    else if (action == "copy") copyPixels(editor);
    else if (action == "cut") cutPixels(editor);
    else if (action == "rubOut") rubOutPixels(editor);
    else if (action == "paste") pastePixels(editor);
    else if (action == "selectAll") selectWholePicture(editor);
    else if (action == "clearSelection") clearPictureSelection(editor);
    else if (action == "swap") swapColours(editor);
    else if (action == "zoomIn") zoomPicture(editor, true);
    else if (action == "zoomOut") zoomPicture(editor, false);
    else if (action == "fit") fitPictureZoom(editor);
    else if (action == "addPicture") addPicture(editor, false);
    else if (action == "duplicatePicture") addPicture(editor, true);
    else if (action == "moveEarlier") movePicture(editor, -1);
    else if (action == "moveLater") movePicture(editor, 1);
    else if (action == "deletePicture") deletePicture(editor);
    else if (action == "drawNew") startEmptyDirection(editor, EmptyDirectionStart::Draw);
    else if (action == "mirror") startEmptyDirection(editor, EmptyDirectionStart::Mirror);
    else if (action == "copyStart") startEmptyDirection(editor, EmptyDirectionStart::Copy);
    else if (action == "make8") makeDirections(editor, 8);
    else if (action == "make32") makeDirections(editor, 32);
    else if (action == "flipAll") flipAllPictures(editor);
    else if (action == "spin") makeSpin(editor);
    else if (action == "shrink") makeShrink(editor);
    else if (action == "morph") makeMorph(editor);
    else if (action == "centre") setHotspotToCentre(editor, false);
    else if (action == "feet") setHotspotToCentre(editor, true);
    else if (action == "changeSize") changePictureSize(editor, args.number("width"), args.number("height"));
    else if (action == "addAnimation") addAnimationName(editor);
    else if (action == "speed") setAnimationSpeed(editor, args.number("fps"));
    else if (action == "loop") setAnimationFlag(editor, "loop", args.flag("on"));
    else if (action == "followSpeed") setAnimationFlag(editor, "followSpeed", args.flag("on"));
    else throw CommandError("The picture editor has no action " + action + ".");
    return pictureEditorJson(editor, {true, true});
}

std::string pictureImportCommand(Editor& editor, const CommandArgs& args) {
    // The page sends failed when it could not read the file; the too-big message is used only when
    // both sizes came along and pictureTooBig holds, otherwise a generic toast is shown.
    if (args.optionalFlag("failed").value_or(false)) {
        const auto width = args.optionalNumber("width"), height = args.optionalNumber("height");
        if (width && height && pictureTooBig(*width, *height)) showToast(editor.view, pictureTooBigMessage);
        else showToast(editor.view, "That file could not be read.");
    } else {
        // Sizes are rounded with whole; a missing file name is passed as empty text, and sheet
        // defaults to false.
        importPicture(editor, whole(args.number("width")), whole(args.number("height")),
                      args.optionalText("fileName").value_or(""), args.optionalFlag("sheet").value_or(false));
    }
    return pictureEditorJson(editor, {true, true});
}

}  // namespace marzipod
