#pragma once
// A sprite's movement at run time. Each sprite gets its own `Mover`, built
// from its type's movement record when it is created; the player runs
// `update` once a tick, and conditions and actions use the other operations.
// The mover is plain data, one state record per movement kind; every
// operation hands over to the kind's own rule (one file per kind, declared
// in movement_kinds.hpp).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "direction_math.hpp"
#include "input.hpp"
#include "model/movement.hpp"
#include "model/project.hpp"
#include "rng.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

// What a movement sees in one tick.
struct MoveContext {
    Scene& scene;
    const InputView& input;
    const Controls& controls;  // the keys of the object's player
    Rng& rng;
};

// ---------------------------------------------------------------------------
// State of each movement kind (the stored settings travel with it)

struct StaticMover {};

struct EightDirectionsMover {
    EightDirectionsMovement settings;
    double maxSpeed = 0;  // the current speed is the instance's `speed`
};

struct PlatformMover {
    PlatformMovement settings;
    double vx = 0;  // pixels a tick, signed
    bool stopped = false;
    double maxSpeed = 0;
    bool climbing = false;
    bool climbMoving = false;
};

// Where and when a bouncing ball last bounced, to notice it being stuck.
struct BouncePlace {
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    std::int64_t tick = -999;
};

struct BouncingBallMover {
    BouncingBallMovement settings;
    bool stopped = false;
    BouncePlace lastBounce;
    std::int64_t sameSpot = 0;  // bounces in a row in one spot
    std::int64_t ticks = 0;     // the mover's own clock
};

struct PathMover {
    PathMovement settings;
    std::vector<Vector2> points;  // the start, then the start plus each node
    std::size_t target = 1;       // the point it heads for
    bool forward = true;
    bool stopped = false;
    bool finished = false;
};

struct MouseMover {
    MouseMovement settings;
    bool stopped = false;
};

struct PatrolMover {
    PatrolMovement settings;
    double speed = 0;
    bool stopped = false;
};

struct FollowMover {
    FollowMovement settings;
    double speed = 0;
    bool stopped = false;
    bool moving = false;  // it moved in the last update
};

struct RacerMover {
    RacerMovement settings;
    double v = 0;      // speed units, negative when reversing
    double angle = 0;  // heading in direction units, not rounded
    double maxSpeed = 0;
};

struct FirstPersonMover {
    FirstPersonMovement settings;
    double angle = 0;  // heading in radians, 0 <= angle < 2 pi
    double maxSpeed = 0;
    bool stopped = false;
    bool moving = false;  // it moved in the last update
};

// Alternatives in the order of MovementKind.
using MoverState = std::variant<StaticMover, EightDirectionsMover, PlatformMover, BouncingBallMover, PathMover,
                                MouseMover, PatrolMover, FollowMover, RacerMover, FirstPersonMover>;

// ---------------------------------------------------------------------------
// The mover

struct Mover {
    MoverState state;

    MovementKind kind() const { return static_cast<MovementKind>(state.index()); }

    void update(RuntimeInstance& inst, MoveContext& context);                      // one tick
    void stop(RuntimeInstance& inst);                                              // "Stop"
    void start(RuntimeInstance& inst);                                             // "Start moving"
    void setSpeed(RuntimeInstance& inst, double speed);                            // 0..100
    void setDirection(RuntimeInstance& inst, double direction);                    // 0..31
    void bounce(RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng);  // "Bounce"
    bool isMoving(const RuntimeInstance& inst) const;                              // "Is moving"
    std::string_view desiredSequence(const RuntimeInstance& inst) const;           // animation to show
};

// ---------------------------------------------------------------------------
// Making movers

// The mover of a movement record; a bouncing ball draws its starting direction here.
std::shared_ptr<Mover> makeMover(const Movement& movement, RuntimeInstance& inst, Rng& rng);
// The mover of an object's type (null when the type is not a sprite).
std::shared_ptr<Mover> makeMoverOfType(RuntimeInstance& inst, Rng& rng);
// A shot: a plain bouncing ball flying in the firing direction at `speed`,
// whatever the projectile type's own movement.
std::shared_ptr<Mover> makeProjectileMover(RuntimeInstance& inst, double speed, Direction direction, Rng& rng);

// Whether an object moves by itself now; false for an object without a mover.
bool isMoving(const RuntimeInstance& inst);

}  // namespace marzipod
