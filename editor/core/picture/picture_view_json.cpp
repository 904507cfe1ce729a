// What the picture editor's page shows, as JSON: every text, button and
// state of the tab; the page only lays it out.
#include <array>
#include <cstdio>

#include "editor/core/editor.hpp"
#include "model/direction.hpp"
#include "model/js_number.hpp"
#include "model/json_out.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "picture_editor.hpp"

namespace marzipod {

namespace {

// These 32 swatches are sent to the page as CSS strings exactly as written.
constexpr std::array<const char*, 32> palette{
    "#000000", "#1d2b53", "#7e2553", "#008751", "#ab5236", "#5f574f", "#c2c3c7", "#fff1e8",
    "#ff004d", "#ffa300", "#ffec27", "#00e436", "#29adff", "#83769c", "#ff77a8", "#ffccaa",
    "#291814", "#111d35", "#422136", "#125359", "#742f29", "#49333b", "#a28879", "#f3ef7d",
    "#be1250", "#ff6c24", "#a8e72e", "#00b543", "#065ab5", "#754665", "#ff6e59", "#ff9d81"};

// These names are always listed, even when the sprite has no pictures for them.
constexpr std::array<const char*, 10> standardAnimations{"stopped", "walking", "running", "jumping", "falling",
                                                         "appearing", "disappearing", "bouncing", "shooting", "climbing"};

// The compass, row by row; -1 is the centre.
struct CompassCell { int direction; const char* arrow; };
// The cells of a 3×3 grid are read row by row. Directions run in steps of 4, with 0 pointing
// right, 8 up, 16 left and 24 down.
constexpr std::array<CompassCell, 9> compass{{{12, "↖"}, {8, "↑"}, {4, "↗"}, {16, "←"}, {-1, "✦"}, {0, "→"},
                                              {20, "↙"}, {24, "↓"}, {28, "↘"}}};

struct ButtonRow { const char* id; const char* label; const char* tip; };

// Only red, green and blue are written, so alpha is ignored. "#rrggbb" is 7 characters plus the
// terminator, which fits the 8-byte buffer.
std::string hex(const Rgba& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour[0], colour[1], colour[2]);
    return text;
}

// The colour as CSS: none for transparent.
void colour(JsonOut& out, std::string_view name, const Rgba& value) {
    out.key(name);
    if (value[3] == 0) out.null();
    else if (value[3] == 255) out.string(hex(value));
    else out.string("rgba(" + std::to_string(value[0]) + "," + std::to_string(value[1]) + "," + std::to_string(value[2]) + "," +
                    jsNumber(value[3] / 255.0) + ")");
}

void button(JsonOut& out, const ButtonRow& row, bool enabled = true) {
    out.element();
    out.beginObject();
    out.member("id", row.id);
    out.member("label", row.label);
    out.member("tip", row.tip);
    out.member("enabled", enabled);
    out.endObject();
}

void check(JsonOut& out, std::string_view name, const char* label, bool on) {
    out.key(name);
    out.beginObject();
    out.member("label", label);
    out.member("on", on);
    out.endObject();
}

// Builds text such as "Hot spot (7, 10): the object's position."
std::string pointText(const char* name, const Point& point, const char* meaning) {
    return std::string(name) + " (" + jsNumber(point.x) + ", " + jsNumber(point.y) + "): " + meaning;
}

void animationPanel(JsonOut& out, Editor& editor, const ActiveType& sprite, const ObjectType& type) {
    const PictureEditorState& state = pictureEditor(editor);
    const CatalogueMode mode = editor.view.mode;
    const std::vector<AnimationFrame>* frames = shownFrames(editor);
    const Animation* animation = sprite.animations.find(state.animation);
    out.beginObject();
    out.member("animationLabel", "Animation");
    out.key("animations");
    out.beginArray();
    // The standard names come first, then the sprite's other animations, then the shown name if it
    // is still missing. A name just picked through addAnimationName therefore appears in the list.
    std::vector<std::string> names(standardAnimations.begin(), standardAnimations.end());
    for (const auto& [name, unused] : sprite.animations)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (std::find(names.begin(), names.end(), state.animation) == names.end()) names.push_back(state.animation);
    for (const std::string& name : names) {
        out.element();
        out.beginObject();
        out.member("name", name);
        // ● marks an animation that has pictures stored, and ○ one that does not.
        out.member("label", (sprite.animations.contains(name) ? "● " : "○ ") + name);
        out.endObject();
    }
    out.endArray();
    out.member("animation", state.animation);
    out.member("newName", state.newAnimationName);
    out.member("newPlaceholder", "New animation name");
    out.member("add", "Add");
    // This follows the trim in addAnimationName: Add is only enabled when the typed name has a
    // character that is not blank.
    out.member("canAdd", state.newAnimationName.find_first_not_of(" \t\n") != std::string::npos);

    out.member("facingLabel", "Facing");
    out.key("compass");
    out.beginArray();
    for (const CompassCell& cell : compass) {
        out.element();
        out.beginObject();
        out.member("direction", cell.direction);
        out.member("arrow", cell.arrow);
        // The centre cell has no direction and is never chosen or marked as having pictures.
        out.member("tip", cell.direction < 0 ? std::string("Pictures are used for the nearest direction that has some")
                                             : directionName(cell.direction));
        out.member("chosen", cell.direction == state.direction);
        out.member("has", cell.direction >= 0 && directionFrames(sprite, state.animation, cell.direction) != nullptr);
        out.endObject();
    }
    out.endArray();

    out.key("strip");
    out.beginArray();
    if (frames)
        for (std::size_t i = 0; i < frames->size(); ++i) {
            out.element();
            out.beginObject();
            out.member("imageId", (*frames)[i].imageId);
            out.member("n", static_cast<int>(i + 1));
            out.member("tip", "Picture " + std::to_string(i + 1));
            out.member("current", static_cast<int>(i) == state.pictureIndex);
            out.endObject();
        }
    out.endArray();
    out.key("stripButtons");
    out.beginArray();
    const bool has = frames != nullptr;
    button(out, {"addPicture", "+ New", "Add an empty picture"});
    button(out, {"duplicatePicture", "Copy", "Copy this picture"}, has);
    button(out, {"moveEarlier", "◀", "Move earlier"}, has && state.pictureIndex > 0);
    // `frames` is only dereferenced when `has` is true, because the && stops first.
    button(out, {"moveLater", "▶", "Move later"}, has && state.pictureIndex + 1 < static_cast<int>(frames->size()));
    button(out, {"deletePicture", "Delete", "Delete"}, has);
    out.endArray();

    out.key("makers");
    // The makers are hidden in Simple mode. The 32-direction maker appears only in Expert mode.
    if (has && mode != CatalogueMode::Simple) {
        out.beginObject();
        out.member("label", "✨ Make:");
        out.key("buttons");
        out.beginArray();
        button(out, {"make8", "8 directions", "Fill the empty directions by turning these pictures round"});
        if (mode == CatalogueMode::Expert)
            button(out, {"make32", "32 directions", "Fill all 32 directions by turning these pictures round"});
        button(out, {"flipAll", "⇋ Flip all", "Flip every picture facing this way"});
        button(out, {"spin", "Spin", "Add 7 pictures turning round after this one"});
        button(out, {"shrink", "Shrink", "Add 5 pictures getting smaller after this one"});
        button(out, {"morph", "Morph to next", "Add 4 pictures that change from this one into the next"});
        out.endArray();
        out.endObject();
    } else {
        out.null();
    }

    out.key("preview");
    out.beginObject();
    out.key("imageIds");
    out.beginArray();
    if (frames)
        for (const AnimationFrame& frame : *frames) {
            out.element();
            out.string(frame.imageId);
        }
    out.endArray();
    out.key("stepMs");
    // This is the time each picture is shown. At 10 pictures a second it is 100 ms.
    if (animation && animation->fps > 0) out.number(1000 / animation->fps);
    else out.null();
    out.endObject();
    check(out, "onion", "Show the picture before (onion skin)", state.onionSkin);

    out.key("settings");
    if (animation) {
        out.beginObject();
        out.member("speedLabel", "Speed: " + jsNumber(animation->fps) + " pictures a second");
        out.member("fps", animation->fps);
        check(out, "loop", "Repeat forever", animation->loop);
        out.key("followSpeed");
        if (mode != CatalogueMode::Simple) {
            out.beginObject();
            out.member("label", "Faster when moving faster");
            out.member("tip", "Walking legs move faster when the sprite goes faster");
            // An unset followSpeed shows as off.
            out.member("on", animation->followSpeed.value_or(false));
            out.endObject();
        } else {
            out.null();
        }
        out.endObject();
    } else {
        out.null();
    }

    out.key("emptyDirection");
    if (!has) {
        out.beginObject();
        out.member("animation", "“" + state.animation + "”");
        out.member("middle", " has no pictures facing ");
        out.member("word", directionName(state.direction));
        // Only animations other than "stopped" get the note about falling back to the "stopped"
        // pictures.
        out.member("end", std::string(" yet.") + (state.animation != "stopped"
                                                     ? " If it stays empty, the object uses its “stopped” pictures."
                                                     : ""));
        out.member("draw", "Draw new pictures");
        out.key("mirror");
        const int source = mirrorSource(state.direction);
        // The mirror choice is offered only when mirrorSource's direction has pictures, which is
        // the case where startEmptyDirection can mirror them.
        if (directionFrames(sprite, state.animation, source)) out.string("Mirror the " + directionName(source) + " pictures");
        else out.null();
        out.member("copy", "Copy pictures to start from");
        out.endObject();
    } else {
        out.null();
    }
    (void)type;
    out.endObject();
}

}  // namespace

