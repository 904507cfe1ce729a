/*
 * Tests the bouncing-ball movement on a World fixture: the choice of starting direction, flight,
 * slowing down, bounces off surface normals with and without the randomizer, escape from a corner,
 * stop and start, and projectiles. Many checks copy the player's generator before a call and
 * replay it, so the test knows both what was drawn and how many numbers were drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/movement.hpp"
#include "movement_world.hpp"

namespace marzipod {
namespace {

using testing::World;

// Defaults give a speed-50 ball with no slowing, no randomizer, 32 angles and a direction mask of
// 1.
BouncingBallMovement ball(double speed = 50, double deceleration = 0, double randomizer = 0, std::int64_t angles = 32,
                          std::int64_t directions = 1) {
    BouncingBallMovement movement;
    movement.speed = speed;
    movement.deceleration = deceleration;
    movement.randomizer = randomizer;
    movement.angles = angles;
    movement.initialDirections = directions;
    return movement;
}

TEST(BouncingBall, StartsInARandomAllowedDirectionAndFliesThroughWalls) {
    World world;
    // A block is laid across the top of the level, and the ball's 240-pixel flight is expected to
    // ignore it.
    world.sprite("ball", ball(50, 0, 0, 32, directionMask({4, 12, 20, 28}))).place("ball", 300, 200, 3);
    world.block(0, 0, 640, 16).start(42);
    // The starting direction is the generator's first pick from the allowed list.
    Rng replay(42);
    const Direction expected = *replay.pick(std::vector<Direction>{4, 12, 20, 28});
    RuntimeInstance& inst = world.get("ball");
    EXPECT_EQ(inst.dir, expected);
    EXPECT_EQ(inst.speed, 50);
    // At speed 50 the ball moves 4 pixels a tick, so 60 ticks move it 240 pixels along the chosen
    // direction.
    world.tick(60);
    const Vector2 unit = directionVector(expected);
    EXPECT_NEAR(inst.x, 300 + 60 * 4 * unit.x, 1e-9);
    EXPECT_NEAR(inst.y, 200 + 60 * 4 * unit.y, 1e-9);
    // The generator has drawn nothing since the starting pick.
    EXPECT_EQ(world.player->rng.s, replay.s);
}

TEST(BouncingBall, AnEmptySetKeepsThePlacedDirection) {
    World world;
    // A mask of 0 leaves the placed direction 7, and the generator stays as a fresh seed 1.
    world.sprite("ball", ball(50, 0, 0, 32, 0)).place("ball", 300, 200, 7).start();
    EXPECT_EQ(world.get("ball").dir, 7);
    EXPECT_EQ(world.player->rng.s, Rng(1).s);  // nothing drawn
}

// Deceleration 100 takes 0.5 off the speed each tick: 50 minus 99 times 0.5 leaves 0.5, and one
// more tick stops the ball.
TEST(BouncingBall, DecelerationOneHundredStopsASpeedFiftyBallAfterOneHundredTicks) {
    World world;
    world.sprite("ball", ball(50, 100)).place("ball", 100, 200).start();
    RuntimeInstance& inst = world.get("ball");
    world.tick(99);
    EXPECT_NEAR(inst.speed, 0.5, 1e-9);
    EXPECT_TRUE(isMoving(inst));
    world.tick();
    EXPECT_EQ(inst.speed, 0);
    EXPECT_FALSE(isMoving(inst));
    EXPECT_EQ(inst.mover->desiredSequence(inst), "stopped");
    // 0.04 pixels less every tick: 8 x (49.5 + 49 + ... + 0) / 100.
    EXPECT_NEAR(inst.x, 100 + 0.08 * 0.5 * 99 * 100 / 2, 1e-6);
}

struct BounceCase {
    const char* name;
    Direction dir;
    std::optional<CollisionNormal> normal;
    std::int64_t angles;
    Direction up, down;  // the result when the generator chooses up, or down
    int draws;           // numbers drawn from the generator
};

// Each case runs with four seeds. One tick sets the previous position, then a bounce is made with
// the generator. The case says whether the bounce draws: with one draw, a value below 0.5 chooses
// the up result.
TEST(BouncingBall, BouncesOffTheSurfaceAndNeverLeavesLevel) {
    const BounceCase cases[] = {
        {"wall hit from the left", 0, CollisionNormal{-1, 0}, 32, 14, 18, 1},
        {"wall hit from the right", 16, CollisionNormal{1, 0}, 32, 2, 30, 1},
        {"floor hit going down-right", 28, CollisionNormal{0, -1}, 32, 4, 4, 0},
        {"ceiling hit going up", 8, CollisionNormal{0, 1}, 32, 24, 24, 0},
        {"corner", 4, CollisionNormal{-1, 1}, 32, 20, 20, 0},
        {"no surface: straight back", 4, std::nullopt, 32, 20, 20, 0},
        {"wall at eight angles", 0, CollisionNormal{-1, 0}, 8, 12, 20, 1},
        {"nearly level at sixteen angles", 1, CollisionNormal{-1, 0}, 16, 14, 14, 0},
        {"surface behind it: turned round, then away from it", 0, CollisionNormal{1, 0}, 32, 2, 30, 1},
    };
    for (const BounceCase& c : cases) {
        for (double seed : {1.0, 2.0, 3.0, 4.0}) {
            World world;
            world.sprite("ball", ball(50, 0, 0, c.angles, 0)).place("ball", 300, 200, c.dir).start(seed);
            world.tick();
            RuntimeInstance& inst = world.get("ball");
            Rng& rng = world.player->rng;
            // The copy is advanced only as far as the case says, so matching states afterwards
            // proves how many numbers the bounce drew.
            Rng replay = rng;
            bool up = c.draws == 0 || replay.next() < 0.5;
            inst.mover->bounce(inst, c.normal, rng);
            EXPECT_EQ(inst.dir, up ? c.up : c.down) << c.name << " seed " << seed;
            EXPECT_EQ(rng.s, replay.s) << c.name << ": draws";
            // A bounce also puts the ball back at its position before the tick.
            EXPECT_EQ(inst.x, inst.prevX);
            EXPECT_EQ(inst.y, inst.prevY);
        }
    }
}

TEST(BouncingBall, TheRandomizerTurnsUpToFourStepsEitherWay) {
    std::set<Direction> seen;
    for (double seed = 1; seed <= 200; ++seed) {
        World world;
        world.sprite("ball", ball(50, 0, 100, 32, 0)).place("ball", 300, 200, 28).start(seed);
        RuntimeInstance& inst = world.get("ball");
        // With randomizer 100, a floor bounce from direction 28 lands anywhere from 2 to 8 over
        // 200 seeds, never below 2.
        inst.mover->bounce(inst, CollisionNormal{0, -1}, world.player->rng);
        EXPECT_GE(inst.dir, 0);
        EXPECT_LE(inst.dir, 8) << "always leaves the floor upwards";
        seen.insert(inst.dir);
    }
    EXPECT_EQ(seen, (std::set<Direction>{2, 3, 4, 5, 6, 7, 8}));  // 4 give or take 4, but never nearly level
}

TEST(BouncingBall, GetsOutOfACornerAfterFourBouncesInOneSpot) {
    World world;
    BouncingBallMovement movement = ball(50, 0, 0, 32, 0);
    movement.unstick = true;
    // With unstick set, each no-surface bounce sends the ball straight back; sameSpot counts
    // bounces in one place.
    world.sprite("ball", movement).place("ball", 300, 200, 8).start(5);
    RuntimeInstance& inst = world.get("ball");
    Rng& rng = world.player->rng;
    for (int bounce = 1; bounce <= 3; ++bounce) {
        world.tick();
        inst.mover->bounce(inst, std::nullopt, rng);
        // After bounce n, sameSpot is n - 1, and x stays 300 because each bounce restores the
        // position.
        EXPECT_EQ(std::get<BouncingBallMover>(inst.mover->state).sameSpot, bounce - 1);
        EXPECT_EQ(inst.x, 300);
    }
    world.tick();
    Rng replay = rng;
    const Direction before = inst.dir;
    inst.mover->bounce(inst, std::nullopt, rng);
    // Bounced back (16 turns) and then again by 16 give or take 4, then pushed 4 pixels.
    const Direction turned = (before + 16) % 32;
    // integer(9) gives 0 to 8, so the extra turn is 16 plus -4 to +4.
    const Direction expected = normaliseDirection(turned + 16 + static_cast<double>(replay.integer(9)) - 4);
    EXPECT_EQ(inst.dir, expected);
    EXPECT_EQ(std::get<BouncingBallMover>(inst.mover->state).sameSpot, 0);
    EXPECT_NEAR(inst.x, 300 + 4 * directionVector(expected).x, 1e-12);
    EXPECT_NEAR(inst.y, 200 + 4 * directionVector(expected).y, 1e-12);
    EXPECT_EQ(rng.s, replay.s);
}

TEST(BouncingBall, StopStartSpeedAndDirection) {
    World world;
    BouncingBallMovement movement = ball(50, 0, 0, 32, 1);
    // With moveAtStart off, the ball does not move until start() is called.
    movement.moveAtStart = false;
    world.sprite("ball", movement).place("ball", 100, 100).start();
    RuntimeInstance& inst = world.get("ball");
    world.tick(5);
    EXPECT_EQ(inst.x, 100);
    EXPECT_FALSE(isMoving(inst));
    inst.mover->start(inst);
    inst.mover->setSpeed(inst, 100);
    // 24.4 is treated as direction 24, which the next tick shows as straight down: speed 100 moves
    // 8 pixels, so y goes from 100 to 108.
    inst.mover->setDirection(inst, 24.4);
    world.tick();
    EXPECT_EQ(inst.y, 108);
    EXPECT_EQ(inst.mover->desiredSequence(inst), "bouncing");
    inst.mover->stop(inst);
    world.tick();
    EXPECT_EQ(inst.y, 108);
}

TEST(BouncingBall, ProjectilesFlyInTheFiringDirectionWhateverTheirOwnMovement) {
    World world;
    world.sprite("shot", PatrolMovement{}).place("shot", 100, 100).start();
    RuntimeInstance& shot = world.get("shot");
    // The patrol mover is replaced by one with speed 100 and direction 8, which the later check
    // shows is a bouncing-ball mover. Two ticks at 8 pixels each take y from 100 to 84, so
    // direction 8 points up.
    shot.mover = makeProjectileMover(shot, 100, 8, world.player->rng);
    EXPECT_EQ(shot.dir, 8);
    EXPECT_EQ(shot.speed, 100);
    world.tick(2);
    EXPECT_EQ(shot.x, 100);
    EXPECT_EQ(shot.y, 84);
    EXPECT_EQ(shot.mover->kind(), MovementKind::BouncingBall);
}

}  // namespace
}  // namespace marzipod
