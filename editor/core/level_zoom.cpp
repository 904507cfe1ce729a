/*
 * Converts positions between canvas pixels and level pixels, and moves the zoom only through
 * levelZoomSteps. zoomAbout reads the level point under the pointer at the old zoom, then
 * re-derives the pan so that point stays put. fitCamera picks the largest step that fits and
 * centres the level. Pans are rounded to whole canvas pixels.
 */
#include "level_zoom.hpp"

#include <algorithm>
#include <cmath>

namespace marzipod {

namespace {

// Gap in canvas pixels kept on every side by fitCamera, and also the smallest pan it will set.
constexpr double fitMargin = 16;

}  // namespace

Point levelPointAt(const LevelCamera& camera, double screenX, double screenY) {
    return {(screenX - camera.panX) / camera.zoom, (screenY - camera.panY) / camera.zoom};
}

Point screenPointOf(const LevelCamera& camera, double levelX, double levelY) {
    return {camera.panX + levelX * camera.zoom, camera.panY + levelY * camera.zoom};
}

// Works only because levelZoomSteps is ascending. A zoom between steps goes to the nearest step
// that way, so 0.6 goes in to 0.75 and out to 0.5. Any direction that is not positive counts as
// out.
std::optional<double> nextZoomStep(double zoom, int direction) {
    if (direction > 0) {
        for (double step : levelZoomSteps)
            if (step > zoom) return step;
    } else {
        for (auto step = levelZoomSteps.rbegin(); step != levelZoomSteps.rend(); ++step)
            if (*step < zoom) return *step;
    }
    return std::nullopt;
}

void zoomAbout(LevelCamera& camera, double zoom, double screenX, double screenY) {
    // Read before camera.zoom changes, because levelPointAt divides by the current zoom.
    const Point fixed = levelPointAt(camera, screenX, screenY);
    camera.zoom = zoom;
    // Whole canvas pixels keep the level's pixels sharp.
    camera.panX = std::round(screenX - fixed.x * zoom);
    camera.panY = std::round(screenY - fixed.y * zoom);
}

LevelCamera fitCamera(double canvasWidth, double canvasHeight, double levelWidth, double levelHeight) {
    // Example: an 800×600 canvas and a 640×480 level give min((800−32)/640, (600−32)/480) =
    // min(1.2, 1.183) = 1.183, so zoom becomes 1. The max(1.0, …) keeps a zero-sized level from
    // dividing by zero.
    const double room = std::min((canvasWidth - 2 * fitMargin) / std::max(1.0, levelWidth),
                                 (canvasHeight - 2 * fitMargin) / std::max(1.0, levelHeight));
    LevelCamera camera;
    camera.zoom = levelZoomSteps.front();
    for (double step : levelZoomSteps)
        if (step <= room) camera.zoom = step;
    // Continuing the example, (800−640)/2 = 80. A level wider than the canvas gives a negative
    // centre, which is clamped to 16.
    camera.panX = std::max(fitMargin, std::round((canvasWidth - levelWidth * camera.zoom) / 2));
    camera.panY = std::max(fitMargin, std::round((canvasHeight - levelHeight * camera.zoom) / 2));
    return camera;
}

// For example, 1.25 gives "125%". lround makes values such as 0.333 read "33%".
std::string zoomLabel(double zoom) { return std::to_string(static_cast<long long>(std::lround(zoom * 100))) + "%"; }

}  // namespace marzipod
