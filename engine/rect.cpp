#include "rect.hpp"

#include <algorithm>
#include <cmath>

namespace marzipod {

bool overlap(const Rect& a, const Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.right() && b.x < a.right() &&
           a.y < b.bottom() && b.y < a.bottom();
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    if (!overlap(a, b)) return std::nullopt;
    double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return Rect{x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

bool masksOverlap(const ImageInfo& a, const Rect& boxA, const ImageInfo& b, const Rect& boxB) {
    std::optional<Rect> both = intersection(boxA, boxB);
    if (!both) return false;
    if (!a.mask || !b.mask) return true;
    const auto& maskA = *a.mask;
    const auto& maskB = *b.mask;
    // Visits only the shared area, row by row, and stops at the first shared opaque pixel.
    const auto top = static_cast<long long>(std::floor(both->y));
    const auto bottom = static_cast<long long>(std::ceil(both->bottom()));
    const auto left = static_cast<long long>(std::floor(both->x));
    const auto right = static_cast<long long>(std::ceil(both->right()));
    for (long long r = top; r < bottom; ++r) {
        auto ra = static_cast<long long>(std::floor(static_cast<double>(r) - boxA.y));
        auto rb = static_cast<long long>(std::floor(static_cast<double>(r) - boxB.y));
        if (ra < 0 || ra >= a.height || rb < 0 || rb >= b.height) continue;
        for (long long c = left; c < right; ++c) {
            auto ca = static_cast<long long>(std::floor(static_cast<double>(c) - boxA.x));
            auto cb = static_cast<long long>(std::floor(static_cast<double>(c) - boxB.x));
            if (ca < 0 || ca >= a.width || cb < 0 || cb >= b.width) continue;
            auto ia = static_cast<std::size_t>(ra * a.width + ca);
            auto ib = static_cast<std::size_t>(rb * b.width + cb);
            if (ia < maskA.size() && ib < maskB.size() && maskA[ia] && maskB[ib]) return true;
        }
    }
    return false;
}

}  // namespace marzipod
