// The tools on the canvas, the selection with its pixel clipboard, and the
// whole-picture transforms.
#include <algorithm>
#include <cmath>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "picture_editor.hpp"

namespace marzipod {

namespace {

struct PixelAt { int x = 0, y = 0; };

// Turns a pointer position into a pixel by subtracting the canvas origin and dividing by the zoom.
// With left 10 and zoom 8, x 33 gives pixel 2. Floor rather than truncation makes x 5 give -1, so
// points left of or above the picture never land on pixel 0.
PixelAt pixelAt(const Editor& editor, double x, double y) {
    const PictureLayout layout = pictureLayout(editor);
    return PixelAt{static_cast<int>(std::floor((x - layout.left) / layout.zoom)),
                   static_cast<int>(std::floor((y - layout.top) / layout.zoom))};
}

// Keeps a coordinate within 0 to size - 1. A size of 0 gives 0.
int clampTo(int value, int size) { return std::clamp(value, 0, std::max(size - 1, 0)); }

// The box spanned by two pixels, kept inside the picture.
PixelRect spanned(const PixelImage& image, PixelAt a, PixelAt b) {
    // Both corners are included in the box. Pixels (5,2) and (1,7) span x 1 to 5 and y 2 to 7,
    // which is a 5×6 box.
    const int x0 = clampTo(std::min(a.x, b.x), image.width), x1 = clampTo(std::max(a.x, b.x), image.width);
    const int y0 = clampTo(std::min(a.y, b.y), image.height), y1 = clampTo(std::max(a.y, b.y), image.height);
    return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The right and bottom edges are exclusive, matching the width and height of the box.
bool within(const PixelRect& rect, PixelAt at) {
    return at.x >= rect.x && at.y >= rect.y && at.x < rect.x + rect.width && at.y < rect.y + rect.height;
}

// The filled shapes always draw with brush 1. Tools that are not shapes draw nothing.
void drawShape(PictureTool tool, PixelImage& image, const PictureShapeDrag& shape, PixelAt to, int brush) {
    switch (tool) {
        case PictureTool::Line: line(image, shape.startX, shape.startY, to.x, to.y, shape.colour, brush); break;
        case PictureTool::Rect: rect(image, shape.startX, shape.startY, to.x, to.y, shape.colour, false, brush); break;
        case PictureTool::RectFill: rect(image, shape.startX, shape.startY, to.x, to.y, shape.colour, true, 1); break;
        case PictureTool::Ellipse: ellipse(image, shape.startX, shape.startY, to.x, to.y, shape.colour, false, brush); break;
        case PictureTool::EllipseFill: ellipse(image, shape.startX, shape.startY, to.x, to.y, shape.colour, true, 1); break;
        default: break;
    }
}

// The picture as stored, when a gesture is abandoned.
void restoreStored(PictureEditorState& state) {
    // With no stored PNG, the working image is left as it is.
    if (!state.shownPng) return;
    if (std::optional<PixelImage> stored = cachedPicture(state.cache, *state.shownPng)) state.image = std::move(*stored);
}

// Sets a point of the shown picture, or of every picture facing this way.
void setPoint(Editor& editor, bool hotspot, PixelAt at) {
    PictureEditorState& state = pictureEditor(editor);
    const std::string typeId = *editor.view.pictureTypeId;
    applyEdit(editor.store, hotspot ? "Move hot spot" : "Move action point", [&](Project& project) {
        ActiveType* sprite = fieldsOf<ActiveType>(*project.objectTypes.find(typeId));
        std::vector<AnimationFrame>* frames = sprite ? directionFrames(*sprite, state.animation, state.direction) : nullptr;
        // Throws when the shown direction has no strip. This happens inside the edit, so no undo
        // step is recorded.
        if (!frames) throw EditError("There is no picture here to put a point on.");
        for (std::size_t i = 0; i < frames->size(); ++i) {
            if (!state.changeEveryPicture && static_cast<int>(i) != state.pictureIndex) continue;
            Point& point = hotspot ? (*frames)[i].hotspot : (*frames)[i].actionPoint;
            point = Point{static_cast<double>(at.x), static_cast<double>(at.y)};
        }
    });
}

PictureAnswer pointerDown(Editor& editor, const PicturePointer& event) {
    PictureEditorState& state = pictureEditor(editor);
    const PixelAt at = pixelAt(editor, event.x, event.y);
    // Button 2 is the right button and draws with the right colour.
    const bool right = event.button == 2;
    Rgba colour = right ? state.rightColour : state.leftColour;
    switch (state.tool) {
        case PictureTool::Pencil:
        case PictureTool::Eraser:
            if (state.tool == PictureTool::Eraser) colour = transparent;
            // The drag keeps the last pixel, so moves can join the dots, and the image as it was
            // at press, so release can tell whether anything changed.
            state.drag = PictureStrokeDrag{colour, at.x, at.y, state.image};
            dab(state.image, at.x, at.y, colour, state.brushSize);
            return {true, false};
        case PictureTool::Line:
        case PictureTool::Rect:
        case PictureTool::RectFill:
        case PictureTool::Ellipse:
        case PictureTool::EllipseFill: {
            // The image at press is kept so each move can redraw the shape over a clean copy.
            PictureShapeDrag shape{colour, at.x, at.y, state.image};
            drawShape(state.tool, state.image, shape, at, state.brushSize);
            state.drag = std::move(shape);
            return {true, false};
        }
        case PictureTool::Fill:
            if (!inside(state.image, at.x, at.y)) return {};
            // Fill has no drag. It changes the picture and commits an undo step straight away.
            fill(state.image, at.x, at.y, colour);
            commitPicture(editor, "Fill");
            return {true, true};
        case PictureTool::Picker:
            if (!inside(state.image, at.x, at.y)) return {};
            (right || event.alt ? state.rightColour : state.leftColour) = get(state.image, at.x, at.y);
            return {false, true};
        case PictureTool::Select:
            // Pressing inside the selection lifts its pixels. The base is the picture with that
            // area cleared, and the piece is what was there. The working image stays untouched
            // until the pointer moves.
            if (state.selection && within(*state.selection, at)) {
                PictureLiftDrag lift{state.image, crop(state.image, state.selection->x, state.selection->y,
                                                state.selection->width, state.selection->height),
                              *state.selection, at.x, at.y, false};
                clearArea(lift.base, lift.from.x, lift.from.y, lift.from.width, lift.from.height);
                state.drag = std::move(lift);
                return {};
            }
            // A press anywhere else starts a new 1×1 selection on the pressed pixel, kept inside
            // the picture.
            state.selection = spanned(state.image, at, at);
            state.drag = PictureSelectDrag{at.x, at.y};
            return {true, true};
        case PictureTool::Hotspot:
        case PictureTool::Action:
            // The point tools need a pixel inside the picture and a shown frame. Each click is one
            // undo step through setPoint.
            if (!inside(state.image, at.x, at.y) || !shownFrame(editor)) return {};
            setPoint(editor, state.tool == PictureTool::Hotspot, at);
            return {true, true};
    }
    return {};
}

PictureAnswer pointerMove(Editor& editor, const PicturePointer& event) {
    PictureEditorState& state = pictureEditor(editor);
    const PixelAt at = pixelAt(editor, event.x, event.y);
    if (auto* stroke = std::get_if<PictureStrokeDrag>(&state.drag)) {
        // A move within the same pixel is ignored, so a line is not redrawn onto itself.
        if (stroke->lastX == at.x && stroke->lastY == at.y) return {};
        // A line from the last pixel to this one leaves no gaps when the pointer moves fast
        // between events.
        line(state.image, stroke->lastX, stroke->lastY, at.x, at.y, stroke->colour, state.brushSize);
        stroke->lastX = at.x;
        stroke->lastY = at.y;
        return {true, false};
    }
    if (auto* shape = std::get_if<PictureShapeDrag>(&state.drag)) {
        // Starting again from the press image means earlier sizes of the shape leave no trace.
        state.image = shape->atPress;
        drawShape(state.tool, state.image, *shape, at, state.brushSize);
        return {true, false};
    }
    if (auto* select = std::get_if<PictureSelectDrag>(&state.drag)) {
        state.selection = spanned(state.image, PixelAt{select->startX, select->startY}, at);
        return {true, false};
    }
    if (auto* lift = std::get_if<PictureLiftDrag>(&state.drag)) {
        const int dx = at.x - lift->startX, dy = at.y - lift->startY;
        // Once set, moved stays true, so dragging back to the starting pixel still ends as a move.
        lift->moved = lift->moved || dx != 0 || dy != 0;
        if (!lift->moved) return {};
        state.image = lift->base;
        paste(state.image, lift->piece, lift->from.x + dx, lift->from.y + dy);
        // The selection follows the piece. A piece lifted at (4,4) and dragged by (3,-1) is
        // selected at (7,3).
        state.selection = PixelRect{lift->from.x + dx, lift->from.y + dy, lift->from.width, lift->from.height};
        return {true, false};
    }
    return {};
}

PictureAnswer pointerUp(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    // The drag is cleared before anything else, so the editor is idle again whichever branch
    // returns.
    PictureDrag drag = std::exchange(state.drag, std::monostate{});
    if (std::holds_alternative<PictureStrokeDrag>(drag) || std::holds_alternative<PictureShapeDrag>(drag)) {
        // A stroke that changed nothing (outside the picture, or the colour that was there) is no undo step.
        const PixelImage& atPress = std::holds_alternative<PictureStrokeDrag>(drag) ? std::get<PictureStrokeDrag>(drag).atPress
                                                                                   : std::get<PictureShapeDrag>(drag).atPress;
        if (atPress == state.image) return {true, false};
        // The undo step is named after the tool, from its tool row.
        commitPicture(editor, toolRow(state.tool).label);
        return {true, true};
    }
    if (auto* lift = std::get_if<PictureLiftDrag>(&drag)) {
        if (lift->moved) {
            commitPicture(editor, "Move pixels");
            return {true, true};
        }
        // A lift that never moved makes no undo step. The picture is reloaded from its stored PNG.
        restoreStored(state);
        return {true, false};
    }
    return {false, std::holds_alternative<PictureSelectDrag>(drag)};
}

}  // namespace

PictureAnswer picturePointer(Editor& editor, const PicturePointer& event) {
    PictureEditorState& state = pictureEditor(editor);
    // The editor is only resynced when no gesture is under way, so a drag never has its working
    // image replaced halfway through.
    if (std::holds_alternative<std::monostate>(state.drag)) syncPictureEditor(editor);
    // Pointer events are ignored when there is no readable picture to draw on.
    if (!state.readable || !state.imageId) return {};
    switch (event.phase) {
        case PicturePhase::Down:
            // A second press during a drag, such as another button, is ignored.
            if (!std::holds_alternative<std::monostate>(state.drag)) return {};
            return pointerDown(editor, event);
        case PicturePhase::Move: return pointerMove(editor, event);
        case PicturePhase::Up: return pointerUp(editor);
        case PicturePhase::Cancel:
            if (std::holds_alternative<std::monostate>(state.drag)) return {};
            state.drag = std::monostate{};
            // Cancelling drops the gesture and reloads the stored picture, discarding any pixels
            // drawn since the press.
            restoreStored(state);
            return {true, true};
    }
    return {};
}

// ---- selection and the pixel clipboard ----

void selectWholePicture(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.readable) return;
    // Selecting the whole picture also switches to the Select tool, so the box is shown and can be
    // dragged.
    state.tool = PictureTool::Select;
    state.selection = PixelRect{0, 0, state.image.width, state.image.height};
}

void clearPictureSelection(Editor& editor) { pictureEditor(editor).selection.reset(); }

void copyPixels(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    if (!state.selection || !state.readable) return;
    const PixelRect& area = *state.selection;
    // The clipboard lives in the editor state, so it is still there when another picture is shown.
    state.clipboard = crop(state.image, area.x, area.y, area.width, area.height);
    showToast(editor.view, "Copied. Press ⌘V to paste.");
}

void rubOutPixels(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    if (!state.selection || !state.readable) return;
    const PixelRect& area = *state.selection;
    // Clearing the area and committing makes one undo step named "Rub out".
    clearArea(state.image, area.x, area.y, area.width, area.height);
    commitPicture(editor, "Rub out");
}

void cutPixels(Editor& editor) {
    // Cut is a copy followed by a rub out. Only the rub out commits, so cut is one undo step.
    copyPixels(editor);
    rubOutPixels(editor);
}

void pastePixels(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.clipboard || !state.readable) return;
    // Pasting lands at the selection's top-left corner, or at (0,0) with no selection.
    const int x = state.selection ? state.selection->x : 0, y = state.selection ? state.selection->y : 0;
    paste(state.image, *state.clipboard, x, y);
    commitPicture(editor, "Paste");
    state.tool = PictureTool::Select;
    // The new selection is trimmed to the picture's edge. A 20-pixel-wide clipboard pasted at x 28
    // on a 32-wide picture selects 4 pixels across.
    state.selection = PixelRect{x, y, std::min(state.clipboard->width, state.image.width - x),
                                std::min(state.clipboard->height, state.image.height - y)};
}

