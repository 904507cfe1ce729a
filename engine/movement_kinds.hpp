#pragma once
// The rules of each movement kind, one namespace (and one file) per kind,
// all with the same operations; movement.cpp picks one with a switch.

#include <optional>
#include <string>

#include "movement.hpp"

namespace marzipod {

// Static
namespace staticMovement {
StaticMover make(const StaticMovement& settings, RuntimeInstance& inst);
void update(StaticMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(StaticMover& mover, RuntimeInstance& inst);
void start(StaticMover& mover, RuntimeInstance& inst);
void setSpeed(StaticMover& mover, RuntimeInstance& inst, double speed);
void setDirection(StaticMover& mover, RuntimeInstance& inst, double direction);
void bounce(StaticMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const StaticMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const StaticMover& mover, const RuntimeInstance& inst);
}  // namespace staticMovement

// Eight directions
namespace eightDirectionsMovement {
EightDirectionsMover make(const EightDirectionsMovement& settings, RuntimeInstance& inst);
void update(EightDirectionsMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(EightDirectionsMover& mover, RuntimeInstance& inst);
void start(EightDirectionsMover& mover, RuntimeInstance& inst);
void setSpeed(EightDirectionsMover& mover, RuntimeInstance& inst, double speed);
void setDirection(EightDirectionsMover& mover, RuntimeInstance& inst, double direction);
void bounce(EightDirectionsMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const EightDirectionsMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const EightDirectionsMover& mover, const RuntimeInstance& inst);
}  // namespace eightDirectionsMovement

// Platform (platform_movement.cpp)
namespace platformMovement {
PlatformMover make(const PlatformMovement& settings, RuntimeInstance& inst);
void update(PlatformMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PlatformMover& mover, RuntimeInstance& inst);
void start(PlatformMover& mover, RuntimeInstance& inst);
void setSpeed(PlatformMover& mover, RuntimeInstance& inst, double speed);
void setDirection(PlatformMover& mover, RuntimeInstance& inst, double direction);
void bounce(PlatformMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PlatformMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const PlatformMover& mover, const RuntimeInstance& inst);
}  // namespace platformMovement

// Bouncing ball
namespace bouncingBallMovement {
BouncingBallMover make(const BouncingBallMovement& settings, RuntimeInstance& inst, Rng& rng);
void update(BouncingBallMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(BouncingBallMover& mover, RuntimeInstance& inst);
void start(BouncingBallMover& mover, RuntimeInstance& inst);
void setSpeed(BouncingBallMover& mover, RuntimeInstance& inst, double speed);
void setDirection(BouncingBallMover& mover, RuntimeInstance& inst, double direction);
void bounce(BouncingBallMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const BouncingBallMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const BouncingBallMover& mover, const RuntimeInstance& inst);
}  // namespace bouncingBallMovement

// Path
namespace pathMovement {
PathMover make(const PathMovement& settings, RuntimeInstance& inst);
void update(PathMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PathMover& mover, RuntimeInstance& inst);
void start(PathMover& mover, RuntimeInstance& inst);
void setSpeed(PathMover& mover, RuntimeInstance& inst, double speed);
void setDirection(PathMover& mover, RuntimeInstance& inst, double direction);
void bounce(PathMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PathMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const PathMover& mover, const RuntimeInstance& inst);
}  // namespace pathMovement

// Mouse
namespace mouseMovement {
MouseMover make(const MouseMovement& settings, RuntimeInstance& inst);
void update(MouseMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(MouseMover& mover, RuntimeInstance& inst);
void start(MouseMover& mover, RuntimeInstance& inst);
void setSpeed(MouseMover& mover, RuntimeInstance& inst, double speed);
void setDirection(MouseMover& mover, RuntimeInstance& inst, double direction);
void bounce(MouseMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const MouseMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const MouseMover& mover, const RuntimeInstance& inst);
}  // namespace mouseMovement

// Patrol
namespace patrolMovement {
PatrolMover make(const PatrolMovement& settings, RuntimeInstance& inst);
void update(PatrolMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PatrolMover& mover, RuntimeInstance& inst);
void start(PatrolMover& mover, RuntimeInstance& inst);
void setSpeed(PatrolMover& mover, RuntimeInstance& inst, double speed);
void setDirection(PatrolMover& mover, RuntimeInstance& inst, double direction);
void bounce(PatrolMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PatrolMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const PatrolMover& mover, const RuntimeInstance& inst);
}  // namespace patrolMovement

// Follow
namespace followMovement {
FollowMover make(const FollowMovement& settings, RuntimeInstance& inst);
void update(FollowMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(FollowMover& mover, RuntimeInstance& inst);
void start(FollowMover& mover, RuntimeInstance& inst);
void setSpeed(FollowMover& mover, RuntimeInstance& inst, double speed);
void setDirection(FollowMover& mover, RuntimeInstance& inst, double direction);
void bounce(FollowMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const FollowMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const FollowMover& mover, const RuntimeInstance& inst);
}  // namespace followMovement

// Racer
namespace racerMovement {
RacerMover make(const RacerMovement& settings, RuntimeInstance& inst);
void update(RacerMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(RacerMover& mover, RuntimeInstance& inst);
void start(RacerMover& mover, RuntimeInstance& inst);
void setSpeed(RacerMover& mover, RuntimeInstance& inst, double speed);
void setDirection(RacerMover& mover, RuntimeInstance& inst, double direction);
void bounce(RacerMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const RacerMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const RacerMover& mover, const RuntimeInstance& inst);
}  // namespace racerMovement

// First person
namespace firstPersonMovement {
FirstPersonMover make(const FirstPersonMovement& settings, RuntimeInstance& inst);
void update(FirstPersonMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(FirstPersonMover& mover, RuntimeInstance& inst);
void start(FirstPersonMover& mover, RuntimeInstance& inst);
void setSpeed(FirstPersonMover& mover, RuntimeInstance& inst, double speed);
void setDirection(FirstPersonMover& mover, RuntimeInstance& inst, double direction);
void bounce(FirstPersonMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const FirstPersonMover& mover, const RuntimeInstance& inst);
std::string desiredSequence(const FirstPersonMover& mover, const RuntimeInstance& inst);
}  // namespace firstPersonMovement

}  // namespace marzipod
