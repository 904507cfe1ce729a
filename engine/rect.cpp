#include "rect.hpp"

#include <algorithm>
#include <array>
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
    // Visits only the shared area, and stops at the first shared opaque pixel.
    const auto top = static_cast<long long>(std::floor(both->y));
    const auto bottom = static_cast<long long>(std::ceil(both->bottom()));
    const auto left = static_cast<long long>(std::floor(both->x));
    const auto right = static_cast<long long>(std::ceil(both->right()));
    // Each picture's column under each column of the shared area is the same
    // on every row: worked out on the first row that needs it (a column of
    // -1 is outside the picture), then read from the stretch's list.
    constexpr long long stretch = 64;
    std::array<long long, stretch> columnsA, columnsB;
    for (long long first = left; first < right; first += stretch) {
        const auto width = static_cast<int>(std::min(right - first, stretch));
        int known = 0;
        for (long long r = top; r < bottom; ++r) {
            auto ra = static_cast<long long>(std::floor(static_cast<double>(r) - boxA.y));
            auto rb = static_cast<long long>(std::floor(static_cast<double>(r) - boxB.y));
            if (ra < 0 || ra >= a.height || rb < 0 || rb >= b.height) continue;
            const auto rowA = static_cast<std::size_t>(ra * a.width), rowB = static_cast<std::size_t>(rb * b.width);
            for (int k = 0; k < width; ++k) {
                if (k == known) {
                    const auto c = static_cast<double>(first + k);
                    const auto ca = static_cast<long long>(std::floor(c - boxA.x));
                    const auto cb = static_cast<long long>(std::floor(c - boxB.x));
                    const bool inside = ca >= 0 && ca < a.width && cb >= 0 && cb < b.width;
                    columnsA[k] = inside ? ca : -1;
                    columnsB[k] = cb;
                    ++known;
                }
                if (columnsA[k] < 0) continue;
                // The pixels a mask shorter than its picture lacks are clear.
                const std::size_t ia = rowA + static_cast<std::size_t>(columnsA[k]);
                const std::size_t ib = rowB + static_cast<std::size_t>(columnsB[k]);
                if (ia < maskA.size() && ib < maskB.size() && maskA[ia] && maskB[ib]) return true;
            }
        }
    }
    return false;
}

}  // namespace marzipod
