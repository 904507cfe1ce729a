/*
 * Converts between canvas and level pixels through a camera, where canvas = pan + level × zoom,
 * and moves that camera: zoom steps about a fixed point, fitting the level in the canvas, pan
 * drags and wheel pans. Every pan it sets is rounded to a whole canvas pixel.
 */
#include "level_zoom.hpp"

#include <algorithm>
#include <cmath>

namespace marzipod {

Point levelPointAt(const LevelCamera& camera, double screenX, double screenY) {
    return {(screenX - camera.panX) / camera.zoom, (screenY - camera.panY) / camera.zoom};
}

Point screenPointOf(const LevelCamera& camera, double levelX, double levelY) {
    return {camera.panX + levelX * camera.zoom, camera.panY + levelY * camera.zoom};
}

// The steps must rise: the first larger step for a positive direction, the last smaller one
// otherwise, e.g. steps 1, 2, 4 from 2 give 4 in and 1 out, and none past either end.
std::optional<double> nextZoomStep(const ZoomScale& scale, double zoom, int direction) {
    if (direction > 0) {
        for (double step : scale.steps)
            if (step > zoom) return step;
    } else {
        for (auto step = scale.steps.rbegin(); step != scale.steps.rend(); ++step)
            if (*step < zoom) return *step;
    }
    return std::nullopt;
}

void zoomAbout(LevelCamera& camera, double zoom, double screenX, double screenY) {
    // The level point under the screen point stays there: at zoom 2 and pan 10, screen 30 is level
    // 10; zoom 4 then gives pan 30 − 40 = −10.
    const Point fixed = levelPointAt(camera, screenX, screenY);
    camera.zoom = zoom;
    // Whole canvas pixels keep the level's pixels sharp.
    camera.panX = std::round(screenX - fixed.x * zoom);
    camera.panY = std::round(screenY - fixed.y * zoom);
}

bool zoomStepAbout(LevelCamera& camera, const ZoomScale& scale, int direction, double screenX, double screenY) {
    const std::optional<double> zoom = nextZoomStep(scale, camera.zoom, direction);
    if (zoom) zoomAbout(camera, *zoom, screenX, screenY);
    return zoom.has_value();
}

LevelCamera fitCamera(const ZoomScale& scale, double canvasWidth, double canvasHeight, double levelWidth,
                      double levelHeight) {
    // The largest zoom that fits inside the margins; a zero side counts as 1 to avoid dividing by
    // zero.
    const double room = std::min((canvasWidth - 2 * scale.margin) / std::max(1.0, levelWidth),
                                 (canvasHeight - 2 * scale.margin) / std::max(1.0, levelHeight));
    LevelCamera camera;
    // The largest step not above room, else the smallest step; e.g. room 2.5 with steps 1, 2, 4
    // gives 2.
    camera.zoom = scale.steps.front();
    for (double step : scale.steps)
        if (step <= room) camera.zoom = step;
    // Centred, but never nearer the top left than the margin.
    camera.panX = std::max(scale.margin, std::round((canvasWidth - levelWidth * camera.zoom) / 2));
    camera.panY = std::max(scale.margin, std::round((canvasHeight - levelHeight * camera.zoom) / 2));
    return camera;
}

void carryOutZoom(LevelCamera& camera, const ZoomScale& scale, double canvasWidth, double canvasHeight,
                  ZoomRequest request, const std::optional<LevelCamera>& fitted) {
    switch (request) {
        case ZoomRequest::In: zoomStepAbout(camera, scale, +1, canvasWidth / 2, canvasHeight / 2); break;
        case ZoomRequest::Out: zoomStepAbout(camera, scale, -1, canvasWidth / 2, canvasHeight / 2); break;
        case ZoomRequest::Fit:
            if (fitted) camera = *fitted;
            break;
    }
}

// Measured from the drag's start, so rounding does not build up over many moves.
void panTo(LevelCamera& camera, const PanDrag& drag, double screenX, double screenY) {
    camera.panX = std::round(drag.panX + screenX - drag.startX);
    camera.panY = std::round(drag.panY + screenY - drag.startY);
}

bool panBy(LevelCamera& camera, double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    camera.panX = std::round(camera.panX - dx);
    camera.panY = std::round(camera.panY - dy);
    return dx != 0 || dy != 0;
}

double canvasSide(double measured) { return std::isfinite(measured) ? std::max(0.0, std::floor(measured)) : 0; }

std::string zoomLabel(double zoom) { return std::to_string(static_cast<long long>(std::lround(zoom * 100))) + "%"; }

}  // namespace marzipod
