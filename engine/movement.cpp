/*
 * Hands each Mover operation to the movementRules overload for whichever alternative the state
 * variant holds, with the overload chosen at compile time per alternative. It also builds movers
 * three ways: from a given movement record, from a sprite type's record, or as a fixed
 * bouncing-ball shot.
 */
#include "movement.hpp"

#include "movement_kinds.hpp"

namespace marzipod {

// ---------------------------------------------------------------------------
// Each operation goes to the overload for the mover's kind

void Mover::update(RuntimeInstance& inst, MoveContext& context) {
    // std::visit calls the lambda with the alternative the variant currently holds, so each kind
    // keeps its own state between calls.
    std::visit([&](auto& mover) { movementRules::update(mover, inst, context); }, state);
}
void Mover::stop(RuntimeInstance& inst) {
    std::visit([&](auto& mover) { movementRules::stop(mover, inst); }, state);
}
void Mover::start(RuntimeInstance& inst) {
    std::visit([&](auto& mover) { movementRules::start(mover, inst); }, state);
}
void Mover::setSpeed(RuntimeInstance& inst, double speed) {
    std::visit([&](auto& mover) { movementRules::setSpeed(mover, inst, speed); }, state);
}
void Mover::setDirection(RuntimeInstance& inst, double direction) {
    std::visit([&](auto& mover) { movementRules::setDirection(mover, inst, direction); }, state);
}
void Mover::bounce(RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng) {
    std::visit([&](auto& mover) { movementRules::bounce(mover, inst, normal, rng); }, state);
}
bool Mover::isMoving(const RuntimeInstance& inst) const {
    return std::visit([&](const auto& mover) { return movementRules::isMoving(mover, inst); }, state);
}
std::string_view Mover::desiredSequence(const RuntimeInstance& inst) const {
    return std::visit([&](const auto& mover) { return movementRules::desiredSequence(mover, inst); }, state);
}

// ---------------------------------------------------------------------------
// Making movers

std::shared_ptr<Mover> makeMover(const Movement& movement, RuntimeInstance& inst, Rng& rng) {
    auto mover = std::make_shared<Mover>();
    // The requires test runs per alternative at compile time; a kind whose make has no Rng
    // parameter is built without the generator.
    mover->state = std::visit(
        [&](const auto& settings) -> MoverState {
            // Only a kind that draws from the generator when it starts takes it.
            if constexpr (requires { movementRules::make(settings, inst, rng); })
                return movementRules::make(settings, inst, rng);
            else
                return movementRules::make(settings, inst);
        },
        movement);
    return mover;
}

std::shared_ptr<Mover> makeMoverOfType(RuntimeInstance& inst, Rng& rng) {
    const ActiveType* sprite = fieldsOf<ActiveType>(*inst.type);
    // Non-sprite types get a null mover, which callers such as spawn check before use.
    if (!sprite) return nullptr;
    return makeMover(sprite->movement, inst, rng);
}

std::shared_ptr<Mover> makeProjectileMover(RuntimeInstance& inst, double speed, Direction direction, Rng& rng) {
    BouncingBallMovement shot;
    shot.speed = speed;
    shot.deceleration = 0;
    shot.randomizer = 0;
    shot.angles = 32;
    // The mask holds only the firing direction, so the ball's make can only pick that one.
    shot.initialDirections = directionMask({static_cast<double>(direction)});
    shot.moveAtStart = true;
    // With unstick empty, bounce reads it through value_or(false), so shots never run the
    // unsticking step.
    shot.unstick.reset();
    return makeMover(shot, inst, rng);
}

// A missing mover counts as not moving.
bool isMoving(const RuntimeInstance& inst) { return inst.mover && inst.mover->isMoving(inst); }

}  // namespace marzipod
