#include "rect.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace marzipod {

namespace {

// Whether a picture placed at `at` (a box side's start) with `side` pixels
// has its pixel under each whole-number place p of the shared area at
// p - ceil(at), as floor(p - at) gives it: at/2 <= p <= 2 at there, so
// p - at comes out exact.
bool exactPlaces(double at, std::int64_t side) { return at >= 2 && at >= static_cast<double>(side) + 1 && at < 0x1p40; }

// `masksOverlap` on the masks' rows as bits, for pictures placed where
// `exactPlaces` holds, up to the shared area's right and bottom edges: each
// row of the shared area is one AND. The shared area's first whole column
// and row are the later of the two pictures' first ones (its own start,
// rounded down, is never later).
bool maskRowsOverlap(const ImageInfo& a, const Rect& boxA, const ImageInfo& b, const Rect& boxB, double right,
                     double bottom) {
    const auto ax = static_cast<long long>(std::ceil(boxA.x)), ay = static_cast<long long>(std::ceil(boxA.y));
    const auto bx = static_cast<long long>(std::ceil(boxB.x)), by = static_cast<long long>(std::ceil(boxB.y));
    const long long c0 = std::max(ax, bx), r0 = std::max(ay, by);
    const long long c1 = std::min(static_cast<long long>(std::ceil(right)), std::min(ax + a.width, bx + b.width));
    const long long r1 = std::min(static_cast<long long>(std::ceil(bottom)), std::min(ay + a.height, by + b.height));
    if (c0 >= c1 || r0 >= r1) return false;
    const long long columns = c1 - c0;  // at most 64: both pictures are
    const std::uint64_t keep = columns == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << columns) - 1;
    const std::uint64_t* rowsA = a.maskRows->data() + (r0 - ay);
    const std::uint64_t* rowsB = b.maskRows->data() + (r0 - by);
    const long long shiftA = c0 - ax, shiftB = c0 - bx;
    for (long long r = 0; r < r1 - r0; ++r)
        if ((rowsA[r] >> shiftA) & (rowsB[r] >> shiftB) & keep) return true;
    return false;
}

}  // namespace

bool overlap(const Rect& a, const Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
           b.y < a.bottom();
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
    if (a.maskRows && b.maskRows && exactPlaces(boxA.x, a.width) && exactPlaces(boxA.y, a.height) &&
        exactPlaces(boxB.x, b.width) && exactPlaces(boxB.y, b.height))
        return maskRowsOverlap(a, boxA, b, boxB, both->right(), both->bottom());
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
