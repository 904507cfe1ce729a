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
// Cell coordinates are kept within this, so far-away boxes still pack into a key.
constexpr double cellLimit = 1 << 30;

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

std::uint64_t cellKey(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

std::vector<InstancePair> walkAll(const Scene& scene, const std::vector<RuntimeInstance*>& as,
                                  const std::vector<RuntimeInstance*>& bs, bool within) {
    std::vector<Rect> boxes;
    boxes.reserve(bs.size());
    for (const RuntimeInstance* b : bs) boxes.push_back(scene.bounds(*b));
    std::vector<InstancePair> pairs;
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Rect boxA = within ? boxes[i] : scene.bounds(*as[i]);
        for (std::size_t j = within ? i + 1 : 0; j < bs.size(); ++j)
            if (bs[j] != as[i] && overlap(boxA, boxes[j])) pairs.emplace_back(as[i], bs[j]);
    }
    return pairs;
}

// The grid walk behind both pair functions; gives false (and nothing) when
// the lists hold something the grid cannot answer for, so the caller walks.
bool walkGrid(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
              const std::vector<RuntimeInstance*>& bs, bool within, std::vector<InstancePair>& pairs) {
    grid.sync(scene);
    grid.listIndex.assign(grid.entries.size(), none);
    for (std::size_t j = 0; j < bs.size(); ++j) {
        auto it = grid.slotOf.find(bs[j]);
        // Not an object of this scene, or listed twice: only the plain walk answers exactly.
        if (it == grid.slotOf.end() || grid.listIndex[it->second] != none) return false;
        grid.listIndex[it->second] = static_cast<std::uint32_t>(j);
    }
    std::vector<std::uint32_t> found, partners;
    for (std::size_t i = 0; i < as.size(); ++i) {
        RuntimeInstance* a = as[i];
        auto it = grid.slotOf.find(a);
        grid.query(it != grid.slotOf.end() ? grid.boxes[it->second] : scene.bounds(*a), found);
        partners.clear();
        for (std::uint32_t slot : found) {
            const std::uint32_t j = grid.listIndex[slot];
            if (j != none && bs[j] != a && (!within || j > i)) partners.push_back(j);
        }
        std::sort(partners.begin(), partners.end());
        for (std::uint32_t j : partners) pairs.emplace_back(a, bs[j]);
    }
    return true;
}

std::vector<InstancePair> pairsOf(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
                                  const std::vector<RuntimeInstance*>& bs, bool within) {
    if (as.empty() || bs.empty()) return {};
    if (as.size() * bs.size() > directWalkLimit) {
        std::vector<InstancePair> pairs;
        if (walkGrid(grid, scene, as, bs, within, pairs)) return pairs;
    }
    return walkAll(scene, as, bs, within);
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

    // Keep the cells' storage from tick to tick; forget it when most of it is unused.
    if (cells.size() > 4 * entries.size() + 1024) cells.clear();
    for (auto& cell : cells) cell.second.clear();
    large.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Rect& box = boxes[i];
        if (!(box.w > 0 && box.h > 0)) continue;  // a box without area overlaps nothing
        const CellRange range = cellsOf(box, cellSize);
        if (!finite(box) || range.count() > maxCellsPerEntry) {
            large.push_back(i);
            continue;
        }
        for (std::int64_t cy = range.y0; cy <= range.y1; ++cy)
            for (std::int64_t cx = range.x0; cx <= range.x1; ++cx) cells[cellKey(cx, cy)].push_back(i);
    }
    seen.assign(entries.size(), 0);
    stamp = 0;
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
        if (overlap(boxes[i], box)) found.push_back(i);
    };
    for (std::int64_t cy = range.y0; cy <= range.y1; ++cy)
        for (std::int64_t cx = range.x0; cx <= range.x1; ++cx) {
            auto it = cells.find(cellKey(cx, cy));
            if (it != cells.end())
                for (std::uint32_t i : it->second) consider(i);
        }
    for (std::uint32_t i : large) consider(i);
    std::sort(found.begin(), found.end());
}

std::vector<InstancePair> overlappingPairs(BroadPhase& grid, const Scene& scene,
                                           const std::vector<RuntimeInstance*>& as,
                                           const std::vector<RuntimeInstance*>& bs) {
    return pairsOf(grid, scene, as, bs, false);
}

std::vector<InstancePair> overlappingPairsWithin(BroadPhase& grid, const Scene& scene,
                                                 const std::vector<RuntimeInstance*>& list) {
    return pairsOf(grid, scene, list, list, true);
}

}  // namespace marzipod
