#pragma once
// A grid over the boxes of a scene's objects, so that the pair tests of the
// collision conditions and of the Teach-me watcher only look at objects near
// each other. It answers exactly what a walk over every pair would, in the
// same order: the pairs it leaves out are those whose boxes do not overlap,
// and such pairs never touch.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rect.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

using InstancePair = std::pair<RuntimeInstance*, RuntimeInstance*>;
// Where the two of a pair stand in the lists walked: (index in as, index in bs).
using ListPlaces = std::pair<std::uint32_t, std::uint32_t>;

// One object of the scene and what its box (in `BroadPhase::boxes`) was
// worked out from: a sprite's box is its picture placed at its place, any
// other object's comes from its type and place.
struct BroadPhaseEntry {
    RuntimeInstance* inst = nullptr;
    std::int64_t id = 0;
    // The box stays valid while these stay the same.
    const ObjectType* type = nullptr;
    double x = 0, y = 0;
    const AnimationFrame* picture = nullptr;  // the picture shown, for sprites
};

// Whether the entry's box is still the object's box: nothing it was worked out from has changed.
bool boxStillHolds(const BroadPhaseEntry& entry, const RuntimeInstance& inst);

struct BroadPhase {
    double cellSize = 32;  // chosen at each rebuild: a power of two about twice the boxes' usual side
    // Whether each entry in cells is in the cell of its box's top-left corner
    // only (no box is wider or taller than a cell), rather than in every cell its box reaches into.
    bool byCorner = false;

    // Every object of the scene (destroyed ones too, until the purge), in
    // `instances` order as of the last sync.
    std::vector<BroadPhaseEntry> entries;
    std::vector<Rect> boxes;  // the entries' boxes side by side, for the queries
    // The entries' pictures side by side, for the pair tests.
    struct Look {
        const AnimationFrame* picture = nullptr;
        bool placedByPicture = false;  // the box is the sprite's `Scene::pictureShape` at its place
    };
    std::vector<Look> looks;
    std::unordered_map<const RuntimeInstance*, std::uint32_t> slotOf;
    std::vector<const RuntimeInstance*> objects;  // the entries' objects side by side, for finding slots
    // The cells each entry is in (those its box reaches into, or by corner
    // the one of its top-left corner), as columns and rows counted from
    // (firstColumn, firstRow), inclusive; x0 < 0 for entries not in cells.
    struct CellSpan {
        std::int32_t x0 = -1, y0 = 0, x1 = 0, y1 = 0;
    };
    std::vector<CellSpan> entryCells;
    // One entry in one cell, with what a query asks of it, so that a query
    // reads its cells straight through. An entry spreading over several
    // cells is reported from the first cell it shares with the query.
    struct CellEntry {
        Rect box;
        std::uint32_t slot = 0;
        std::int32_t x0 = 0, y0 = 0;  // the entry's first cell
    };
    // The cells over the boxes' extent, row by row from (firstColumn,
    // firstRow): cell k holds cellEntries[cellStart[k] .. cellStart[k + 1]),
    // the entries in it, in ascending order.
    std::int64_t firstColumn = 0, firstRow = 0, columns = 0, rows = 0;
    std::vector<std::uint32_t> cellStart;
    std::vector<CellEntry> cellEntries;
    // Entries too large (or too far out) for cells: checked by every query.
    std::vector<std::uint32_t> large;

    // Scratch space of the rebuilds and queries
    std::vector<std::uint32_t> fillCursor;
    std::vector<std::uint32_t> listIndex;                 // slot -> place in the walk's bs
    std::vector<std::uint32_t> firstPlaceA, nextPlaceA;   // slot -> its places in the walk's as
    std::vector<std::pair<std::uint32_t, std::uint32_t>> walkOverlaps;
    std::vector<ListPlaces> walkFound, walkOrdered;
    std::vector<std::uint32_t> walkStart;
    // The slot of each place in the lists of the last pair walk; empty when
    // the walk did without the grid. A walk within one list leaves
    // walkSlotsA empty: its places in as are those in bs.
    std::vector<std::uint32_t> walkSlotsA, walkSlotsB;

    // Brings the grid up to date with the objects and boxes of the scene now.
    // Boxes are only worked out again for objects that moved or changed picture.
    void sync(const Scene& scene);
    // The entries whose boxes overlap `box`, in ascending (stacking) order.
    void query(const Rect& box, std::vector<std::uint32_t>& found);
    // Every pair of entries whose boxes overlap, once each, in no particular order.
    void overlaps(std::vector<std::pair<std::uint32_t, std::uint32_t>>& found);

private:
    void buildCells(const Scene& scene);  // lays the entries' boxes out in cells
    // Count each entry in the cells its box reaches into, or by corner in the
    // one of its top-left corner (or among the large ones), once the cells
    // are chosen; `scale` is one over their side.
    void countSpanCells(double scale);
    void countCornerCells(double scale);
    std::size_t cellNumber(std::int32_t cx, std::int32_t cy) const {
        return static_cast<std::size_t>(cy * columns + cx);
    }
    // The pairs of entries in cells kept by corner whose boxes overlap, into
    // found[0 ..] (grown as needed); gives their number.
    std::size_t cornerOverlaps(std::vector<std::pair<std::uint32_t, std::uint32_t>>& found) const;
    // Adds the entries of the cells of `span` (and the large ones) whose boxes overlap `box`.
    void collect(const CellSpan& span, const Rect& box, std::vector<std::uint32_t>& found);
};

// While the entry in `slot` holds, the object's box where it was when the tick began (`Scene::prevBounds`).
Rect boxBefore(const BroadPhase& grid, std::uint32_t slot, const Scene& scene, const RuntimeInstance& inst);

// Pair walks answering like `for a in as: for b in bs: if b is not a and the
// boxes overlap`, in that order; small walks skip the grid.
std::vector<InstancePair> overlappingPairs(BroadPhase& grid, const Scene& scene,
                                           const std::vector<RuntimeInstance*>& as,
                                           const std::vector<RuntimeInstance*>& bs);
// The same into `pairs` (emptied first), whose storage serves tick after
// tick, with each pair's places in the lists beside it in `places`.
void overlappingPairs(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
                      const std::vector<RuntimeInstance*>& bs, std::vector<InstancePair>& pairs,
                      std::vector<ListPlaces>& places);
// The same for the pairs i < j of one list.
std::vector<InstancePair> overlappingPairsWithin(BroadPhase& grid, const Scene& scene,
                                                 const std::vector<RuntimeInstance*>& list);
void overlappingPairsWithin(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& list,
                            std::vector<InstancePair>& pairs, std::vector<ListPlaces>& places);

// Up to this many pairs are walked directly: the grid's upkeep would cost more.
inline constexpr std::size_t directWalkLimit = 4096;

}  // namespace marzipod
