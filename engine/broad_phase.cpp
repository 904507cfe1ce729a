#include "broad_phase.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "picture.hpp"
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

// Works the object's box out again, with what it comes from.
void fill(BroadPhaseEntry& entry, Rect& box, BroadPhase::Look& look, RuntimeInstance& inst, const Scene& scene) {
    entry.inst = &inst;
    entry.id = inst.id;
    entry.type = inst.type;
    entry.x = inst.x;
    entry.y = inst.y;
    const std::optional<Scene::PictureShape> shape = scene.pictureShape(inst);
    entry.picture = shape ? shape->picture : currentPicture(inst);
    box = shape ? shape->at(inst.x, inst.y) : scene.bounds(inst);
    look = BroadPhase::Look{entry.picture, shape.has_value()};
}

bool finite(const Rect& box) {
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.w) && std::isfinite(box.h);
}

// The cells a box reaches into, inclusive.
struct CellRange {
    std::int64_t x0, y0, x1, y1;
    std::int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// Cell sides are powers of two, so a place is scaled to its cell exactly by
// a multiplication instead of a division.
double powerOfTwoNear(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);  // value = mantissa x 2^exponent, mantissa in [0.5, 1)
    return std::ldexp(1.0, mantissa < std::numbers::sqrt2 / 2 ? exponent - 1 : exponent);
}

double powerOfTwoAtLeast(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    return std::ldexp(1.0, mantissa == 0.5 ? exponent - 1 : exponent);
}

std::int64_t cellAt(double value, double scale) {
    return static_cast<std::int64_t>(std::clamp(std::floor(value * scale), -cellLimit, cellLimit));
}

std::int64_t cellOf(double value, double cellSize) { return cellAt(value, 1 / cellSize); }

CellRange cellsOf(const Rect& box, double cellSize) {
    const double scale = 1 / cellSize;
    return {cellAt(box.x, scale), cellAt(box.y, scale), cellAt(box.right(), scale), cellAt(box.bottom(), scale)};
}

// `overlap` for boxes known to have area: the grid holds no others. All four
// sides are compared, without a branch between them.
bool crossing(const Rect& a, const Rect& b) {
    const double aRight = a.right(), aBottom = a.bottom(), bRight = b.right(), bBottom = b.bottom();
    return (a.x < bRight) & (b.x < aRight) & (a.y < bBottom) & (b.y < aBottom);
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
    if (next < grid.objects.size() && grid.objects[next] == inst) return next++;
    auto it = grid.slotOf.find(inst);
    if (it == grid.slotOf.end()) return none;
    next = it->second + 1;
    return it->second;
}

// Sorts a place's partners by their place in bs: mostly a handful.
void sortPartners(ListPlaces* first, ListPlaces* last) {
    if (last - first > 16) {
        std::sort(first, last, [](const ListPlaces& a, const ListPlaces& b) { return a.second < b.second; });
        return;
    }
    for (ListPlaces* p = first + 1; p < last; ++p)
        for (ListPlaces* q = p; q > first && q[-1].second > q->second; --q) std::swap(q[-1], q[0]);
}

