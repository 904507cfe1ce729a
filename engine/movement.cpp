#include "movement.hpp"

#include "movement_kinds.hpp"

namespace marzipod {

// ---------------------------------------------------------------------------
// One switch over the kind per operation

void Mover::update(RuntimeInstance& inst, MoveContext& context) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::update(std::get<StaticMover>(state), inst, context);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::update(std::get<EightDirectionsMover>(state), inst, context);
        case MovementKind::Platform: return platformMovement::update(std::get<PlatformMover>(state), inst, context);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::update(std::get<BouncingBallMover>(state), inst, context);
        case MovementKind::Path: return pathMovement::update(std::get<PathMover>(state), inst, context);
        case MovementKind::Mouse: return mouseMovement::update(std::get<MouseMover>(state), inst, context);
        case MovementKind::Patrol: return patrolMovement::update(std::get<PatrolMover>(state), inst, context);
        case MovementKind::Follow: return followMovement::update(std::get<FollowMover>(state), inst, context);
        case MovementKind::Racer: return racerMovement::update(std::get<RacerMover>(state), inst, context);
        case MovementKind::FirstPerson:
            return firstPersonMovement::update(std::get<FirstPersonMover>(state), inst, context);
    }
}

void Mover::stop(RuntimeInstance& inst) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::stop(std::get<StaticMover>(state), inst);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::stop(std::get<EightDirectionsMover>(state), inst);
        case MovementKind::Platform: return platformMovement::stop(std::get<PlatformMover>(state), inst);
        case MovementKind::BouncingBall: return bouncingBallMovement::stop(std::get<BouncingBallMover>(state), inst);
        case MovementKind::Path: return pathMovement::stop(std::get<PathMover>(state), inst);
        case MovementKind::Mouse: return mouseMovement::stop(std::get<MouseMover>(state), inst);
        case MovementKind::Patrol: return patrolMovement::stop(std::get<PatrolMover>(state), inst);
        case MovementKind::Follow: return followMovement::stop(std::get<FollowMover>(state), inst);
        case MovementKind::Racer: return racerMovement::stop(std::get<RacerMover>(state), inst);
        case MovementKind::FirstPerson: return firstPersonMovement::stop(std::get<FirstPersonMover>(state), inst);
    }
}

void Mover::start(RuntimeInstance& inst) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::start(std::get<StaticMover>(state), inst);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::start(std::get<EightDirectionsMover>(state), inst);
        case MovementKind::Platform: return platformMovement::start(std::get<PlatformMover>(state), inst);
        case MovementKind::BouncingBall: return bouncingBallMovement::start(std::get<BouncingBallMover>(state), inst);
        case MovementKind::Path: return pathMovement::start(std::get<PathMover>(state), inst);
        case MovementKind::Mouse: return mouseMovement::start(std::get<MouseMover>(state), inst);
        case MovementKind::Patrol: return patrolMovement::start(std::get<PatrolMover>(state), inst);
        case MovementKind::Follow: return followMovement::start(std::get<FollowMover>(state), inst);
        case MovementKind::Racer: return racerMovement::start(std::get<RacerMover>(state), inst);
        case MovementKind::FirstPerson: return firstPersonMovement::start(std::get<FirstPersonMover>(state), inst);
    }
}

void Mover::setSpeed(RuntimeInstance& inst, double speed) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::setSpeed(std::get<StaticMover>(state), inst, speed);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::setSpeed(std::get<EightDirectionsMover>(state), inst, speed);
        case MovementKind::Platform: return platformMovement::setSpeed(std::get<PlatformMover>(state), inst, speed);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::setSpeed(std::get<BouncingBallMover>(state), inst, speed);
        case MovementKind::Path: return pathMovement::setSpeed(std::get<PathMover>(state), inst, speed);
        case MovementKind::Mouse: return mouseMovement::setSpeed(std::get<MouseMover>(state), inst, speed);
        case MovementKind::Patrol: return patrolMovement::setSpeed(std::get<PatrolMover>(state), inst, speed);
        case MovementKind::Follow: return followMovement::setSpeed(std::get<FollowMover>(state), inst, speed);
        case MovementKind::Racer: return racerMovement::setSpeed(std::get<RacerMover>(state), inst, speed);
        case MovementKind::FirstPerson:
            return firstPersonMovement::setSpeed(std::get<FirstPersonMover>(state), inst, speed);
    }
}

void Mover::setDirection(RuntimeInstance& inst, double direction) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::setDirection(std::get<StaticMover>(state), inst, direction);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::setDirection(std::get<EightDirectionsMover>(state), inst, direction);
        case MovementKind::Platform:
            return platformMovement::setDirection(std::get<PlatformMover>(state), inst, direction);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::setDirection(std::get<BouncingBallMover>(state), inst, direction);
        case MovementKind::Path: return pathMovement::setDirection(std::get<PathMover>(state), inst, direction);
        case MovementKind::Mouse: return mouseMovement::setDirection(std::get<MouseMover>(state), inst, direction);
        case MovementKind::Patrol: return patrolMovement::setDirection(std::get<PatrolMover>(state), inst, direction);
        case MovementKind::Follow: return followMovement::setDirection(std::get<FollowMover>(state), inst, direction);
        case MovementKind::Racer: return racerMovement::setDirection(std::get<RacerMover>(state), inst, direction);
        case MovementKind::FirstPerson:
            return firstPersonMovement::setDirection(std::get<FirstPersonMover>(state), inst, direction);
    }
}

