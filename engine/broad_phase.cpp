#include "broad_phase.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene.hpp"

namespace marzipod {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
// A box spreading over more cells than this is checked by every query instead.
constexpr std::int64_t maxCellsPerEntry = 64;
// Cell coordinates are kept within this, so far-away boxes still have a cell.
constexpr double cellLimit = 1 << 30;
constexpr double minimumCell = 4, maximumCell = 4096;
// How far around the level the grid reaches when far-away boxes are left to `large`.
constexpr double farMargin = 512;

bool sameInputs(const BroadPhaseEntry& entry, const RuntimeInstance& inst) {
    if (entry.type != inst.type || entry.x != inst.x || entry.y != inst.y || entry.dir != inst.dir) return false;
    if (entry.animated != inst.anim.has_value()) return false;
    return !inst.anim || (entry.frame == inst.anim->frame && entry.seq == inst.anim->seq);
}

void fill(BroadPhaseEntry& entry, RuntimeInstance& inst, const Scene& scene) {
    entry.inst = &inst;
    entry.id = inst.id;
    entry.type = inst.type;
    entry.x = inst.x;
    entry.y = inst.y;
    entry.dir = inst.dir;
    entry.animated = inst.anim.has_value();
    entry.seq = inst.anim ? inst.anim->seq : std::string();
    entry.frame = inst.anim ? inst.anim->frame : 0;
    entry.box = scene.bounds(inst);
}

bool finite(const Rect& box) {
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.w) && std::isfinite(box.h);
}

// The cells a box reaches into, inclusive.
struct CellRange {
    std::int64_t x0, y0, x1, y1;
    std::int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

std::int64_t cellOf(double value, double cellSize) {
    return static_cast<std::int64_t>(std::clamp(std::floor(value / cellSize), -cellLimit, cellLimit));
}

CellRange cellsOf(const Rect& box, double cellSize) {
    return {cellOf(box.x, cellSize), cellOf(box.y, cellSize), cellOf(box.right(), cellSize),
            cellOf(box.bottom(), cellSize)};
}

// `overlap` for boxes known to have area: the grid holds no others.
bool crossing(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void walkAll(const Scene& scene, const std::vector<RuntimeInstance*>& as, const std::vector<RuntimeInstance*>& bs,
             bool within, std::vector<InstancePair>& pairs, std::vector<ListPlaces>* places) {
    std::vector<Rect> boxes;
    boxes.reserve(bs.size());
    for (const RuntimeInstance* b : bs) boxes.push_back(scene.bounds(*b));
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Rect boxA = within ? boxes[i] : scene.bounds(*as[i]);
        for (std::size_t j = within ? i + 1 : 0; j < bs.size(); ++j)
            if (bs[j] != as[i] && overlap(boxA, boxes[j])) {
                pairs.emplace_back(as[i], bs[j]);
                if (places) places->emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
            }
    }
}

// The grid walk behind both pair functions; gives false (and nothing) when
// the lists hold something the grid cannot answer for, so the caller walks.
// The slot of an object of the grid, or `none`. Lists mostly follow the
// stacking order, so the slot after the last one found is tried first.
std::uint32_t slotFor(const BroadPhase& grid, const RuntimeInstance* inst, std::uint32_t& next) {
    if (next < grid.entries.size() && grid.entries[next].inst == inst) return next++;
    auto it = grid.slotOf.find(inst);
    if (it == grid.slotOf.end()) return none;
    next = it->second + 1;
    return it->second;
}

bool walkGrid(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
              const std::vector<RuntimeInstance*>& bs, bool within, std::vector<InstancePair>& pairs,
              std::vector<ListPlaces>* places) {
    grid.sync(scene);
    grid.listIndex.assign(grid.entries.size(), none);
    std::uint32_t next = 0;
    for (std::size_t j = 0; j < bs.size(); ++j) {
        const std::uint32_t slot = slotFor(grid, bs[j], next);
        // Not an object of this scene, or listed twice: only the plain walk answers exactly.
        if (slot == none || grid.listIndex[slot] != none) return false;
        grid.listIndex[slot] = static_cast<std::uint32_t>(j);
    }
    std::vector<std::uint32_t>& found = grid.walkFound;
    std::vector<std::uint32_t>& partners = grid.walkPartners;
    next = 0;
    for (std::size_t i = 0; i < as.size(); ++i) {
        RuntimeInstance* a = as[i];
        const std::uint32_t slot = slotFor(grid, a, next);
        grid.query(slot != none ? grid.boxes[slot] : scene.bounds(*a), found);
        partners.clear();
        for (std::uint32_t other : found) {
            const std::uint32_t j = grid.listIndex[other];
            if (j != none && bs[j] != a && (!within || j > i)) partners.push_back(j);
        }
        std::sort(partners.begin(), partners.end());
        for (std::uint32_t j : partners) pairs.emplace_back(a, bs[j]);
        if (places)
            for (std::uint32_t j : partners) places->emplace_back(static_cast<std::uint32_t>(i), j);
    }
    return true;
}

void pairsOf(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
             const std::vector<RuntimeInstance*>& bs, bool within, std::vector<InstancePair>& pairs,
             std::vector<ListPlaces>* places = nullptr) {
    pairs.clear();
    if (places) places->clear();
    if (as.empty() || bs.empty()) return;
    if (as.size() * bs.size() > directWalkLimit) {
        if (walkGrid(grid, scene, as, bs, within, pairs, places)) return;
        pairs.clear();
        if (places) places->clear();
    }
    walkAll(scene, as, bs, within, pairs, places);
}

}  // namespace