bool walkGrid(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
              const std::vector<RuntimeInstance*>& bs, bool within, std::vector<InstancePair>& pairs,
              std::vector<ListPlaces>* places) {
    grid.sync(scene);
    const std::size_t slots = grid.entries.size();
    grid.listIndex.assign(slots, none);
    std::uint32_t next = 0;
    for (std::size_t j = 0; j < bs.size(); ++j) {
        const std::uint32_t slot = slotFor(grid, bs[j], next);
        // Not an object of this scene, or listed twice: only the plain walk answers exactly.
        if (slot == none || grid.listIndex[slot] != none) return false;
        grid.listIndex[slot] = static_cast<std::uint32_t>(j);
        grid.walkSlotsB.push_back(slot);
    }
    // Every overlapping pair of objects, found cell by cell.
    grid.overlaps(grid.walkOverlaps);
    std::vector<ListPlaces>& found = grid.walkFound;
    found.clear();
    if (within) {
        // One list naming each object once: each pair as (earlier place, later place).
        for (const auto& [s, t] : grid.walkOverlaps) {
            const std::uint32_t i = grid.listIndex[s], j = grid.listIndex[t];
            if (i != none && j != none) found.emplace_back(std::min(i, j), std::max(i, j));
        }
    } else {
        next = 0;
        for (RuntimeInstance* a : as) {
            const std::uint32_t slot = slotFor(grid, a, next);
            if (slot == none) return false;  // not an object of this scene
            grid.walkSlotsA.push_back(slot);
        }
        // The places of each slot in `as`, first to last (an object may be listed twice there).
        grid.firstPlaceA.assign(slots, none);
        grid.nextPlaceA.resize(as.size());
        for (std::size_t i = as.size(); i-- > 0;) {
            const std::uint32_t slot = grid.walkSlotsA[i];
            grid.nextPlaceA[i] = grid.firstPlaceA[slot];
            grid.firstPlaceA[slot] = static_cast<std::uint32_t>(i);
        }
        // Both ways round, as (place in as, place in bs).
        auto add = [&](std::uint32_t slotA, std::uint32_t slotB) {
            const std::uint32_t j = grid.listIndex[slotB];
            if (j == none) return;
            for (std::uint32_t i = grid.firstPlaceA[slotA]; i != none; i = grid.nextPlaceA[i])
                found.emplace_back(i, j);
        };
        for (const auto& [s, t] : grid.walkOverlaps) {
            add(s, t);
            add(t, s);
        }
    }
    // Into the order of the walk over every pair: by place in as, then in bs.
    std::vector<std::uint32_t>& start = grid.walkStart;
    start.assign(as.size() + 1, 0);
    for (const ListPlaces& pair : found) ++start[pair.first + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<ListPlaces>& ordered = grid.walkOrdered;
    ordered.resize(found.size());
    grid.fillCursor.assign(start.begin(), start.end() - 1);
    for (const ListPlaces& pair : found) ordered[grid.fillCursor[pair.first]++] = pair;
    for (std::size_t i = 0; i < as.size(); ++i) sortPartners(ordered.data() + start[i], ordered.data() + start[i + 1]);
    pairs.reserve(ordered.size());
    for (const auto& [i, j] : ordered) pairs.emplace_back(as[i], bs[j]);
    if (places) places->swap(ordered);  // the grid's list is filled afresh by each walk
    return true;
}

void pairsOf(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& as,
             const std::vector<RuntimeInstance*>& bs, bool within, std::vector<InstancePair>& pairs,
             std::vector<ListPlaces>* places = nullptr) {
    pairs.clear();
    if (places) places->clear();
    grid.walkSlotsA.clear();
    grid.walkSlotsB.clear();
    if (as.empty() || bs.empty()) return;
    if (as.size() * bs.size() > directWalkLimit) {
        if (walkGrid(grid, scene, as, bs, within, pairs, places)) return;
        pairs.clear();
        if (places) places->clear();
        grid.walkSlotsA.clear();
        grid.walkSlotsB.clear();
    }
    walkAll(scene, as, bs, within, pairs, places);
}

}  // namespace

bool boxStillHolds(const BroadPhaseEntry& entry, const RuntimeInstance& inst) {
    // The picture shown is remembered by the sprite, and only worked out again when it may have changed.
    return entry.type == inst.type && entry.x == inst.x && entry.y == inst.y && entry.picture == currentPicture(inst);
}

Rect boxBefore(const BroadPhase& grid, std::uint32_t slot, const Scene& scene, const RuntimeInstance& inst) {
    const BroadPhase::Look& look = grid.looks[slot];
    if (!look.placedByPicture) return scene.prevBounds(inst);
    // The same picture placed at the other place: no need to look it up again.
    const Rect& box = grid.boxes[slot];
    return Scene::PictureShape{look.picture, box.w, box.h}.at(inst.prevX, inst.prevY);
}

