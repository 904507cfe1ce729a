/*
 * Answers box queries by scanning the whole list or through the grid index, which is synced just
 * before each indexed query so that appended entries are covered. Both paths test the same three
 * things: the entry is not disabled, is of a wanted kind, and overlaps the box. Also maps a
 * backdrop's stored obstacle setting to a kind.
 */
#include "obstacle_set.hpp"

#include <algorithm>

namespace marzipod {

namespace {

bool matches(const ObstacleEntry& entry, const Rect& rect, ObstacleKinds kinds) {
    return !entry.disabled && (kinds & kindBit(entry.kind)) != 0 && overlap(entry.rect, rect);
}

}  // namespace

std::vector<const ObstacleEntry*> ObstacleSet::query(const Rect& rect, ObstacleKinds kinds) const {
    if (!indexed) return scanQuery(entries, rect, kinds);
    index.sync(entries);
    // The grid may visit an entry once for each cell it shares with the box.
    std::vector<std::uint32_t> found;
    // The visitor always answers false, so the walk reaches every neighbour. Sorting and dropping
    // repeats then gives list order with each entry once, as scanQuery does.
    index.visitNear(rect, [&](std::uint32_t e) {
        if (matches(entries[e], rect, kinds)) found.push_back(e);
        return false;
    });
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<const ObstacleEntry*> result;
    result.reserve(found.size());
    for (std::uint32_t e : found) result.push_back(&entries[e]);
    return result;
}

bool ObstacleSet::hits(const Rect& rect, ObstacleKinds kinds) const {
    return any(rect, kinds, [](const ObstacleEntry&) { return true; });
}

std::optional<ObstacleKind> obstacleKindOf(Obstacle setting) {
    switch (setting) {
        case Obstacle::None: return std::nullopt;
        case Obstacle::Obstacle: return ObstacleKind::Obstacle;
        case Obstacle::Platform: return ObstacleKind::Platform;
        case Obstacle::Ladder: return ObstacleKind::Ladder;
    }
    // Reached only for a setting outside the four listed values.
    return std::nullopt;
}

}  // namespace marzipod