void BroadPhase::sync(const Scene& scene) {
    const auto& instances = scene.instances;
    bool sameOrder = entries.size() == instances.size();
    for (std::size_t i = 0; sameOrder && i < instances.size(); ++i)
        sameOrder = entries[i].inst == instances[i].get() && entries[i].id == instances[i]->id;

    bool boxesChanged = !sameOrder;
    if (sameOrder) {
        for (std::size_t i = 0; i < instances.size(); ++i) {
            if (sameInputs(entries[i], *instances[i])) continue;
            fill(entries[i], *instances[i], scene);
            boxesChanged = true;
        }
    } else {
        // Objects were made, removed or restacked: keep the boxes of those that stayed put.
        std::unordered_map<std::int64_t, std::uint32_t> oldSlot;
        oldSlot.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i) oldSlot.emplace(entries[i].id, i);
        std::vector<BroadPhaseEntry> next(instances.size());
        for (std::size_t i = 0; i < instances.size(); ++i) {
            RuntimeInstance& inst = *instances[i];
            auto it = oldSlot.find(inst.id);
            if (it != oldSlot.end() && entries[it->second].inst == &inst && sameInputs(entries[it->second], inst))
                next[i] = std::move(entries[it->second]);
            else
                fill(next[i], inst, scene);
        }
        entries = std::move(next);
        slotOf.clear();
        slotOf.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i) slotOf.emplace(entries[i].inst, i);
    }
    if (!boxesChanged) return;

    boxes.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) boxes[i] = entries[i].box;
    buildCells(scene);
    seen.assign(entries.size(), 0);
    stamp = 0;
}

