// The level view's canvas: fitting, zooming, panning, the cursor and the readout.
#include "level_view.hpp"

#include <cmath>

#include "current_level.hpp"
#include "editor.hpp"

namespace marzipod {

namespace {

// Fits the frame into the canvas size as last set by resizeLevelView.
void fit(LevelViewState& view, const Frame& frame) {
    view.camera = fitCamera(view.canvasWidth, view.canvasHeight, static_cast<double>(frame.width),
                            static_cast<double>(frame.height));
}

// Buttons and keys zoom about the canvas centre.
void zoomStep(LevelViewState& view, int direction) {
    // At either end of the scale there is no next step and the camera stays put.
    if (auto zoom = nextZoomStep(view.camera.zoom, direction))
        zoomAbout(view.camera, *zoom, view.canvasWidth / 2, view.canvasHeight / 2);
}

void carryOut(LevelViewState& view, const Frame& frame, ZoomRequest request) {
    switch (request) {
        case ZoomRequest::In: zoomStep(view, +1); break;
        case ZoomRequest::Out: zoomStep(view, -1); break;
        case ZoomRequest::Fit: fit(view, frame); break;
    }
}

// An unset id, or one no longer placed in the frame, counts as absent.
bool instanceInLevel(const Frame& frame, const std::optional<std::string>& id) {
    if (!id) return false;
    for (const Instance& instance : frame.instances)
        if (instance.id == *id) return true;
    return false;
}

}  // namespace

// Reset to match the page's new, empty canvas; clearing shownFrameId makes the sync that
// resizeLevelView runs fit the level anew.
LevelAnswer openLevelView(Editor& editor, double width, double height) {
    LevelViewState& view = editor.levelView;
    dropLevelDrag(editor);
    view.camera = LevelCamera{};
    view.canvasWidth = view.canvasHeight = 0;
    view.shownFrameId.reset();
    view.pointer.reset();
    view.spaceHeld = false;
    view.animationStep = 0;
    // The page's new canvas starts empty, and so does what this side knows of it.
    view.buffer = CommandBufferCanvas{0, 0};
    view.levelSurface.reset();
    return resizeLevelView(editor, width, height);
}

LevelAnswer resizeLevelView(Editor& editor, double width, double height) {
    LevelViewState& view = editor.levelView;
    // Whole pixels only, and a negative size becomes 0: 799.7 gives 799.
    view.canvasWidth = std::max(0.0, std::floor(width));
    view.canvasHeight = std::max(0.0, std::floor(height));
    LevelAnswer answer = syncLevelView(editor);
    // A resize always asks for a redraw, even when the sync found nothing to do.
    answer.redraw = true;
    return answer;
}

LevelAnswer syncLevelView(Editor& editor) {
    LevelAnswer answer;
    LevelViewState& view = editor.levelView;
    // With no area yet nothing is done, so the fit waits until the canvas has a size.
    if (view.canvasWidth <= 0 || view.canvasHeight <= 0) return answer;
    const Frame& frame = currentLevel(editor);
    // A different frame ends any drag and is fitted, once per frame shown.
    if (view.shownFrameId != frame.id) {
        dropLevelDrag(editor);
        fit(view, frame);
        view.shownFrameId = frame.id;
        answer.redraw = true;
    }
    const auto& request = editor.view.viewRequest;
    // Requests carry a growing number; only one newer than the last handled is carried out.
    if (request && request->n > view.handledRequest) {
        view.handledRequest = request->n;
        // Carried out here, so the map of a 3D level opened later does not zoom again.
        editor.mapView.handledRequest = request->n;
        carryOut(view, frame, request->kind);
        answer.redraw = true;
    }
    return answer;
}

LevelAnswer levelWheel(Editor& editor, const WheelEvent& event) {
    LevelAnswer answer = syncLevelView(editor);
    LevelViewState& view = editor.levelView;
    if (event.command) {
        if (event.dy == 0) return answer;
        // Wheel up (dy < 0) zooms in, wheel down zooms out, one step per event whatever the
        // delta's size.
        if (auto zoom = nextZoomStep(view.camera.zoom, event.dy < 0 ? +1 : -1)) {
            zoomAbout(view.camera, *zoom, event.x, event.y);
            answer.redraw = true;
        }
        return answer;
    }
    // Pans stay on whole pixels: -50 - 30 gives -80.
    view.camera.panX = std::round(view.camera.panX - event.dx);
    view.camera.panY = std::round(view.camera.panY - event.dy);
    answer.redraw = event.dx != 0 || event.dy != 0;
    return answer;
}

LevelAnswer levelSpace(Editor& editor, bool held) {
    editor.levelView.spaceHeld = held;
    return {};
}

LevelAnswer levelZoom(Editor& editor, ZoomRequest request) {
    LevelAnswer answer = syncLevelView(editor);
    carryOut(editor.levelView, currentLevel(editor), request);
    answer.redraw = true;
    return answer;
}

LevelAnswer levelAnimate(Editor& editor) {
    if (!levelAnimates(editor)) return {};
    // The step only counts while animating.
    editor.levelView.animationStep += 1;
    // Only a level with something to animate needs drawing again.
    return {levelScene(editor.levelView.scene, editor.store, editor.view).animated, false};
}

LevelCursor levelCursor(const Editor& editor) {
    const LevelViewState& view = editor.levelView;
    // A pan in progress outranks a held Space, and both outrank path drawing.
    if (std::holds_alternative<PanDrag>(view.drag)) return LevelCursor::Grabbing;
    if (view.spaceHeld) return LevelCursor::Grab;
    if (std::holds_alternative<PathDrag>(view.drag) ||
        instanceInLevel(currentLevel(editor), editor.view.pathDrawingInstanceId))
        return LevelCursor::Crosshair;
    return LevelCursor::Default;
}

const char* cursorName(LevelCursor cursor) {
    switch (cursor) {
        case LevelCursor::Default: return "default";
        case LevelCursor::Grab: return "grab";
        case LevelCursor::Grabbing: return "grabbing";
        case LevelCursor::Crosshair: return "crosshair";
    }
    return "default";
}

std::optional<Point> pointerReadout(const Editor& editor) {
    const LevelViewState& view = editor.levelView;
    if (!view.pointer) return std::nullopt;
    const Point at = levelPointAt(view.camera, view.pointer->x, view.pointer->y);
    const Frame& frame = currentLevel(editor);
    // Outside the level there is no readout; inside, positions are floored, so 12.7 reads as 12.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<double>(frame.width) || at.y >= static_cast<double>(frame.height))
        return std::nullopt;
    return Point{std::floor(at.x), std::floor(at.y)};
}

bool levelDragging(const Editor& editor) { return !std::holds_alternative<std::monostate>(editor.levelView.drag); }

bool levelAnimates(const Editor& editor) {
    // Animation runs only on the Level tab with the switch on and no drag going.
    return editor.view.animateInEditor && editor.view.tab == EditorTab::Frame && !levelDragging(editor);
}

}  // namespace marzipod
