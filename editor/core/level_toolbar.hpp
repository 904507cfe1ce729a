#pragma once
// The Level tab's toolbar, left to right: add an object, the level's
// caption, the grid and animation switches, and the zoom controls.

#include <string>
#include <string_view>

#include "model/frame.hpp"

namespace marzipod {

inline constexpr std::string_view addObjectLabel = "+ Add object";
inline constexpr std::string_view snapLabel = "Snap to grid";
inline constexpr std::string_view animateLabel = "Animate";
inline constexpr std::string_view animateTooltip = "Play the sprites' animations while you edit";
inline constexpr std::string_view zoomOutLabel = "\u2212";
inline constexpr std::string_view zoomOutTooltip = "Zoom out (\u2318\u2212)";
inline constexpr std::string_view zoomInLabel = "+";
inline constexpr std::string_view zoomInTooltip = "Zoom in (\u2318+)";
inline constexpr std::string_view fitLabel = "Fit";
inline constexpr std::string_view fitTooltip = "Show the whole level (\u23180)";

// "{name} · {width}×{height}"
std::string levelCaption(const Frame& frame);

}  // namespace marzipod
