#include "obstacle_index.hpp"

#include <algorithm>
#include <cmath>

#include "obstacle_set.hpp"

namespace marzipod {

namespace {

// Cells a grid may have: enough for about two entries a cell, never so many
// that an empty level costs memory.
constexpr double minimumCell = 32;
constexpr std::int64_t maximumCellsPerAxis = 1024;
// An entry covering more cells than this is tested by every query instead.
constexpr std::int64_t maximumCellsPerEntry = 4096;

bool finiteRect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
           std::isfinite(r.right()) && std::isfinite(r.bottom());
}

bool matches(const ObstacleEntry& entry, const Rect& rect, ObstacleKinds kinds) {
    return !entry.disabled && (kinds & kindBit(entry.kind)) != 0 && overlap(entry.rect, rect);
}

}  // namespace

// The cells a box touches, edges included. The same monotonic mapping is
// used for entries and queries, so an entry that overlaps a box always
// shares at least one cell with it.
bool ObstacleIndex::cellRange(const Rect& rect, std::int64_t& c0, std::int64_t& c1, std::int64_t& r0,
                              std::int64_t& r1) const {
    if (!finiteRect(rect)) return false;
    auto cellOf = [&](double v, double origin, std::int64_t count) {
        double cell = std::floor((v - origin) / cellSize);
        return static_cast<std::int64_t>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
    };
    c0 = cellOf(rect.x, originX, columns);
    c1 = cellOf(rect.right(), originX, columns);
    r0 = cellOf(rect.y, originY, rows);
    r1 = cellOf(rect.bottom(), originY, rows);
    return true;
}

void ObstacleIndex::sync(const std::vector<ObstacleEntry>& entries) {
    if (entries.size() == indexed && entries.data() == indexedData && !cellStart.empty()) return;
    rebuild(entries);
}

void ObstacleIndex::rebuild(const std::vector<ObstacleEntry>& entries) {
    indexed = entries.size();
    indexedData = entries.data();
    everywhere.clear();
    items.clear();

    // The grid spans the finite entries with an area (the others never overlap anything).
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const ObstacleEntry& entry : entries) {
        const Rect& r = entry.rect;
        if (!finiteRect(r) || !(r.w > 0) || !(r.h > 0)) continue;
        if (!any) left = r.x, top = r.y, right = r.right(), bottom = r.bottom(), any = true;
        left = std::min(left, r.x), top = std::min(top, r.y);
        right = std::max(right, r.right()), bottom = std::max(bottom, r.bottom());
    }
    const double width = std::max(right - left, 1.0), height = std::max(bottom - top, 1.0);
    const double target = std::max(64.0, 2.0 * static_cast<double>(entries.size()));
    cellSize = std::max({minimumCell, std::sqrt(width * height / target),
                         width / static_cast<double>(maximumCellsPerAxis),
                         height / static_cast<double>(maximumCellsPerAxis)});
    originX = left;
    originY = top;
    columns = static_cast<std::int64_t>(std::floor(width / cellSize)) + 1;
    rows = static_cast<std::int64_t>(std::floor(height / cellSize)) + 1;

    // Counting pass, then a filling pass, so each cell's entries lie together
    // in `items` in list order.
    const auto cells = static_cast<std::size_t>(columns * rows);
    std::vector<std::uint32_t> counts(cells + 1, 0);
    auto place = [&](std::size_t e, auto&& action) {
        const Rect& r = entries[e].rect;
        if (!(r.w > 0) || !(r.h > 0) || !finiteRect(r)) {
            // Never overlaps anything, unless it is not finite: keep those in sight.
            if (!finiteRect(r)) action(-1);
            return;
        }
        std::int64_t c0, c1, r0, r1;
        cellRange(r, c0, c1, r0, r1);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > maximumCellsPerEntry) return action(-1);
        for (std::int64_t row = r0; row <= r1; ++row)
            for (std::int64_t c = c0; c <= c1; ++c) action(row * columns + c);
    };
    for (std::size_t e = 0; e < entries.size(); ++e)
        place(e, [&](std::int64_t cell) {
            if (cell < 0) everywhere.push_back(static_cast<std::uint32_t>(e));
            else ++counts[static_cast<std::size_t>(cell) + 1];
        });
    for (std::size_t c = 0; c < cells; ++c) counts[c + 1] += counts[c];
    cellStart = counts;
    items.assign(counts[cells], 0);
    std::vector<std::uint32_t> fill(counts.begin(), counts.end() - 1);
    for (std::size_t e = 0; e < entries.size(); ++e)
        place(e, [&](std::int64_t cell) {
            if (cell >= 0) items[fill[static_cast<std::size_t>(cell)]++] = static_cast<std::uint32_t>(e);
        });
}

std::vector<const ObstacleEntry*> scanQuery(const std::vector<ObstacleEntry>& entries, const Rect& rect,
                                            ObstacleKinds kinds) {
    std::vector<const ObstacleEntry*> found;
    for (const ObstacleEntry& entry : entries)
        if (matches(entry, rect, kinds)) found.push_back(&entry);
    return found;
}

bool scanHits(const std::vector<ObstacleEntry>& entries, const Rect& rect, ObstacleKinds kinds) {
    for (const ObstacleEntry& entry : entries)
        if (matches(entry, rect, kinds)) return true;
    return false;
}

}  // namespace marzipod