void BroadPhase::sync(const Scene& scene) {
    const auto& instances = scene.instances;
    bool sameOrder = entries.size() == instances.size();
    bool boxesChanged = false;
    // Mostly the same objects in the same order: each slot's box is checked
    // as its object is, and the slots already checked stay right if not.
    for (std::size_t i = 0; sameOrder && i < instances.size(); ++i) {
        RuntimeInstance& inst = *instances[i];
        sameOrder = entries[i].inst == &inst && entries[i].id == inst.id;
        if (!sameOrder || boxStillHolds(entries[i], inst)) continue;
        fill(entries[i], boxes[i], looks[i], inst, scene);
        boxesChanged = true;
    }
    if (!sameOrder) {
        boxesChanged = true;
        // Objects were made, removed or restacked: keep the boxes of those that stayed put.
        std::unordered_map<std::int64_t, std::uint32_t> oldSlot;
        oldSlot.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i) oldSlot.emplace(entries[i].id, i);
        std::vector<BroadPhaseEntry> next(instances.size());
        std::vector<Rect> nextBoxes(instances.size());
        std::vector<Look> nextLooks(instances.size());
        for (std::size_t i = 0; i < instances.size(); ++i) {
            RuntimeInstance& inst = *instances[i];
            auto it = oldSlot.find(inst.id);
            if (it != oldSlot.end() && entries[it->second].inst == &inst && boxStillHolds(entries[it->second], inst)) {
                next[i] = entries[it->second];
                nextBoxes[i] = boxes[it->second];
                nextLooks[i] = looks[it->second];
            } else {
                fill(next[i], nextBoxes[i], nextLooks[i], inst, scene);
            }
        }
        entries = std::move(next);
        boxes = std::move(nextBoxes);
        looks = std::move(nextLooks);
        slotOf.clear();
        slotOf.reserve(entries.size());
        objects.resize(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            slotOf.emplace(entries[i].inst, i);
            objects[i] = entries[i].inst;
        }
    }
    if (!boxesChanged) return;
    buildCells(scene);
}

void BroadPhase::buildCells(const Scene& scene) {
    // Cells about twice the usual side of a box: a query then looks at a few
    // cells holding a few entries each, whatever size the game's sprites are.
    double sides = 0, widest = 0;
    std::size_t sized = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const Rect& box : boxes) {
        if (!(box.w > 0 && box.h > 0) || !finite(box)) continue;
        const double side = std::max(box.w, box.h);
        sides += side;
        widest = std::max(widest, side);
        left = sized ? std::min(left, box.x) : box.x;
        top = sized ? std::min(top, box.y) : box.y;
        right = sized ? std::max(right, box.right()) : box.right();
        bottom = sized ? std::max(bottom, box.bottom()) : box.bottom();
        ++sized;
    }
    cellSize = sized ? std::clamp(powerOfTwoNear(2 * sides / static_cast<double>(sized)), minimumCell, maximumCell)
                     : maximumCell;
    // Boxes no wider or taller than such a cell (a crowd of like sprites)
    // each go in the one cell of their top-left corner, as small as holds
    // the widest: two that overlap are then in the same cell or in neighbouring ones.
    byCorner = widest <= cellSize;
    if (byCorner) cellSize = std::max(minimumCell, powerOfTwoAtLeast(widest));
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
    entryCells.assign(boxes.size(), CellSpan{});
    const double scale = 1 / cellSize;
    if (byCorner) countCornerCells(scale);
    else countSpanCells(scale);
    for (std::size_t k = 1; k < cellStart.size(); ++k) cellStart[k] += cellStart[k - 1];
    cellEntries.resize(cellStart.back());
    fillCursor.assign(cellStart.begin(), cellStart.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const CellSpan& span = entryCells[i];
        if (span.x0 < 0) continue;
        // Field by field: a whole record built aside and copied in stalls on its own stores.
        auto put = [&](std::size_t k) {
            CellEntry& cell = cellEntries[fillCursor[k]++];
            cell.box = boxes[i];
            cell.slot = i;
            cell.x0 = span.x0;
            cell.y0 = span.y0;
        };
        if (byCorner) {
            put(cellNumber(span.x0, span.y0));
            continue;
        }
        for (std::int32_t cy = span.y0; cy <= span.y1; ++cy)
            for (std::int32_t cx = span.x0; cx <= span.x1; ++cx) put(cellNumber(cx, cy));
    }
}

