#pragma once
// A uniform grid over a level's solid areas, so that the many box tests of
// movement and gravity look only at the areas near the box instead of at
// every area of the level. It answers exactly what a scan of the list would,
// in the same order. The grid keeps only entry positions: `disabled` and the
// kind are read from the entries at every query, so doors may open and
// close freely. Entries may be appended at any time (the grid is rebuilt at
// the next query); their rectangles never change once added.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rect.hpp"

namespace marzipod {

struct ObstacleEntry;
using ObstacleKinds = unsigned;

struct ObstacleIndex {
    // Brings the grid up to date with `entries` (cheap when nothing was added).
    void sync(const std::vector<ObstacleEntry>& entries);

    // Calls visit(entry index) for every grid neighbour of `rect`: a superset
    // of the entries overlapping it, some possibly more than once. Stops and
    // answers true as soon as visit answers true.
    template <typename Visit>
    bool visitNear(const Rect& rect, Visit&& visit) const;

    // Layout (read by tests and the benchmark)
    double originX = 0, originY = 0, cellSize = 64;
    std::int64_t columns = 0, rows = 0;
    std::size_t indexed = 0;                   // entries covered by the grid
    const void* indexedData = nullptr;         // where they were
    std::vector<std::uint32_t> cellStart;      // per cell, into `items`; one more at the end
    std::vector<std::uint32_t> items;          // entry indices, ascending within a cell
    std::vector<std::uint32_t> everywhere;     // entries tested by every query (not finite, or huge)

private:
    void rebuild(const std::vector<ObstacleEntry>& entries);
    bool cellRange(const Rect& rect, std::int64_t& c0, std::int64_t& c1, std::int64_t& r0, std::int64_t& r1) const;
};

// The plain list scans the index must agree with.
std::vector<const ObstacleEntry*> scanQuery(const std::vector<ObstacleEntry>& entries, const Rect& rect,
                                            ObstacleKinds kinds);
bool scanHits(const std::vector<ObstacleEntry>& entries, const Rect& rect, ObstacleKinds kinds);

template <typename Visit>
bool ObstacleIndex::visitNear(const Rect& rect, Visit&& visit) const {
    for (std::uint32_t e : everywhere)
        if (visit(e)) return true;
    std::int64_t c0, c1, r0, r1;
    if (!cellRange(rect, c0, c1, r0, r1)) {
        // A box that is not finite cannot be placed on the grid: look at everything.
        for (std::uint32_t e = 0; e < indexed; ++e)
            if (visit(e)) return true;
        return false;
    }
    for (std::int64_t r = r0; r <= r1; ++r) {
        for (std::int64_t c = c0; c <= c1; ++c) {
            const auto cell = static_cast<std::size_t>(r * columns + c);
            for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
                if (visit(items[i])) return true;
        }
    }
    return false;
}

}  // namespace marzipod