void BroadPhase::buildCells(const Scene& scene) {
    // Cells about twice the usual side of a box: a query then looks at a few
    // cells holding a few entries each, whatever size the game's sprites are.
    double sides = 0;
    std::size_t sized = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const Rect& box : boxes) {
        if (!(box.w > 0 && box.h > 0) || !finite(box)) continue;
        sides += std::max(box.w, box.h);
        left = sized ? std::min(left, box.x) : box.x;
        top = sized ? std::min(top, box.y) : box.y;
        right = sized ? std::max(right, box.right()) : box.right();
        bottom = sized ? std::max(bottom, box.bottom()) : box.bottom();
        ++sized;
    }
    cellSize = sized ? std::clamp(2 * sides / static_cast<double>(sized), minimumCell, maximumCell) : maximumCell;
    // The grid covers every box, unless a few far away would make it huge:
    // then it covers the level and its surroundings, and those go to `large`.
    const double mostCells = 4 * static_cast<double>(entries.size()) + 4096;
    auto cellsOver = [&](double x0, double y0, double x1, double y1) {
        return (std::floor(x1 / cellSize) - std::floor(x0 / cellSize) + 1) *
               (std::floor(y1 / cellSize) - std::floor(y0 / cellSize) + 1);
    };
    if (cellsOver(left, top, right, bottom) > mostCells) {
        left = std::max(left, -farMargin);
        top = std::max(top, -farMargin);
        right = std::min(right, scene.worldWidth() + farMargin);
        bottom = std::min(bottom, scene.worldHeight() + farMargin);
        if (right < left) right = left;
        if (bottom < top) bottom = top;
        while (cellsOver(left, top, right, bottom) > mostCells) cellSize *= 2;
    }
    firstColumn = cellOf(left, cellSize);
    firstRow = cellOf(top, cellSize);
    columns = cellOf(right, cellSize) - firstColumn + 1;
    rows = cellOf(bottom, cellSize) - firstRow + 1;

    // Counted first, then filled: one flat list, each cell's entries in ascending order.
    large.clear();
    cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    auto gridCells = [&](std::uint32_t i, CellRange& range) {
        const Rect& box = boxes[i];
        if (!(box.w > 0 && box.h > 0)) return false;  // a box without area overlaps nothing
        range = cellsOf(box, cellSize);
        const bool inside = range.x0 >= firstColumn && range.y0 >= firstRow && range.x1 < firstColumn + columns &&
                            range.y1 < firstRow + rows;
        return finite(box) && inside && range.count() <= maxCellsPerEntry;
    };
    auto cellIndex = [&](std::int64_t cx, std::int64_t cy) {
        return static_cast<std::size_t>((cy - firstRow) * columns + (cx - firstColumn));
    };
    CellRange range{};
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (!gridCells(i, range)) {
            if (boxes[i].w > 0 && boxes[i].h > 0) large.push_back(i);
            continue;
        }
        for (std::int64_t cy = range.y0; cy <= range.y1; ++cy)
            for (std::int64_t cx = range.x0; cx <= range.x1; ++cx) ++cellStart[cellIndex(cx, cy) + 1];
    }
    for (std::size_t k = 1; k < cellStart.size(); ++k) cellStart[k] += cellStart[k - 1];
    cellEntries.resize(cellStart.back());
    std::vector<std::uint32_t>& next = seen;  // borrowed as the fill cursors; reset by the caller
    next.assign(cellStart.begin(), cellStart.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (!gridCells(i, range)) continue;
        for (std::int64_t cy = range.y0; cy <= range.y1; ++cy)
            for (std::int64_t cx = range.x0; cx <= range.x1; ++cx) cellEntries[next[cellIndex(cx, cy)]++] = i;
    }
}

void BroadPhase::query(const Rect& box, std::vector<std::uint32_t>& found) {
    found.clear();
    if (!(box.w > 0 && box.h > 0)) return;
    const CellRange range = cellsOf(box, cellSize);
    if (!finite(box) || range.count() > static_cast<std::int64_t>(entries.size())) {
        // Cheaper to look at everything than at that many cells.
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            if (overlap(boxes[i], box)) found.push_back(i);
        return;
    }
    if (++stamp == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        stamp = 1;
    }
    auto consider = [&](std::uint32_t i) {
        if (seen[i] == stamp) return;
        seen[i] = stamp;
        if (crossing(boxes[i], box)) found.push_back(i);
    };
    const std::int64_t x0 = std::max(range.x0, firstColumn), x1 = std::min(range.x1, firstColumn + columns - 1);
    const std::int64_t y0 = std::max(range.y0, firstRow), y1 = std::min(range.y1, firstRow + rows - 1);
    for (std::int64_t cy = y0; cy <= y1; ++cy)
        for (std::int64_t cx = x0; cx <= x1; ++cx) {
            const auto k = static_cast<std::size_t>((cy - firstRow) * columns + (cx - firstColumn));
            for (std::uint32_t j = cellStart[k]; j < cellStart[k + 1]; ++j) consider(cellEntries[j]);
        }
    for (std::uint32_t i : large) consider(i);
    std::sort(found.begin(), found.end());
}

std::vector<InstancePair> overlappingPairs(BroadPhase& grid, const Scene& scene,
                                           const std::vector<RuntimeInstance*>& as,
                                           const std::vector<RuntimeInstance*>& bs) {
    std::vector<InstancePair> pairs;
    pairsOf(grid, scene, as, bs, false, pairs);
    return pairs;
}

void overlappingPairs(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
                      const std::vector<RuntimeInstance*>& bs, std::vector<InstancePair>& pairs,
                      std::vector<ListPlaces>& places) {
    pairsOf(grid, scene, as, bs, false, pairs, &places);
}

std::vector<InstancePair> overlappingPairsWithin(BroadPhase& grid, const Scene& scene,
                                                 const std::vector<RuntimeInstance*>& list) {
    std::vector<InstancePair> pairs;
    pairsOf(grid, scene, list, list, true, pairs);
    return pairs;
}

}  // namespace marzipod