std::string pictureEditorJson(Editor& editor, const PictureAnswer& answer) {
    // Syncing first means every value below reflects the project after the latest edit.
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    JsonOut out(false);
    out.beginObject();
    out.member("redraw", answer.redraw);
    out.member("changed", answer.changed);
    // With nothing being edited, only the answer flags and the "empty" message are sent.
    if (!type) {
        out.key("empty");
        out.beginObject();
        out.member("text", "Pick an object to draw. In the Level tab, select a sprite and click “Open sprite editor”.");
        out.member("back", "Back to the frame");
        out.endObject();
        out.endObject();
        return out.take();
    }
    const ActiveType* sprite = fieldsOf<ActiveType>(*type);
    const CatalogueMode mode = editor.view.mode;
    // The point tools and the points panel appear only for sprites in Expert mode.
    const bool expertSprite = sprite && mode == CatalogueMode::Expert;
    // A readable picture with an image id enables the transforms, paste and resize.
    const bool picture = state.readable && state.imageId;
    out.key("empty");
    out.null();
    out.member("sprite", sprite != nullptr);
    out.member("name", type->name);
    out.member("typeId", type->id);
    out.member("nameLabel", "Name");
    out.key("size");
    if (picture) out.string(std::to_string(state.image.width) + "×" + std::to_string(state.image.height));
    else out.null();
    out.member("toolsLabel", "Drawing tools");
    out.key("tools");
    out.beginArray();
    for (const PictureToolRow& row : pictureTools()) {
        const bool point = row.tool == PictureTool::Hotspot || row.tool == PictureTool::Action;
        if (point && !expertSprite) continue;
        out.element();
        out.beginObject();
        out.member("name", row.name);
        out.member("icon", row.icon);
        // Each tool's tip includes its key, except the point tools.
        out.member("tip", point ? std::string(row.label) : std::string(row.label) + " (" + row.key + ")");
        out.member("pressed", row.tool == state.tool);
        out.endObject();
    }
    out.endArray();
    out.member("brushLabel", "Size");
    out.member("brushTip", "Brush size ([ and ])");
    out.member("brushSize", state.brushSize);

    out.key("toolbar");
    out.beginArray();
    button(out, {"flipH", "⇋ Flip", "Flip left-right"}, picture);
    button(out, {"flipV", "⇵ Flip", "Flip upside down"}, picture);
    button(out, {"turn", "↻ Turn", "Turn a quarter"}, picture);
    button(out, {"clear", "Clear", "Start this picture again: every pixel see-through"}, picture);
    if (state.selection) {
        button(out, {"copy", "Copy", "Copy the selected pixels (⌘C)"});
        button(out, {"cut", "Cut", "Cut the selected pixels (⌘X)"});
        button(out, {"rubOut", "Rub out", "Rub out the selected pixels (Delete)"});
    }
    // Paste is listed once something has been copied, but it is enabled only when there is a
    // picture to paste into.
    if (state.clipboard) button(out, {"paste", "Paste", "Paste (⌘V)"}, picture);
    out.endArray();
    out.member("zoomOut", "−");
    out.member("zoomOutLabel", "Zoom out");
    out.member("zoom", std::to_string(state.zoom) + "×");
    out.member("zoomIn", "+");
    out.member("zoomInLabel", "Zoom in");
    const bool picking = state.tool == PictureTool::Picker || state.tool == PictureTool::Hotspot ||
                         state.tool == PictureTool::Action;
    out.member("cursor", picking ? "copy" : "crosshair");

    out.key("colours");
    out.beginObject();
    out.member("title", "Colours");
    colour(out, "left", state.leftColour);
    colour(out, "right", state.rightColour);
    // The hex fields give the RGB even for a transparent colour, because hex ignores alpha.
    out.member("leftHex", hex(state.leftColour));
    out.member("rightHex", hex(state.rightColour));
    out.member("leftTip", "Left-click colour");
    out.member("rightTip", "Right-click colour");
    out.member("swap", "⇄");
    out.member("swapTip", "Swap (x)");
    out.member("seeThroughTip", "See-through");
    out.key("palette");
    out.beginArray();
    for (const char* entry : palette) {
        out.element();
        out.string(entry);
    }
    out.endArray();
    out.member("hint", "Click a colour to draw with the left button, right-click for the right button.");
    out.endObject();

    out.key("points");
    const AnimationFrame* frame = shownFrame(editor);
    if (expertSprite && frame) {
        out.beginObject();
        out.member("title", "Points");
        out.member("hotspot", pointText("Hot spot", frame->hotspot, "the object's position."));
        out.member("action", pointText("Action point", frame->actionPoint, "where shots appear."));
        out.member("centre", "Centre");
        out.member("feet", "At the feet");
        check(out, "changeEvery", "Change every picture facing this way", state.changeEveryPicture);
        out.endObject();
    } else {
        out.null();
    }

    out.key("resize");
    out.beginObject();
    out.member("title", "Size");
    out.member("widthLabel", "Width");
    out.member("heightLabel", "Height");
    // These are the values in the size form, not the picture's size. The transforms set them to
    // the picture's size.
    out.member("width", state.newWidth);
    out.member("height", state.newHeight);
    out.member("button", "Change size");
    out.member("enabled", picture);
    out.member("hint", "Adds or trims space around the edges. Nothing gets stretched.");
    out.endObject();

    out.key("import");
    out.beginObject();
    out.member("title", "Import");
    check(out, "seeThrough", "Make the background see-through (the colour in the top-left corner)", state.seeThroughImport);
    out.member("picture", "Import a picture…");
    out.key("sheet");
    // Importing a sprite sheet is offered only for sprites.
    if (sprite) {
        out.beginObject();
        out.member("acrossLabel", "Across");
        out.member("downLabel", "Down");
        out.member("across", state.across);
        out.member("down", state.down);
        out.member("button", "Import a sprite sheet…");
        out.endObject();
    } else {
        out.null();
    }
    out.endObject();

    out.key("panel");
    // The animation panel is sent only for sprites and is null for other types.
    if (sprite) animationPanel(out, editor, *sprite, *type);
    else out.null();
    out.endObject();
    return out.take();
}

}  // namespace marzipod
