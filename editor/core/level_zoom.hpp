#pragma once
// Where the level sits in the Level tab's canvas: its zoom, one of a fixed
// set of steps, and the canvas position of its top-left corner. Screen
// positions are canvas pixels; level positions are the game's pixels.

#include <array>
#include <optional>
#include <string>

#include "model/object_type.hpp"  // Point

namespace marzipod {

inline constexpr std::array<double, 12> levelZoomSteps{0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 6, 8};

struct LevelCamera {
    double zoom = 1;
    double panX = 96, panY = 96;  // until the first fit
};

// Conversions
Point levelPointAt(const LevelCamera& camera, double screenX, double screenY);
Point screenPointOf(const LevelCamera& camera, double levelX, double levelY);

// Zoom
// The next step in (+1) or out (-1); none at either end.
std::optional<double> nextZoomStep(double zoom, int direction);
// Changes the zoom keeping the level point under (screenX, screenY) where it is.
void zoomAbout(LevelCamera& camera, double zoom, double screenX, double screenY);
// The largest step at which the level fits the canvas with 16 pixels to
// spare on each side (0.25 when none does), the level centred but never
// closer than 16 pixels to the canvas's top-left.
LevelCamera fitCamera(double canvasWidth, double canvasHeight, double levelWidth, double levelHeight);
// "{percent}%"
std::string zoomLabel(double zoom);

}  // namespace marzipod
