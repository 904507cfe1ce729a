/*
 * Tests updateInteractiveObjects for clocks, spawners, text boxes, quizzes and buttons, each
 * placed alone or in small groups in a scene built from one fixture game. The fixture clears every
 * instance's ping flag before each tick, so a ping seen afterwards means the object signalled in
 * that tick. Clicks are made with the mouse down now and not down before, which the code treats as
 * a new press.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/image_store.hpp"
#include "engine/interactive_objects.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::spriteType;
using testing::withKind;

// Members are initialised in declaration order, so the project is built before the image store
// that takes it, and the scene is made in the body once the project, store and generator (seed 1)
// all exist.
struct Fixture {
    Project project;
    NullImageStore store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;

    Fixture() : project(game()), store(project) {
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, store, rng);
    }
    // Types used below: clocks counting down from 1 and from 30 seconds, a stopwatch counting up,
    // a spawner of "obj-drop" every 10 ms, a spawner every 1000/60 ms with an x spread of 40, a y
    // spread of 10 and direction 8, a text box whose third value is its length limit 3, a
    // three-answer quiz, and a checkbox button.
    static Project game() {
        Project project = emptyGame();
        addType(project, spriteType("obj-drop", "Drop"));
        TimerDisplayType down;
        down.seconds = 1;
        addType(project, withKind("obj-clock", "Clock", down));
        TimerDisplayType longDown;
        longDown.seconds = 30;
        addType(project, withKind("obj-long", "Long clock", longDown));
        TimerDisplayType up;
        up.countDown = false;
        addType(project, withKind("obj-up", "Stopwatch", up));
        SpawnerType rain;
        rain.spawnTypeId = "obj-drop";
        rain.everyMs = 10;
        addType(project, withKind("obj-rain", "Rain", rain));
        SpawnerType spread = rain;
        spread.everyMs = 1000.0 / 60;
        spread.spreadX = 40;
        spread.spreadY = 10;
        spread.direction = 8;
        addType(project, withKind("obj-spread", "Spread", spread));
        addType(project, withKind("obj-box", "Box", TextInputType{240, "", 3, DisplayStyle{}}));
        addType(project, withKind("obj-quiz", "Quiz", QuizType{"Q", {"A", "B", "C"}, 1, 360, "", DisplayStyle{}}));
        ButtonType check;
        check.checkbox = true;
        addType(project, withKind("obj-check", "Check", check));
        return project;
    }
    // Clears each ping before the update so pings from earlier ticks cannot be counted twice.
    void tick(const InputView& view, InteractiveUpdate which = InteractiveUpdate::All) {
        for (const auto& inst : scene->instances) inst->ping = false;
        updateInteractiveObjects(*scene, view, tickMs, rng, which);
    }
};

InputView click(double x, double y) {
    InputView view;
    view.current.mouseDown = true;
    view.current.mouseX = x;
    view.current.mouseY = y;
    return view;
}

TEST(Clocks, CountDownPingsOnceInTheTickItReachesZero) {
    struct Case {
        const char* type;
        int pingTick;
    };
    // The 1-second clock must ping at tick 61 and the 30-second one at tick 1800; ten more ticks
    // are run to show that neither pings again.
    for (Case c : {Case{"obj-clock", 61}, Case{"obj-long", 1800}}) {
        Fixture f;
        RuntimeInstance& clock = f.scene->create(c.type, 0, 0);
        EXPECT_EQ(clockSeconds(clock), c.pingTick == 61 ? 1 : 30);
        int pings = 0, firstPing = 0;
        for (int t = 1; t <= c.pingTick + 10; ++t) {
            f.tick(InputView{});
            // Keeps the tick of the first ping only; later pings would raise the count and fail
            // the check of exactly one.
            if (clock.ping && ++pings == 1) firstPing = t;
        }
        EXPECT_EQ(pings, 1) << c.type;
        EXPECT_EQ(firstPing, c.pingTick) << c.type;
        EXPECT_EQ(clock.value, 0);
    }
}

TEST(Clocks, CountUpShowsWholeSecondsAndPausedClocksStandStill) {
    Fixture f;
    RuntimeInstance& watch = f.scene->create("obj-up", 0, 0);
    // After 90 ticks the stopwatch shows 1, so its display keeps only whole seconds.
    for (int t = 0; t < 90; ++t) f.tick(InputView{});
    EXPECT_EQ(clockSeconds(watch), 1);
    watch.paused = true;
    double before = watch.value;
    f.tick(InputView{});
    EXPECT_EQ(watch.value, before);
}

// Although rain is due every 10 ms, the check after each tick finds exactly one new drop.
TEST(Spawners, MakeAtMostOneObjectPerTickAndSkipThatTick) {
    Fixture f;
    f.scene->create("obj-rain", 100, 100);
    f.tick(InputView{});
    EXPECT_EQ(f.scene->byType("obj-drop")->size(), 1u);
    f.tick(InputView{});
    EXPECT_EQ(f.scene->byType("obj-drop")->size(), 2u);
}

TEST(Spawners, SpreadDrawsXThenYAndSetsTheDirection) {
    Fixture f;
    f.scene->create("obj-spread", 100, 100);
    f.tick(InputView{});
    auto drops = f.scene->byType("obj-drop");
    ASSERT_EQ(drops->size(), 1u);
    // A generator with the fixture's seed replays the spawner's draws: x first, then y, each
    // scaled from -1..1 to the spread and rounded half up with floor(v + 0.5).
    Rng reference(1);
    double dx = std::floor((reference.next() * 2 - 1) * 40 + 0.5);
    double dy = std::floor((reference.next() * 2 - 1) * 10 + 0.5);
    EXPECT_EQ(drops->front()->x, 100 + dx);
    EXPECT_EQ(drops->front()->y, 100 + dy);
    EXPECT_EQ(drops->front()->dir, 8);
}

TEST(TextBoxes, TypingWithBackspaceAndEnter) {
    Fixture f;
    RuntimeInstance& box = f.scene->create("obj-box", 10, 10);
    // A click inside the box at 10,10 gives it the focus.
    f.tick(click(20, 20));
    ASSERT_EQ(f.scene->focused, &box);
    InputView typing;
    // Typed in order: 'a', 'b', a backspace that removes the 'b', 'c', then Enter, which pings,
    // drops the focus and leaves "zz" untyped.
    typing.current.typed = "ab\bc\nzz";
    f.tick(typing);
    EXPECT_EQ(box.text, "ac");
    EXPECT_TRUE(box.ping);
    EXPECT_EQ(f.scene->focused, nullptr);

    // maxLength 3, and a click elsewhere takes the focus away.
    f.tick(click(20, 20));
    // With "ac" already typed and a limit of 3, only the 'x' fits.
    typing.current.typed = "xyzw";
    f.tick(typing);
    EXPECT_EQ(box.text, "acx");
    f.tick(click(500, 400));
    EXPECT_EQ(f.scene->focused, nullptr);
}

TEST(Quizzes, OnlyAnswerRowsAnswerAndOnlyOnce) {
    Fixture f;
    // The question line takes row 0 (y 100 to 140), so a click at y 130 answers nothing and the
    // value stays 0.
    RuntimeInstance& quiz = f.scene->create("obj-quiz", 100, 100);  // rows of 40 pixels
    f.tick(click(110, 130));  // the question line
    EXPECT_EQ(quiz.value, 0);
    f.tick(InputView{});
    // y 185 falls in row 2, the second answer, and the value becomes 2.
    f.tick(click(110, 100 + 40 * 2 + 5));  // second answer
    EXPECT_EQ(quiz.value, 2);
    EXPECT_TRUE(quiz.ping);
    f.tick(InputView{});
    // A click on the third answer changes nothing, since the quiz is already answered.
    f.tick(click(110, 100 + 40 * 3 + 5));
    EXPECT_EQ(quiz.value, 2);
    EXPECT_FALSE(quiz.ping);
}

TEST(Buttons, RespondInAPausedGameWhileClocksAndSpawnersWait) {
    Fixture f;
    RuntimeInstance& check = f.scene->create("obj-check", 10, 10);
    RuntimeInstance& clock = f.scene->create("obj-clock", 0, 0);
    f.scene->create("obj-rain", 100, 100);
    // ControlsOnly lets the checkbox toggle to 1 and ping, while the clock keeps its full 1000 and
    // the spawner makes nothing.
    f.tick(click(20, 20), InteractiveUpdate::ControlsOnly);
    EXPECT_TRUE(check.ping);
    EXPECT_EQ(check.value, 1);
    EXPECT_EQ(clock.value, 1000);
    EXPECT_TRUE(f.scene->byType("obj-drop")->empty());
    // Held down is not a new press; a greyed-out button never pings.
    InputView held = click(20, 20);
    // The button was already down in the previous input, so this is held, not pressed.
    held.previous.mouseDown = true;
    f.tick(held);
    EXPECT_FALSE(check.ping);
    // A paused button stays silent even for a new press after a release.
    check.paused = true;
    f.tick(InputView{});
    f.tick(click(20, 20));
    EXPECT_FALSE(check.ping);
}

}  // namespace
}  // namespace marzipod
