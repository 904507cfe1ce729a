// The sprite rows whose rules are easy to get subtly wrong: which copies a
// condition keeps, pairs, stepping back after a collision, positions from
// other objects, directions and limits, numbering, shots, jumps against
// upside-down gravity, counting, facing, and the sentences.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "events/catalogue/catalogue.hpp"
#include "engine/movement.hpp"
#include "events/catalogue/describe_context.hpp"
#include "model/direction.hpp"
#include "events/tests/event_test_world.hpp"
#include "events/tests/test_registry.hpp"

namespace marzipod {
namespace {

using testing::TestWorld;
using testing::number;

// All rows come from the built-in registry, the same one the tests in this file share.
const Registry& registry() { return *builtinRegistry(); }

// Builds a Params from name and value pairs, setting each one in list order.
Params params(std::initializer_list<std::pair<const char*, ParamValue>> list) {
    Params result;
    for (const auto& [name, value] : list) result.set(name, value);
    return result;
}

// Looks up the condition row by id and evaluates it once against the test world. Evaluating a row
// narrows world.sel(), and that narrowing stays until sel().reset() is called.
bool holds(TestWorld& world, const char* id, const char* object, Params p = {}, bool negated = false) {
    const ConditionDef* def = registry().condition(id);
    EXPECT_NE(def, nullptr) << id;
    const Condition c = testing::when(id, std::string(object), p, negated);
    return def->evaluate(*world.context, c.object, c.params, c);
}

// Runs one action row on the current selection. If the id is unknown, the ASSERT ends this helper
// without running anything.
void run(TestWorld& world, const char* id, const char* object, Params p = {}) {
    const ActionDef* def = registry().action(id);
    ASSERT_NE(def, nullptr) << id;
    const Action a = testing::act(id, std::string(object), p);
    def->execute(*world.context, a.object, a.params, a);
}

// Collects, in selection order, the ids of the copies the selection currently holds for a type.
std::vector<std::int64_t> picked(TestWorld& world, const char* type) {
    std::vector<std::int64_t> ids;
    for (RuntimeInstance* inst : world.sel().get(type)) ids.push_back(inst->id);
    return ids;
}

// Wraps a type id as an object-reference parameter, as used for "other", "object" and "target".
ParamValue other(const char* type) { return ObjectRefParam{type}; }

// With no narrowing by an earlier row, a pair test picks the row object and the other object
// together. Negating it keeps only the row copies that fail, leaving the other side as it was. The
// selection carries over between calls, so each new question starts with reset().
TEST(SpriteConditions, PairsKeepBothSidesAndNegationKeepsOnlyTheRowObject) {
    TestWorld world;
    RuntimeInstance& hero = world.add("hero-1", 0, 0);
    world.add("hero-1", 500, 500);
    // A 30 by 40 offset gives a distance of sqrt(900 + 1600) = 50, inside the 60 limit. The second
    // Ghost, 300 away, is outside it.
    RuntimeInstance& near = world.add("ghost-1", 30, 40);  // 50 pixels away
    world.add("ghost-1", 300, 0);
    const Params within60 = params({{"other", other("ghost-1")}, {"distance", number(60)}});
    EXPECT_TRUE(holds(world, "active.isNear", "hero-1", within60));
    EXPECT_EQ(picked(world, "hero-1"), std::vector<std::int64_t>{hero.id});
    EXPECT_EQ(picked(world, "ghost-1"), std::vector<std::int64_t>{near.id});

    world.sel().reset();
    // Negated, the Hero at 0,0 passes the test, so only the Hero at 500,500 is kept. Neither Ghost
    // is picked away.
    EXPECT_TRUE(holds(world, "active.isNear", "hero-1", within60, true));
    EXPECT_EQ(picked(world, "hero-1").size(), 1u);
    EXPECT_NE(picked(world, "hero-1")[0], hero.id);
    EXPECT_EQ(picked(world, "ghost-1").size(), 2u);  // not narrowed

    world.sel().reset();
    // Without an "other" parameter there is nothing to measure against, so the row fails.
    EXPECT_FALSE(holds(world, "active.isNear", "hero-1", params({{"distance", number(60)}})));  // no other object
    // Exactly 50 pixels away is not closer than 50.
    world.sel().reset();
    // The test is strictly closer than: a distance of 50 against a limit of 50 fails.
    EXPECT_FALSE(holds(world, "active.isNear", "hero-1", params({{"other", other("ghost-1")}, {"distance", number(50)}})));
}

// With no copies, picking at random fails and "none left" holds. Both results flip once copies
// exist.
TEST(SpriteConditions, PickOneAtRandomCountsAndNoneLeft) {
    TestWorld world;
    EXPECT_FALSE(holds(world, "active.pickRandom", "ghost-1"));
    EXPECT_TRUE(holds(world, "active.noneLeft", "ghost-1"));
    // Copies 0, 2 and 4 are visible, so isVisible later keeps 3 of the 5.
    for (int i = 0; i < 5; ++i) world.add("ghost-1", i * 10, 0).visible = i % 2 == 0;
    EXPECT_FALSE(holds(world, "active.noneLeft", "ghost-1"));
    // Equal to 5 passes because countIs counts every Ghost, not just a picked subset.
    EXPECT_TRUE(holds(world, "active.countIs", "ghost-1", params({{"op", ParamValue(ComparisonParam{Comparison::Equal})}, {"n", number(5)}})));
    EXPECT_TRUE(holds(world, "active.isVisible", "ghost-1"));
    EXPECT_EQ(picked(world, "ghost-1").size(), 3u);
    // Negation does not stop pickRandom from picking. It still narrows the 3 visible copies down
    // to one, which the next lines check.
    EXPECT_TRUE(holds(world, "active.pickRandom", "ghost-1", {}, true));  // negated picks one just the same
    ASSERT_EQ(picked(world, "ghost-1").size(), 1u);
    EXPECT_TRUE(world.scene->findById(picked(world, "ghost-1")[0])->visible);
    // Counting looks at every copy, not the picked ones.
    EXPECT_TRUE(holds(world, "active.countIs", "enemies-1", params({{"op", ParamValue(ComparisonParam{Comparison::Equal})}, {"n", number(5)}})));
}

TEST(SpriteConditions, SwitchesValuesAndFacing) {
    TestWorld world;
    RuntimeInstance& a = world.add("hero-1");
    RuntimeInstance& b = world.add("hero-1");
    // Switch 3 is turned on for both Heroes. Toggling it again after a reset turns it off, leaving
    // a.flags at 0.
    run(world, "active.setFlagOn", "hero-1", params({{"flag", ParamValue(FlagParam{3})}}));
    world.sel().reset();
    run(world, "active.toggleFlag", "hero-1", params({{"flag", ParamValue(FlagParam{3})}}));
    EXPECT_EQ(a.flags, 0u);
    // 8 is 1 << 3, so only copy a has switch 3 on. flagIsOn keeps a, and flagIsOff keeps b.
    a.flags = 8;
    EXPECT_TRUE(holds(world, "active.flagIsOn", "hero-1", params({{"flag", ParamValue(FlagParam{3})}})));
    EXPECT_EQ(picked(world, "hero-1"), std::vector<std::int64_t>{a.id});
    world.sel().reset();
    EXPECT_TRUE(holds(world, "active.flagIsOff", "hero-1", params({{"flag", ParamValue(FlagParam{3})}})));
    EXPECT_EQ(picked(world, "hero-1"), std::vector<std::int64_t>{b.id});

    // Facing: a Ghost straight to the right, then 45 degrees up.
    world.sel().reset();
    RuntimeInstance& ghost = world.add("ghost-1", 100, 0);
    // Each facing check resets the selection, so a Hero cut out by one check can still pass the
    // next.
    auto facing = [&](double degrees) {
        world.sel().reset();
        return holds(world, "view3d.isFacing", "hero-1", params({{"other", other("ghost-1")}, {"degrees", number(degrees)}}));
    };
    // Direction 0 points right, straight at the Ghost at 100,0, so a 0 degree allowance holds.
    a.dir = b.dir = 0;
    EXPECT_TRUE(facing(0));
    ghost.y = -100;
    // With the Ghost at 100,-100 it sits 45 degrees off the Hero's facing. An allowance of 45
    // includes it, while 30 does not.
    EXPECT_TRUE(facing(45));
    EXPECT_FALSE(facing(30));
    // In a level without a map any two copies see each other.
    world.sel().reset();
    EXPECT_TRUE(holds(world, "view3d.canSee", "hero-1", params({{"other", other("ghost-1")}})));
}

TEST(SpriteActions, StopStepsBackOnlyAfterACollisionOfThisTick) {
    TestWorld world;
    RuntimeInstance& hero = world.add("hero-1", 10, 10);
    hero.x = 14;
    // With no collision recorded, stop leaves x at 14.
    run(world, "active.stop", "hero-1");
    EXPECT_EQ(hero.x, 14);
    // A collision normal counts as a collision this tick. stop then steps back to the earlier x of
    // 10.
    hero.lastCollision = CollisionNormal{-1, 0};
    run(world, "active.stop", "hero-1");
    EXPECT_EQ(hero.x, 10);
}

TEST(SpriteActions, PositionsFromAnotherObjectPairByPlaceInTheLists) {
    TestWorld world;
    for (int i = 0; i < 3; ++i) world.add("ball-1");
    for (int i = 0; i < 3; ++i) world.add("hero-1", 100 * (i + 1), 50);
    const ParamValue above =
        PositionParam{makeExpression(NumberExpr{0}), makeExpression(NumberExpr{-10}), std::string("hero-1")};
    run(world, "active.setPosition", "ball-1", params({{"pos", above}}));
    std::vector<double> xs;
    for (RuntimeInstance* ball : *world.scene->byType("ball-1")) {
        xs.push_back(ball->x);
        // Each Ball lands at the Hero's y of 50 plus -10, so 40. prevY is set to the same value.
        EXPECT_EQ(ball->y, 40);
        EXPECT_EQ(ball->prevY, 40);
    }
    // Ball i is placed over Hero i by their place in the lists, giving x values of 100, 200 and
    // 300.
    EXPECT_EQ(xs, (std::vector<double>{100, 200, 300}));
    // With one Hero picked, every Ball goes above it.
    RuntimeInstance* second = (*world.scene->byType("hero-1"))[1];
    // Picking only the second Hero, at x 200, leaves a single position for every Ball.
    world.sel().select("hero-1", PickedList(&second, 1));
    run(world, "active.setPosition", "ball-1", params({{"pos", above}}));
    for (RuntimeInstance* ball : *world.scene->byType("ball-1")) EXPECT_EQ(ball->x, 200);
}

TEST(SpriteActions, DirectionsLimitsAndNumbering) {
    TestWorld world;
    RuntimeInstance& hero = world.add("hero-1");
    // Directions wrap into 0 to 31: 33 becomes 1, -1 becomes 31 and 64 becomes 0. A fractional 8.5
    // becomes 9.
    const std::pair<double, int> turns[] = {{33, 1}, {-1, 31}, {8.5, 9}, {64, 0}};
    for (const auto& [value, expected] : turns) {
        run(world, "active.setDirectionTo", "hero-1", params({{"value", number(value)}}));
        EXPECT_EQ(hero.dir, expected) << value;
    }
    // Eight directions: different copies draw different ones.
    for (int i = 0; i < 11; ++i) world.add("hero-1");
    // Given the main-directions mask, each copy draws one of the eight directions. Every result is
    // a multiple of 4, and across 12 copies more than two distinct values are expected.
    run(world, "active.setDirection", "hero-1", params({{"dir", ParamValue(DirectionParam{mainDirections})}}));
    std::set<int> seen;
    for (RuntimeInstance* h : *world.scene->byType("hero-1")) {
        EXPECT_EQ(h->dir % 4, 0);
        seen.insert(h->dir);
    }
    EXPECT_GT(seen.size(), 2u);

    for (int i = 0; i < 5; ++i) world.add("ghost-1");
    // Numbering starts at the given value and goes up by 1 per copy in list order, so five Ghosts
    // get 1 through 5 in value A.
    run(world, "active.spreadValue", "ghost-1", params({{"alt", ParamValue(AltValueParam{0})}, {"value", number(1)}}));
    std::vector<double> numbers;
    for (RuntimeInstance* g : *world.scene->byType("ghost-1")) numbers.push_back(g->alt[0]);
    EXPECT_EQ(numbers, (std::vector<double>{1, 2, 3, 4, 5}));
    // 150 percent is capped, leaving alpha at 1.
    run(world, "active.setOpacity", "ghost-1", params({{"percent", number(150)}}));
    EXPECT_EQ((*world.scene->byType("ghost-1"))[0]->alpha, 1);
}

// A shot starts at the shooter's position with the shooter's direction and gets a bouncing-ball
// mover. After the shot, only the new Ball is picked for its type.
TEST(SpriteActions, ShotsFlyTheShootersWayAndBecomeThePickedCopies) {
    TestWorld world;
    RuntimeInstance& hero = world.add("hero-1", 50, 60);
    hero.dir = 8;
    world.add("ball-1", 0, 0);  // an older Ball, not a shot
    run(world, "active.shoot", "hero-1", params({{"object", other("ball-1")}, {"speed", number(50)}}));
    // The older Ball at 0,0 is not picked; only the new shot is.
    ASSERT_EQ(picked(world, "ball-1").size(), 1u);
    RuntimeInstance* shot = world.scene->findById(picked(world, "ball-1")[0]);
    EXPECT_EQ(shot->x, 50);
    EXPECT_EQ(shot->y, 60);
    EXPECT_EQ(shot->dir, 8);
    ASSERT_TRUE(shot->mover);
    EXPECT_EQ(shot->mover->kind(), MovementKind::BouncingBall);
    // "Destroy Ball" later in the event takes only the shot.
    run(world, "active.destroy", "ball-1");
    // Destroying Ball after the shot removes just that copy, so only the older Ball remains.
    EXPECT_EQ(world.scene->byType("ball-1")->size(), 1u);

    // At a target: straight at it; with no target the shooter's own way.
    world.sel().reset();
    world.add("ghost-1", 150, 160);
    run(world, "active.shootAt", "hero-1", params({{"object", other("ball-1")}, {"target", other("ghost-1")}, {"speed", number(30)}}));
    // From 50,60 to 150,160 is 100 right and 100 down, which gives direction 28.
    EXPECT_EQ(world.scene->findById(picked(world, "ball-1")[0])->dir, 28);
    world.sel().reset();
    // No Counter copy exists, so the shot keeps the Hero's direction of 8.
    run(world, "active.shootAt", "hero-1", params({{"object", other("ball-1")}, {"target", other("counter-1")}, {"speed", number(30)}}));
    EXPECT_EQ(world.scene->findById(picked(world, "ball-1")[0])->dir, 8);
    // A group or a missing object makes no shot.
    world.sel().reset();
    // A group as the object, or no object at all, adds no Ball. The 3 counted are the older Ball
    // plus the two aimed shots.
    run(world, "active.shoot", "hero-1", params({{"object", other("enemies-1")}}));
    run(world, "active.shoot", "hero-1", params({{"speed", number(5)}}));
    EXPECT_EQ(world.scene->byType("ball-1")->size(), 3u);
}

TEST(SpriteActions, JumpsPushAgainstGravityAndFadesAndWraps) {
    TestWorld world;
    RuntimeInstance& hero = world.add("hero-1", 100, 100);
    run(world, "active.jump", "hero-1", params({{"strength", number(50)}}));
    // A strength of 50 gives an upward speed of -8 under normal gravity.
    EXPECT_EQ(hero.grav.vy, -8);
    world.scene->gravity.direction = GravityDirection::Up;
    run(world, "active.jump", "hero-1", params({{"strength", number(50)}}));
    // When gravity pulls up, the same jump pushes the other way, giving +8.
    EXPECT_EQ(hero.grav.vy, 8);

    // A fade lasting zero seconds gets a step of 1.
    run(world, "active.fadeOut", "hero-1", params({{"seconds", number(0)}}));
    EXPECT_EQ(hero.fadeStep, 1);
    // Only a copy completely off an edge wraps round (a 0 x 0 box here).
    hero.x = -1;
    run(world, "active.wrapAround", "hero-1");
    // At x -1 a 0 by 0 box is wholly off the left edge, so it comes back at 799. prevX moves with
    // it.
    EXPECT_EQ(hero.x, 799);
    EXPECT_EQ(hero.prevX, 799);
}

// Each row's sentence is checked with defaults, lists of edges and bit-mask directions filled in.
// The test also fixes which active.* conditions are offered for a counter.
TEST(SpriteRows, SentencesAndTiers) {
    Project project = testing::worldGame();
    const DescribeContext d = describeContextFor(project, 0, std::string("hero-1"));
    // The flags are in top, bottom, left, right order, matching how the sentences name the edges.
    auto edges = [](bool t, bool b, bool l, bool r) { return ParamValue(PlayAreaParam{PlayAreaEdges{t, b, l, r}}); };
    struct Case {
        bool condition;
        const char* def;
        Params p;
        const char* text;
    };
    // Rows with missing parameters fall back to "any edge", "(choose an object)" and "?". A
    // single-bit direction mask is named, while a mask of several bits is counted.
    const std::vector<Case> cases = {
        {true, "active.leavesPlayArea", params({{"edges", edges(false, false, false, true)}}), "Hero leaves the play area at the right edge"},
        {true, "active.leavesPlayArea", params({{"edges", edges(true, true, false, false)}}), "Hero leaves the play area at the top or bottom edge"},
        {true, "active.leavesPlayArea", params({{"edges", edges(true, true, true, false)}}), "Hero leaves the play area at the top, bottom or left edge"},
        {true, "active.leavesPlayArea", {}, "Hero leaves the play area at any edge"},
        {true, "active.leavesPlayArea", params({{"edges", edges(false, false, false, false)}}), "Hero leaves the play area at no edge"},
        {true, "active.collidesWith", {}, "Hero collides with (choose an object)"},
        {true, "active.directionIs", params({{"dir", ParamValue(DirectionParam{1 << 4})}}), "Hero is facing up-right"},
        {true, "active.directionIs", params({{"dir", ParamValue(DirectionParam{3})}}), "Hero is facing one of 2 directions"},
        {true, "active.compareAltValue", params({{"alt", ParamValue(AltValueParam{2})}, {"value", number(4)}}), "Value C of Hero is 4"},
        {true, "active.animationFinished", params({{"animation", ParamValue(AnimationParam{"jump"})}}), "Hero's \"jump\" animation has finished"},
        {true, "active.isPlayingAnimation", {}, "Hero is playing \"?\""},
        {false, "active.setDirection", params({{"dir", ParamValue(DirectionParam{1 << 5})}}), "Make Hero face direction 5"},
        {false, "active.setDirection", params({{"dir", ParamValue(DirectionParam{mainDirections})}}), "Make Hero face a random one of 8 directions"},
        {false, "active.stickToBackground", {}, "Hero sticks to the background (solid (nothing gets through))"},
        {false, "active.stickToBackground", params({{"as", ParamValue(ChoiceParam{"none"})}}), "Hero sticks to the background (just scenery)"},
        {false, "active.shootAt", params({{"object", other("ball-1")}, {"speed", number(30)}}), "Hero shoots Ball at (choose an object) (speed 30)"},
        {false, "active.spreadValue", params({{"alt", ParamValue(AltValueParam{0})}, {"value", number(1)}}), "Number each Hero in value A, starting at 1"},
        {false, "active.toggleFlag", params({{"flag", ParamValue(FlagParam{7})}}), "Flip switch 7 of Hero"},
    };
    for (const Case& c : cases) {
        // Conditions and actions are looked up in different tables, but both describe through the
        // same context.
        const std::string text = c.condition ? registry().condition(c.def)->describe(c.p, d) : registry().action(c.def)->describe(c.p, d);
        EXPECT_EQ(text, c.text) << c.def;
    }
    // Rows offered for a counter: position comparisons and the kind-free rows only.
    std::string forCounter;
    for (const ConditionDef* def : registry().conditionsFor("object", ObjectKind::Counter))
        if (def->id.rfind("active.", 0) == 0) forCounter += def->id + " ";
    // Both the set of ids and the order conditionsFor returns them in are fixed here.
    EXPECT_EQ(forCounter, "active.compareX active.compareY active.isVisible active.countIs active.noneLeft ");
}

}  // namespace
}  // namespace marzipod
