// The map view's canvas: fitting, zooming, panning, the box's "Filled" and
// the tools' keys.
#include "map_view.hpp"

#include <algorithm>
#include <cmath>

#include "editor/core/document/current_level.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "map_palette.hpp"

namespace marzipod {

namespace {

// None when the level has no map, so carryOutZoom gets no camera to fit to.
std::optional<LevelCamera> fitted(const MapViewState& view, const Frame& frame) {
    if (!frame.map) return std::nullopt;
    return fitMapCamera(view.canvasWidth, view.canvasHeight, *frame.map);
}

void carryOut(MapViewState& view, const Frame& frame, ZoomRequest request) {
    carryOutZoom(view.camera, mapZoomScale, view.canvasWidth, view.canvasHeight, request, fitted(view, frame));
}

// R and Shift+R: a quarter turn anticlockwise or clockwise of every selected object of the level.
bool turnSelection(Editor& editor, std::int64_t step) {
    const Frame& frame = currentLevel(editor);
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    // Only selected ids naming objects of this level count. With none here, no empty "Turn" step
    // is recorded and mapKey reports R unhandled.
    const bool any = std::any_of(frame.instances.begin(), frame.instances.end(), [&](const Instance& instance) {
        return std::find(selected.begin(), selected.end(), instance.id) != selected.end();
    });
    if (!any) return false;
    applyEdit(editor.store, "Turn", [&](Project& project) {
        for (Instance& instance : frameById(project, frame.id).instances)
            if (std::find(selected.begin(), selected.end(), instance.id) != selected.end())
                instance.direction = (instance.direction.value_or(0) % 32 + 32 + step) % 32;
    });
    return true;
}

}  // namespace

LevelCamera fitMapCamera(double canvasWidth, double canvasHeight, const LevelMap& map) {
    // An empty map is centred as a point.
    return fitCamera(mapZoomScale, canvasWidth, canvasHeight, std::max(1.0, static_cast<double>(map.cols) * squareSize),
                     std::max(1.0, static_cast<double>(map.rows) * squareSize));
}

LevelAnswer openMapView(Editor& editor, double width, double height) {
    MapViewState& view = editor.mapView;
    // A drag still open from before is ended here; what it already painted or moved stays.
    dropMapDrag(editor);
    view.camera = LevelCamera{1, mapMargin, mapMargin};
    // Zero marks the canvas as unmeasured, and clearing shownFrameId makes the coming sync fit the
    // current level afresh. handledRequest and strokeCount are left alone, so a zoom request
    // already carried out is not repeated.
    view.canvasWidth = view.canvasHeight = 0;
    view.shownFrameId.reset();
    view.filled = false;
    view.buffer = CommandBufferCanvas{0, 0};
    return resizeMapView(editor, width, height);
}

LevelAnswer resizeMapView(Editor& editor, double width, double height) {
    MapViewState& view = editor.mapView;
    view.canvasWidth = canvasSide(width);
    view.canvasHeight = canvasSide(height);
    LevelAnswer answer = syncMapView(editor);
    // Always a redraw, since the canvas changed size even when the sync had nothing to do.
    answer.redraw = true;
    return answer;
}

LevelAnswer syncMapView(Editor& editor) {
    LevelAnswer answer;
    MapViewState& view = editor.mapView;
    // Until the page has measured the canvas nothing is fitted or zoomed; a level change and a
    // zoom request both wait for the first real size.
    if (view.canvasWidth <= 0 || view.canvasHeight <= 0) return answer;
    const Frame& frame = currentLevel(editor);
    // A different level, or the first sync after opening, ends the old level's drag and fits the
    // new level. A level without a map keeps the old camera.
    if (view.shownFrameId != frame.id) {
        dropMapDrag(editor);
        if (auto camera = fitted(view, frame)) view.camera = *camera;
        view.shownFrameId = frame.id;
        answer.redraw = true;
    }
    // Taken after the fit, so a request arriving with a level change acts on the new level's
    // camera.
    if (auto request = takeZoomRequest(editor)) {
        carryOut(view, frame, *request);
        answer.redraw = true;
    }
    return answer;
}

LevelAnswer mapZoom(Editor& editor, ZoomRequest request) {
    // Syncing first lets a pending level change refit before the button's step; otherwise a later
    // refit would wipe out that step.
    LevelAnswer answer = syncMapView(editor);
    carryOut(editor.mapView, currentLevel(editor), request);
    answer.redraw = true;
    return answer;
}

LevelAnswer mapWheel(Editor& editor, const WheelEvent& event) {
    LevelAnswer answer = syncMapView(editor);
    MapViewState& view = editor.mapView;
    // With the command modifier the wheel zooms about the canvas centre: negative dy steps in and
    // positive dy steps out, one step per event whatever its size, and dx is ignored.
    if (event.command) {
        if (event.dy != 0) {
            zoomStepAbout(view.camera, mapZoomScale, event.dy < 0 ? +1 : -1, view.canvasWidth / 2,
                          view.canvasHeight / 2);
            answer.redraw = true;
        }
        return answer;
    }
    // Otherwise both deltas pan; panBy reports whether the camera moved.
    answer.redraw = panBy(view.camera, event.dx, event.dy);
    return answer;
}

LevelAnswer setBoxFilled(Editor& editor, bool filled) {
    editor.mapView.filled = filled;
    return {true, false};
}

MapKeyAnswer mapKey(Editor& editor, std::string_view code, bool shift) {
    // Keys act only on the Frame tab of a first-person level, with no dialog open and no play
    // running. Anything else comes back unhandled and keeps its default.
    if (editor.view.dialog || editor.view.play || editor.view.tab != EditorTab::Frame) return {};
    if (currentLevel(editor).view != LevelView::FirstPerson) return {};
    // A tool letter with Shift chooses no tool and falls through; only R uses Shift.
    for (const MapToolRow& row : mapTools)
        if (code == row.code && !shift) {
            editor.view.mapTool = row.tool;
            return {true, {true, true}};
        }
    if (code == "KeyR") {
        // 24 is three quarter turns anticlockwise, which is one quarter clockwise.
        const bool turned = turnSelection(editor, shift ? 24 : 8);
        return {turned, {turned, turned}};
    }
    return {};
}

}  // namespace marzipod
