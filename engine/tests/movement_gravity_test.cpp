// Gravity of objects that have it, and the platform movement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gravity.hpp"
#include "engine/movement.hpp"
#include "movement_world.hpp"

namespace marzipod {
namespace {

using testing::World;

// Per tick: the signals of each gravity step.
struct Signals {
    // Each field counts the ticks on which that one-tick flag of the gravity state was raised, so
    // a test can prove a signal fired exactly once over a run.
    int landed = 0, startedFalling = 0, hitCeiling = 0;
    void add(const GravityState& grav) {
        landed += grav.landed;
        startedFalling += grav.startedFalling;
        hitCeiling += grav.hitCeiling;
    }
};

TEST(Gravity, AnObjectStandingOnSolidGroundRests) {
    World world;
    // The sprite's box reaches 8 pixels either side of its position, so y 292 puts its bottom on
    // the block's top at 300. The third argument gives the sprite gravity, as the falling tests
    // below show.
    world.sprite("crate", StaticMovement{}, true).place("crate", 100, 292).block(0, 300, 640, 20).start();
    RuntimeInstance& crate = world.get("crate");
    Signals signals;
    for (int tick = 0; tick < 10; ++tick) {
        world.tick();
        signals.add(crate.grav);
        EXPECT_EQ(crate.y, 292);
        EXPECT_EQ(crate.grav.vy, 0);
    }
    EXPECT_TRUE(crate.grav.onGround);
    EXPECT_EQ(signals.landed + signals.startedFalling + signals.hitCeiling, 0);
}

TEST(Gravity, FallsFasterEachTickUpToTwelvePixels) {
    World world(640, 4000);
    world.sprite("crate", StaticMovement{}, true).place("crate", 100, 100).start();
    RuntimeInstance& crate = world.get("crate");
    double y = 100;
    Signals signals;
    for (int tick = 1; tick <= 30; ++tick) {
        world.tick();
        signals.add(crate.grav);
        const double vy = std::min(0.6 * tick, 12.0);  // strength 50: 0.6 a tick
        EXPECT_NEAR(crate.grav.vy, vy, 1e-9) << tick;
        y += vy;
        EXPECT_NEAR(crate.y, y, 1e-9) << tick;
        if (tick == 1) {
            EXPECT_TRUE(crate.grav.startedFalling);
        }
    }
    EXPECT_EQ(signals.startedFalling, 1);
}

TEST(Gravity, LandsOnAPlatformFromAboveOnAWholePixel) {
    World world;
    // The crate starts on a fractional y of 250.3. Landing must still leave it on the whole pixel
    // 292.
    world.sprite("crate", StaticMovement{}, true).place("crate", 100, 250.3).block(0, 300, 640, 10, Obstacle::Platform);
    world.start();
    RuntimeInstance& crate = world.get("crate");
    Signals signals;
    int landedTick = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        world.tick();
        signals.add(crate.grav);
        if (crate.grav.landed) landedTick = tick;
    }
    EXPECT_EQ(signals.landed, 1);
    EXPECT_GT(landedTick, 0);
    EXPECT_EQ(crate.y + 8, 300);  // its bottom on the platform's top
    EXPECT_TRUE(crate.grav.onGround);
    EXPECT_EQ(crate.grav.vy, 0);
}

// The ball starts below the platform and is launched upwards at -12. It must pass up through the
// platform without a ceiling hit, then come down onto it. The rise is 12 + 11.4 + ... + 0.6 = 126,
// which takes it to y 204.
TEST(Gravity, GoesUpThroughPlatformsAndComesDownOntoThem) {
    World world;
    world.sprite("ball", StaticMovement{}, true).place("ball", 100, 330).block(0, 300, 640, 10, Obstacle::Platform);
    world.start();
    RuntimeInstance& ball = world.get("ball");
    setFallingSpeed(ball, -12);
    double highest = ball.y;
    Signals signals;
    for (int tick = 0; tick < 60; ++tick) {
        world.tick();
        signals.add(ball.grav);
        highest = std::min(highest, ball.y);
    }
    EXPECT_LT(highest + 8, 300);  // all of it above the platform
    EXPECT_EQ(signals.hitCeiling, 0);
    EXPECT_EQ(ball.y, 292);
    EXPECT_EQ(signals.landed, 1);
}

// With gravity off nothing pulls, so a jump of strength 50 keeps -8 every tick. After 9 ticks y is
// 100 - 72 = 28, putting the box's top on the ceiling's bottom at 20. The tenth step would
// overlap, so y stays, vy is cleared and hitCeiling is raised.
TEST(Gravity, WithGravityOffAJumpNeverSlowsAndStopsAtTheCeiling) {
    World world;
    world.gravity(50, GravityDirection::Off);
    world.sprite("ball", StaticMovement{}, true).place("ball", 100, 100).block(0, 0, 640, 20).start();
    RuntimeInstance& ball = world.get("ball");
    jump(ball, world.scene(), 50);
    EXPECT_EQ(ball.grav.vy, -8);
    world.tick(9);
    EXPECT_EQ(ball.y, 28);
    EXPECT_EQ(ball.grav.vy, -8);
    world.tick();
    EXPECT_EQ(ball.y, 28);
    EXPECT_EQ(ball.grav.vy, 0);
    EXPECT_TRUE(ball.grav.hitCeiling);
    EXPECT_FALSE(ball.grav.onGround);
}

TEST(Gravity, PullingUpwardsLandsOnCeilings) {
    World world;
    // Pulling upwards makes the ceiling the ground. The balloon rests with its top at 20 and is
    // counted as landed and onGround. The first pull off its start counts as startedFalling.
    world.gravity(100, GravityDirection::Up);
    world.sprite("balloon", StaticMovement{}, true).place("balloon", 100, 100).block(0, 0, 640, 20).start();
    RuntimeInstance& balloon = world.get("balloon");
    Signals signals;
    for (int tick = 0; tick < 30; ++tick) {
        world.tick();
        signals.add(balloon.grav);
    }
    EXPECT_EQ(balloon.y, 28);
    EXPECT_TRUE(balloon.grav.onGround);
    EXPECT_EQ(signals.landed, 1);
    EXPECT_EQ(signals.startedFalling, 1);
    EXPECT_EQ(signals.hitCeiling, 0);
    // Strength 100 pulls 1.2 a tick.
    setGravityEnabled(balloon, false);
    EXPECT_EQ(balloon.grav.vy, 0);
}

// ---------------------------------------------------------------------------

struct PlatformWorld : World {
    // The hero has platform movement above a solid floor at y 300. With climbingAnimation the
    // hero's animations gain a "climbing" sequence copied from "stopped", and the ladder tests
    // show climbing then reports "climbing" instead of "walking".
    PlatformWorld(PlatformMovement movement = {}, bool climbingAnimation = false) {
        sprite("hero", movement);
        if (climbingAnimation) {
            auto& sprite = std::get<ActiveType>(project.objectTypes.find("hero")->fields);
            sprite.animations.set("climbing", *sprite.animations.find("stopped"));
        }
        block(0, 300, 640, 20);
    }
    RuntimeInstance& hero() { return get("hero"); }
    // Reads which animation sequence the hero's mover asks for at this moment.
    std::string sequence() { return std::string(hero().mover->desiredSequence(hero())); }
};

// Speed rises 0.4 a tick until it caps at 4 pixels, which is speed 50. After 14 ticks x is 100 +
// 0.4 × (1 + ... + 10) + 4 × 4 = 138.
TEST(PlatformMovement, WalksUpToTopSpeedInSteps) {
    PlatformWorld world;
    world.place("hero", 100, 292).start();
    world.tick();
    EXPECT_TRUE(world.hero().grav.onGround);
    EXPECT_EQ(world.sequence(), "stopped");
    world.hold("ArrowRight");
    double x = 100;
    for (int tick = 1; tick <= 14; ++tick) {
        world.tick();
        x += std::min(0.4 * tick, 4.0);  // 0.4 more a tick, up to 4
        EXPECT_NEAR(world.hero().x, x, 1e-9) << tick;
    }
    EXPECT_EQ(world.hero().speed, 50);
    EXPECT_EQ(world.hero().y, 292);
    EXPECT_EQ(world.sequence(), "walking");
    world.hold("ArrowLeft");  // both: no direction, slows down
    world.tick();
    // Slowing down also takes 0.4 a tick, so one tick with both keys held drops vx from 4 to 3.6.
    EXPECT_NEAR(std::get<PlatformMover>(world.hero().mover->state).vx, 3.6, 1e-9);
}

// One press gives one jump. Holding the key through the landing must not jump again; only a
// release followed by a new press does.
TEST(PlatformMovement, JumpsOnceAPressAndLandsBack) {
    PlatformWorld world;
    world.place("hero", 100, 292).start();
    world.tick();
    world.hold("ArrowUp");
    world.tick();
    RuntimeInstance& hero = world.hero();
    // Jump strength 50 gives -8, and the first pull of 0.6 comes at once.
    EXPECT_NEAR(hero.grav.vy, -7.4, 1e-12);
    EXPECT_NEAR(hero.y, 284.6, 1e-12);
    EXPECT_EQ(world.sequence(), "jumping");
    double highest = hero.y;
    int landings = 0;
    for (int tick = 0; tick < 60; ++tick) {  // the key stays down
        world.tick();
        highest = std::min(highest, hero.y);
        landings += hero.grav.landed;
        if (hero.grav.vy > 0) {
            EXPECT_EQ(world.sequence(), "falling");
        }
    }
    EXPECT_NEAR(292 - highest, 49.4, 1e-9);  // 7.4 + 6.8 + ... + 0.2
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(hero.y, 292);
    EXPECT_TRUE(hero.grav.onGround);  // holding the key did not jump again
    world.release("ArrowUp");
    world.tick();
    world.hold("ArrowUp");
    world.tick();
    EXPECT_LT(hero.y, 292);
}

// The block's left side is at 130, so the hero stops with its centre at 122 and its sideways speed
// cleared. The platform at x 60-80 overlaps the hero's height, but the hero walks through its
// side.
TEST(PlatformMovement, SolidBlocksStopItSidewaysButPlatformsDoNot) {
    PlatformWorld world;
    world.block(130, 200, 20, 100).block(60, 280, 20, 10, Obstacle::Platform);
    world.place("hero", 100, 292).start();
    world.hold("ArrowRight");
    world.tick(20);
    EXPECT_EQ(world.hero().x, 122);  // box against the block at 130, on a whole pixel
    EXPECT_EQ(std::get<PlatformMover>(world.hero().mover->state).vx, 0);
    world.release("ArrowRight");
    world.hold("ArrowLeft");
    world.tick(30);
    EXPECT_LT(world.hero().x, 60);  // straight through the platform's side
}

// The ladder spans x 200-220 and y 200-300. Climbing moves at 0.6 of the walking speed, 2.4 pixels
// a tick, so one tick takes y from 292 to 289.6. The climb stops with the feet at the ladder's top
// (y 192), where the hero stands without falling.
TEST(PlatformMovement, LaddersCarryItUpAndDown) {
    PlatformWorld world;
    world.block(200, 200, 20, 100, Obstacle::Ladder);
    world.place("hero", 210, 292).start();
    world.tick();
    world.hold("ArrowUp");
    world.tick();
    auto& state = std::get<PlatformMover>(world.hero().mover->state);
    EXPECT_TRUE(state.climbing);
    EXPECT_NEAR(world.hero().y, 289.6, 1e-12);  // 0.6 of the walking speed
    EXPECT_EQ(world.sequence(), "walking");
    world.tick(60);
    // Off the top: standing on the ladder, still climbing.
    EXPECT_NEAR(world.hero().y, 192, 1e-9);
    EXPECT_TRUE(state.climbing);
    world.release("ArrowUp");
    world.tick(5);
    EXPECT_NEAR(world.hero().y, 192, 1e-9);
    EXPECT_FALSE(world.hero().mover->isMoving(world.hero()));
    EXPECT_EQ(world.sequence(), "stopped");
    // Walking off the side ends the climb, and it falls to the ground.
    world.hold("ArrowRight");
    world.tick(60);
    EXPECT_FALSE(state.climbing);
    EXPECT_EQ(world.hero().y, 292);
}

TEST(PlatformMovement, DownOnTopOfALadderClimbsDown) {
    PlatformWorld world({}, true);
    world.block(200, 200, 20, 100, Obstacle::Ladder);
    // Dropped from y 150, the hero lands on the ladder's top as on ground, at y 192, without
    // climbing. Holding down then starts a climb of 2.4 a tick, and reaching the floor ends it.
    world.place("hero", 210, 150).start();
    world.tick(30);
    auto& state = std::get<PlatformMover>(world.hero().mover->state);
    EXPECT_EQ(world.hero().y, 192);  // landed on the ladder's top
    EXPECT_FALSE(state.climbing);
    world.hold("ArrowDown");
    world.tick();
    EXPECT_TRUE(state.climbing);
    EXPECT_NEAR(world.hero().y, 194.4, 1e-12);
    EXPECT_EQ(world.sequence(), "climbing");
    world.tick(60);
    EXPECT_FALSE(state.climbing);  // reached the ground
    EXPECT_EQ(world.hero().y, 292);
}

TEST(PlatformMovement, AJumpKeyOfItsOwnLetsGoOfTheLadder) {
    PlatformMovement movement;
    // With jumping moved to its own key (Space here), up climbs the ladder, and the jump key only
    // lets go of it. The hero then drops under gravity instead of rising.
    movement.jumpControl = JumpControl::Fire1;
    PlatformWorld world(movement);
    world.block(200, 100, 20, 200, Obstacle::Ladder);
    world.place("hero", 210, 292).start();
    world.tick();
    world.hold("ArrowUp");
    world.tick(20);
    auto& state = std::get<PlatformMover>(world.hero().mover->state);
    EXPECT_TRUE(state.climbing);
    const double y = world.hero().y;
    world.release("ArrowUp");
    world.hold("Space");
    world.tick();
    EXPECT_FALSE(state.climbing);
    EXPECT_GT(world.hero().y, y);  // falls, no jump
}

TEST(PlatformMovement, Responses) {
    PlatformWorld world;
    world.place("hero", 100, 292).start();
    world.hold("ArrowRight");
    world.tick(5);
    RuntimeInstance& hero = world.hero();
    auto& state = std::get<PlatformMover>(hero.mover->state);
    // After 5 ticks vx is 0.4 + 0.8 + ... + 2.0 = 2. A bounce off a normal pointing left puts x
    // back to prevX and reverses vx to -2.
    hero.mover->bounce(hero, CollisionNormal{-1, 0}, world.player->rng);
    EXPECT_EQ(hero.x, hero.prevX);
    EXPECT_NEAR(state.vx, -2, 1e-12);
    hero.mover->stop(hero);
    EXPECT_EQ(state.vx, 0);
    EXPECT_FALSE(isMoving(hero));
    // Speed 100 raises the top speed to 8 pixels. Thirty ticks of 0.4 more a tick reach and hold
    // it.
    hero.mover->setSpeed(hero, 100);
    world.tick(30);
    EXPECT_NEAR(state.vx, 8, 1e-9);
}

}  // namespace
}  // namespace marzipod
