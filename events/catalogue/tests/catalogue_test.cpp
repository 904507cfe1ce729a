// The built-in registry's rows and the definitions whose rules are easy to
// get subtly wrong: memories of gates and timers, saved games read leniently,
// letters, limits and sentences.

#include <gtest/gtest.h>


#include "events/catalogue/catalogue.hpp"
#include "events/catalogue/describe_context.hpp"
#include "events/catalogue/families.hpp"
#include "events/tests/event_test_world.hpp"
#include "events/tests/test_registry.hpp"

namespace marzipod {
namespace {

using testing::TestWorld;

// The registry pointer is dereferenced unchecked, so every caller here relies on builtinRegistry
// returning one.
const Registry& registry() { return *builtinRegistry(); }

// The game-wide families alone: the rows about the game rather than objects.
std::vector<CatalogueFamily> gameWideFamilies() {
    // Object-bound families, such as the sprite, counter and button rows, are left out; they are
    // checked against the "object" column separately below.
    return {systemFamily(),  timerFamily(),   keyboardFamily(), mouseFamily(), playerFamily(),
            player2Family(), storyboardFamily(), soundFamily(), gravityFamily(), saveFamily(),
            globalFamily(),  createFamily(),  view3dFamily()};
}
const Registry& gameWide() {
    // Assembled once, on the first call, and shared by every test in this binary after that.
    static const Registry assembled = assembleRegistry(gameWideFamilies());
    return assembled;
}

TEST(BuiltinRegistry, EveryRowIsCompleteAndHasItsOwnPlace) {
    // No game-wide row may sit in the "object" column.
    for (const auto& [id, def] : gameWide().conditions) EXPECT_NE(def.column, "object") << id;
    for (const auto& [id, def] : gameWide().actions) EXPECT_NE(def.column, "object") << id;
    // Every row of these object-bound families must be in the "object" column.
    for (const CatalogueFamily& family : {spriteConditionFamily(), spriteActionFamily(), counterFamily(), barFamily(),
                                          stringFamily(), textInputFamily(), timerDisplayFamily(), spawnerFamily(),
                                          buttonFamily(), quizFamily(), hiscoresFamily()}) {
        for (const ConditionDef& def : family.conditions) EXPECT_EQ(def.column, "object") << def.id;
        for (const ActionDef& def : family.actions) EXPECT_EQ(def.column, "object") << def.id;
    }
    // Every row names its place, no two share one, and the registry lists them by it.
    auto placedInOrder = [](const auto& rows) {
        // Starts at 0, so every order must be positive.
        int last = 0;
        for (const auto& [id, def] : rows) {
            // A strict comparison, so two rows with the same order, or rows stored out of order,
            // fail here.
            EXPECT_GT(def.order, last) << id << " is not placed after the row before it";
            last = def.order;
        }
    };
    placedInOrder(registry().conditions);
    placedInOrder(registry().actions);
    for (const auto& [id, def] : registry().conditions) {
        EXPECT_FALSE(def.name.empty() || def.help.empty() || def.column.empty()) << id;
        EXPECT_TRUE(def.describe) << id;
        // Exactly one of gate and evaluate per condition.
        EXPECT_TRUE(def.gate ? !def.evaluate : def.evaluate != nullptr) << id;
        // .repeats is allowed only on a gate row, as with system.repeat.
        EXPECT_TRUE(!def.repeats || def.gate) << id;
    }
    for (const auto& [id, def] : registry().actions) {
        EXPECT_FALSE(def.name.empty() || def.help.empty() || def.column.empty()) << id;
        EXPECT_TRUE(def.describe && def.execute) << id;
    }
    // The published condition order must start with the registry's first row.
    EXPECT_EQ(conditionOrder().front(), registry().conditions.at(0).first);
    // One entry in the action order for each action row.
    EXPECT_EQ(actionOrder().size(), registry().actions.size());
}

TEST(BuiltinRegistry, RowsAddedLaterFallIntoTheirPlaces) {
    // The orders of the second and third conditions. The new row takes their midpoint, so orders
    // 20 and 30 would give it 25.
    const int after = registry().conditions.at(1).second.order;
    const int before = registry().conditions.at(2).second.order;
    CatalogueFamily between{{ConditionDef{.id = "zzz.between", .order = (after + before) / 2, .column = "system"}}, {}};
    // A row with no order set, put first in the family list.
    CatalogueFamily unplaced{{ConditionDef{.id = "zzz.later", .column = "system"}}, {}};
    std::vector<CatalogueFamily> families = builtinFamilies();
    families.insert(families.begin(), unplaced);
    families.push_back(between);
    const Registry assembled = assembleRegistry(std::move(families));
    // Index 2 means it landed right after the row it was meant to follow, though its family came
    // last.
    EXPECT_EQ(assembled.conditions.indexOf("zzz.between"), 2);
    // The built-in rows take indices 0 to size-1 and the "between" row adds one more, so an
    // unplaced row goes after all of them at size+1, whatever its family's position.
    EXPECT_EQ(assembled.conditions.indexOf("zzz.later"), static_cast<std::ptrdiff_t>(registry().conditions.size()) + 1);
    // Two rows with the same id make assembly throw RegistryError.
    EXPECT_THROW(assembleRegistry({between, between}), RegistryError);
}

// Sentences --------------------------------------------------------------------

struct Sentence {
    // The id of the row to look up in the registry.
    const char* def;
    Params params;
    const char* text;
};

TEST(BuiltinRegistry, SentencesNameThingsAsTheUserSeesThem) {
    using namespace testing;
    Project project = testing::worldGame();
    project.assets.sounds.set("snd-1", SoundAsset{"snd-1", "Boing", SoundMime::Wav, {}});
    // A group row, named "Bonus" below, and a second level "Cave" give groupText and frameText
    // real names to find.
    project.frames[0].events.push_back(groupRow("grp-1", {}, true));
    std::get<EventGroup>(project.frames[0].events[0].body).name = "Bonus";
    Frame second;
    second.id = "frame-2";
    second.name = "Cave";
    project.frames.push_back(second);
    // Sentences are written against the first level of this project.
    const DescribeContext d = describeContextFor(project, 0, std::nullopt);
    auto comparison = [](Comparison op) { return ParamValue(ComparisonParam{op}); };
    auto position = [](double x, double y, std::optional<std::string> relative) {
        return ParamValue(PositionParam{makeExpression(NumberExpr{x}), makeExpression(NumberExpr{y}), relative});
    };
    // Rows with empty params show how missing values are written: "?" or "(choose an object)".
    const std::vector<Sentence> conditions = {
        {"system.randomChance", params(std::pair{"n", number(10)}), "1 chance in 10"},
        {"system.randomChance", {}, "1 chance in ?"},
        {"timer.compare", params(std::pair{"op", comparison(Comparison::GreaterOrEqual)}, std::pair{"ms", number(1000)}),
         "Timer is at least 1000 ms"},
        {"keyboard.uponPressing", params(std::pair{"key", ParamValue(KeyParam{"ArrowLeft"})}), "Upon pressing Left arrow"},
        {"keyboard.whilePressed", params(std::pair{"key", ParamValue(KeyParam{"ShiftRight"})}), "While Shift Right is pressed"},
        {"keyboard.whilePressed", params(std::pair{"key", ParamValue(KeyParam{"Space"})}), "While Space bar is pressed"},
        {"mouse.clickOnObject", {}, "User clicks on ?"},
        {"mouse.overObject", {}, "The mouse is over (choose an object)"},
        {"mouse.overObject", params(std::pair{"object", ParamValue(ObjectRefParam{"ghost-1"})}), "The mouse is over Ghost"},
        {"mouse.clickedWith", params(std::pair{"button", ParamValue(ChoiceParam{"double"})}), "User double-clicks"},
        {"system.groupIsActive", params(std::pair{"group", ParamValue(GroupRefParam{"grp-1"})}), "Group \"Bonus\" is active"},
        {"global.compare", params(std::pair{"which", ParamValue(ChoiceParam{"Q"})}, std::pair{"op", comparison(Comparison::NotEqual)},
                                  std::pair{"value", number(3)}),
         "Global value Q is not 3"},
        {"gravity.directionIs", params(std::pair{"direction", ParamValue(ChoiceParam{"off"})}), "Gravity is off"},
        {"player2.compareLives", params(std::pair{"op", comparison(Comparison::Less)}, std::pair{"n", number(1)}),
         "Player 2's lives is less than 1"},
    };
    // describe is called straight from the registry row, with the params and the describe context
    // only.
    for (const Sentence& s : conditions)
        EXPECT_EQ(registry().condition(s.def)->describe(s.params, d), s.text) << s.def;
    // An unknown frame id is written as "?", an unknown letter such as "nope" as A, and gravity
    // with no direction as down.
    const std::vector<Sentence> actions = {
        {"storyboard.jumpToFrame", params(std::pair{"frame", ParamValue(FrameRefParam{GoToFrame{"frame-2"}})}), "Jump to \"Cave\""},
        {"storyboard.jumpToFrame", params(std::pair{"frame", ParamValue(FrameRefParam{GoToFrame{"gone"}})}), "Jump to \"?\""},
        {"storyboard.jumpToFrame", params(std::pair{"frame", ParamValue(FrameRefParam{RestartFrame{}})}),
         "Jump to the start of this level"},
        {"sound.play", params(std::pair{"sound", ParamValue(SoundRefParam{"snd-1"})}), "Play sound \"Boing\""},
        {"sound.setVolume", params(std::pair{"channel", ParamValue(ChoiceParam{"effects"})}, std::pair{"volume", number(20)}),
         "Set the sound effects volume to 20"},
        {"create.object", params(std::pair{"object", ParamValue(ObjectRefParam{"ball-1"})}, std::pair{"pos", position(10, 20, "hero-1")}),
         "Create Ball at (10, 20) from Hero"},
        {"create.object", {}, "Create (choose an object) at ?"},
        {"storyboard.scrollFollow", params(std::pair{"object", ParamValue(ObjectRefParam{"hero-1"})}, std::pair{"axes", ParamValue(ChoiceParam{"y"})}),
         "Make the screen follow Hero (only up and down)"},
        {"global.sub", params(std::pair{"which", ParamValue(ChoiceParam{"nope"})}, std::pair{"value", number(2)}),
         "Take 2 away from global value A"},
        {"system.shakeScreen", params(std::pair{"strength", number(6)}, std::pair{"seconds", number(0.5)}),
         "Shake the screen (6 pixels for 0.5 seconds)"},
        {"gravity.setDirection", {}, "Make gravity down"},
    };
    for (const Sentence& s : actions) EXPECT_EQ(registry().action(s.def)->describe(s.params, d), s.text) << s.def;
}

// Behaviour ---------------------------------------------------------------------

bool evaluate(TestWorld& world, const Condition& condition) {
    // Calls the row's evaluate directly, outside any event pass, with the condition's own object
    // and params.
    return registry().condition(condition.def)->evaluate(*world.context, condition.object, condition.params, condition);
}
bool gate(TestWorld& world, const Condition& condition, bool othersHold) {
    // The test supplies othersHold itself, standing in for the rest of the event's conditions.
    return registry().condition(condition.def)->gate(*world.context, condition.params, condition, othersHold);
}
void execute(TestWorld& world, const Action& action) {
    registry().action(action.def)->execute(*world.context, action.object, action.params, action);
}
void advance(TestWorld& world, int ticks) {
    // Keeps the timer in step with the tick count at 1000/60 ms a tick, so 60 ticks give 1000 ms.
    world.scene->tickIndex += ticks;
    world.scene->timerMs = static_cast<double>(world.scene->tickIndex) * (1000.0 / 60);
}

TEST(BuiltinDefinitions, EveryCountsNewPeriodsEvenWhenNotAskedForAWhile) {
    TestWorld world;
    const Condition every = testing::when("timer.every", std::nullopt, testing::params(std::pair{"ms", testing::number(2000)}));
    std::vector<int> trueAt;
    // A 2000 ms period first ends at tick 120 and again at tick 240. Ticks 100 to 110 come too
    // early. Tick 150 is the first ask past 2000 ms, so it is true. Ticks 200 and 230 are still
    // inside the second period, and tick 245 has passed 4000 ms.
    for (int tick = 1; tick <= 250; ++tick) {
        advance(world, 1);
        // Asked only on some ticks, as after a key press.
        if ((tick >= 100 && tick <= 110) || tick == 150 || tick == 200 || tick == 230 || tick == 245)
            if (evaluate(world, every)) trueAt.push_back(tick);
    }
    EXPECT_EQ(trueAt, (std::vector<int>{150, 245}));

    // With a period of 0 the row is true the first time it is asked in a tick and false if asked
    // again in the same tick.
    const Condition fast = testing::when("timer.every", std::nullopt, testing::params(std::pair{"ms", testing::number(0)}));
    EXPECT_TRUE(evaluate(world, fast));
    EXPECT_FALSE(evaluate(world, fast));  // never twice in one tick
}

TEST(BuiltinDefinitions, GatesRememberWhatTheyLetThrough) {
    TestWorld world;
    const Condition once = testing::when("system.onceWhileTrue");
    const Condition first = testing::when("system.onlyOnce");
    const Condition coolDown = testing::when("system.notMoreThan", std::nullopt,
                                             testing::params(std::pair{"seconds", testing::number(0.5)}));
    // Tick 1 fails for all. Tick 2 passes all three. At tick 3, "once" is still held, "first" is
    // used up and the cool-down has run only one tick. Tick 5 rises again, so only "once" passes.
    const std::vector<bool> holds = {false, true, true, false, true, true, true};
    std::string seen;
    for (bool others : holds) {
        advance(world, 1);
        seen += gate(world, once, others) ? 'o' : '.';
        seen += gate(world, first, others) ? 'f' : '.';
        seen += gate(world, coolDown, others) ? 'c' : '.';
        seen += ' ';
    }
    EXPECT_EQ(seen, "... ofc ... ... o.. ... ... ");
    advance(world, 30);
    // Tick 37 is 35 ticks, about 583 ms, after the pass at tick 2, which is past 500 ms. The
    // immediate second call is 0 ms after it.
    EXPECT_TRUE(gate(world, coolDown, true));   // 35 ticks after it last let the event through
    EXPECT_FALSE(gate(world, coolDown, true));
}

TEST(BuiltinDefinitions, SavedGamesAreReadLeniently) {
    TestWorld world;
    world.project.name = "Quest";
    const Condition exists = testing::when("save.exists");
    const Action load = testing::act("save.load");
    const std::string key = "marzipod-game:Quest:save";
    // Empty, not JSON, an array, a level that is a string, and a record with no level: none counts
    // as a save, and loading one requests no level change.
    for (const char* unreadable : {"", "not json", "[1]", R"({"level": "2"})", R"({"score": 5})"}) {
        world.storage.set(key, unreadable);
        EXPECT_FALSE(evaluate(world, exists)) << unreadable;
        execute(world, load);
        EXPECT_FALSE(world.context->pending) << unreadable;
    }
    world.globals.score = 9;
    world.globals.lives = 2;
    // Score is absent and the second value is null, so both keep their old values. Only the first
    // 26 of the 27 values are read. Level 7.9 gives index 7.
    world.storage.set(key, R"({"level": 7.9, "lives": 4, "values": [1, null, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27]})");
    EXPECT_TRUE(evaluate(world, exists));
    execute(world, load);
    EXPECT_EQ(world.globals.score, 9);  // not in the record: kept
    EXPECT_EQ(world.globals.lives, 4);
    EXPECT_EQ(world.globals.values[0], 1);
    EXPECT_EQ(world.globals.values[1], 0);  // not a number: kept
    EXPECT_EQ(world.globals.values[25], 26);
    ASSERT_TRUE(world.context->pending);
    EXPECT_EQ(std::get<IndexTransition>(*world.context->pending).index, 7);

    world.storage.set(key, R"({"level": 1e300})");
    // Even 1e300 yields a positive index rather than failing.
    execute(world, load);  // a huge level is still a whole number the player can keep in range
    EXPECT_GT(std::get<IndexTransition>(*world.context->pending).index, 0);

    execute(world, testing::act("save.forget"));
    // After forgetting, the key is gone from storage.
    EXPECT_FALSE(world.storage.get(key));
}

TEST(BuiltinDefinitions, NumbersAreKeptWithinTheirLimits) {
    TestWorld world;
    using testing::number;
    using testing::params;
    // With no channel given, the music volume is set; 150 is held at 100 and -3 on the effects
    // channel at 0.
    execute(world, testing::act("sound.setVolume", std::nullopt, params(std::pair{"volume", number(150)})));
    execute(world, testing::act("sound.setVolume", std::nullopt,
                                params(std::pair{"channel", ParamValue(ChoiceParam{"effects"})}, std::pair{"volume", number(-3)})));
    EXPECT_EQ(world.audio.musicVolume, 100);
    EXPECT_EQ(world.audio.effectsVolume, 0);

    execute(world, testing::act("system.shakeScreen", std::nullopt,
                                params(std::pair{"strength", number(-6)}, std::pair{"seconds", number(0.5)})));
    // 0.5 seconds gives 30 ticks, while the negative strength is held at 0.
    EXPECT_EQ(world.scene->shake.ticks, 30);
    EXPECT_EQ(world.scene->shake.strength, 0);
    execute(world, testing::act("system.shakeScreen", std::nullopt,
                                params(std::pair{"strength", number(6)}, std::pair{"seconds", number(1e300)})));
    // A huge duration is capped, not overflowed, and stays large.
    EXPECT_GT(world.scene->shake.ticks, 1000000);

    world.globals.lives = 3;
    world.globals.lives2 = 3;
    execute(world, testing::act("player.subLives", std::nullopt, params(std::pair{"value", number(5)})));
    execute(world, testing::act("player2.subLives", std::nullopt, params(std::pair{"value", number(5)})));
    // Player 1's lives stop at 0 but player 2's go below it.
    EXPECT_EQ(world.globals.lives, 0);
    EXPECT_EQ(world.globals.lives2, -2);

    // A letter that is not A to Z reads as A.
    execute(world, testing::act("global.add", std::nullopt,
                                params(std::pair{"which", ParamValue(ChoiceParam{"AB"})}, std::pair{"value", number(2)})));
    // The letters "AB" and no letter both read as A, so 2 + 1 gives 3; Z takes away 0.5.
    execute(world, testing::act("global.add", std::nullopt, params(std::pair{"value", number(1)})));
    execute(world, testing::act("global.sub", std::nullopt,
                                params(std::pair{"which", ParamValue(ChoiceParam{"Z"})}, std::pair{"value", number(0.5)})));
    EXPECT_EQ(world.globals.values[0], 3);
    EXPECT_EQ(world.globals.values[25], -0.5);

    // 1 chance in anything below 1 is always true.
    for (double n : {0.0, -5.0, 0.99})
        EXPECT_TRUE(evaluate(world, testing::when("system.randomChance", std::nullopt, params(std::pair{"n", number(n)}))));
}

TEST(BuiltinDefinitions, GravityFlipsOnlyWhenItPulls) {
    TestWorld world;
    const Action flip = testing::act("gravity.flip");
    world.scene->gravity.direction = GravityDirection::Off;
    // With gravity off, flipping leaves it off; down and up swap each time.
    execute(world, flip);
    EXPECT_EQ(world.scene->gravity.direction, GravityDirection::Off);
    world.scene->gravity.direction = GravityDirection::Down;
    execute(world, flip);
    EXPECT_EQ(world.scene->gravity.direction, GravityDirection::Up);
    execute(world, flip);
    EXPECT_EQ(world.scene->gravity.direction, GravityDirection::Down);
}

TEST(BuiltinDefinitions, CreatingMakesTheNewCopiesThePickedOnes) {
    TestWorld world;
    world.add("ball-1", 1, 1);
    world.add("hero-1", 100, 50);
    // Two hero copies are picked as anchors for the position, which is relative to hero-1.
    world.add("hero-1", 200, 60);
    const Action make = testing::act(
        "create.object", std::nullopt,
        testing::params(std::pair{"object", ParamValue(ObjectRefParam{"ball-1"})},
                        std::pair{"pos", ParamValue(PositionParam{makeExpression(NumberExpr{5}),
                                                                  makeExpression(NumberExpr{-5}), "hero-1"})}));
    execute(world, make);
    // Only the two new balls are picked, not the ball placed at (1, 1). Each sits at its hero's
    // position plus (5, -5): (100, 50) gives (105, 45).
    const PickedList picked = world.sel().get("ball-1");
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0]->x, 105);
    EXPECT_EQ(picked[0]->y, 45);
    EXPECT_EQ(picked[1]->x, 205);
    EXPECT_EQ(picked[1]->y, 55);

    const Action makeGroup = testing::act(
        "create.object", std::nullopt, testing::params(std::pair{"object", ParamValue(ObjectRefParam{"enemies-1"})}));
    // Asking to make enemies-1 throws SceneError instead of creating anything.
    EXPECT_THROW(execute(world, makeGroup), SceneError);
}

}  // namespace
}  // namespace marzipod
