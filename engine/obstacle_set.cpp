#include "obstacle_set.hpp"

namespace marzipod {

namespace {

bool matches(const ObstacleEntry& entry, const Rect& rect, ObstacleKinds kinds) {
    return !entry.disabled && (kinds & kindBit(entry.kind)) != 0 && overlap(entry.rect, rect);
}

}  // namespace

std::vector<const ObstacleEntry*> ObstacleSet::query(const Rect& rect, ObstacleKinds kinds) const {
    std::vector<const ObstacleEntry*> found;
    for (const ObstacleEntry& entry : entries)
        if (matches(entry, rect, kinds)) found.push_back(&entry);
    return found;
}

bool ObstacleSet::hits(const Rect& rect, ObstacleKinds kinds) const {
    for (const ObstacleEntry& entry : entries)
        if (matches(entry, rect, kinds)) return true;
    return false;
}

std::optional<ObstacleKind> obstacleKindOf(Obstacle setting) {
    switch (setting) {
        case Obstacle::None: return std::nullopt;
        case Obstacle::Obstacle: return ObstacleKind::Obstacle;
        case Obstacle::Platform: return ObstacleKind::Platform;
        case Obstacle::Ladder: return ObstacleKind::Ladder;
    }
    return std::nullopt;
}

}  // namespace marzipod
