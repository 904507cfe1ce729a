#pragma once
// Where the level sits in one of the Level tab's canvases (the 2D view or
// the map of a 3D level): its zoom, one of the view's fixed set of steps,
// and the canvas position of its top-left corner. Screen positions are
// canvas pixels; level positions are the game's pixels.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "model/object_type.hpp"  // Point
#include "editor/core/document/view_state.hpp"         // ZoomRequest

namespace marzipod {

// A view's zoom steps, smallest first, and how far a fitted level keeps from
// the canvas's edges.
struct ZoomScale {
    std::span<const double> steps;
    double margin = 0;
};

inline constexpr std::array<double, 12> levelZoomSteps{0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 6, 8};
inline constexpr ZoomScale levelZoomScale{levelZoomSteps, 16};

struct LevelCamera {
    double zoom = 1;
    double panX = 96, panY = 96;  // until the first fit
};

// A pan by dragging: the canvas follows the pointer from the press.
struct PanDrag {
    double startX = 0, startY = 0;  // the press, canvas pixels
    double panX = 0, panY = 0;      // the pan at the press
};

// Conversions
Point levelPointAt(const LevelCamera& camera, double screenX, double screenY);
Point screenPointOf(const LevelCamera& camera, double levelX, double levelY);

// Zoom
// The next step in (+1) or out (-1); none at either end.
std::optional<double> nextZoomStep(const ZoomScale& scale, double zoom, int direction);
// Changes the zoom keeping the level point under (screenX, screenY) where it is.
void zoomAbout(LevelCamera& camera, double zoom, double screenX, double screenY);
// One step in (+1) or out (-1) about (screenX, screenY); false at either end.
bool zoomStepAbout(LevelCamera& camera, const ZoomScale& scale, int direction, double screenX, double screenY);
// The largest step at which the level fits the canvas with the scale's
// margin to spare on each side (the smallest step when none does), the level
// centred but never closer than the margin to the canvas's top-left.
LevelCamera fitCamera(const ZoomScale& scale, double canvasWidth, double canvasHeight, double levelWidth,
                      double levelHeight);
// The toolbar's, the keys' and the menus' − + (about the canvas centre) and
// Fit, which takes `fitted` when there is one.
void carryOutZoom(LevelCamera& camera, const ZoomScale& scale, double canvasWidth, double canvasHeight,
                  ZoomRequest request, const std::optional<LevelCamera>& fitted);

// Pan
// The pointer of a pan drag is at (screenX, screenY).
void panTo(LevelCamera& camera, const PanDrag& drag, double screenX, double screenY);
// The wheel without ⌘ or Control scrolls by its deltas; false when nothing moved
// (deltas of 0, or ones that are not finite numbers).
bool panBy(LevelCamera& camera, double dx, double dy);
// A canvas side as the page measures it, in whole pixels (0 for no number).
double canvasSide(double measured);
// "{percent}%"
std::string zoomLabel(double zoom);

}  // namespace marzipod
