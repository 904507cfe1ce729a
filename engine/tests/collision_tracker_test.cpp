/*
 * Checks how CollisionTracker answers whether two objects touch and whether a touch is new, tick
 * by tick, and the teaching tools built on it. handledPairs gathers the type pairs that events
 * already test, and TouchWatcher picks out touching sprite types that no event handles. Level
 * builds a scene over a NullImageStore, so boxes decide every touch. Each tick in these tests
 * follows one order: startTick copies positions and clears last collisions, questions are asked,
 * and the tracker's endTick closes the tick so the next question can compare against it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/collision_tracker.hpp"
#include "engine/image_store.hpp"
#include "engine/player.hpp"
#include "engine/scene.hpp"
#include "engine/touch_watcher.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::placed;
using testing::spriteType;
using testing::withKind;

// Sprites are 16 x 16 with the hot spot in the middle.
Project threeKinds() {
    Project project = emptyGame();
    addType(project, spriteType("obj-ball", "Ball"));
    addType(project, spriteType("obj-brick", "Brick"));
    addType(project, spriteType("obj-coin", "Coin"));
    // Wall is a quick backdrop, not a sprite.
    addType(project, withKind("obj-wall", "Wall", QuickBackdropType{}));
    // Loot is a group of the brick and the coin.
    addType(project, withKind("obj-loot", "Loot", GroupType{{"obj-brick", "obj-coin"}}));
    return project;
}

struct Level {
    Project project;
    std::unique_ptr<NullImageStore> store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;

    // The game is moved in and its first frame is given the placed objects before the store and
    // scene are built from it. The scene keeps references to store and rng, and as the last member
    // it is destroyed first.
    explicit Level(std::vector<Instance> placedObjects, Project game = threeKinds()) : project(std::move(game)) {
        project.frames.front().instances = std::move(placedObjects);
        store = std::make_unique<NullImageStore>(project);
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, *store, rng);
    }
    // at() throws std::out_of_range on a bad index.
    RuntimeInstance& at(std::size_t index) { return *scene->instances.at(index); }
    // The start of a tick, as the player does it.
    void startTick() {
        // Previous positions feed the side-of-impact normal, so they must be copied before
        // anything moves this tick.
        for (auto& inst : scene->instances) {
            inst->prevX = inst->x;
            inst->prevY = inst->y;
            inst->lastCollision.reset();
        }
    }
};

// Ticks 1..n; `asks` says in which ticks a collision condition asks about the pair.
std::vector<int> ticksFiring(const std::vector<bool>& asks) {
    // Boxes 92-108 and 102-118 overlap by 6 pixels in every tick.
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100)});
    CollisionTracker tracker(*level.scene);
    std::vector<int> fired;
    for (std::size_t tick = 0; tick < asks.size(); ++tick) {
        level.startTick();
        // The && skips the tracker entirely in ticks without a question, which is what lets the
        // next question count as new.
        if (asks[tick] && tracker.newCollision(level.at(0), level.at(1))) fired.push_back(static_cast<int>(tick) + 1);
        // endTick runs every tick, asked or not.
        tracker.endTick();
    }
    return fired;
}

TEST(CollisionTracker, ACollisionIsNewOnlyAfterATickWithoutContactOrQuestion) {
    const bool y = true, n = false;
    // A touch fires only if, in the tick before, the pair was apart or was not asked about.
    // Constant questions fire once, and a silent tick 4 makes tick 5 new.
    EXPECT_EQ(ticksFiring({y, y, y, y, y, y, y, y, y, y}), std::vector<int>{1});
    EXPECT_EQ(ticksFiring({y, y, y, n, y, y}), (std::vector<int>{1, 5}));
    EXPECT_EQ(ticksFiring({n, n, y, y}), std::vector<int>{3});
    EXPECT_EQ(ticksFiring({y, n, y, n, y}), (std::vector<int>{1, 3, 5}));
}

TEST(CollisionTracker, SeparatingAndTouchingAgainFiresAgain) {
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100)});
    CollisionTracker tracker(*level.scene);
    RuntimeInstance& ball = level.at(0);
    std::vector<int> fired;
    // At x 80 the ball's box is 72-88, clear of the brick's 102, so tick 4 starts a new touch.
    const std::vector<double> ballX = {100, 100, 80, 100, 100};  // apart in tick 3
    for (std::size_t tick = 0; tick < ballX.size(); ++tick) {
        level.startTick();
        ball.x = ballX[tick];
        if (tracker.newCollision(ball, level.at(1))) fired.push_back(static_cast<int>(tick) + 1);
        tracker.endTick();
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 4}));
}

TEST(CollisionTracker, AnOverlapQuestionAlsoRecordsThePair) {
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100)});
    CollisionTracker tracker(*level.scene);
    // touching() records the contact just as newCollision does, so the next tick's newCollision
    // sees an old touch.
    EXPECT_TRUE(tracker.touching(level.at(0), level.at(1)));
    tracker.endTick();
    EXPECT_FALSE(tracker.newCollision(level.at(1), level.at(0)));  // either order is the same pair
}

TEST(CollisionTracker, EachPairIsTestedOncePerTick) {
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100)});
    CollisionTracker tracker(*level.scene);
    RuntimeInstance& ball = level.at(0);
    EXPECT_TRUE(tracker.touching(ball, level.at(1)));
    // The pair's first answer is kept for the tick, so moving the ball changes nothing until
    // endTick.
    ball.x = 0;  // moved by an action: this tick's answer stands
    EXPECT_TRUE(tracker.touching(level.at(1), ball));
    tracker.endTick();
    // In the new tick the ball at 0 is apart.
    EXPECT_FALSE(tracker.touching(ball, level.at(1)));

    // And a pair found apart stays apart for the rest of the tick.
    tracker.endTick();
    EXPECT_FALSE(tracker.touching(ball, level.at(1)));
    ball.x = 100;
    // Moving back within a tick already judged apart keeps the pair apart, so nothing fires until
    // the next tick.
    EXPECT_FALSE(tracker.newCollision(ball, level.at(1)));
    tracker.endTick();
    // After a tick apart, the touch is new.
    EXPECT_TRUE(tracker.newCollision(ball, level.at(1)));
}

TEST(CollisionTracker, NewCollisionGivesBothObjectsTheirSide) {
    // The ball moves right by 4 pixels into a brick it was clear of.
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 118, 100)});
    CollisionTracker tracker(*level.scene);
    RuntimeInstance& ball = level.at(0);
    RuntimeInstance& brick = level.at(1);
    level.startTick();
    ball.x = 104;
    ASSERT_TRUE(tracker.newCollision(ball, brick));
    ASSERT_TRUE(ball.lastCollision && brick.lastCollision);
    // Each object gets the normal facing away from the other: -1 for the ball on the left, +1 for
    // the brick.
    EXPECT_EQ(ball.lastCollision->nx, -1);
    EXPECT_EQ(ball.lastCollision->ny, 0);
    EXPECT_EQ(brick.lastCollision->nx, 1);
    EXPECT_EQ(brick.lastCollision->ny, 0);
}

TEST(CollisionTracker, ObjectsThatStartOverlappedTakeTheSideOfLeastPenetration) {
    // Overlapping by 4 pixels across and 14 down: pushed apart sideways.
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 112, 102)});
    CollisionTracker tracker(*level.scene);
    level.startTick();
    ASSERT_TRUE(tracker.newCollision(level.at(0), level.at(1)));
    EXPECT_EQ(level.at(0).lastCollision->nx, -1);
    EXPECT_EQ(level.at(0).lastCollision->ny, 0);
}

TEST(CollisionTracker, ZeroSizeSpritesNeverTouch) {
    Project game = threeKinds();
    ObjectType ghost = spriteType("obj-ghost", "Ghost");
    // With no animations there is no picture to size the box, so it overlaps nothing, even at the
    // brick's exact place.
    fieldsOf<ActiveType>(ghost)->animations.clear();  // no picture: a zero-size box
    addType(game, ghost);
    Level level({placed("a", "obj-ghost", 100, 100), placed("b", "obj-brick", 100, 100)}, game);
    CollisionTracker tracker(*level.scene);
    EXPECT_FALSE(tracker.touching(level.at(0), level.at(1)));
}

// newBackdropCollision takes the background's normal, or none when not touching. It fires only
// when the object touched no background the tick before, and it then stores the normal as the
// object's last collision.
TEST(CollisionTracker, BackgroundCollisionsAreMarkedPerObject) {
    Level level({placed("a", "obj-ball", 100, 100), placed("b", "obj-ball", 300, 100)});
    CollisionTracker tracker(*level.scene);
    RuntimeInstance& ball = level.at(0);
    const CollisionNormal fromAbove{0, -1};
    struct Step {
        std::optional<CollisionNormal> normal;  // none: touching no background
        bool fires;
    };
    const std::vector<Step> steps = {
        {fromAbove, true},
        {fromAbove, false},  // still touching: not new, even on another block
        {std::nullopt, false},
        {CollisionNormal{1, 0}, true},
    };
    for (const Step& step : steps) {
        level.startTick();
        EXPECT_EQ(tracker.newBackdropCollision(ball, step.normal), step.fires);
        if (step.fires) {
            EXPECT_EQ(ball.lastCollision->nx, step.normal->nx);
            EXPECT_EQ(ball.lastCollision->ny, step.normal->ny);
        }
        // The second ball never touches background, so it never fires; its state stays apart from
        // the first ball's.
        EXPECT_FALSE(tracker.newBackdropCollision(level.at(1), std::nullopt));
        tracker.endTick();
    }
}

// ---------------------------------------------------------------------------
// Teach me

TEST(HandledPairs, CollisionAndOverlapConditionsAtAnyDepth) {
    Project project = threeKinds();
    // The "other" parameter is set only when given.
    auto condition = [](std::string def, std::optional<std::string> object, std::optional<ParamValue> other,
                        bool negated = false) {
        Condition c;
        c.def = std::move(def);
        c.object = std::move(object);
        c.negated = negated;
        if (other) c.params.set("other", *other);
        return c;
    };
    auto event = [](std::vector<Condition> conditions, bool disabled = false) {
        Event e;
        e.conditions = std::move(conditions);
        if (disabled) e.disabled = true;
        return EventRow{"e", e};
    };
    EventGroup inner;
    inner.rows = {event({condition("active.overlapsObject", "obj-coin", ObjectRefParam{"obj-ball"}, true)})};
    EventGroup outer;
    outer.rows = {EventRow{"g2", inner}};
    const std::vector<EventRow> rows = {
        event({condition("system.always", std::nullopt, std::nullopt),
               condition("active.collidesWith", "obj-ball", ObjectRefParam{"obj-loot"})}),  // a group: both members
        EventRow{"g1", outer},
        event({condition("active.collidesWith", "obj-wall", ObjectRefParam{"obj-wall"})}, true),
        event({condition("active.collidesWith", std::nullopt, ObjectRefParam{"obj-x"})}),  // no object
        event({condition("active.collidesWith", "obj-y", ChoiceParam{"obj-z"})}),         // not a reference
        event({condition("active.isNear", "obj-p", ObjectRefParam{"obj-q"})}),            // not a collision
        EventRow{"c", Comment{"note", "#ffffff"}},
    };
    EXPECT_EQ(handledPairs(project, rows),
              (TypePairKeys{"obj-ball|obj-brick", "obj-ball|obj-coin", "obj-wall|obj-wall"}));
    EXPECT_EQ(typePairKey("b", "a"), "a|b");
}

// A Level with a TouchWatcher. Each check() runs the watcher once over the scene, standing in for
// one tick, and gives the pair to ask about, if any.
struct Watched {
    Level level;
    TouchWatcher watcher;
    explicit Watched(std::vector<Instance> placedObjects) : level(std::move(placedObjects)) {}
    std::optional<std::pair<std::string, std::string>> check() { return watcher.check(*level.scene); }
};

TEST(TouchWatcher, AsksOnceAboutEachNewUnhandledPairOfSpriteTypes) {
    Watched w({placed("a", "obj-brick", 100, 100), placed("b", "obj-ball", 110, 100)});
    auto asked = w.check();
    ASSERT_TRUE(asked);
    // The pair comes in stacking order, here the placed order, so the brick comes first.
    EXPECT_EQ(asked->first, "obj-brick");  // in stacking order
    EXPECT_EQ(asked->second, "obj-ball");
    EXPECT_FALSE(w.check());
    // A pair once asked is never asked again, even after parting and meeting again.
    w.level.at(1).x = 300;  // apart, then together again: still asked only once
    EXPECT_FALSE(w.check());
    w.level.at(1).x = 110;
    EXPECT_FALSE(w.check());
}

TEST(TouchWatcher, IgnoresSameTypesHiddenDeadAndNonSprites) {
    Watched w({placed("a", "obj-ball", 100, 100), placed("b", "obj-ball", 105, 100),
               placed("c", "obj-brick", 110, 100), placed("d", "obj-wall", 90, 90)});
    RuntimeInstance& brick = w.level.at(2);
    // Ball with ball is one type and the wall is not a sprite, so only the brick could make a
    // pair; hidden, and then destroyed, it is never asked about.
    brick.visible = false;
    EXPECT_FALSE(w.check());
    brick.visible = true;
    w.level.scene->destroy(brick);
    EXPECT_FALSE(w.check());
}

TEST(TouchWatcher, HandledAndIgnoredPairsAreNeverAsked) {
    Watched w({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100),
               placed("c", "obj-coin", 105, 100)});
    w.watcher.setHandled({"obj-ball|obj-brick"});
    // ignore takes the types in either order. Ball|brick is handled and coin with ball is ignored,
    // which leaves brick|coin.
    w.watcher.ignore("obj-coin", "obj-ball");
    auto asked = w.check();
    ASSERT_TRUE(asked);  // the coin and the brick overlap too
    EXPECT_EQ(asked->first, "obj-brick");
    EXPECT_EQ(asked->second, "obj-coin");
    // That pair, once asked, is not asked again.
    EXPECT_FALSE(w.check());
}

TEST(TouchWatcher, OnePairATickAndALateSecondPairWaitsForANewTouch) {
    Watched w({placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100),
               placed("c", "obj-coin", 300, 300), placed("d", "obj-ball", 310, 300)});
    // Two pairs start touching in this check, but only one is asked per check.
    auto first = w.check();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->second, "obj-brick");
    // The ball and the coin started touching in the same tick: not asked while they keep touching.
    EXPECT_FALSE(w.check());
    EXPECT_FALSE(w.check());
    w.level.at(3).x = 400;
    EXPECT_FALSE(w.check());
    // Parting and touching again makes the coin and ball a new touch, asked in the check where
    // they meet. The coin comes first because it was placed before that ball.
    w.level.at(3).x = 310;
    auto second = w.check();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->first, "obj-coin");
    EXPECT_EQ(second->second, "obj-ball");
}

// The player's kinds come first: their touches are asked at once; any other
// waits until nothing about them has come up for a while.
TEST(TouchWatcher, ThePlayersTouchesComeFirstAndOthersAfterAQuietSpell) {
    Watched w({placed("a", "obj-coin", 100, 100), placed("b", "obj-brick", 110, 100),
               placed("c", "obj-ball", 300, 300)});
    // focus names the player's types, and pairs that include them are asked at once.
    w.watcher.focus = {"obj-ball"};
    EXPECT_FALSE(w.check());  // the coin and the brick wait
    w.level.at(2).x = 105;    // the ball arrives among them
    w.level.at(2).y = 100;
    // The ball now overlaps both the coin and the brick, and one of its pairs is asked. The later
    // assertion shows the other pair, which began touching in the same check, is not asked while
    // it stays.
    auto asked = w.check();
    ASSERT_TRUE(asked);
    EXPECT_NE(typePairKey(asked->first, asked->second), "obj-brick|obj-coin");
    // ticks counts the checks after the ball's pair, including the one that finally asks; the cap
    // of 1000 stops the loop if nothing is ever asked.
    int ticks = 1;
    std::optional<std::pair<std::string, std::string>> later;
    while (!(later = w.check()) && ticks < 1000) ++ticks;
    ASSERT_TRUE(later);
    EXPECT_EQ(typePairKey(later->first, later->second), "obj-brick|obj-coin");
    // The coin and brick wait exactly quietTicksBeforeOthers checks after the last focused
    // question.
    EXPECT_EQ(ticks, quietTicksBeforeOthers);
}

TEST(TouchWatcher, PlayerCallsBackForUnhandledTouchesWhileTeaching) {
    Project project = threeKinds();
    project.frames.front().instances = {placed("a", "obj-ball", 100, 100), placed("b", "obj-brick", 110, 100),
                                        placed("c", "obj-ball", 300, 300), placed("d", "obj-coin", 310, 300)};
    // The only event handles the coin touching a ball, so ball|coin is handled and the ball-brick
    // touch is not.
    Event handled;
    Condition hit;
    hit.def = "active.collidesWith";
    hit.object = "obj-coin";
    hit.params.set("other", ObjectRefParam{"obj-ball"});
    handled.conditions = {hit};
    project.frames.front().events = {EventRow{"e1", handled}};

    Player player(project, PlayerOptions{});
    std::vector<std::pair<std::string, std::string>> calls;
    // No callback is set yet, so this tick cannot add to calls.
    player.tick();  // not teaching yet
    player.teach([&](const std::string& a, const std::string& b) { calls.emplace_back(a, b); });
    // Three ticks with teaching on give one call: the ball-brick pair is asked once, and the
    // handled ball-coin pair is never asked.
    for (int i = 0; i < 3; ++i) player.tick();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("obj-ball"), std::string("obj-brick")));

    // Switching teaching off and on again makes a fresh watcher that asks again.
    player.teach(nullptr);
    player.tick();
    player.teach([&](const std::string& a, const std::string& b) { calls.emplace_back(a, b); });
    player.tick();
    // The fresh watcher asks about ball|brick again on its first tick.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace marzipod
