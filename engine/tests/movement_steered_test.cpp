// Movements the player steers: eight directions, racer, first person, mouse.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/movement.hpp"
#include "movement_world.hpp"

namespace marzipod {
namespace {

using testing::World;

// Builds an eight-direction movement whose speed, acceleration and deceleration are all 50 unless
// given, limited to the directions set in the mask.
EightDirectionsMovement eightWay(double speed = 50, double acceleration = 50, double deceleration = 50,
                                 DirectionMask directions = mainDirections) {
    return EightDirectionsMovement{speed, acceleration, deceleration, directions};
}

// Acceleration 100 reaches the set speed on the first tick, so each of the 3 ticks moves speed /
// 100 * 8 pixels: speed 50 gives 3 * 4 = 12 pixels, ending at x 112.
TEST(EightDirections, PixelsPerTickAtEachSpeed) {
    for (double speed : {10.0, 25.0, 50.0, 75.0, 100.0}) {
        World world;
        world.sprite("hero", eightWay(speed, 100)).place("hero", 100, 100).start();
        world.hold("ArrowRight");
        world.tick(3);
        RuntimeInstance& hero = world.get("hero");
        EXPECT_DOUBLE_EQ(hero.x, 100 + 3 * speed / 100 * 8) << speed;
        EXPECT_EQ(hero.y, 100);
        EXPECT_EQ(hero.speed, speed);
    }
}

TEST(EightDirections, SpeedsUpAndCoastsToAStopInSteps) {
    World world;
    world.sprite("hero", eightWay()).place("hero", 100, 100).start();
    world.hold("ArrowRight");
    // Acceleration 50 adds 5 speed units (0.4 pixels) a tick up to 50.
    const double speeds[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 50, 50};
    double x = 100;
    for (double speed : speeds) {
        world.tick();
        x += speed / 100 * 8;
        EXPECT_EQ(world.get("hero").speed, speed);
        EXPECT_NEAR(world.get("hero").x, x, 1e-9);
    }
    // The speeds above add up to 5 + 10 + ... + 50 = 275, plus two more 50s, for 375 units, and
    // 375 / 100 * 8 = 30 pixels.
    EXPECT_NEAR(x, 130, 1e-9);
    // Let go: it slows by 5 a tick and coasts on in its last direction.
    world.release("ArrowRight");
    for (int tick = 1; tick <= 10; ++tick) {
        world.tick();
        // Speeds 45, 40, ... 0 over ten ticks add 225 units, another 18 pixels, and the direction
        // stays 0 (right) with no key held.
        x += (50 - 5 * tick) / 100.0 * 8;
        EXPECT_NEAR(world.get("hero").x, x, 1e-9);
        EXPECT_EQ(world.get("hero").dir, 0);
    }
    EXPECT_EQ(world.get("hero").speed, 0);
    EXPECT_FALSE(isMoving(world.get("hero")));
}

// Directions run 0 to 31 counterclockwise from right (8 is up, 16 left, 24 down). Every case
// starts facing 12 and gets one tick at speed 50 with acceleration 100, so it moves 4 pixels,
// split by sqrt(0.5) per axis on a diagonal.
TEST(EightDirections, KeysChooseAnAllowedDirection) {
    const DirectionMask fourWay = 0x01010101u;
    const struct {
        const char* name;
        DirectionMask allowed;
        std::vector<std::string> keys;
        int dir;
        double dx, dy;
    } cases[] = {
        {"diagonal allowed", mainDirections, {"ArrowRight", "ArrowUp"}, 4, 4 * std::sqrt(0.5), -4 * std::sqrt(0.5)},
        {"four ways: right wins", fourWay, {"ArrowRight", "ArrowUp"}, 0, 4, 0},
        {"four ways: then the vertical key", 0x01000100u, {"ArrowRight", "ArrowUp"}, 8, 0, -4},
        {"left and right cancel", mainDirections, {"ArrowRight", "ArrowLeft", "ArrowDown"}, 24, 0, 4},
        {"nothing allowed", 0, {"ArrowRight"}, 12, 0, 0},
    };
    for (const auto& c : cases) {
        World world;
        world.sprite("hero", eightWay(50, 100, 50, c.allowed)).place("hero", 100, 100, 12).start();
        // Keys are held in the listed order. Left and right together cancel, leaving only down, so
        // the move goes straight down at 24.
        for (const auto& key : c.keys) world.hold(key);
        world.tick();
        const RuntimeInstance& hero = world.get("hero");
        // With nothing allowed the sprite neither moves nor turns, so it keeps its starting 12.
        EXPECT_EQ(hero.dir, c.dir) << c.name;
        EXPECT_NEAR(hero.x, 100 + c.dx, 1e-12) << c.name;
        EXPECT_NEAR(hero.y, 100 + c.dy, 1e-12) << c.name;
    }
}

TEST(EightDirections, WallsStopOrDeflectTheMove) {
    World world;
    // Speed 100 moves 8 pixels a tick. The wall covers x 120 to 140, and the hero's box reaches 8
    // pixels to either side of x.
    world.sprite("hero", eightWay(100, 100)).place("hero", 100, 100).block(120, 0, 20, 480).start();
    world.hold("ArrowRight");
    world.tick();
    EXPECT_EQ(world.get("hero").x, 108);  // box 100..116
    world.tick();                         // 116 would reach into the wall at 120
    EXPECT_EQ(world.get("hero").x, 108);
    // A blocked step is not taken in part: the hero stays at 108 and its speed drops to 0.
    EXPECT_EQ(world.get("hero").speed, 0);
    // Pushing diagonally into the wall slides along it.
    world.hold("ArrowDown");
    world.tick();
    EXPECT_EQ(world.get("hero").x, 108);
    // Right and down together aim at 28 (down-right). The wall holds x still while y takes its
    // diagonal share, 8 * sqrt(0.5).
    EXPECT_NEAR(world.get("hero").y, 100 + 8 * std::sqrt(0.5), 1e-12);
    EXPECT_EQ(world.get("hero").dir, 28);
}

TEST(EightDirections, AnObjectInsideAWallCanAlwaysGetOut) {
    World world;
    // Starting at 130, inside the wall, four leftward steps of 8 pixels reach 98, with no tick
    // blocked.
    world.sprite("hero", eightWay(100, 100)).place("hero", 130, 100).block(120, 0, 20, 480).start();
    world.hold("ArrowLeft");
    world.tick(4);
    EXPECT_EQ(world.get("hero").x, 98);
}

TEST(EightDirections, Responses) {
    World world;
    world.sprite("hero", eightWay(50, 100)).place("hero", 100, 100).start();
    world.hold("ArrowRight");
    world.tick();
    RuntimeInstance& hero = world.get("hero");
    Mover& mover = *hero.mover;
    // After stop the hero is not moving and asks for the "stopped" sequence. The still-held key
    // starts it again on the next tick at full speed: 104 + 4 = 108.
    mover.stop(hero);
    EXPECT_FALSE(mover.isMoving(hero));
    EXPECT_EQ(mover.desiredSequence(hero), "stopped");
    world.tick();  // the keys start it again
    EXPECT_EQ(hero.x, 108);
    EXPECT_EQ(mover.desiredSequence(hero), "walking");
    // Speed 25 moves 2 pixels a tick, giving 110.
    mover.setSpeed(hero, 25);
    EXPECT_EQ(hero.speed, 25);
    world.tick();
    EXPECT_EQ(hero.x, 110);
    // A bounce off a normal pointing left puts the hero back at its previous x, 108, and turns it
    // to face left (16).
    mover.bounce(hero, CollisionNormal{-1, 0}, world.player->rng);
    EXPECT_EQ(hero.x, 108);
    EXPECT_EQ(hero.dir, 16);
}

// ---------------------------------------------------------------------------

RacerMovement racer(std::optional<bool> noReverse = std::nullopt) { return RacerMovement{70, 30, 50, noReverse}; }

TEST(Racer, AStandingCarDoesNotTurn) {
    World world;
    // The car starts facing up (8). Steering with no speed leaves its direction and place
    // unchanged.
    world.sprite("car", racer()).place("car", 200, 200, 8).start();
    world.hold("ArrowLeft");
    world.tick(10);
    const RuntimeInstance& car = world.get("car");
    EXPECT_EQ(car.dir, 8);
    EXPECT_EQ(car.x, 200);
    EXPECT_EQ(car.y, 200);
    EXPECT_FALSE(isMoving(car));
}

TEST(Racer, DrivesUpToTopSpeedAndSteersWhileRolling) {
    World world;
    world.sprite("car", racer()).place("car", 100, 200).start();
    world.hold("ArrowUp");
    double x = 100;
    for (int tick = 1; tick <= 25; ++tick) {
        world.tick();
        // v grows by 3 a tick until the top speed of 70 caps it at tick 24 (72 would pass it).
        // Each tick moves v / 100 * 8 pixels to the right.
        const double v = std::min(3.0 * tick, 70.0);  // acceleration 30: 3 units a tick
        x += v / 100 * 8;
        EXPECT_NEAR(world.get("car").x, x, 1e-9) << tick;
        EXPECT_NEAR(world.get("car").speed, v, 1e-9);
    }
    EXPECT_EQ(std::get<RacerMover>(world.get("car").mover->state).v, 70);
    // Turn speed 50 turns 0.3 direction units a tick.
    world.hold("ArrowLeft");
    // Ten ticks of 0.3 direction units each turn the angle from 0 to 3. The angle is kept in
    // direction units, and dir matches it here.
    world.tick(10);
    EXPECT_NEAR(std::get<RacerMover>(world.get("car").mover->state).angle, 3, 1e-9);
    EXPECT_EQ(world.get("car").dir, 3);
    EXPECT_EQ(world.get("car").mover->desiredSequence(world.get("car")), "walking");
}

TEST(Racer, ReversesToAThirdOfTopSpeedOrNotAtAll) {
    for (bool noReverse : {false, true}) {
        World world;
        world.sprite("car", racer(noReverse)).place("car", 300, 200).start();
        world.hold("ArrowDown");
        world.tick(3);
        // state refers into the mover's state and is read again after later ticks.
        const auto& state = std::get<RacerMover>(world.get("car").mover->state);
        if (noReverse) {
            EXPECT_EQ(state.v, 0);
            EXPECT_EQ(world.get("car").x, 300);
            continue;
        }
        // Braking changes v by -4.5 a tick, 1.5 times the acceleration of 3, so three ticks give
        // -13.5.
        EXPECT_NEAR(state.v, -13.5, 1e-12);  // braking is 1.5 times the acceleration
        world.tick(10);
        // Reverse speed stops at a third of the top speed, 70 / 3.
        EXPECT_NEAR(state.v, -70.0 / 3, 1e-12);
        EXPECT_LT(world.get("car").x, 300);
        // Reversing steers the other way.
        world.hold("ArrowLeft");
        world.tick();
        // While reversing, left lowers the angle by 0.3 from 0, which wraps to 32 - 0.3 = 31.7;
        // dir reports this as 0.
        EXPECT_NEAR(state.angle, 31.7, 1e-12);
        EXPECT_EQ(world.get("car").dir, 0);
    }
}

TEST(Racer, BounceHalvesAndReversesAndWallsStopIt) {
    World world;
    world.sprite("car", racer()).place("car", 100, 200).block(140, 0, 10, 480).start();
    world.hold("ArrowUp");
    world.tick(5);
    RuntimeInstance& car = world.get("car");
    auto& state = std::get<RacerMover>(car.mover->state);
    EXPECT_EQ(state.v, 15);
    // With no normal, bounce halves the speed and reverses it (15 becomes -7.5) and puts the car
    // back at its previous x.
    car.mover->bounce(car, std::nullopt, world.player->rng);
    EXPECT_EQ(state.v, -7.5);
    EXPECT_EQ(car.x, car.prevX);
    // Still holding up, the car drives forward again until the wall at x 140 stops it, with its
    // box's right edge (x + 8) at or before the wall.
    world.tick(40);
    EXPECT_EQ(state.v, 0);  // ran into the wall
    EXPECT_LE(car.x + 8, 140);
}

// ---------------------------------------------------------------------------

TEST(FirstPerson, AFullTurnTakesNinetyTicksAtTurnSpeedFifty) {
    World world;
    world.sprite("me", FirstPersonMovement{}).place("me", 200, 200).start();
    world.hold("ArrowLeft");
    // At turn speed 50 a full circle of 32 direction units takes 90 ticks, so after 45 ticks it
    // faces left (16).
    world.tick(45);
    EXPECT_EQ(world.get("me").dir, 16);
    world.tick(45);
    const auto& state = std::get<FirstPersonMover>(world.get("me").mover->state);
    EXPECT_EQ(world.get("me").dir, 0);
    // The angle is in radians. Adding 1 before the modulo makes a full turn that lands just under
    // 2 pi, or just over 0, come out near 1 either way.
    EXPECT_NEAR(std::fmod(state.angle + 1, 2 * M_PI), 1, 1e-9);
    EXPECT_EQ(world.get("me").x, 200);  // turning alone does not move it
    EXPECT_FALSE(isMoving(world.get("me")));
}

TEST(FirstPerson, WalksAndStepsSidewaysWithShift) {
    World world;
    world.sprite("me", FirstPersonMovement{}).place("me", 200, 200, 8).start();  // facing up
    world.hold("ArrowUp");
    world.tick();
    EXPECT_NEAR(world.get("me").x, 200, 1e-12);
    // Speed 40 moves 40 / 100 * 8 = 3.2 pixels a tick; facing up, that lowers y.
    EXPECT_NEAR(world.get("me").y, 196.8, 1e-12);  // speed 40: 3.2 pixels
    EXPECT_TRUE(isMoving(world.get("me")));
    world.release("ArrowUp");
    world.hold("ShiftRight");
    // With shift held, left steps sideways to the left of the heading instead of turning.
    world.hold("ArrowLeft");  // to the left of the heading
    world.tick();
    EXPECT_NEAR(world.get("me").x, 196.8, 1e-12);
    EXPECT_NEAR(world.get("me").y, 196.8, 1e-12);
    EXPECT_EQ(world.get("me").dir, 8);  // no turn while strafing
    world.release("ArrowLeft");
    world.tick();
    // Letting go of the keys stops it at once, with no coasting.
    EXPECT_FALSE(isMoving(world.get("me")));
    EXPECT_EQ(world.get("me").speed, 0);
}

// ---------------------------------------------------------------------------

TEST(Mouse, FollowsThePointerInsideItsBounds) {
    World world;
    // Bounds {100, 100, 200, 50} keep the position within x 100 to 300 and y 100 to 150, as the
    // expected 300 and 150 show.
    world.sprite("pointer", MouseMovement{MouseBounds{100, 100, 200, 50}}).place("pointer", 150, 120).start();
    world.input->mouseX = 400;
    world.input->mouseY = 300;
    world.tick();
    RuntimeInstance& inst = world.get("pointer");
    EXPECT_EQ(inst.x, 300);
    EXPECT_EQ(inst.y, 150);
    // The tick's move from (150, 120) to (300, 150) sets the direction and a speed of 50. The next
    // tick has no move and sets speed 0.
    EXPECT_EQ(inst.dir, directionFromVector(150, 30));
    EXPECT_EQ(inst.speed, 50);
    world.tick();
    EXPECT_EQ(inst.speed, 0);
    EXPECT_FALSE(isMoving(inst));
    // After stop the sprite ignores the pointer until start is called.
    inst.mover->stop(inst);
    world.input->mouseX = 120;
    world.tick();
    EXPECT_EQ(inst.x, 300);  // stays until started
    inst.mover->start(inst);
    world.tick();
    EXPECT_EQ(inst.x, 120);
}

}  // namespace
}  // namespace marzipod
