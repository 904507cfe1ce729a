/*
 * Exercises the event runner, registry and player against a test world. Rows are built with helper
 * functions, flattened, loaded into an EventRunner and run once per tick. Results are read from
 * the shared test log, the collected error messages and instance positions. The EventRunning
 * fixture rebuilds the runner from its rows on every load and copies its initial group switches
 * into the world's context. PlayingEvents instead runs whole projects through a Player, recording
 * errors and level changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/player.hpp"
#include "events/event_runner.hpp"
#include "events/event_system_service.hpp"
#include "events/tests/event_test_world.hpp"
#include "events/tests/test_registry.hpp"

namespace marzipod {
namespace {

using namespace testing;

class EventRunning : public ::testing::Test {
protected:
    // The test log is shared state, so each test starts with an empty one.
    void SetUp() override { testLog() = {}; }

    void load() {
        runner = std::make_unique<EventRunner>(flattenEvents(rows), registry,
                                               [this](const std::string& message) { errors.push_back(message); });
        // try_emplace leaves switches already present in the context untouched, so a second load
        // in the same test keeps them.
        for (const auto& [id, active] : runner->initialGroups()) world.context->groups.try_emplace(id, active);
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) runner->run(*world.context);
    }
    std::vector<std::string>& lines() { return testLog().lines; }

    TestWorld world;
    std::shared_ptr<const Registry> registry = testRegistry();
    std::vector<EventRow> rows;
    std::vector<std::string> errors;
    std::unique_ptr<EventRunner> runner;
};

TEST_F(EventRunning, FlatteningNumbersEventsInsideGroupsAndSkipsComments) {
    // Four events at three depths plus two comments; the inner group starts off.
    rows = {eventRow({}, {}), commentRow(),
            groupRow("outer", {eventRow({}, {}), groupRow("inner", {eventRow({}, {})}, false), commentRow()}),
            eventRow({}, {})};
    const FlatEvents flat = flattenEvents(rows);
    ASSERT_EQ(flat.events.size(), 4u);
    // Numbers run 1 to 4 in row order across group boundaries, and comments take none.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(flat.events[i].number, i + 1);
    EXPECT_TRUE(flat.events[0].groups.empty());
    EXPECT_EQ(flat.events[1].groups, std::vector<std::string>{"outer"});
    EXPECT_EQ(flat.events[2].groups, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_TRUE(flat.events[3].groups.empty());
    ASSERT_EQ(flat.groups.size(), 2u);
    // flat.groups maps each group name to its starting switch: outer on, inner off.
    EXPECT_TRUE(*flat.groups.find("outer"));
    EXPECT_FALSE(*flat.groups.find("inner"));
}

TEST_F(EventRunning, EveryLevelGroupsOfOtherLevelsContinueTheCount) {
    Project game = worldGame();
    // Groups built with the last flag set are carried into every other level's event list,
    // numbered after that level's own events.
    game.frames[0].events = {eventRow({}, {}), groupRow("mine", {eventRow({}, {})}, true, true)};
    Frame second = game.frames[0];
    second.id = "frame-2";
    second.events = {eventRow({}, {}), groupRow("carried", {eventRow({}, {}), eventRow({}, {})}, true, true),
                     groupRow("wrapper", {groupRow("nested", {eventRow({}, {})}, true, true)})};
    game.frames.push_back(second);

    const FlatEvents first = flattenEvents(levelRows(game, 0));
    ASSERT_EQ(first.events.size(), 4u);  // own two, then the two carried in
    // The level's own events are 1 and 2, so the first carried event is number 3.
    EXPECT_EQ(first.events[2].number, 3u);
    EXPECT_EQ(first.events[2].groups, std::vector<std::string>{"carried"});
    // A carried group nested inside an ordinary group of another level is not carried.
    EXPECT_FALSE(first.groups.contains("nested"));

    const FlatEvents other = flattenEvents(levelRows(game, 1));
    ASSERT_EQ(other.events.size(), 5u);  // own four, then "mine" once
    EXPECT_EQ(other.events[4].groups, std::vector<std::string>{"mine"});
}

TEST_F(EventRunning, SomeEventsNeverRun) {
    Params offParams;
    offParams.set("group", GroupRefParam{"switched"});
    // Only the fifth row logs. The first has no conditions, the second is disabled, the third and
    // fourth sit in off groups, and the last group was switched off by an action earlier in the
    // same pass.
    rows = {
        eventRow({}, {logText("no conditions")}),
        eventRow({when("test.always")}, {logText("disabled")}, true),
        groupRow("off", {eventRow({when("test.always")}, {logText("in an off group")})}, false),
        groupRow("outerOff", {groupRow("innerOn", {eventRow({when("test.always")}, {logText("in an off outer group")})})},
                 false),
        eventRow({when("test.always")}, {logText("runs"), act("test.groupOff", std::nullopt, offParams)}),
        groupRow("switched", {eventRow({when("test.always")}, {logText("switched off earlier in the pass")})}),
    };
    load();
    tick();
    EXPECT_EQ(lines(), std::vector<std::string>{"runs"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(EventRunning, ConditionsAfterAFalseOneAreSkippedButGatesAlwaysAsk) {
    // test.never and test.refuse say no first; test.counted and test.always come after them, while
    // test.repeat acts as a gate.
    rows = {
        eventRow({when("test.never"), when("test.counted"), when("test.repeat", std::nullopt, params(std::pair{"times", number(2)}))},
                 {logText("first")}),
        eventRow({when("test.refuse"), when("test.always"), when("test.repeat", std::nullopt, params(std::pair{"times", number(2)}))},
                 {logText("second")}),
        eventRow({when("test.never", std::nullopt, {}, true)}, {logText("negated plain condition")}),
        eventRow({when("test.always"), when("test.refuse", std::nullopt, {}, true)}, {logText("negated gate")}),
    };
    load();
    tick();
    // No plain condition after a false one was evaluated.
    EXPECT_EQ(testLog().evaluated, 0);
    // Gates after a false condition and after a gate that said no are still asked.
    EXPECT_EQ(testLog().gateSaw, (std::vector<bool>{false, true, false, true}));
    // Negating a gate that says no does not make the event run, so only the negated plain
    // condition logs.
    EXPECT_EQ(lines(), std::vector<std::string>{"negated plain condition"});
}

TEST_F(EventRunning, RepeatGatesMultiplyAndAreCapped) {
    const double notANumber = std::nan("");
    // Each gate's count is floored and capped at 1000 before the counts multiply; negatives, zero
    // and NaN give no runs. For example, {5000, 0.5} gives 1000 × 0 = 0, while {1000, 2} gives
    // 2000.
    const struct { std::vector<double> counts; double runs; } cases[] = {
        {{3, 3}, 9}, {{5000}, 1000}, {{-2}, 0}, {{0}, 0}, {{2.7}, 2}, {{notANumber}, 0}, {{5000, 0.5}, 0}, {{1000, 2}, 2000},
    };
    for (const auto& c : cases) {
        std::vector<Condition> conditions = {when("test.always")};
        for (double count : c.counts)
            conditions.push_back(when("test.repeat", std::nullopt, params(std::pair{"times", number(count)})));
        rows = {eventRow(conditions, {act("test.addScore", std::nullopt, params(std::pair{"value", number(1)}))})};
        load();
        // The world persists across cases, so the score is reset each time.
        world.globals.score = 0;
        tick();
        EXPECT_EQ(world.globals.score, c.runs) << c.counts.size() << " gates, first " << c.counts[0];
    }
}

TEST_F(EventRunning, ProblemsAreReportedOncePerDistinctMessage) {
    // The unknown condition is reported even though a false condition precedes it. An unknown
    // action is skipped, while a failing action ends the rest of its event.
    rows = {
        eventRow({when("test.never"), when("no.suchCondition")}, {logText("never")}),
        eventRow({when("test.always")}, {logText("before"), act("no.suchAction"), logText("after")}),
        eventRow({when("test.always")}, {logText("until"), act("test.fail"), logText("skipped")}),
        eventRow({when("test.always"), when("test.repeat", std::nullopt, params(std::pair{"times", number(3)}))},
                 {act("test.fail", std::nullopt, params(std::pair{"message", ParamValue(ChoiceParam{"Other"})})),
                  logText("skipped too")}),
        eventRow({when("test.always")}, {logText("next event")}),
    };
    load();
    // Three ticks repeat every log line but add no new error.
    tick(3);
    EXPECT_EQ(errors, (std::vector<std::string>{"Event 1: unknown condition \"no.suchCondition\"",
                                                "Event 2: unknown action \"no.suchAction\"", "Event 3: Boom",
                                                "Event 4: Other"}));
    const std::vector<std::string> perTick = {"before", "after", "until", "next event"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), perTick.begin(), perTick.end());
    EXPECT_EQ(lines(), expected);
    // A new runner (a level start, or events reloaded) reports afresh.
    load();
    tick();
    // Four messages from the first runner plus four from the new one.
    EXPECT_EQ(errors.size(), 8u);
}

TEST_F(EventRunning, NegatedFilteringConditionsPickTheOthers) {
    world.add("ball-1", 5);
    world.add("ball-1", 50);
    world.add("ball-1", 7);
    // Negated "x above 10" keeps ids 1 and 3; negated "x above 1" keeps none, so that event logs
    // nothing. The third event starts unnarrowed and keeps ids 2 and 3.
    rows = {
        eventRow({when("test.xAbove", "ball-1", params(std::pair{"value", number(10)}), true)}, {logText("low", "ball-1")}),
        eventRow({when("test.xAbove", "ball-1", params(std::pair{"value", number(1)}), true)}, {logText("none", "ball-1")}),
        eventRow({when("test.xAbove", "ball-1", params(std::pair{"value", number(6)}))}, {logText("high", "ball-1")}),
    };
    load();
    tick();
    EXPECT_EQ(lines(), (std::vector<std::string>{"low:1,3", "high:2,3"}));
}

TEST_F(EventRunning, PairsOfOneTypeNeverPairAnInstanceWithItself) {
    world.add("ball-1", 0);    // 1
    world.add("ball-1", 100);  // 2
    world.add("ball-1", 5);    // 3
    world.add("ball-1", 104);  // 4
    world.add("ball-1", 300);  // 5
    // Pairs from x 0 with 5 and 100 with 104 pass, and 300 has no partner; with a as b, both
    // halves of each pair join one list.
    rows = {eventRow({when("test.near", "ball-1", params(std::pair{"other", ParamValue(ObjectRefParam{"ball-1"})}))},
                     {logText("pairs", "ball-1")})};
    load();
    tick();
    EXPECT_EQ(lines(), std::vector<std::string>{"pairs:1,2,3,4"});

    // One Ball alone pairs with nothing.
    TestWorld lonely;
    lonely.add("ball-1", 0);
    testLog() = {};
    // The same runner runs against another world's context.
    runner->run(*lonely.context);
    EXPECT_TRUE(lines().empty());
}

TEST_F(EventRunning, PairsOfTwoTypesNarrowBoth) {
    world.add("ball-1", 0);    // 1
    world.add("ball-1", 100);  // 2
    world.add("hero-1", 3);    // 3
    world.add("hero-1", 300);  // 4
    world.add("hero-1", -4);   // 5
    world.add("ball-1", 1);    // 6
    const Params other = params(std::pair{"other", ParamValue(ObjectRefParam{"hero-1"})});
    rows = {
        eventRow({when("test.near", "ball-1", other)}, {logText("balls", "ball-1"), logText("heroes", "hero-1")}),
        // Negated: the Balls near no Hero; the Heroes stay as they were.
        eventRow({when("test.near", "ball-1", other, true)}, {logText("lonely balls", "ball-1"), logText("all heroes", "hero-1")}),
    };
    load();
    tick();
    // Balls 1 and 6 pair with Heroes 3 and 5, while Ball 2 and Hero 4 have no partner. The second
    // event starts afresh, so its negated test sees every Ball and keeps only Ball 2.
    EXPECT_EQ(lines(), (std::vector<std::string>{"balls:1,6", "heroes:3,5", "lonely balls:2", "all heroes:3,4,5"}));
}

TEST_F(EventRunning, AGroupAndItsMembersAreNarrowedSeparately) {
    world.add("ghost-1", 5);   // 1
    world.add("ghost-1", 50);  // 2
    world.add("ball-1", 70);   // 3
    // The group narrowed to x above 20 keeps Ghost 2 and Ball 3, while the ghost type itself stays
    // unnarrowed and logs both Ghosts.
    rows = {eventRow({when("test.xAbove", "enemies-1", params(std::pair{"value", number(20)}))},
                     {logText("enemies", "enemies-1"), logText("ghosts", "ghost-1")})};
    load();
    tick();
    EXPECT_EQ(lines(), (std::vector<std::string>{"enemies:2,3", "ghosts:1,2"}));
}

TEST_F(EventRunning, DestroyedAndCreatedCopiesWithinAnEvent) {
    world.add("ball-1", 5);
    world.add("ball-1", 50);
    Params at;
    at.set("at", PositionParam{makeExpression(NumberExpr{10}), makeExpression(NumberExpr{20}), std::string("hero-1")});
    world.add("hero-1", 100, 200);
    // Ball 2 dies, and the narrowed list drops it, leaving it empty. The next event sees only Ball
    // 1, and after the create its ball list holds just the new copy, id 4, because the Hero took
    // id 3.
    rows = {
        eventRow({when("test.xAbove", "ball-1", params(std::pair{"value", number(20)}))},
                 {act("test.destroy", "ball-1"), logText("after destroy", "ball-1")}),
        eventRow({when("test.always")}, {logText("next event", "ball-1"), act("test.create", "ball-1", at),
                                         logText("made", "ball-1"), act("test.setX", "ball-1", params(std::pair{"value", number(1)}))}),
        eventRow({when("test.always")}, {logText("all again", "ball-1")}),
    };
    load();
    tick();
    EXPECT_EQ(lines(), (std::vector<std::string>{"after destroy:", "next event:1", "made:4", "all again:1,4"}));
    const RuntimeInstance* made = world.scene->findById(4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->x, 1);  // only the new copy was moved
    EXPECT_EQ(made->y, 220);  // placed relative to the Hero
    // Ball 1 kept its x, so setX touched only the created copy.
    EXPECT_EQ(world.scene->findById(1)->x, 5);
}

TEST_F(EventRunning, ActionsOnEachPickedObjectReadTheirPartners) {
    world.add("ghost-1", 0);    // 1
    world.add("ghost-1", 0);    // 2
    world.add("hero-1", 100);   // 3
    world.add("hero-1", 200);   // 4
    world.add("hero-1", 300);   // 5
    Params heroX;
    heroX.set("value", ExprParam{makeExpression(ObjectExpr{"hero-1", ObjectProperty::X, {}})});
    // Heroes 4 and 5 pass, and two Ghosts against two picked Heroes pair by position: Ghost 1 gets
    // x 200 and Ghost 2 gets 300.
    rows = {eventRow({when("test.xAbove", "hero-1", params(std::pair{"value", number(150)}))},
                     {act("test.setX", "ghost-1", heroX)})};
    load();
    tick();
    EXPECT_EQ(world.scene->findById(1)->x, 200);
    EXPECT_EQ(world.scene->findById(2)->x, 300);
}

TEST(EventRegistry, RefusesDuplicateIdsAndOffersByColumnAndKind) {
    // Only construction is under test; the registry is discarded.
    const auto build = [](std::vector<ConditionDef> c, std::vector<ActionDef> a) { Registry r(std::move(c), std::move(a)); };
    // The inner catch checks the message, then rethrows so EXPECT_THROW still sees the exception
    // type.
    EXPECT_THROW(
        {
            try {
                build({condition("a.b", nullptr), condition("a.b", nullptr)}, {});
            } catch (const RegistryError& e) {
                EXPECT_STREQ(e.what(), "Duplicate condition a.b");
                throw;
            }
        },
        RegistryError);
    try {
        // The duplicate is caught even with another id between the two.
        build({}, {action("x.y", nullptr), action("x.z", nullptr), action("x.y", nullptr)});
        FAIL();
    } catch (const RegistryError& e) {
        EXPECT_STREQ(e.what(), "Duplicate action x.y");
    }

    ConditionDef everyKind = condition("obj.any", nullptr);
    everyKind.column = "object";
    ConditionDef sprites = condition("obj.sprite", nullptr);
    sprites.column = "object";
    sprites.appliesTo = std::vector<ObjectKind>{ObjectKind::Active};
    ConditionDef counters = condition("obj.counter", nullptr);
    counters.column = "object";
    counters.appliesTo = std::vector<ObjectKind>{ObjectKind::Counter};
    // Registry order is counters, sys.one, everyKind, sprites, and every result keeps it.
    const Registry registry({counters, condition("sys.one", nullptr), everyKind, sprites}, {});
    const auto ids = [](const std::vector<const ConditionDef*>& defs) {
        std::vector<std::string> out;
        for (const ConditionDef* def : defs) out.push_back(def->id);
        return out;
    };
    EXPECT_EQ(ids(registry.conditionsFor("object", ObjectKind::Counter)), (std::vector<std::string>{"obj.counter", "obj.any"}));
    // A group is offered what applies to Active, plus definitions without appliesTo.
    EXPECT_EQ(ids(registry.conditionsFor("object", ObjectKind::Group)), (std::vector<std::string>{"obj.any", "obj.sprite"}));
    // With no kind, only object definitions without appliesTo are offered.
    EXPECT_EQ(ids(registry.conditionsFor("object", std::nullopt)), std::vector<std::string>{"obj.any"});
    EXPECT_EQ(ids(registry.conditionsFor("system", std::nullopt)), std::vector<std::string>{"sys.one"});
}

// The runner inside a player: events run each tick, level starts begin afresh.
class PlayingEvents : public ::testing::Test {
protected:
    void SetUp() override { testLog() = {}; }

    std::unique_ptr<Player> play(Project game) {
        PlayerOptions opts;
        // A fixed seed keeps the player's random numbers repeatable.
        opts.rng = Rng(1);
        opts.registry = makeEventSystem(testRegistry());
        opts.onError = [this](const std::string& message) { errors.push_back(message); };
        opts.onFrameChange = [this](std::size_t index) { frames.push_back(index); };
        return std::make_unique<Player>(std::move(game), std::move(opts));
    }

    std::vector<std::string> errors;
    std::vector<std::size_t> frames;
};

TEST_F(PlayingEvents, OnlyTheFirstTimeComesBackWithEveryLevelStart) {
    Project game = worldGame();
    game.frames[0].events = {
        eventRow({when("test.once")}, {act("test.addScore", std::nullopt, params(std::pair{"value", number(1)}))}),
        eventRow({when("test.always")}, {act("no.suchAction")}),
    };
    auto player = play(game);
    // Over five ticks test.once adds 1 only once, and the unknown action is reported once.
    for (int i = 0; i < 5; ++i) player->tick();
    EXPECT_EQ(player->globals.score, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"Event 2: unknown action \"no.suchAction\""});

    // Reloaded events keep their memories; the runner reports afresh.
    player->reloadEvents();
    player->tick();
    EXPECT_EQ(player->globals.score, 1);
    EXPECT_EQ(errors.size(), 2u);

    // Loading level 0 again lets test.once fire one more time.
    player->loadFrame(0);
    player->tick();
    player->tick();
    EXPECT_EQ(player->globals.score, 2);
}

TEST_F(PlayingEvents, TheLastLevelChangeOfATickWins) {
    Project game = worldGame();
    game.frames[0].events = {
        eventRow({when("test.always")}, {act("test.nextLevel")}),
        eventRow({when("test.always")}, {act("test.restartLevel")}),
        eventRow({when("test.always")}, {act("test.addScore", std::nullopt, params(std::pair{"value", number(1)}))}),
    };
    Frame second = game.frames[0];
    second.id = "frame-2";
    second.events = {};
    game.frames.push_back(second);
    auto player = play(game);
    player->tick();
    // The restart, requested after the next level, decides where the tick ends up.
    EXPECT_EQ(player->frameIndex(), 0u);
    EXPECT_EQ(frames, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(player->globals.score, 1);  // events after the request still ran
}

TEST_F(PlayingEvents, GroupSwitchesStartFromTheRows) {
    Project game = worldGame();
    game.frames[0].events = {
        groupRow("on", {eventRow({when("test.always")}, {act("test.addScore", std::nullopt, params(std::pair{"value", number(1)}))})}),
        groupRow("off", {eventRow({when("test.always")}, {act("test.addScore", std::nullopt, params(std::pair{"value", number(100)}))})},
                 false),
    };
    auto player = play(game);
    player->tick();
    EXPECT_EQ(player->globals.score, 1);
    // Switches set in the player's context decide which groups run on the next tick: now only
    // "off" adds 100.
    player->ctx->groups["off"] = true;
    player->ctx->groups["on"] = false;
    player->tick();
    EXPECT_EQ(player->globals.score, 101);
    // Reloading keeps the switches of known groups.
    player->reloadEvents();
    player->tick();
    EXPECT_EQ(player->globals.score, 201);
}

}  // namespace
}  // namespace marzipod
