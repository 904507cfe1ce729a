// The map view's canvas: fitting, zooming, panning, the box's "Filled" and
// the tools' keys.
#include "map_view.hpp"

#include <algorithm>
#include <cmath>

#include "current_level.hpp"
#include "edit_operations.hpp"
#include "editor.hpp"
#include "map_palette.hpp"

namespace marzipod {

namespace {

// A level without a map keeps its camera.
void fit(MapViewState& view, const Frame& frame) {
    if (frame.map) view.camera = fitMapCamera(view.canvasWidth, view.canvasHeight, *frame.map);
}

// At the smallest or largest step nextMapZoomStep gives none, and the camera stays as it is.
// Otherwise the new zoom is applied about the canvas centre.
void zoomStep(MapViewState& view, int direction) {
    if (auto zoom = nextMapZoomStep(view.camera.zoom, direction))
        zoomAbout(view.camera, *zoom, view.canvasWidth / 2, view.canvasHeight / 2);
}

void carryOut(MapViewState& view, const Frame& frame, ZoomRequest request) {
    switch (request) {
        case ZoomRequest::In: zoomStep(view, +1); break;
        case ZoomRequest::Out: zoomStep(view, -1); break;
        case ZoomRequest::Fit: fit(view, frame); break;
    }
}

// R and Shift+R: a quarter turn anticlockwise or clockwise of every selected object of the level.
bool turnSelection(Editor& editor, std::int64_t step) {
    const Frame& frame = currentLevel(editor);
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    // The edit runs only when a selected id names an object of this level, so R with nothing
    // selected here adds no undo step.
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

// Returns strictly the next step above or below, so a zoom between steps snaps to its neighbour:
// 0.5 going out gives 0.33, and 0.547 going in gives 0.67. There is none past either end, that is
// 0.1 going out or 2 going in.
std::optional<double> nextMapZoomStep(double zoom, int direction) {
    if (direction > 0) {
        for (double step : mapZoomSteps)
            if (step > zoom) return step;
    } else {
        for (auto step = mapZoomSteps.rbegin(); step != mapZoomSteps.rend(); ++step)
            if (*step < zoom) return *step;
    }
    return std::nullopt;
}

LevelCamera fitMapCamera(double canvasWidth, double canvasHeight, const LevelMap& map) {
    const double mapWidth = std::max(1.0, static_cast<double>(map.cols) * squareSize);
    const double mapHeight = std::max(1.0, static_cast<double>(map.rows) * squareSize);
    // room is the largest scale at which the map fits with a 20-pixel margin on each side. For an
    // 800 × 600 canvas and 16 × 16 squares (1024 px), it is min(760, 560) / 1024 = 0.547.
    const double room = std::min((canvasWidth - 2 * mapMargin) / mapWidth, (canvasHeight - 2 * mapMargin) / mapHeight);
    // Starts at the smallest step, so a map too big for every step still gets 0.1.
    LevelCamera camera{mapZoomSteps.front(), mapMargin, mapMargin};
    for (double step : mapZoomSteps)
        if (step <= room) camera.zoom = step;
    // Centred in whole pixels but held off the top-left. In the example, 800 − 512 = 288, half of
    // which is 144. A 64-column map at 0.1 in a 200-pixel canvas would give −105 and is held at
    // 20.
    camera.panX = std::max(mapMargin, std::round((canvasWidth - mapWidth * camera.zoom) / 2));
    camera.panY = std::max(mapMargin, std::round((canvasHeight - mapHeight * camera.zoom) / 2));
    return camera;
}

LevelAnswer openMapView(Editor& editor, double width, double height) {
    MapViewState& view = editor.mapView;
    dropMapDrag(editor);
    view.camera = LevelCamera{1, mapMargin, mapMargin};
    view.canvasWidth = view.canvasHeight = 0;
    view.shownFrameId.reset();
    view.filled = false;
    view.buffer = CommandBufferCanvas{0, 0};
    return resizeMapView(editor, width, height);
}

LevelAnswer resizeMapView(Editor& editor, double width, double height) {
    MapViewState& view = editor.mapView;
    // A non-finite or negative size becomes 0, which syncMapView treats as unmeasured. Fractions
    // are dropped, so 800.7 gives 800.
    view.canvasWidth = std::isfinite(width) ? std::max(0.0, std::floor(width)) : 0;
    view.canvasHeight = std::isfinite(height) ? std::max(0.0, std::floor(height)) : 0;
    LevelAnswer answer = syncMapView(editor);
    answer.redraw = true;
    return answer;
}

LevelAnswer syncMapView(Editor& editor) {
    LevelAnswer answer;
    MapViewState& view = editor.mapView;
    if (view.canvasWidth <= 0 || view.canvasHeight <= 0) return answer;
    const Frame& frame = currentLevel(editor);
    if (view.shownFrameId != frame.id) {
        dropMapDrag(editor);
        fit(view, frame);
        view.shownFrameId = frame.id;
        answer.redraw = true;
    }
    const auto& request = editor.view.viewRequest;
    // Requests are numbered, and only one newer than the last carried out acts. Each is therefore
    // done once even though viewRequest stays set.
    if (request && request->n > view.handledRequest) {
        view.handledRequest = request->n;
        // Carried out here, so a 2D level opened later does not zoom again; a
        // request made while neither view shows waits for the one that opens.
        editor.levelView.handledRequest = request->n;
        carryOut(view, frame, request->kind);
        answer.redraw = true;
    }
    return answer;
}

LevelAnswer mapZoom(Editor& editor, ZoomRequest request) {
    LevelAnswer answer = syncMapView(editor);
    carryOut(editor.mapView, currentLevel(editor), request);
    answer.redraw = true;
    return answer;
}

LevelAnswer mapWheel(Editor& editor, const WheelEvent& event) {
    LevelAnswer answer = syncMapView(editor);
    MapViewState& view = editor.mapView;
    // With command the wheel steps the zoom, in for negative dy and out for positive, one step per
    // event; without command it pans.
    if (event.command) {
        if (event.dy != 0) {
            zoomStep(view, event.dy < 0 ? +1 : -1);
            answer.redraw = true;
        }
        return answer;
    }
    // Non-finite deltas are dropped whole, so the pan never becomes NaN or infinite.
    if (!std::isfinite(event.dx) || !std::isfinite(event.dy)) return answer;
    // The pan moves against the wheel's delta and is rounded to whole pixels: dx 3.4 from panX 144
    // gives 141.
    view.camera.panX = std::round(view.camera.panX - event.dx);
    view.camera.panY = std::round(view.camera.panY - event.dy);
    // Redraws only when either delta is non-zero.
    answer.redraw = event.dx != 0 || event.dy != 0;
    return answer;
}

LevelAnswer setBoxFilled(Editor& editor, bool filled) {
    editor.mapView.filled = filled;
    return {true, false};
}

MapKeyAnswer mapKey(Editor& editor, std::string_view code, bool shift) {
    // Outside a first-person level's Frame tab, or while a dialog or play is on, the empty answer
    // leaves the key unhandled.
    if (editor.view.dialog || editor.view.play || editor.view.tab != EditorTab::Frame) return {};
    if (currentLevel(editor).view != LevelView::FirstPerson) return {};
    for (const MapToolRow& row : mapTools)
        if (code == row.code && !shift) {
            editor.view.mapTool = row.tool;
            return {true, {true, true}};
        }
    if (code == "KeyR") {
        // Shift's 24 is three quarter turns anticlockwise, the same as one quarter clockwise.
        // Whether the key counts as handled, and whether the answer's flags are set, all follow
        // whether anything turned.
        const bool turned = turnSelection(editor, shift ? 24 : 8);
        return {turned, {turned, turned}};
    }
    return {};
}

}  // namespace marzipod
