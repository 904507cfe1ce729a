/*
 * Keeps the picture editor's state in step with the project and the user's choices, and turns
 * canvas sizes, zoom steps, scrolling and keys into changes to that state. The state is created on
 * first use and kept on the editor. syncPictureEditor is the central step: it resets the choices
 * when another object is opened, clamps the picture index, and decodes the shown picture into the
 * working grid only when its image id or stored PNG changed. The choice setters change a field and
 * then call sync, so the grid, selection, onion skin and zoom follow. commitPicture goes the other
 * way: it encodes the grid and stores it as one undo step.
 */
#include "picture_editor.hpp"

#include <algorithm>
#include <cmath>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/picture_edits.hpp"

namespace marzipod {

const std::vector<PictureToolRow>& pictureTools() {
    // The table is built once, on the first call, and is shared by every caller afterwards.
    static const std::vector<PictureToolRow> rows{
        {PictureTool::Select, "select", "⬚", "Select (then drag to move, ⌘C copy, ⌘V paste)", "s"},
        {PictureTool::Pencil, "pencil", "✏️", "Pencil", "b"},
        {PictureTool::Eraser, "eraser", "🧽", "Eraser", "e"},
        {PictureTool::Line, "line", "╱", "Line", "l"},
        {PictureTool::Rect, "rect", "▭", "Box", "r"},
        {PictureTool::RectFill, "rectFill", "■", "Filled box", "R"},
        {PictureTool::Ellipse, "ellipse", "◯", "Circle", "o"},
        {PictureTool::EllipseFill, "ellipseFill", "●", "Filled circle", "O"},
        {PictureTool::Fill, "fill", "🪣", "Paint bucket", "g"},
        {PictureTool::Picker, "picker", "💧", "Colour picker", "i"},
        {PictureTool::Hotspot, "hotspot", "✛", "Hot spot: the point that is the object's position", ""},
        {PictureTool::Action, "action", "✸", "Action point: where shots come out", ""},
    };
    return rows;
}

// The enum value is used as the row index, so the table's rows must stay in the enum's declaration
// order; reordering either one would make this return the wrong row.
const PictureToolRow& toolRow(PictureTool tool) { return pictureTools()[static_cast<std::size_t>(tool)]; }

// A linear search by the page's name; an unknown name gives none.
std::optional<PictureTool> pictureToolFromName(std::string_view name) {
    for (const PictureToolRow& row : pictureTools())
        if (name == row.name) return row.tool;
    return std::nullopt;
}

PictureEditorState& pictureEditor(Editor& editor) {
    // The state is created lazily on first access and then kept for as long as the editor holds
    // it.
    if (!editor.picture) editor.picture = std::make_shared<PictureEditorState>();
    return *editor.picture;
}

const ObjectType* editedType(const Editor& editor) {
    if (!editor.view.pictureTypeId) return nullptr;
    const ObjectType* type = editor.store.project.objectTypes.find(*editor.view.pictureTypeId);
    // Only sprites and background tiles can be edited here; every other kind of object, and an id
    // that is not found, gives none.
    if (!type || (!fieldsOf<ActiveType>(*type) && !fieldsOf<BackdropType>(*type))) return nullptr;
    return type;
}

const std::vector<AnimationFrame>* shownFrames(const Editor& editor) {
    const ObjectType* type = editedType(editor);
    if (!type || !editor.picture) return nullptr;
    const ActiveType* sprite = fieldsOf<ActiveType>(*type);
    if (!sprite) return nullptr;
    // directionFrames gives null for a direction with no pictures, so callers must check the
    // result.
    return directionFrames(*sprite, editor.picture->animation, editor.picture->direction);
}

const AnimationFrame* shownFrame(const Editor& editor) {
    const std::vector<AnimationFrame>* frames = shownFrames(editor);
    if (!frames || frames->empty()) return nullptr;
    // A stale pictureIndex past the end shows the last picture: with 3 pictures, index 7 is
    // clamped to 2.
    const int index = std::clamp(editor.picture->pictureIndex, 0, static_cast<int>(frames->size()) - 1);
    return &(*frames)[static_cast<std::size_t>(index)];
}

namespace {

// The start of an object's choices: "stopped" or else the first animation,
// direction 0 or else the first direction with pictures.
void openObject(PictureEditorState& state, const ObjectType* type) {
    // Every per-object choice goes back to its start, so nothing from the previous object carries
    // over.
    state.animation = "stopped";
    state.direction = 0;
    state.pictureIndex = 0;
    state.selection.reset();
    // Any selection or drag belonged to the previous object's picture, so both are dropped.
    state.drag = std::monostate{};
    // The next sync fits the zoom to the new picture once.
    state.fitPending = true;
    state.scrollX = state.scrollY = 0;
    state.newAnimationName.clear();
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    if (!sprite) return;
    if (!sprite->animations.contains("stopped") && !sprite->animations.empty())
        state.animation = sprite->animations.at(0).first;
    // When no direction of the chosen animation has pictures, direction 0 is used.
    state.direction = firstDirectionWithPictures(*sprite, state.animation).value_or(0);
}

// A background tile always shows its one image, whatever animation or direction is chosen; a
// sprite shows the frame at the current index.
std::optional<std::string> shownImageId(const Editor& editor) {
    const ObjectType* type = editedType(editor);
    if (!type) return std::nullopt;
    if (const BackdropType* tile = fieldsOf<BackdropType>(*type)) return tile->imageId;
    if (const AnimationFrame* frame = shownFrame(editor)) return frame->imageId;
    return std::nullopt;
}

void syncOnion(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    // Clearing first means that turning the skin off, or moving to the first picture, leaves no
    // stale onion behind.
    state.onion.reset();
    if (!state.onionSkin) return;
    const std::vector<AnimationFrame>* frames = shownFrames(editor);
    if (!frames || frames->empty()) return;
    const int index = std::clamp(state.pictureIndex, 0, static_cast<int>(frames->size()) - 1);
    if (index == 0) return;
    const ImageAsset* before = editor.store.project.assets.images.find((*frames)[static_cast<std::size_t>(index - 1)].imageId);
    // The previous picture is decoded through the shared cache; if it is missing or cannot be
    // decoded, no onion is shown.
    if (before && before->png) state.onion = cachedPicture(state.cache, *before->png);
}

}  // namespace

void syncPictureEditor(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    // Opening a different object, or none, resets the choices.
    if (editor.view.pictureTypeId != state.openedTypeId) {
        state.openedTypeId = editor.view.pictureTypeId;
        openObject(state, type);
        // Forgetting the shown image makes the comparison below see a change, so the new object's
        // picture is always decoded.
        state.imageId.reset();
        state.shownPng.reset();
    }
    if (const std::vector<AnimationFrame>* frames = shownFrames(editor))
        state.pictureIndex = std::clamp(state.pictureIndex, 0, std::max(0, static_cast<int>(frames->size()) - 1));
    else
        state.pictureIndex = 0;

    const std::optional<std::string> imageId = shownImageId(editor);
    const ImageAsset* asset = imageId ? editor.store.project.assets.images.find(*imageId) : nullptr;
    const SharedText png = asset ? asset->png : SharedText{};
    // When nothing changed, the working grid, drag and selection are left alone, so a sync during
    // a drag does not cancel it.
    if (imageId == state.imageId && png == state.shownPng) return;

    // The selection is kept when the same picture is stored again, for example by undo or redo. It
    // is dropped only when another picture is shown, or further down when it no longer fits.
    if (imageId != state.imageId) {
        state.selection.reset();
        if (asset) {
            // The resize fields start at the new picture's size.
            state.newWidth = static_cast<int>(asset->width);
            state.newHeight = static_cast<int>(asset->height);
        }
    }
    state.imageId = imageId;
    state.shownPng = png;
    state.drag = std::monostate{};
    // The grid is cleared before decoding, so a failed decode leaves an empty, unreadable grid
    // that commitPicture refuses to store.
    state.readable = false;
    state.image = PixelImage{};
    if (png) {
        if (std::optional<PixelImage> image = cachedPicture(state.cache, *png)) {
            state.image = std::move(*image);
            state.readable = true;
        } else {
            showToast(editor.view, "That picture could not be read.");
        }
    }
    // The selection must lie wholly inside the decoded picture: a 4-wide selection at x 14 on a
    // 16-wide picture reaches 18, so it is dropped.
    if (state.selection && (!state.readable || state.selection->x + state.selection->width > state.image.width ||
                            state.selection->y + state.selection->height > state.image.height))
        state.selection.reset();
    syncOnion(editor);
    if (state.fitPending) fitPictureZoom(editor);
}

void commitPicture(Editor& editor, const std::string& label) {
    PictureEditorState& state = pictureEditor(editor);
    // With no shown picture, or one that could not be decoded, nothing is stored and no undo step
    // is made.
    if (!state.imageId || !state.readable) return;
    const std::string id = *state.imageId;
    // The grid is encoded once, outside the edit, and the same PNG is stored and remembered.
    SharedText png = encodePicture(state.cache, state.image);
    applyEdit(editor.store, label, [&](Project& project) { storePicture(project, id, png, state.image); });
    // Recording the stored PNG lets the next sync match it against the project and keep the
    // working grid instead of decoding it again.
    state.shownPng = png;
}

// ---- choices ----

void setPictureTool(Editor& editor, PictureTool tool) {
    PictureEditorState& state = pictureEditor(editor);
    state.tool = tool;
    // Changing the tool drops any drag in progress.
    state.drag = std::monostate{};
}

// Sizes are kept between 1 and 4, so "[" at size 1 stays at 1.
void setBrushSize(Editor& editor, int size) { pictureEditor(editor).brushSize = std::clamp(size, 1, 4); }

void swapColours(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    std::swap(state.leftColour, state.rightColour);
}

void choosePictureAnimation(Editor& editor, const std::string& name) {
    PictureEditorState& state = pictureEditor(editor);
    state.animation = name;
    state.pictureIndex = 0;
    const ObjectType* type = editedType(editor);
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    // The direction is kept if the new animation has pictures there. Otherwise the first direction
    // with pictures is used, or the old direction when there is none.
    if (sprite && !directionFrames(*sprite, name, state.direction))
        state.direction = firstDirectionWithPictures(*sprite, name).value_or(state.direction);
    syncPictureEditor(editor);
}

void choosePictureDirection(Editor& editor, int direction) {
    PictureEditorState& state = pictureEditor(editor);
    // The result wraps into 0–31, so −1 becomes 31 and 33 becomes 1.
    state.direction = ((direction % 32) + 32) % 32;
    state.pictureIndex = 0;
    syncPictureEditor(editor);
}

void choosePicture(Editor& editor, int index) {
    // Only the lower bound is applied here; the sync clamps the index to the strip's length.
    pictureEditor(editor).pictureIndex = std::max(index, 0);
    syncPictureEditor(editor);
}

// ---- canvas and zoom ----

void resizePictureCanvas(Editor& editor, double width, double height) {
    PictureEditorState& state = pictureEditor(editor);
    state.canvasWidth = std::max(width, 0.0);
    state.canvasHeight = std::max(height, 0.0);
    // A fit that waited for a canvas size happens as soon as the size is known.
    if (state.fitPending) fitPictureZoom(editor);
    // Scrolling by nothing re-clamps the scroll to the new canvas size.
    scrollPicture(editor, 0, 0);
}

void fitPictureZoom(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    // Without a canvas size or a picture width there is nothing to fit to, so the fit waits for a
    // later call.
    if (state.canvasWidth <= 0 || state.canvasHeight <= 0 || state.image.width <= 0) {
        state.fitPending = true;
        return;
    }
    // A 20-pixel margin is left on each side. For example, a 400 × 300 canvas and a 32 × 16
    // picture give min(360/32, 260/16) = 11.25, which becomes zoom 11.
    const double fit = std::min((state.canvasWidth - 40) / state.image.width, (state.canvasHeight - 40) / state.image.height);
    // A picture larger than the canvas still gets zoom 1; the largest zoom is 32.
    state.zoom = std::clamp(static_cast<int>(std::floor(fit)), 1, 32);
    state.scrollX = state.scrollY = 0;
    state.fitPending = false;
}

void zoomPicture(Editor& editor, bool in) {
    PictureEditorState& state = pictureEditor(editor);
    // The steps are 1 up to 8 and 4 above it, and they undo each other: 7→8→12 going in, and
    // 12→8→7 going out.
    if (in) state.zoom = std::min(32, state.zoom + (state.zoom >= 8 ? 4 : 1));
    else state.zoom = std::max(1, state.zoom - (state.zoom > 8 ? 4 : 1));
    scrollPicture(editor, 0, 0);
}

// A picture larger than the canvas scrolls, but never so far that it leaves the canvas.
void scrollPicture(Editor& editor, double dx, double dy) {
    PictureEditorState& state = pictureEditor(editor);
    // The allowed scroll is half the overhang plus the 20-pixel margin. For example, a 64-wide
    // picture at zoom 8 (512) on a 400-wide canvas may scroll ±76. A picture narrower than the
    // canvas gets a negative value, which becomes 0, so it does not scroll.
    const double overX = std::max(0.0, (state.image.width * state.zoom - state.canvasWidth) / 2 + 20);
    const double overY = std::max(0.0, (state.image.height * state.zoom - state.canvasHeight) / 2 + 20);
    state.scrollX = std::clamp(state.scrollX + dx, -overX, overX);
    state.scrollY = std::clamp(state.scrollY + dy, -overY, overY);
}

PictureLayout pictureLayout(const Editor& editor) {
    // The state must already exist: unlike the other functions, this one does not create it.
    const PictureEditorState& state = *editor.picture;
    PictureLayout layout;
    layout.zoom = state.zoom;
    // The picture is centred, moved by the scroll, and floored so that its pixels start on whole
    // canvas pixels.
    layout.left = std::floor((state.canvasWidth - state.image.width * state.zoom) / 2 - state.scrollX);
    layout.top = std::floor((state.canvasHeight - state.image.height * state.zoom) / 2 - state.scrollY);
    return layout;
}

// ---- keys ----

bool pictureKey(Editor& editor, const PictureKey& key) {
    PictureEditorState& state = pictureEditor(editor);
    // Each Command shortcut returns false when it has nothing to act on, so the page can handle
    // the key itself.
    if (key.command) {
        if (key.key == "c" || key.key == "C") {
            if (!state.selection) return false;
            copyPixels(editor);
        } else if (key.key == "x" || key.key == "X") {
            if (!state.selection) return false;
            cutPixels(editor);
        } else if (key.key == "v" || key.key == "V") {
            if (!state.clipboard) return false;
            pastePixels(editor);
        } else if (key.key == "a" || key.key == "A") {
            selectWholePicture(editor);
        } else {
            return false;
        }
        return true;
    }
    if (key.key == "Backspace" || key.key == "Delete") {
        if (!state.selection) return false;
        rubOutPixels(editor);
        return true;
    }
    if (key.key == "Escape") {
        if (!state.selection) return false;
        clearPictureSelection(editor);
        return true;
    }
    // The brush, colour and tool keys work only without Alt.
    if (key.alt) return false;
    if (key.key == "[" || key.key == "]") {
        setBrushSize(editor, state.brushSize + (key.key == "]" ? 1 : -1));
        return true;
    }
    // Only a plain lowercase "x" swaps colours; Command+X is handled above as cut.
    if (key.key == "x") {
        swapColours(editor);
        return true;
    }
    for (const PictureToolRow& row : pictureTools())
        if (*row.key && key.key == row.key) {
            setPictureTool(editor, row.tool);
            return true;
        }
    return false;
}

}  // namespace marzipod
