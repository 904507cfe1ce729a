/*
 * Gathers the rules of every movement kind in one namespace, so a call such as update(mover, inst,
 * context) on any mover type resolves here. Each kind declares make, which builds its mover state
 * from its settings and the instance, plus overloads for the operations it handles. The templates
 * at the top catch any mover type with no matching overload. For an exact match C++ prefers a
 * non-template function, so a kind's own declaration wins. A declaration whose parameters stop
 * matching the call exactly no longer wins, and the call then quietly takes the template.
 */
#pragma once
// The rules of each movement kind, one file per kind, all in one namespace:
// each kind writes the operations it has a rule for as overloads on its
// mover state, and the templates below answer for those it ignores.
// movement.cpp hands each operation to the kind's overload with std::visit.

#include <optional>
#include <string>
#include <string_view>

#include "direction_math.hpp"
#include "movement.hpp"

namespace marzipod::movementRules {

// What a kind does when it has no rule of its own: nothing moves, a turn
// only changes the way the object faces, and the "stopped" animation shows.
template <typename AnyMover> void update(AnyMover&, RuntimeInstance&, MoveContext&) {}
// Empty: every kind below declares its own stop, so only StaticMover reaches this.
template <typename AnyMover> void stop(AnyMover&, RuntimeInstance&) {}
// Serves StaticMover and the two kinds with no start of their own, eight directions and racer; for
// them start changes nothing.
template <typename AnyMover> void start(AnyMover&, RuntimeInstance&) {}
// Serves StaticMover, path and mouse, for which a new speed is ignored.
template <typename AnyMover> void setSpeed(AnyMover&, RuntimeInstance&, double) {}
// Serves every kind without its own setDirection (all but patrol, racer and first person); only
// inst.dir changes and the mover state is left as it is.
template <typename AnyMover> void setDirection(AnyMover&, RuntimeInstance& inst, double direction) {
    inst.dir = normaliseDirection(direction);
}
// Every kind below declares bounce, so only StaticMover reaches this empty rule.
template <typename AnyMover> void bounce(AnyMover&, RuntimeInstance&, std::optional<CollisionNormal>, Rng&) {}
template <typename AnyMover> bool isMoving(const AnyMover&, const RuntimeInstance&) { return false; }
// Returns a view of a string literal, which lasts for the whole program, so callers may keep it;
// the overloads shown in the kinds' files do the same with sv literals.
template <typename AnyMover> std::string_view desiredSequence(const AnyMover&, const RuntimeInstance&) {
    return std::string_view("stopped");
}

// Static: an object that stays where it is put; only its facing can change.
inline StaticMover make(const StaticMovement&, RuntimeInstance&) { return {}; }

// Eight directions (movement_eight_directions.cpp)
EightDirectionsMover make(const EightDirectionsMovement& settings, RuntimeInstance& inst);
// Eight directions declares no start and no setDirection, so start does nothing and a direction
// change only sets inst.dir.
void update(EightDirectionsMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(EightDirectionsMover& mover, RuntimeInstance& inst);
void setSpeed(EightDirectionsMover& mover, RuntimeInstance& inst, double speed);
void bounce(EightDirectionsMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const EightDirectionsMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const EightDirectionsMover& mover, const RuntimeInstance& inst);

// Platform (movement_platform.cpp)
PlatformMover make(const PlatformMovement& settings, RuntimeInstance& inst);
// Platform has every operation but setDirection: a new direction only sets inst.dir, and the next
// update replaces it while a left or right key is held.
void update(PlatformMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PlatformMover& mover, RuntimeInstance& inst);
void start(PlatformMover& mover, RuntimeInstance& inst);
void setSpeed(PlatformMover& mover, RuntimeInstance& inst, double speed);
void bounce(PlatformMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PlatformMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const PlatformMover& mover, const RuntimeInstance& inst);

// Bouncing ball (movement_bouncing_ball.cpp)
BouncingBallMover make(const BouncingBallMovement& settings, RuntimeInstance& inst, Rng& rng);
// Bouncing ball lacks only setDirection, so setting a direction changes only inst.dir.
void update(BouncingBallMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(BouncingBallMover& mover, RuntimeInstance& inst);
void start(BouncingBallMover& mover, RuntimeInstance& inst);
void setSpeed(BouncingBallMover& mover, RuntimeInstance& inst, double speed);
void bounce(BouncingBallMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const BouncingBallMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const BouncingBallMover& mover, const RuntimeInstance& inst);

// Path (movement_path.cpp)
PathMover make(const PathMovement& settings, RuntimeInstance& inst);
// Path has no setSpeed: each leg's speed comes from its nodes, so a new speed is dropped.
void update(PathMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PathMover& mover, RuntimeInstance& inst);
void start(PathMover& mover, RuntimeInstance& inst);
void bounce(PathMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PathMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const PathMover& mover, const RuntimeInstance& inst);

// Mouse (movement_mouse.cpp)
MouseMover make(const MouseMovement& settings, RuntimeInstance& inst);
// Mouse has no setSpeed either; the speed it reports is a constant while it follows the pointer.
void update(MouseMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(MouseMover& mover, RuntimeInstance& inst);
void start(MouseMover& mover, RuntimeInstance& inst);
void bounce(MouseMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const MouseMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const MouseMover& mover, const RuntimeInstance& inst);

// Patrol (movement_patrol.cpp)
PatrolMover make(const PatrolMovement& settings, RuntimeInstance& inst);
// Patrol declares all eight operations; its setDirection keeps the facing at 0 or 16.
void update(PatrolMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(PatrolMover& mover, RuntimeInstance& inst);
void start(PatrolMover& mover, RuntimeInstance& inst);
void setSpeed(PatrolMover& mover, RuntimeInstance& inst, double speed);
void setDirection(PatrolMover& mover, RuntimeInstance& inst, double direction);
void bounce(PatrolMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const PatrolMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const PatrolMover& mover, const RuntimeInstance& inst);

// Follow (movement_follow.cpp)
FollowMover make(const FollowMovement& settings, RuntimeInstance& inst);
// Follow lacks only setDirection.
void update(FollowMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(FollowMover& mover, RuntimeInstance& inst);
void start(FollowMover& mover, RuntimeInstance& inst);
void setSpeed(FollowMover& mover, RuntimeInstance& inst, double speed);
void bounce(FollowMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const FollowMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const FollowMover& mover, const RuntimeInstance& inst);

// Racer (movement_racer.cpp)
RacerMover make(const RacerMovement& settings, RuntimeInstance& inst);
// Racer has no start; its update never checks a stopped flag, so after stop the keys drive it
// again.
void update(RacerMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(RacerMover& mover, RuntimeInstance& inst);
void setSpeed(RacerMover& mover, RuntimeInstance& inst, double speed);
void setDirection(RacerMover& mover, RuntimeInstance& inst, double direction);
void bounce(RacerMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const RacerMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const RacerMover& mover, const RuntimeInstance& inst);

// First person (movement_first_person.cpp)
FirstPersonMover make(const FirstPersonMovement& settings, RuntimeInstance& inst);
// First person declares every operation.
void update(FirstPersonMover& mover, RuntimeInstance& inst, MoveContext& context);
void stop(FirstPersonMover& mover, RuntimeInstance& inst);
void start(FirstPersonMover& mover, RuntimeInstance& inst);
void setSpeed(FirstPersonMover& mover, RuntimeInstance& inst, double speed);
void setDirection(FirstPersonMover& mover, RuntimeInstance& inst, double direction);
void bounce(FirstPersonMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);
bool isMoving(const FirstPersonMover& mover, const RuntimeInstance& inst);
std::string_view desiredSequence(const FirstPersonMover& mover, const RuntimeInstance& inst);

}  // namespace marzipod::movementRules