void BroadPhase::countSpanCells(double scale) {
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Rect& box = boxes[i];
        if (!(box.w > 0 && box.h > 0)) continue;  // a box without area overlaps nothing
        if (!finite(box)) {
            large.push_back(i);
            continue;
        }
        const CellRange range{cellAt(box.x, scale), cellAt(box.y, scale), cellAt(box.right(), scale),
                              cellAt(box.bottom(), scale)};
        const bool inside = range.x0 >= firstColumn && range.y0 >= firstRow && range.x1 < firstColumn + columns &&
                            range.y1 < firstRow + rows;
        if (!inside || range.count() > maxCellsPerEntry) {
            large.push_back(i);
            continue;
        }
        CellSpan& span = entryCells[i];
        span =
            CellSpan{static_cast<std::int32_t>(range.x0 - firstColumn), static_cast<std::int32_t>(range.y0 - firstRow),
                     static_cast<std::int32_t>(range.x1 - firstColumn), static_cast<std::int32_t>(range.y1 - firstRow)};
        for (std::int32_t cy = span.y0; cy <= span.y1; ++cy)
            for (std::int32_t cx = span.x0; cx <= span.x1; ++cx) ++cellStart[cellNumber(cx, cy) + 1];
    }
}

void BroadPhase::countCornerCells(double scale) {
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Rect& box = boxes[i];
        if (!(box.w > 0 && box.h > 0)) continue;  // a box without area overlaps nothing
        if (!finite(box)) {
            large.push_back(i);
            continue;
        }
        const std::int64_t cx = cellAt(box.x, scale) - firstColumn, cy = cellAt(box.y, scale) - firstRow;
        if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) {
            large.push_back(i);
            continue;
        }
        const auto x = static_cast<std::int32_t>(cx), y = static_cast<std::int32_t>(cy);
        entryCells[i] = CellSpan{x, y, x, y};
        ++cellStart[cellNumber(x, y) + 1];
    }
}

void BroadPhase::collect(const CellSpan& span, const Rect& box, std::vector<std::uint32_t>& found) {
    // Every entry of the cells is written and kept only if it counts: in a
    // crowd, whether it counts is a coin toss the processor cannot foresee.
    for (std::int32_t cy = span.y0; cy <= span.y1; ++cy) {
        const auto row = static_cast<std::size_t>(cy * columns);
        for (std::int32_t cx = span.x0; cx <= span.x1; ++cx) {
            const std::size_t k = row + static_cast<std::size_t>(cx);
            std::size_t kept = found.size();
            found.resize(kept + (cellStart[k + 1] - cellStart[k]));
            for (std::uint32_t j = cellStart[k]; j < cellStart[k + 1]; ++j) {
                const CellEntry& entry = cellEntries[j];
                // Seen here and nowhere else: the first cell both spans share.
                const std::int32_t firstX = std::max(entry.x0, span.x0), firstY = std::max(entry.y0, span.y0);
                const bool crosses = crossing(entry.box, box);
                found[kept] = entry.slot;
                kept += (cx == firstX) & (cy == firstY) & crosses;
            }
            found.resize(kept);
        }
    }
    for (std::uint32_t i : large)
        if (crossing(boxes[i], box)) found.push_back(i);
}

void BroadPhase::query(const Rect& box, std::vector<std::uint32_t>& found) {
    found.clear();
    if (!(box.w > 0 && box.h > 0)) return;
    CellRange range = cellsOf(box, cellSize);
    // Boxes kept by their corner reach in from the cells before.
    if (byCorner) range.x0 -= 1, range.y0 -= 1;
    if (!finite(box) || range.count() > static_cast<std::int64_t>(entries.size())) {
        // Cheaper to look at everything than at that many cells.
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            if (overlap(boxes[i], box)) found.push_back(i);
        return;
    }
    const std::int64_t x0 = std::max(range.x0, firstColumn), x1 = std::min(range.x1, firstColumn + columns - 1);
    const std::int64_t y0 = std::max(range.y0, firstRow), y1 = std::min(range.y1, firstRow + rows - 1);
    // Outside the cells the span comes out empty (x1 < x0 or y1 < y0), leaving the large entries.
    auto column = [&](std::int64_t cx) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(cx - firstColumn, -1, columns));
    };
    auto row = [&](std::int64_t cy) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(cy - firstRow, -1, rows));
    };
    collect(CellSpan{column(x0), row(y0), column(x1), row(y1)}, box, found);
    std::sort(found.begin(), found.end());
}

