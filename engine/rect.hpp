#pragma once
// Boxes in level pixels and the overlap tests shared by collisions and solid areas.

#include <optional>

#include "image_store.hpp"

namespace marzipod {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// Strict overlap: touching edges and boxes without area never overlap.
bool overlap(const Rect& a, const Rect& b);
std::optional<Rect> intersection(const Rect& a, const Rect& b);
// Whether two pictures placed at their boxes share an opaque pixel; true
// when either has no mask (the boxes decide then).
bool masksOverlap(const ImageInfo& a, const Rect& boxA, const ImageInfo& b, const Rect& boxB);

}  // namespace marzipod
