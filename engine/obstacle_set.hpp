#pragma once
// The solid, platform and ladder areas of a level. Areas are taken when the
// scene is built (or when an object sticks to the background) and never
// follow their object afterwards.

#include <cstdint>
#include <optional>
#include <vector>

#include "obstacle_index.hpp"
#include "rect.hpp"
#include "model/word_lists.hpp"

namespace marzipod {

// Which kinds a query looks for.
enum class ObstacleKind { Obstacle, Platform, Ladder };
using ObstacleKinds = unsigned;  // bit (1 << kind)
constexpr ObstacleKinds kindBit(ObstacleKind kind) { return 1u << static_cast<unsigned>(kind); }
inline constexpr ObstacleKinds solidOnly = kindBit(ObstacleKind::Obstacle);
inline constexpr ObstacleKinds allObstacleKinds = 7u;

struct ObstacleEntry {
    Rect rect;
    ObstacleKind kind = ObstacleKind::Obstacle;
    std::optional<std::int64_t> inst;  // id of the instance it came from; none for map walls
    bool disabled = false;             // a door more than 70 % open
};

struct ObstacleSet {
    std::vector<ObstacleEntry> entries;  // only ever appended to

    // Entries not disabled, of one of `kinds`, overlapping `rect`, in list order.
    std::vector<const ObstacleEntry*> query(const Rect& rect, ObstacleKinds kinds) const;
    bool hits(const Rect& rect, ObstacleKinds kinds) const;
    // Whether accept(entry) holds for one of the entries `query` would give (in any order).
    template <typename Accept>
    bool any(const Rect& rect, ObstacleKinds kinds, Accept&& accept) const;
    bool isEmpty() const { return entries.empty(); }  // disabled entries count

    // Queries look only near the box through this grid; with `indexed`
    // false they scan the whole list (the benchmark compares the two).
    bool indexed = true;
    mutable ObstacleIndex index;
};

template <typename Accept>
bool ObstacleSet::any(const Rect& rect, ObstacleKinds kinds, Accept&& accept) const {
    auto test = [&](const ObstacleEntry& entry) {
        return !entry.disabled && (kinds & kindBit(entry.kind)) != 0 && overlap(entry.rect, rect) && accept(entry);
    };
    if (!indexed) {
        for (const ObstacleEntry& entry : entries)
            if (test(entry)) return true;
        return false;
    }
    index.sync(entries);
    return index.visitNear(rect, [&](std::uint32_t e) { return test(entries[e]); });
}

// The obstacle kind of a backdrop's stored setting; none for `none`.
std::optional<ObstacleKind> obstacleKindOf(Obstacle setting);

}  // namespace marzipod
