/*
 * Per surface, a size and a stack of states whose back is the current one; the calls here change
 * the targeted surface's stack and never leave it empty.
 */
#include "canvas_state.hpp"

#include <cctype>
#include <cstdlib>

namespace marzipod {

const DrawState& CanvasStates::current() const {
    // Returned for a surface not yet in the map, so a const read never inserts one.
    static const DrawState fresh;
    auto found = surfaces.find(targeted);
    return found == surfaces.end() ? fresh : found->second.stack.back();
}

Size CanvasStates::size(SurfaceId surface) const {
    auto found = surfaces.find(surface);
    return found == surfaces.end() ? Size{} : found->second.size;
}

void CanvasStates::resize(SurfaceId surface, std::int64_t width, std::int64_t height) {
    surfaces[surface] = SurfaceState{Size{width, height}, {DrawState{}}};
}

void CanvasStates::target(SurfaceId surface) {
    targeted = surface;
    surfaces.try_emplace(surface);
}

void CanvasStates::save() {
    auto& stack = surfaces[targeted].stack;
    stack.push_back(stack.back());
}

void CanvasStates::restore() {
    auto& stack = surfaces[targeted].stack;
    // Keeps the bottom state, so back() stays valid.
    if (stack.size() > 1) stack.pop_back();
}

void CanvasStates::translate(double dx, double dy) {
    current().translateX += dx;
    current().translateY += dy;
}

double fontPixelSize(const std::string& font) {
    for (std::size_t end = font.find("px"); end != std::string::npos; end = font.find("px", end + 2)) {
        std::size_t start = end;
        // Backs up over digits and dots: in "bold 18px", end 7 moves start to 5, reading "18".
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(font[start - 1])) || font[start - 1] == '.'))
            --start;
        if (start < end) return std::strtod(font.substr(start, end - start).c_str(), nullptr);
    }
    return 10;
}

}  // namespace marzipod
