#pragma once
// The Level tab's toolbar, left to right: add an object, the level's
// caption, the grid and animation switches, and the zoom controls.

#include <string>
#include <string_view>

#include "model/frame.hpp"
#include "model/json_out.hpp"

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

// The toolbars' controls as the page reads them, in both of the tab's views.
// `name`: {label, tooltip}
void writeButton(JsonOut& out, std::string_view name, std::string_view label, std::string_view tooltip);
// "zoomOut": {label, tooltip}, "zoom": "{percent}%", "zoomIn": {label, tooltip},
// "fit": {label, tooltip}
void writeZoomControls(JsonOut& out, double zoom, std::string_view fitTooltip);

}  // namespace marzipod
