#pragma once
// How an active object moves: one record per movement kind, tagged by `kind`.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "word_lists.hpp"

namespace marzipod {

// Settings marked 0-100 are on a 0-100 scale; their effect is the engine's.
struct StaticMovement {};
struct EightDirectionsMovement {
    double speed = 50, acceleration = 50, deceleration = 50;
    std::int64_t directions = 286331153;  // mask of the directions it may move in
};
struct PlatformMovement {
    double speed = 50, acceleration = 50, deceleration = 50, gravity = 50, jumpStrength = 50;
    JumpControl jumpControl = JumpControl::Up;
};
struct BouncingBallMovement {
    double speed = 50, deceleration = 0, randomizer = 0;
    std::int64_t angles = 32;                     // 8, 16 or 32
    std::int64_t initialDirections = 4294967295;  // mask; one is picked at random
    bool moveAtStart = true;
    std::optional<bool> unstick;                  // gets itself out of corners
};
struct PathNode { double x = 0, y = 0, speed = 0; };  // relative to the start position
struct PathMovement {
    std::vector<PathNode> nodes;
    bool loop = true;
    bool reverseAtEnd = false;
};
struct MouseBounds { double x = 0, y = 0, w = 0, h = 0; };
struct MouseMovement { std::optional<MouseBounds> bounds; };  // stored as null: anywhere
struct PatrolMovement {
    double speed = 20;
    bool turnAtEdges = true;
};
struct FollowMovement {
    std::string targetTypeId;  // empty: follows nothing
    double speed = 20;
    double range = 0;          // pixels; 0 = any distance
};
struct RacerMovement {
    double speed = 70, acceleration = 30, turnSpeed = 50;
    std::optional<bool> noReverse;
};
struct FirstPersonMovement {
    double speed = 40, turnSpeed = 50;
    bool strafeWithShift = true;
};

// Alternatives in the order of MovementKind.
using Movement = std::variant<StaticMovement, EightDirectionsMovement, PlatformMovement,
                              BouncingBallMovement, PathMovement, MouseMovement, PatrolMovement,
                              FollowMovement, RacerMovement, FirstPersonMovement>;

inline MovementKind movementKind(const Movement& movement) {
    return static_cast<MovementKind>(movement.index());
}

}  // namespace marzipod