void Mover::bounce(RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng) {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::bounce(std::get<StaticMover>(state), inst, normal, rng);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::bounce(std::get<EightDirectionsMover>(state), inst, normal, rng);
        case MovementKind::Platform: return platformMovement::bounce(std::get<PlatformMover>(state), inst, normal, rng);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::bounce(std::get<BouncingBallMover>(state), inst, normal, rng);
        case MovementKind::Path: return pathMovement::bounce(std::get<PathMover>(state), inst, normal, rng);
        case MovementKind::Mouse: return mouseMovement::bounce(std::get<MouseMover>(state), inst, normal, rng);
        case MovementKind::Patrol: return patrolMovement::bounce(std::get<PatrolMover>(state), inst, normal, rng);
        case MovementKind::Follow: return followMovement::bounce(std::get<FollowMover>(state), inst, normal, rng);
        case MovementKind::Racer: return racerMovement::bounce(std::get<RacerMover>(state), inst, normal, rng);
        case MovementKind::FirstPerson:
            return firstPersonMovement::bounce(std::get<FirstPersonMover>(state), inst, normal, rng);
    }
}

bool Mover::isMoving(const RuntimeInstance& inst) const {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::isMoving(std::get<StaticMover>(state), inst);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::isMoving(std::get<EightDirectionsMover>(state), inst);
        case MovementKind::Platform: return platformMovement::isMoving(std::get<PlatformMover>(state), inst);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::isMoving(std::get<BouncingBallMover>(state), inst);
        case MovementKind::Path: return pathMovement::isMoving(std::get<PathMover>(state), inst);
        case MovementKind::Mouse: return mouseMovement::isMoving(std::get<MouseMover>(state), inst);
        case MovementKind::Patrol: return patrolMovement::isMoving(std::get<PatrolMover>(state), inst);
        case MovementKind::Follow: return followMovement::isMoving(std::get<FollowMover>(state), inst);
        case MovementKind::Racer: return racerMovement::isMoving(std::get<RacerMover>(state), inst);
        case MovementKind::FirstPerson: return firstPersonMovement::isMoving(std::get<FirstPersonMover>(state), inst);
    }
    return false;
}

std::string Mover::desiredSequence(const RuntimeInstance& inst) const {
    switch (kind()) {
        case MovementKind::Static: return staticMovement::desiredSequence(std::get<StaticMover>(state), inst);
        case MovementKind::EightDirections:
            return eightDirectionsMovement::desiredSequence(std::get<EightDirectionsMover>(state), inst);
        case MovementKind::Platform: return platformMovement::desiredSequence(std::get<PlatformMover>(state), inst);
        case MovementKind::BouncingBall:
            return bouncingBallMovement::desiredSequence(std::get<BouncingBallMover>(state), inst);
        case MovementKind::Path: return pathMovement::desiredSequence(std::get<PathMover>(state), inst);
        case MovementKind::Mouse: return mouseMovement::desiredSequence(std::get<MouseMover>(state), inst);
        case MovementKind::Patrol: return patrolMovement::desiredSequence(std::get<PatrolMover>(state), inst);
        case MovementKind::Follow: return followMovement::desiredSequence(std::get<FollowMover>(state), inst);
        case MovementKind::Racer: return racerMovement::desiredSequence(std::get<RacerMover>(state), inst);
        case MovementKind::FirstPerson:
            return firstPersonMovement::desiredSequence(std::get<FirstPersonMover>(state), inst);
    }
    return "stopped";
}

// ---------------------------------------------------------------------------
// Making movers

std::shared_ptr<Mover> makeMover(const Movement& movement, RuntimeInstance& inst, Rng& rng) {
    auto mover = std::make_shared<Mover>();
    switch (movementKind(movement)) {
        case MovementKind::Static: mover->state = staticMovement::make(std::get<StaticMovement>(movement), inst); break;
        case MovementKind::EightDirections:
            mover->state = eightDirectionsMovement::make(std::get<EightDirectionsMovement>(movement), inst); break;
        case MovementKind::Platform:
            mover->state = platformMovement::make(std::get<PlatformMovement>(movement), inst); break;
        case MovementKind::BouncingBall:
            mover->state = bouncingBallMovement::make(std::get<BouncingBallMovement>(movement), inst, rng); break;
        case MovementKind::Path: mover->state = pathMovement::make(std::get<PathMovement>(movement), inst); break;
        case MovementKind::Mouse: mover->state = mouseMovement::make(std::get<MouseMovement>(movement), inst); break;
        case MovementKind::Patrol: mover->state = patrolMovement::make(std::get<PatrolMovement>(movement), inst); break;
        case MovementKind::Follow: mover->state = followMovement::make(std::get<FollowMovement>(movement), inst); break;
        case MovementKind::Racer: mover->state = racerMovement::make(std::get<RacerMovement>(movement), inst); break;
        case MovementKind::FirstPerson:
            mover->state = firstPersonMovement::make(std::get<FirstPersonMovement>(movement), inst); break;
    }
    return mover;
}

std::shared_ptr<Mover> makeMoverOfType(RuntimeInstance& inst, Rng& rng) {
    const ActiveType* sprite = fieldsOf<ActiveType>(*inst.type);
    if (!sprite) return nullptr;
    return makeMover(sprite->movement, inst, rng);
}

std::shared_ptr<Mover> makeProjectileMover(RuntimeInstance& inst, double speed, Direction direction, Rng& rng) {
    BouncingBallMovement shot;
    shot.speed = speed;
    shot.deceleration = 0;
    shot.randomizer = 0;
    shot.angles = 32;
    shot.initialDirections = directionMask({static_cast<double>(direction)});
    shot.moveAtStart = true;
    shot.unstick.reset();
    return makeMover(shot, inst, rng);
}

bool isMoving(const RuntimeInstance& inst) { return inst.mover && inst.mover->isMoving(inst); }

}  // namespace marzipod
