#include "view_canvas.hpp"

#include <cstdint>

namespace marzipod {

bool clearViewCanvas(Canvas& g, double width, double height, const std::string& ground) {
    const auto w = static_cast<std::int64_t>(width);
    const auto h = static_cast<std::int64_t>(height);
    const Size now = g.size();
    // Resizing clears the page's canvas, so it happens only when the size changed.
    if (now.width != w || now.height != h) g.resize(screenSurface, w, h);
    if (w <= 0 || h <= 0) return false;
    g.target(screenSurface);
    g.setSmoothing(false);
    g.setFill(ground);
    g.fillRect(0, 0, width, height);
    return true;
}

}  // namespace marzipod
