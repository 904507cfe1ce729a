// The level view's canvas: fitting, zooming, panning, the cursor and the readout.
#include "level_view.hpp"

#include <algorithm>
#include <cmath>

#include "editor/core/document/current_level.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

namespace {

// The camera that shows the whole level, centred, at the largest step of the level zoom scale that
// fits the canvas.
LevelCamera fitted(const LevelViewState& view, const Frame& frame) {
    return fitCamera(levelZoomScale, view.canvasWidth, view.canvasHeight, static_cast<double>(frame.width),
                     static_cast<double>(frame.height));
}

// Fit uses a camera fitted to the canvas's present size.
void carryOut(LevelViewState& view, const Frame& frame, ZoomRequest request) {
    carryOutZoom(view.camera, levelZoomScale, view.canvasWidth, view.canvasHeight, request, fitted(view, frame));
}

// False for no id, or when no placed instance of this level has that id.
bool instanceInLevel(const Frame& frame, const std::optional<std::string>& id) {
    if (!id) return false;
    for (const Instance& instance : frame.instances)
        if (instance.id == *id) return true;
    return false;
}

}  // namespace

LevelAnswer openLevelView(Editor& editor, double width, double height) {
    LevelViewState& view = editor.levelView;
    dropLevelDrag(editor);
    view.camera = LevelCamera{};
    view.canvasWidth = view.canvasHeight = 0;
    // Clearing the shown level makes the next sync fit the camera once the canvas has a size.
    view.shownFrameId.reset();
    view.pointer.reset();
    view.spaceHeld = false;
    view.animationStep = 0;
    // The page's new canvas starts empty, and so does what this side knows of it.
    view.buffer = CommandBufferCanvas{0, 0};
    // Both surface keys go, so the next picture draws the level afresh on the new canvas.
    view.levelSurface.reset();
    view.dragSurfaces.reset();
    return resizeLevelView(editor, width, height);
}

LevelAnswer resizeLevelView(Editor& editor, double width, double height) {
    LevelViewState& view = editor.levelView;
    // Rounded down to whole pixels; negative or non-finite measurements become 0, e.g. 640.7 gives
    // 640.
    view.canvasWidth = canvasSide(width);
    view.canvasHeight = canvasSide(height);
    LevelAnswer answer = syncLevelView(editor);
    // A resize always redraws, even when the camera stays as it was.
    answer.redraw = true;
    return answer;
}

LevelAnswer syncLevelView(Editor& editor) {
    LevelAnswer answer;
    LevelViewState& view = editor.levelView;
    // Until both sides are known nothing is fitted, and a pending zoom request stays untaken.
    if (view.canvasWidth <= 0 || view.canvasHeight <= 0) return answer;
    const Frame& frame = currentLevel(editor);
    // Another level, or the first sync after opening, ends any drag and refits the camera.
    if (view.shownFrameId != frame.id) {
        dropLevelDrag(editor);
        view.camera = fitted(view, frame);
        view.shownFrameId = frame.id;
        answer.redraw = true;
    }
    if (auto request = takeZoomRequest(editor)) {
        carryOut(view, frame, *request);
        answer.redraw = true;
    }
    return answer;
}

std::optional<ZoomRequest> takeZoomRequest(Editor& editor) {
    const std::optional<ViewRequest>& request = editor.view.viewRequest;
    // Requests are numbered; one not above the higher count either view handled is done already,
    // e.g. with counts 3 and 5, request 5 is skipped and request 6 is taken.
    if (!request || request->n <= std::max(editor.levelView.handledRequest, editor.mapView.handledRequest))
        return std::nullopt;
    editor.levelView.handledRequest = editor.mapView.handledRequest = request->n;
    return request->kind;
}

LevelAnswer levelWheel(Editor& editor, const WheelEvent& event) {
    LevelAnswer answer = syncLevelView(editor);
    LevelViewState& view = editor.levelView;
    // One zoom step per event whatever the delta: up (dy below 0) zooms in; past the scale's end
    // nothing changes and no redraw is asked.
    if (event.command) {
        // The wheel zooms about the pointer here; the map's, about its centre.
        if (event.dy != 0 && zoomStepAbout(view.camera, levelZoomScale, event.dy < 0 ? +1 : -1, event.x, event.y))
            answer.redraw = true;
        return answer;
    }
    // The level moves against the deltas; only a nonzero finite delta asks for a redraw.
    answer.redraw = panBy(view.camera, event.dx, event.dy);
    return answer;
}

LevelAnswer levelSpace(Editor& editor, bool held) {
    editor.levelView.spaceHeld = held;
    return {};
}

// The redraw is asked even when the scale's end left the zoom unchanged.
LevelAnswer levelZoom(Editor& editor, ZoomRequest request) {
    LevelAnswer answer = syncLevelView(editor);
    carryOut(editor.levelView, currentLevel(editor), request);
    answer.redraw = true;
    return answer;
}

LevelAnswer levelAnimate(Editor& editor) {
    if (!levelAnimates(editor)) return {};
    editor.levelView.animationStep += 1;
    // Only a level with something to animate needs drawing again.
    return {levelScene(editor.levelView.scene, editor.store, editor.view).animated, false};
}

LevelCursor levelCursor(const Editor& editor) {
    const LevelViewState& view = editor.levelView;
    // A pan drag outranks Space, which outranks path drawing.
    if (std::holds_alternative<PanDrag>(view.drag)) return LevelCursor::Grabbing;
    if (view.spaceHeld) return LevelCursor::Grab;
    // Crosshair during a path drag, or while the object chosen for path drawing is on this level.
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
    // The right and bottom edges are outside: a 320-wide level reads x from 0 to 319.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<double>(frame.width) || at.y >= static_cast<double>(frame.height))
        return std::nullopt;
    return Point{std::floor(at.x), std::floor(at.y)};
}

bool levelDragging(const Editor& editor) { return !std::holds_alternative<std::monostate>(editor.levelView.drag); }

// Needs Animate on, the Frame tab showing and no drag under way.
bool levelAnimates(const Editor& editor) {
    return editor.view.animateInEditor && editor.view.tab == EditorTab::Frame && !levelDragging(editor);
}

}  // namespace marzipod
