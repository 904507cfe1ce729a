// An object that stays where it is put; only its facing can change.

#include "movement_kinds.hpp"

namespace marzipod::staticMovement {

StaticMover make(const StaticMovement&, RuntimeInstance&) { return {}; }
void update(StaticMover&, RuntimeInstance&, MoveContext&) {}
void stop(StaticMover&, RuntimeInstance&) {}
void start(StaticMover&, RuntimeInstance&) {}
void setSpeed(StaticMover&, RuntimeInstance&, double) {}
void setDirection(StaticMover&, RuntimeInstance& inst, double direction) { inst.dir = normaliseDirection(direction); }
void bounce(StaticMover&, RuntimeInstance&, std::optional<CollisionNormal>, Rng&) {}
bool isMoving(const StaticMover&, const RuntimeInstance&) { return false; }
std::string desiredSequence(const StaticMover&, const RuntimeInstance&) { return "stopped"; }

}  // namespace marzipod::staticMovement