// ---- whole-picture transforms ----

void transformPicture(Editor& editor, PictureTransform transform) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.readable) return;
    switch (transform) {
        case PictureTransform::FlipH: state.image = flipH(state.image); break;
        case PictureTransform::FlipV: state.image = flipV(state.image); break;
        case PictureTransform::Turn: state.image = rotate90(state.image); break;
        case PictureTransform::Clear: state.image = blankImage(state.image.width, state.image.height); break;
    }
    // The selection is dropped because a turn can swap the width and height and leave the box
    // outside the picture.
    state.selection.reset();
    commitPicture(editor, transform == PictureTransform::Turn    ? "Rotate"
                          : transform == PictureTransform::Clear ? "Clear picture"
                                                                 : "Flip");
    // The size fields are refreshed after a turn swaps the dimensions.
    state.newWidth = state.image.width;
    state.newHeight = state.image.height;
    fitPictureZoom(editor);
}

void changePictureSize(Editor& editor, double width, double height) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.readable || !state.imageId) return;
    // Only whole numbers from 1 to 1024 pass. A value like 2.5, 0 or 2000 shows the toast and
    // changes nothing.
    auto valid = [](double v) { return std::isfinite(v) && v == std::floor(v) && v >= 1 && v <= 1024; };
    if (!valid(width) || !valid(height)) {
        showToast(editor.view, "Pick a size from 1 to 1024");
        return;
    }
    // Resizing is anchored on the centre. The result reports how far the old pixels moved in dx
    // and dy.
    Resized resized = resize(state.image, static_cast<int>(width), static_cast<int>(height), Anchor::Centre);
    // The PNG is encoded before the edit starts, so the edit only stores the prepared data.
    SharedText png = encodePicture(state.cache, resized.image);
    const std::string imageId = *state.imageId, typeId = *editor.view.pictureTypeId;
    applyEdit(editor.store, "Resize picture", [&](Project& project) {
        // Only frames of the edited type are searched for this picture.
        storePicture(project, imageId, png, resized.image);
        // Every picture record showing this picture keeps its points on the same pixels.
        if (ActiveType* sprite = fieldsOf<ActiveType>(*project.objectTypes.find(typeId)))
            for (auto& [name, animation] : sprite->animations)
                for (auto& [key, facing] : animation.directions)
                    for (AnimationFrame& frame : facing.frames)
                        if (frame.imageId == imageId) {
                            frame.hotspot.x += resized.dx;
                            frame.hotspot.y += resized.dy;
                            frame.actionPoint.x += resized.dx;
                            frame.actionPoint.y += resized.dy;
                        }
    });
    // The working image and stored PNG are set directly afterwards, so the resized picture does
    // not need decoding again.
    state.image = std::move(resized.image);
    state.shownPng = png;
    state.selection.reset();
    fitPictureZoom(editor);
}

}  // namespace marzipod
