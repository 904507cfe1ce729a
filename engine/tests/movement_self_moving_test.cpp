// Movements that move by themselves: path, patrol, follow.

#include <gtest/gtest.h>

#include "engine/movement.hpp"
#include "movement_world.hpp"

namespace marzipod {
namespace {

using testing::World;

// Each node is an offset from where the object started, not from the previous node: {100, 0} and
// then {100, 100} from (100, 100) lead to (200, 100) and then (200, 200). The third number is that
// leg's speed.
PathMovement pathOf(std::vector<PathNode> nodes, bool loop, bool reverseAtEnd) {
    return PathMovement{std::move(nodes), loop, reverseAtEnd};
}

TEST(Path, WalksEachLegAtItsNodesSpeedAndStopsAtTheEnd) {
    World world;
    // The first leg takes 25 ticks at 4 pixels, and the 25th lands exactly on x 200. The second
    // leg takes 50 ticks at 2 pixels. On arrival at the last node movement ends, speed reads 0 and
    // the mover asks for "stopped".
    world.sprite("walker", pathOf({{100, 0, 50}, {100, 100, 25}}, false, false)).place("walker", 100, 100).start();
    RuntimeInstance& inst = world.get("walker");
    world.tick(24);
    EXPECT_EQ(inst.x, 196);  // speed 50: 4 pixels a tick
    EXPECT_EQ(inst.dir, 0);
    world.tick();
    EXPECT_EQ(inst.x, 200);
    EXPECT_EQ(inst.y, 100);
    world.tick(49);  // the second leg at the second node's speed 25: 2 pixels a tick
    EXPECT_EQ(inst.y, 198);
    EXPECT_EQ(inst.dir, 24);
    EXPECT_TRUE(isMoving(inst));
    world.tick();
    EXPECT_EQ(inst.x, 200);
    EXPECT_EQ(inst.y, 200);
    EXPECT_FALSE(isMoving(inst));
    world.tick(10);
    EXPECT_EQ(inst.y, 200);
    EXPECT_EQ(inst.speed, 0);
    EXPECT_EQ(inst.mover->desiredSequence(inst), "stopped");
}

TEST(Path, EndsOfThePath) {
    const struct {
        const char* name;
        bool loop, reverse;
        int ticks;
        double x;
        bool moving;
    } cases[] = {
        {"loop jumps back to the start on arrival", true, false, 10, 100, true},
        {"loop carries on from the start", true, false, 11, 104, true},
        {"reverse comes back", false, true, 15, 120, true},
        {"reverse alone stops at the start", false, true, 20, 100, false},
        {"both go back and forth", true, true, 25, 120, true},
        {"neither stops at the last point", false, false, 12, 140, false},
    };
    // A single node 40 pixels away takes 10 ticks at 4 pixels. With reverse and no loop, it goes
    // out in 10 ticks and back in 10, so after 20 it stops at the start. With both, 25 ticks means
    // out, back, then 5 ticks out again, reaching 120.
    for (const auto& c : cases) {
        World world;
        world.sprite("walker", pathOf({{40, 0, 50}}, c.loop, c.reverse)).place("walker", 100, 100).start();
        world.tick(c.ticks);
        EXPECT_EQ(world.get("walker").x, c.x) << c.name;
        EXPECT_EQ(isMoving(world.get("walker")), c.moving) << c.name;
    }
}

TEST(Path, ANodeSpeedOfZeroHoldsItStillButMoving) {
    World world;
    // A leg at speed 0 never gets nearer its node, yet the object still counts as moving.
    world.sprite("walker", pathOf({{40, 0, 0}}, true, false)).place("walker", 100, 100).start();
    world.tick(5);
    EXPECT_EQ(world.get("walker").x, 100);
    EXPECT_TRUE(isMoving(world.get("walker")));
}

TEST(Path, BounceHeadsBackToThePointItLeft) {
    World world;
    world.sprite("walker", pathOf({{40, 0, 50}, {40, 40, 50}}, false, false)).place("walker", 100, 100).start();
    world.tick(5);
    RuntimeInstance& inst = world.get("walker");
    // After 5 ticks the walker is at 120 on its first leg. The bounce turns it toward the start
    // (direction 16) without moving it, and 5 ticks of 4 pixels bring it back to 100, where it
    // stops.
    inst.mover->bounce(inst, std::nullopt, world.player->rng);
    EXPECT_EQ(inst.x, 120);  // not put back
    world.tick();
    EXPECT_EQ(inst.x, 116);
    EXPECT_EQ(inst.dir, 16);
    world.tick(4);
    EXPECT_EQ(inst.x, 100);
    EXPECT_FALSE(isMoving(inst));  // back at the start, with no loop
}

TEST(Path, NoNodesNeverMoves) {
    World world;
    world.sprite("walker", PathMovement{}).place("walker", 100, 100).start();
    world.tick(3);
    EXPECT_EQ(world.get("walker").x, 100);
    EXPECT_FALSE(isMoving(world.get("walker")));
}

// ---------------------------------------------------------------------------

TEST(Patrol, TurnsAtTheSideOfTheLevelWithoutMovingThatTick) {
    World world;
    // Default patrol speed 20 is 1.6 pixels a tick. From 631.6, the next step would carry the
    // box's right edge to 641.2, so that tick only turns it to face left. Moving resumes on the
    // tick after.
    world.sprite("guard", PatrolMovement{}).place("guard", 630, 100).start();
    RuntimeInstance& inst = world.get("guard");
    world.tick();
    EXPECT_NEAR(inst.x, 631.6, 1e-9);  // speed 20: 1.6 pixels a tick
    world.tick();
    EXPECT_NEAR(inst.x, 631.6, 1e-9);
    EXPECT_EQ(inst.dir, 16);
    world.tick();
    EXPECT_NEAR(inst.x, 630, 1e-9);
    EXPECT_EQ(inst.speed, 20);
}

TEST(Patrol, TurnsAtWallsAndOnlyFacesLeftOrRight) {
    World world;
    // Speed 40 with turning at edges. A start direction of 5 is taken as right. The wall's left
    // side at 300 turns the guard before its box crosses it.
    world.sprite("guard", PatrolMovement{40, true}).place("guard", 280, 100, 5).block(300, 0, 10, 480).start();
    RuntimeInstance& inst = world.get("guard");
    world.tick();
    EXPECT_EQ(inst.dir, 0);  // any other direction counts as right
    double furthest = 0;
    for (int tick = 0; tick < 20; ++tick) {
        world.tick();
        furthest = std::max(furthest, inst.x);
    }
    EXPECT_LE(furthest + 8, 300);
    EXPECT_EQ(inst.dir, 16);
    // Only left and right exist. 23 becomes left, while 24 becomes right, as the two asserts show.
    inst.mover->setDirection(inst, 23);
    EXPECT_EQ(inst.dir, 16);
    inst.mover->setDirection(inst, 24);
    EXPECT_EQ(inst.dir, 0);
    inst.mover->stop(inst);
    EXPECT_FALSE(isMoving(inst));
    EXPECT_EQ(inst.speed, 0);
}

TEST(Patrol, TurnsAtTheEdgeOfALedgeWhenItHasGravity) {
    World world;
    // The ledge spans x 100-300. With gravity, the guard turns on the ledge instead of stepping
    // off it, so y stays 292 every tick.
    world.sprite("guard", PatrolMovement{}, true).place("guard", 250, 292).block(100, 300, 200, 20).start();
    RuntimeInstance& inst = world.get("guard");
    double furthest = 0;
    for (int tick = 0; tick < 60; ++tick) {
        world.tick();
        furthest = std::max(furthest, inst.x);
        EXPECT_EQ(inst.y, 292) << tick;  // never walks off
    }
    EXPECT_EQ(inst.dir, 16);
    // It turns once half of its box would stand beyond the edge.
    EXPECT_GT(furthest, 296.8);
    EXPECT_LT(furthest, 300);
}

TEST(Patrol, WithoutTurningAtEdgesItWalksOffAndFalls) {
    World world;
    // With turning at edges off, the guard walks past the ledge's end at 300 and falls, still
    // facing right.
    world.sprite("guard", PatrolMovement{20, false}, true).place("guard", 290, 292).block(100, 300, 200, 20).start();
    world.tick(30);
    EXPECT_GT(world.get("guard").y, 292);
    EXPECT_EQ(world.get("guard").dir, 0);
}

// ---------------------------------------------------------------------------

TEST(Follow, ChasesWithinItsRange) {
    World world;
    // Follows objects of type "cat" at speed 20 (1.6 pixels a tick) within a range of 100. A cat
    // 101 pixels away is ignored, one 100 away is chased, and while idle the speed reads 0.
    world.sprite("dog", FollowMovement{"cat", 20, 100}).sprite("cat", StaticMovement{});
    world.place("dog", 100, 100).place("cat", 201, 100).start();
    RuntimeInstance& dog = world.get("dog");
    RuntimeInstance& cat = world.get("cat");
    world.tick();
    EXPECT_EQ(dog.x, 100);  // 101 pixels away: out of range
    EXPECT_FALSE(isMoving(dog));
    EXPECT_EQ(dog.speed, 0);
    cat.x = 200;
    world.tick();
    EXPECT_NEAR(dog.x, 101.6, 1e-12);
    EXPECT_TRUE(isMoving(dog));
    EXPECT_EQ(dog.speed, 20);
    EXPECT_EQ(dog.mover->desiredSequence(dog), "walking");
}

TEST(Follow, GoesForTheNearestAndStopsOnIt) {
    World world;
    // With a range of 0 any distance counts, so the cat 200 away also counts. The dog picks the
    // nearest cat, and of the two 12 away it picks the one placed first. At speed 100 it closes 8
    // pixels, then only the 4 left.
    world.sprite("dog", FollowMovement{"cat", 100, 0}).sprite("cat", StaticMovement{});
    world.place("cat", 300, 100).place("dog", 100, 100).place("cat", 100, 88).place("cat", 100, 112).start();
    RuntimeInstance& dog = world.get("dog");
    world.tick();
    EXPECT_EQ(dog.x, 100);
    EXPECT_EQ(dog.y, 92);  // the first of the two nearest, 12 away: 8 pixels towards it
    EXPECT_EQ(dog.dir, 8);
    world.tick();
    EXPECT_EQ(dog.y, 88);  // never past it
    world.tick();
    EXPECT_FALSE(isMoving(dog));
}

TEST(Follow, StopHoldsItUntilStarted) {
    World world;
    world.sprite("dog", FollowMovement{"cat", 20, 0}).sprite("cat", StaticMovement{});
    world.place("dog", 100, 100).place("cat", 300, 100).start();
    RuntimeInstance& dog = world.get("dog");
    // stop holds the dog even with a target in reach. After start and setSpeed 50, it moves 4
    // pixels a tick.
    dog.mover->stop(dog);
    world.tick(3);
    EXPECT_EQ(dog.x, 100);
    dog.mover->start(dog);
    dog.mover->setSpeed(dog, 50);
    world.tick();
    EXPECT_EQ(dog.x, 104);
}

}  // namespace
}  // namespace marzipod