std::size_t BroadPhase::cornerOverlaps(std::vector<std::pair<std::uint32_t, std::uint32_t>>& found) const {
    // Each entry against the later ones of its cell and those of the cell to
    // its right (the next in the list), then those of the three cells below
    // it (side by side in the list too): so each pair of neighbouring cells once.
    std::size_t kept = 0;
    const CellEntry* cells = cellEntries.data();
    for (std::int64_t cy = 0; cy < rows; ++cy) {
        const std::size_t row = static_cast<std::size_t>(cy * columns);
        const bool lastRow = cy + 1 == rows;
        for (std::int64_t cx = 0; cx < columns; ++cx) {
            const std::size_t k = row + static_cast<std::size_t>(cx);
            const std::uint32_t begin = cellStart[k], end = cellStart[k + 1];
            if (begin == end) continue;
            const std::uint32_t sideEnd = cx + 1 < columns ? cellStart[k + 2] : end;
            std::uint32_t belowBegin = 0, belowEnd = 0;
            if (!lastRow) {
                const std::size_t below = k + static_cast<std::size_t>(columns);
                belowBegin = cellStart[cx > 0 ? below - 1 : below];
                belowEnd = cellStart[cx + 1 < columns ? below + 2 : below + 1];
            }
            const std::size_t most = static_cast<std::size_t>(end - begin) * (sideEnd - begin + belowEnd - belowBegin);
            if (found.size() < kept + most) found.resize(2 * (kept + most));
            std::pair<std::uint32_t, std::uint32_t>* out = found.data();
            // As in `collect`: each pair written, and kept only if it counts.
            for (std::uint32_t p = begin; p < end; ++p) {
                const CellEntry& e = cells[p];
                for (std::uint32_t q = p + 1; q < sideEnd; ++q) {
                    out[kept] = {e.slot, cells[q].slot};
                    kept += crossing(e.box, cells[q].box);
                }
                for (std::uint32_t q = belowBegin; q < belowEnd; ++q) {
                    out[kept] = {e.slot, cells[q].slot};
                    kept += crossing(e.box, cells[q].box);
                }
            }
        }
    }
    return kept;
}

void BroadPhase::overlaps(std::vector<std::pair<std::uint32_t, std::uint32_t>>& found) {
    std::size_t kept = 0;
    if (byCorner) {
        kept = cornerOverlaps(found);
    } else {
        // The pairs sharing a cell, reported from the first cell both reach into.
        for (std::int32_t cy = 0; cy < rows; ++cy)
            for (std::int32_t cx = 0; cx < columns; ++cx) {
                const auto k = static_cast<std::size_t>(cy * columns + cx);
                const std::uint32_t begin = cellStart[k], end = cellStart[k + 1];
                const std::size_t most = static_cast<std::size_t>(end - begin) * (end - begin) / 2;
                if (found.size() < kept + most) found.resize(2 * (kept + most));
                // As in `collect`: each pair written, and kept only if it counts.
                for (std::uint32_t p = begin; p < end; ++p) {
                    const CellEntry& e = cellEntries[p];
                    for (std::uint32_t q = p + 1; q < end; ++q) {
                        const CellEntry& f = cellEntries[q];
                        const std::int32_t firstX = std::max(e.x0, f.x0), firstY = std::max(e.y0, f.y0);
                        const bool first = (firstX == cx) & (firstY == cy);
                        const bool crosses = crossing(e.box, f.box);
                        found[kept] = {e.slot, f.slot};
                        kept += first & crosses;
                    }
                }
            }
    }
    found.resize(kept);
    // The large entries against every other, each pair of them once.
    for (std::uint32_t i : large)
        for (std::uint32_t other = 0; other < boxes.size(); ++other) {
            if (other == i || (entryCells[other].x0 < 0 && other < i)) continue;
            if (overlap(boxes[i], boxes[other])) found.emplace_back(i, other);
        }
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

void overlappingPairsWithin(BroadPhase& grid, const Scene& scene, const std::vector<RuntimeInstance*>& list,
                            std::vector<InstancePair>& pairs, std::vector<ListPlaces>& places) {
    pairsOf(grid, scene, list, list, true, pairs, &places);
}

}  // namespace marzipod
