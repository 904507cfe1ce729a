#pragma once
// The solid, platform and ladder areas of a level. Areas are taken when the
// scene is built (or when an object sticks to the background) and never
// follow their object afterwards.

#include <cstdint>
#include <optional>
#include <vector>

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
    std::vector<ObstacleEntry> entries;

    // Entries not disabled, of one of `kinds`, overlapping `rect`, in list order.
    std::vector<const ObstacleEntry*> query(const Rect& rect, ObstacleKinds kinds) const;
    bool hits(const Rect& rect, ObstacleKinds kinds) const;
    bool isEmpty() const { return entries.empty(); }  // disabled entries count
};

// The obstacle kind of a backdrop's stored setting; none for `none`.
std::optional<ObstacleKind> obstacleKindOf(Obstacle setting);

}  // namespace marzipod
