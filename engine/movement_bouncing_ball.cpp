// Flies straight on until an event bounces it; obstacles do not stop it by
// themselves. A bounce mirrors the flight off the surface that was hit,
// never leaves nearly level (a ball could bounce between two walls for
// ever), and gets a ball that keeps bouncing in one spot out of its corner.

#include <array>
#include <cmath>

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

int anglesOf(const BouncingBallMover& mover) {
    const std::int64_t angles = mover.settings.angles;
    return angles == 8 || angles == 16 ? static_cast<int>(angles) : 32;
}

// Flips the components of (dx, dy) that point into the surface; reports which.
struct Flipped {
    bool x = false, y = false;
};
Flipped leaveSurface(double& dx, double& dy, const CollisionNormal& normal) {
    Flipped flipped;
    if (normal.nx != 0 && dx * normal.nx < 0) dx = -dx, flipped.x = true;
    if (normal.ny != 0 && dy * normal.ny < 0) dy = -dy, flipped.y = true;
    return flipped;
}

// A bounce only ever works with the 32 directions mirrored on either axis,
// so their directions are looked up instead of worked out with atan2 in
// every bounce of a crowd. The table is filled by the same functions, so it
// answers exactly as they do.
struct MirroredDirections {
    std::array<Vector2, 32> unit;
    std::array<std::array<Direction, 4>, 32> mirrored;  // [direction][x mirrored + 2 x (y mirrored)]
};

const MirroredDirections& mirroredDirections() {
    static const MirroredDirections table = [] {
        MirroredDirections built{};
        for (Direction d = 0; d < 32; ++d) {
            built.unit[static_cast<std::size_t>(d)] = directionVector(d);
            const auto [x, y] = built.unit[static_cast<std::size_t>(d)];
            for (int flips = 0; flips < 4; ++flips)
                built.mirrored[static_cast<std::size_t>(d)][static_cast<std::size_t>(flips)] =
                    directionFromVector(flips & 1 ? -x : x, flips & 2 ? -y : y);
        }
        return built;
    }();
    return table;
}

bool tabled(Direction d) { return d >= 0 && d < 32; }

Vector2 unitOf(const MirroredDirections& table, Direction d) {
    return tabled(d) ? table.unit[static_cast<std::size_t>(d)] : directionVector(d);
}

// The direction of d's unit vector with the flipped components negated; (dx, dy) is that vector.
Direction mirrored(const MirroredDirections& table, Direction d, Flipped flipped, double dx, double dy) {
    if (!tabled(d)) return directionFromVector(dx, dy);
    return table.mirrored[static_cast<std::size_t>(d)][(flipped.x ? 1 : 0) + (flipped.y ? 2 : 0)];
}

// Bounces in a row less than 4 pixels and 20 ticks apart count as one spot.
constexpr double sameSpotDistance = 4;
constexpr std::int64_t sameSpotTicks = 20;
constexpr std::int64_t stuckBounces = 3;
constexpr double unstickPush = 4;

}  // namespace

BouncingBallMover make(const BouncingBallMovement& settings, RuntimeInstance& inst, Rng& rng) {
    BouncingBallMover mover{settings, !settings.moveAtStart, {}, 0, 0};
    inst.speed = settings.speed;
    // An empty set keeps the placed direction.
    if (auto picked = rng.pick(directionList(static_cast<DirectionMask>(settings.initialDirections))))
        inst.dir = *picked;
    return mover;
}

void update(BouncingBallMover& mover, RuntimeInstance& inst, MoveContext&) {
    mover.ticks += 1;
    if (mover.stopped || inst.speed <= 0) return;
    if (mover.settings.deceleration > 0) inst.speed = std::max(0.0, inst.speed - mover.settings.deceleration / 200);
    const Vector2 unit = directionVector(inst.dir);
    const double pixels = speedToPixels(inst.speed);
    inst.x += unit.x * pixels;
    inst.y += unit.y * pixels;
}

void stop(BouncingBallMover& mover, RuntimeInstance&) { mover.stopped = true; }
void start(BouncingBallMover& mover, RuntimeInstance&) { mover.stopped = false; }
void setSpeed(BouncingBallMover&, RuntimeInstance& inst, double speed) { inst.speed = speed; }

void bounce(BouncingBallMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal> normal, Rng& rng) {
    putBack(inst);
    const int angles = anglesOf(mover);
    const MirroredDirections& table = mirroredDirections();

    // Mirror the flight off the surface; without a surface, turn right round.
    auto [dx, dy] = unitOf(table, inst.dir);
    Flipped flipped;
    if (normal) flipped = leaveSurface(dx, dy, *normal);
    if (!flipped.x && !flipped.y) dx = -dx, dy = -dy, flipped = Flipped{true, true};

    double d = mirrored(table, inst.dir, flipped, dx, dy);
    if (mover.settings.randomizer > 0)
        d += roundHalfUp(rng.range(-1, 1) * mover.settings.randomizer / 100 * 4);
    d = snapDirection(d, angles);

    // Never nearly level: lift it off the horizontal by at least g steps.
    const double g = std::max(32.0 / angles, 2.0);
    // A level flight draws up or down from the generator, whether or not it is needed.
    const bool upward = dy < 0 || (dy == 0 && rng.next() < 0.5);
    if (std::min(d, 32 - d) < g) d = upward ? g : 32 - g;
    else if (std::abs(d - 16) < g) d = upward ? 16 - g : 16 + g;

    if (normal) {
        const auto turned = static_cast<Direction>(d);
        auto [ex, ey] = unitOf(table, turned);
        d = mirrored(table, turned, leaveSurface(ex, ey, *normal), ex, ey);
    }
    inst.dir = static_cast<Direction>(d);

    if (mover.settings.unstick.value_or(false)) {
        const BouncePlace& last = mover.lastBounce;
        const bool sameSpot = std::hypot(inst.x - last.x, inst.y - last.y) < sameSpotDistance &&
                              mover.ticks - last.tick < sameSpotTicks;
        mover.sameSpot = sameSpot ? mover.sameSpot + 1 : 0;
        mover.lastBounce = BouncePlace{inst.x, inst.y, mover.ticks};
        if (mover.sameSpot >= stuckBounces) {
            // The fourth bounce in a row in one spot: head back out, give or take a little.
            mover.sameSpot = 0;
            inst.dir = snapDirection(normaliseDirection(inst.dir + 16 + static_cast<double>(rng.integer(9)) - 4), angles);
            const Vector2 unit = directionVector(inst.dir);
            inst.x += unit.x * unstickPush;
            inst.y += unit.y * unstickPush;
        }
    }
}

bool isMoving(const BouncingBallMover& mover, const RuntimeInstance& inst) { return !mover.stopped && inst.speed > 0; }

std::string_view desiredSequence(const BouncingBallMover& mover, const RuntimeInstance& inst) {
    return isMoving(mover, inst) ? "bouncing"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
