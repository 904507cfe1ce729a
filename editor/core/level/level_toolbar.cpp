/*
 * Builds the level caption from the level's name and size, and writes toolbar buttons to JSON as
 * objects keyed by name; the zoom controls are three buttons around the percentage label.
 */
#include "level_toolbar.hpp"

#include "level_zoom.hpp"

namespace marzipod {

std::string levelCaption(const Frame& frame) {
    return frame.name + " \u00b7 " + std::to_string(frame.width) + "\u00d7" + std::to_string(frame.height);
}

void writeButton(JsonOut& out, std::string_view name, std::string_view label, std::string_view tooltip) {
    out.key(name);
    out.beginObject();
    out.member("label", label);
    out.member("tooltip", tooltip);
    out.endObject();
}

void writeZoomControls(JsonOut& out, double zoom, std::string_view fitTooltip) {
    writeButton(out, "zoomOut", zoomOutLabel, zoomOutTooltip);
    out.member("zoom", zoomLabel(zoom));
    writeButton(out, "zoomIn", zoomInLabel, zoomInTooltip);
    // Only Fit's tooltip comes from the caller.
    writeButton(out, "fit", fitLabel, fitTooltip);
}

}  // namespace marzipod
