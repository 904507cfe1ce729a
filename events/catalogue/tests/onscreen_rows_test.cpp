// The on-screen object rows: who they are offered for, their sentences, and
// the rules a level could quietly get wrong (limits, lines, answers, signals
// of one tick, spawner intervals, the high-score table).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/hiscore_table.hpp"
#include "engine/interactive_objects.hpp"
#include "events/catalogue/catalogue.hpp"
#include "events/catalogue/describe_context.hpp"
#include "events/tests/event_test_world.hpp"
#include "events/tests/test_registry.hpp"
#include "model/js_number.hpp"

namespace marzipod {
namespace {

using testing::act;
using testing::number;
using testing::params;
using testing::text;
using testing::TestWorld;
using testing::when;

// Every helper and test looks rows up through the built-in catalogue's registry, so the ids,
// menus, sentences and behaviour checked here are the shipped ones.
const Registry& registry() { return *builtinRegistry(); }

// Adds one type of each on-screen kind to the world game, with settings the tests lean on: a
// counter starting at 9 within 0 to 10 (so adding 5 stops at 10), a bar up to 100, a 3-second
// clock, a tick box, a question whose right answer is index 1, a sign with two lines, a spawner of
// ball-1 every 2000 ms and a table of 3.
Project onscreenGame() {
    using testing::objectType;
    Project project = testing::worldGame();
    CounterType counter;
    counter.initial = 9;
    counter.min = 0;
    counter.max = 10;
    BarType bar;
    bar.max = 100;
    TimerDisplayType clock;
    clock.seconds = 3;
    ButtonType tickBox;
    tickBox.checkbox = true;
    QuizType quiz;
    quiz.answers = {"A", "B", "C"};
    quiz.correct = 1;
    StringType sign;
    sign.lines = std::vector<std::string>{"Hi", "Bye"};
    SpawnerType spawner;
    spawner.spawnTypeId = "ball-1";
    spawner.everyMs = 2000;
    HiscoresType best;
    best.count = 3;
    // Types are stored under their own id, so tests find each one by the id given to objectType.
    for (ObjectType type : {objectType("counter-2", "Counter", counter), objectType("bar-1", "Bar", bar),
                            objectType("clock-2", "Countdown", clock), objectType("tick-1", "Tick box", tickBox),
                            objectType("quiz-1", "Question", quiz), objectType("box-1", "Name box", TextInputType{}),
                            objectType("sign-1", "Sign", sign), objectType("spawner-1", "Spawner", spawner),
                            objectType("best-1", "Best", best)})
        project.objectTypes.set(type.id, type);
    return project;
}

// Each prefix ends in a dot, so only ids of the form family.row count; the list covers the nine
// on-screen families and nothing else.
const std::vector<std::string_view> onscreenFamilies = {"counter.", "bar.", "string.", "textInput.", "timerDisplay.",
                                                        "spawner.", "button.", "quiz.", "hiscores."};

// rfind from position 0 succeeds only when the id starts with the prefix, making this a
// starts-with test.
bool isOnscreen(const std::string& id) {
    return std::any_of(onscreenFamilies.begin(), onscreenFamilies.end(),
                       [&](std::string_view family) { return id.rfind(family, 0) == 0; });
}

// Joins the on-screen ids in the order the registry gives them, each followed by a space, so an
// expected list ends in a space and no match gives "".
template <typename Def>
std::string onscreenIds(const std::vector<const Def*>& defs) {
    std::string ids;
    for (const Def* def : defs)
        if (isOnscreen(def->id)) ids += def->id + " ";
    return ids;
}

// The selection is reset first so each evaluation starts with nothing picked, as a fresh event row
// would; without it, objects narrowed by an earlier check would carry into the next.
bool evaluate(TestWorld& world, const Condition& condition) {
    world.sel().reset();
    return registry().condition(condition.def)->evaluate(*world.context, condition.object, condition.params, condition);
}
// Same reset as evaluate, so an action with nothing picked acts on every instance of its type, as
// the stop and start of both spawners below shows.
void execute(TestWorld& world, const Action& action) {
    world.sel().reset();
    registry().action(action.def)->execute(*world.context, action.object, action.params, action);
}

// Offering ------------------------------------------------------------------------

TEST(OnscreenRows, AreOfferedOnlyForTheirOwnKinds) {
    // One kind with the exact on-screen conditions and actions the registry should offer it, in
    // registry order.
    struct Offer {
        ObjectKind kind;
        const char* conditions;
        const char* actions;
    };
    // Buttons and text boxes share string.setText with texts; Active, Group and Score are listed
    // to prove no on-screen row leaks onto the other kinds.
    const Offer offers[] = {
        {ObjectKind::Counter, "counter.compare ", "counter.set counter.add counter.sub "},
        {ObjectKind::Bar, "bar.compare bar.isEmpty ", "bar.set bar.add bar.sub "},
        {ObjectKind::TimerDisplay, "timerDisplay.reachedZero timerDisplay.compare ",
         "timerDisplay.set timerDisplay.add timerDisplay.pause timerDisplay.resume "},
        {ObjectKind::Button, "button.isTicked button.clicked ",
         "string.setText button.tick button.untick button.disable button.enable "},
        {ObjectKind::Quiz, "quiz.right quiz.wrong ", "quiz.again "},
        {ObjectKind::TextInput, "textInput.entered ", "string.setText textInput.focus textInput.clear "},
        {ObjectKind::String, "string.onLastLine ", "string.setText string.nextLine string.previousLine string.showLine "},
        {ObjectKind::Spawner, "", "spawner.start spawner.stop spawner.spawnNow spawner.setInterval "},
        {ObjectKind::Hiscores, "hiscores.isHigh ", "hiscores.add hiscores.clear "},
        {ObjectKind::Active, "", ""},
        {ObjectKind::Group, "", ""},
        {ObjectKind::Score, "", ""},
    };
    for (const Offer& offer : offers) {
        EXPECT_EQ(onscreenIds(registry().conditionsFor("object", offer.kind)), offer.conditions) << wordOf(offer.kind);
        EXPECT_EQ(onscreenIds(registry().actionsFor("object", offer.kind)), offer.actions) << wordOf(offer.kind);
    }
    // With no kind given, neither the object list nor the system list holds an on-screen row.
    EXPECT_EQ(onscreenIds(registry().conditionsFor("object", std::nullopt)), "");
    EXPECT_EQ(onscreenIds(registry().actionsFor("system", std::nullopt)), "");

    // No menu headings; every condition but the table's narrows the picked objects.
    for (const auto& [id, def] : registry().conditions)
        if (isOnscreen(id)) {
            EXPECT_FALSE(def.menu) << id;
            // hiscores.isHigh reads the global score, not the picked objects, so it alone has
            // filters false.
            EXPECT_EQ(def.filters, id != "hiscores.isHigh") << id;
        }
    for (const auto& [id, def] : registry().actions) {
        if (isOnscreen(id)) {
            EXPECT_FALSE(def.menu) << id;
        }
    }
}

// Sentences -----------------------------------------------------------------------

struct Sentence {
    const char* def;
    const char* object;
    Params params;
    const char* text;
};

TEST(OnscreenRows, SentencesNameTheObject) {
    const Project project = onscreenGame();
    auto comparison = [](Comparison op) { return ParamValue(ComparisonParam{op}); };
    // bar.compare with no parameters shows "?" for the missing comparison, and an object id absent
    // from the project ("gone") is named "?".
    const std::vector<Sentence> conditions = {
        {"counter.compare", "counter-2", params(std::pair{"op", comparison(Comparison::GreaterOrEqual)}, std::pair{"value", number(5)}),
         "Counter is at least 5"},
        {"bar.compare", "bar-1", {}, "Bar is ?"},
        {"bar.isEmpty", "bar-1", {}, "Bar is empty"},
        {"timerDisplay.reachedZero", "clock-2", {}, "Countdown runs out of time"},
        {"timerDisplay.compare", "clock-2", params(std::pair{"op", comparison(Comparison::Less)}, std::pair{"seconds", number(10)}),
         "The time on Countdown is less than 10 seconds"},
        {"button.clicked", "tick-1", {}, "Tick box is clicked"},
        {"button.isTicked", "tick-1", {}, "Tick box is ticked"},
        {"quiz.right", "quiz-1", {}, "The player gets Question right"},
        {"quiz.wrong", "quiz-1", {}, "The player gets Question wrong"},
        {"textInput.entered", "box-1", {}, "The player finishes typing in Name box (presses Enter)"},
        {"string.onLastLine", "sign-1", {}, "Sign is showing its last line"},
        {"hiscores.isHigh", "best-1", {}, "The score is good enough for Best"},
        {"hiscores.isHigh", "gone", {}, "The score is good enough for ?"},
    };
    for (const Sentence& s : conditions) {
        // The context carries the project so the sentence can name the object by its type's name
        // rather than its id.
        const DescribeContext d = describeContextFor(project, 0, std::string(s.object));
        EXPECT_EQ(registry().condition(s.def)->describe(s.params, d), s.text) << s.def;
    }
    const std::vector<Sentence> actions = {
        {"counter.set", "counter-2", params(std::pair{"value", number(3)}), "Set Counter to 3"},
        {"counter.add", "counter-2", params(std::pair{"value", number(1)}), "Add 1 to Counter"},
        {"counter.sub", "counter-2", params(std::pair{"value", number(2)}), "Subtract 2 from Counter"},
        {"string.setText", "sign-1", params(std::pair{"text", text("Hello!")}), "Set text of Sign to \"Hello!\""},
        {"string.nextLine", "sign-1", {}, "Sign shows its next line"},
        {"string.previousLine", "sign-1", {}, "Sign shows the line before"},
        {"string.showLine", "sign-1", params(std::pair{"line", number(2)}), "Sign shows line 2"},
        {"button.tick", "tick-1", {}, "Tick box gets ticked"},
        {"button.untick", "tick-1", {}, "Tick box gets unticked"},
        {"button.disable", "tick-1", {}, "Tick box is greyed out (can't be clicked)"},
        {"button.enable", "tick-1", {}, "Tick box can be clicked again"},
        {"timerDisplay.set", "clock-2", params(std::pair{"seconds", number(30)}), "Set Countdown to 30 seconds"},
        {"timerDisplay.add", "clock-2", params(std::pair{"seconds", number(5)}), "Add 5 seconds to Countdown"},
        {"timerDisplay.pause", "clock-2", {}, "Pause Countdown"},
        {"timerDisplay.resume", "clock-2", {}, "Start Countdown again"},
        {"bar.set", "bar-1", params(std::pair{"value", number(100)}), "Set Bar to 100"},
        {"bar.add", "bar-1", params(std::pair{"value", number(10)}), "Add 10 to Bar"},
        {"bar.sub", "bar-1", params(std::pair{"value", number(10)}), "Take 10 from Bar"},
        {"spawner.start", "spawner-1", {}, "Spawner starts making things"},
        {"spawner.stop", "spawner-1", {}, "Spawner stops making things"},
        {"spawner.spawnNow", "spawner-1", {}, "Spawner makes one now"},
        {"spawner.setInterval", "spawner-1", params(std::pair{"seconds", number(2)}), "Spawner makes one every 2 seconds"},
        {"quiz.again", "quiz-1", {}, "Ask Question again"},
        {"textInput.focus", "box-1", {}, "Start typing in Name box"},
        {"textInput.clear", "box-1", {}, "Empty Name box"},
        {"hiscores.add", "best-1", params(std::pair{"name", text("Player")}), "Add the score to Best as \"Player\""},
        {"hiscores.clear", "best-1", {}, "Wipe Best"},
    };
    for (const Sentence& s : actions) {
        const DescribeContext d = describeContextFor(project, 0, std::string(s.object));
        EXPECT_EQ(registry().action(s.def)->describe(s.params, d), s.text) << s.def;
    }
}

TEST(OnscreenRows, NewRowsStartFromTheirDefaults) {
    // Reports "none" when the parameter or its initial value is missing, "not a formula" when the
    // initial is not an ExprParam, and otherwise the label with its number (through jsNumber) or
    // its quoted text; std::get throws if the formula is neither.
    auto initial = [](const OrderedMap<ParamSpec>& specs, const char* name) {
        const ParamSpec* spec = specs.find(name);
        if (!spec || !spec->initial) return std::string("none");
        const auto* expr = std::get_if<ExprParam>(&*spec->initial);
        if (!expr) return std::string("not a formula");
        if (const auto* n = std::get_if<NumberExpr>(&expr->expr->node)) return spec->label + " " + jsNumber(n->v);
        return spec->label + " \"" + std::get<TextExpr>(expr->expr->node).v + "\"";
    };
    EXPECT_EQ(initial(registry().condition("timerDisplay.compare")->params, "seconds"), "Seconds 10");
    EXPECT_EQ(initial(registry().condition("bar.compare")->params, "value"), "Amount 0");
    EXPECT_EQ(initial(registry().action("counter.add")->params, "value"), "Add 1");
    EXPECT_EQ(initial(registry().action("bar.set")->params, "value"), "Amount 100");
    EXPECT_EQ(initial(registry().action("bar.sub")->params, "value"), "Take away 10");
    EXPECT_EQ(initial(registry().action("timerDisplay.set")->params, "seconds"), "Seconds 30");
    EXPECT_EQ(initial(registry().action("string.showLine")->params, "line"), "Line number 1");
    EXPECT_EQ(initial(registry().action("spawner.setInterval")->params, "seconds"), "Every (seconds) 2");
    EXPECT_EQ(initial(registry().action("string.setText")->params, "text"), "Text \"Hello!\"");
    EXPECT_EQ(initial(registry().action("hiscores.add")->params, "name"), "Name \"Player\"");
}

// Behaviour -----------------------------------------------------------------------

TEST(OnscreenRows, CountersAndBarsStayWithinTheirLimits) {
    struct Step {
        const char* def;
        const char* object;
        double n;
        double expected;
    };
    // Each step runs one row on one object and gives the value it must end on; the counter clamps
    // to 0 and 10 and the bar to 0 and 100, so 30 plus 1000 gives 100 and -3 or -1 gives 0.
    const Step steps[] = {
        {"counter.add", "counter-2", 5, 10},  // 9 + 5 stops at the maximum
        {"counter.sub", "counter-2", 25, 0},
        {"counter.set", "counter-2", 7, 7},
        {"counter.set", "counter-2", -3, 0},
        {"bar.sub", "bar-1", 150, 0},
        {"bar.add", "bar-1", 30, 30},
        {"bar.add", "bar-1", 1000, 100},
        {"bar.set", "bar-1", -1, 0},
    };
    TestWorld world(onscreenGame());
    RuntimeInstance& counter = world.add("counter-2");
    RuntimeInstance& bar = world.add("bar-1");
    EXPECT_EQ(counter.value, 9);
    for (const Step& step : steps) {
        execute(world, act(step.def, std::string(step.object), params(std::pair{"value", number(step.n)})));
        // Reads whichever instance the step targeted.
        EXPECT_EQ(std::string(step.object) == "bar-1" ? bar.value : counter.value, step.expected) << step.def << " " << step.n;
    }
    // An empty bar is empty, and the negated test picks the bars that are not.
    RuntimeInstance& full = world.add("bar-1");
    EXPECT_TRUE(evaluate(world, when("bar.isEmpty", std::string("bar-1"))));
    EXPECT_EQ(world.sel().get("bar-1").size(), 1u);
    EXPECT_EQ(world.sel().get("bar-1")[0], &bar);
    // The fourth argument of when negates the test.
    EXPECT_TRUE(evaluate(world, when("bar.isEmpty", std::string("bar-1"), {}, true)));
    EXPECT_EQ(world.sel().get("bar-1")[0], &full);
    // Each picked counter compares with the formula worked out for it.
    world.add("counter-2");
    EXPECT_TRUE(evaluate(world, when("counter.compare", std::string("counter-2"),
                                     params(std::pair{"op", ParamValue(ComparisonParam{Comparison::Greater})},
                                            std::pair{"value", number(8)}))));
    EXPECT_EQ(world.sel().get("counter-2").size(), 1u);  // the new one at 9, not the one at 0
}

TEST(OnscreenRows, ClocksRunOutOnlyByCountingDown) {
    TestWorld world(onscreenGame());
    RuntimeInstance& clock = world.add("clock-2");
    const Condition runsOut = when("timerDisplay.reachedZero", std::string("clock-2"));
    // Asks whether the clock shows a given number of whole seconds; the clock's value is in
    // milliseconds.
    auto showing = [&](Comparison op, double seconds) {
        return evaluate(world, when("timerDisplay.compare", std::string("clock-2"),
                                    params(std::pair{"op", ParamValue(ComparisonParam{op})},
                                           std::pair{"seconds", number(seconds)})));
    };
    EXPECT_TRUE(showing(Comparison::Equal, 3));
    clock.value = 1000.5;
    // 1000.5 ms is just over a second, so the shown count rounds up to 2.
    EXPECT_TRUE(showing(Comparison::Equal, 2));  // rounded up while counting down

    // Setting to 0 puts the value at 0 but is not running out, which counts only when the clock
    // counts down to 0 itself.
    execute(world, act("timerDisplay.set", std::string("clock-2"), params(std::pair{"seconds", number(0)})));
    EXPECT_EQ(clock.value, 0);
    EXPECT_FALSE(evaluate(world, runsOut));
    // 0 + 2.5 s - 1 s gives 1500 ms; taking 10 s more clamps at 0, again without running out.
    execute(world, act("timerDisplay.add", std::string("clock-2"), params(std::pair{"seconds", number(2.5)})));
    execute(world, act("timerDisplay.add", std::string("clock-2"), params(std::pair{"seconds", number(-1)})));
    EXPECT_EQ(clock.value, 1500);
    execute(world, act("timerDisplay.add", std::string("clock-2"), params(std::pair{"seconds", number(-10)})));
    EXPECT_EQ(clock.value, 0);
    EXPECT_FALSE(evaluate(world, runsOut));

    // The clock's own count reaches 0 once, then it stays there.
    execute(world, act("timerDisplay.set", std::string("clock-2"), params(std::pair{"seconds", number(0.02)})));
    std::vector<int> ranOut;
    for (int tick = 1; tick <= 4; ++tick) {
        // ping is the one-tick signal that reachedZero reads; clearing it before each update stops
        // one tick's signal from showing on the next.
        clock.ping = false;
        updateInteractiveObjects(*world.scene, emptyInputView(), tickMs, world.rng);
        if (evaluate(world, runsOut)) ranOut.push_back(tick);
    }
    EXPECT_EQ(ranOut, std::vector<int>{2});

    execute(world, act("timerDisplay.set", std::string("clock-2"), params(std::pair{"seconds", number(1)})));
    // A paused clock ignores the update, so its value stays at 1000 ms.
    execute(world, act("timerDisplay.pause", std::string("clock-2")));
    updateInteractiveObjects(*world.scene, emptyInputView(), tickMs, world.rng);
    EXPECT_EQ(clock.value, 1000);
    execute(world, act("timerDisplay.resume", std::string("clock-2")));
    EXPECT_FALSE(clock.paused);
}

TEST(OnscreenRows, ButtonsAndQuestionsAnswerOnTheTickTheyAreClicked) {
    TestWorld world(onscreenGame());
    RuntimeInstance& box = world.add("tick-1");
    const ObjectId tickBox = std::string("tick-1");
    execute(world, act("button.tick", tickBox));
    EXPECT_TRUE(evaluate(world, when("button.isTicked", tickBox)));
    execute(world, act("button.untick", tickBox));
    // After unticking, only the negated test holds.
    EXPECT_TRUE(evaluate(world, when("button.isTicked", tickBox, {}, true)));
    EXPECT_FALSE(evaluate(world, when("button.clicked", tickBox)));
    // clicked reads ping, so raising it stands in for a click on this tick.
    box.ping = true;
    EXPECT_TRUE(evaluate(world, when("button.clicked", tickBox)));
    execute(world, act("button.disable", tickBox));
    // A greyed-out button is marked through its paused flag.
    EXPECT_TRUE(box.paused);
    execute(world, act("button.enable", tickBox));
    EXPECT_FALSE(box.paused);

    // Answers counted from 1; the right one is B (index 1).
    RuntimeInstance& question = world.add("quiz-1");
    const ObjectId quiz = std::string("quiz-1");
    struct Answer {
        double value;
        bool ping;
        bool right, wrong;
    };
    // value holds the chosen answer counted from 1, and 0 means none; with index 1 right, 2 is
    // right, 1 and 3 are wrong, and without ping (no click this tick) neither holds.
    const Answer answers[] = {{2, true, true, false}, {3, true, false, true}, {1, true, false, true},
                              {2, false, false, false}, {0, false, false, false}};
    for (const Answer& a : answers) {
        question.value = a.value;
        question.ping = a.ping;
        EXPECT_EQ(evaluate(world, when("quiz.right", quiz)), a.right) << a.value;
        EXPECT_EQ(evaluate(world, when("quiz.wrong", quiz)), a.wrong) << a.value;
    }
    // Asking again clears the chosen answer back to 0.
    execute(world, act("quiz.again", quiz));
    EXPECT_EQ(question.value, 0);

    // A signal belongs to its kind: a clicked button never "runs out of time".
    EXPECT_FALSE(evaluate(world, when("timerDisplay.reachedZero", tickBox)));
}

TEST(OnscreenRows, TextsShowTheirLinesOneAtATime) {
    TestWorld world(onscreenGame());
    RuntimeInstance& sign = world.add("sign-1");
    RuntimeInstance& message = world.add("message-1");  // no lines: its text is its one line
    message.text = "Plain";
    const ObjectId signId = std::string("sign-1");
    const Condition lastLine = when("string.onLastLine", signId);
    EXPECT_EQ(sign.text, "Hi");
    EXPECT_FALSE(evaluate(world, lastLine));
    struct Step {
        const char* def;
        double line;
        const char* text;
    };
    const Step steps[] = {{"string.nextLine", 0, "Bye"},      {"string.nextLine", 0, "Bye"},
                          {"string.showLine", 0, "Hi"},       {"string.previousLine", 0, "Hi"},
                          {"string.showLine", 2.9, "Bye"},    {"string.showLine", -4, "Hi"}};
    for (const Step& step : steps) {
        execute(world, act(step.def, signId, params(std::pair{"line", number(step.line)})));
        EXPECT_EQ(sign.text, step.text) << step.def << " " << step.line;
    }
    // Setting text replaces what is shown but keeps the line position, so the next line after it
    // is still Bye.
    execute(world, act("string.setText", signId, params(std::pair{"text", text("Hello!")})));
    EXPECT_EQ(sign.text, "Hello!");
    execute(world, act("string.nextLine", signId));
    EXPECT_EQ(sign.text, "Bye");
    EXPECT_TRUE(evaluate(world, lastLine));

    // With no lines, showing a line leaves the text and the position 0 alone, and the text counts
    // as on its last line.
    execute(world, act("string.showLine", std::string("message-1"), params(std::pair{"line", number(5)})));
    EXPECT_EQ(message.text, "Plain");
    EXPECT_EQ(message.value, 0);
    EXPECT_TRUE(evaluate(world, when("string.onLastLine", std::string("message-1"))));
}

TEST(OnscreenRows, TextBoxesTakeTheCursorAndEmpty) {
    TestWorld world(onscreenGame());
    world.add("box-1");
    // Only this second box has text, so clearing can be checked on it.
    RuntimeInstance& second = world.add("box-1");
    second.text = "Robot";
    execute(world, act("textInput.focus", std::string("box-1")));
    EXPECT_EQ(world.scene->focused, &second);  // the last one handled
    execute(world, act("textInput.clear", std::string("box-1")));
    EXPECT_EQ(second.text, "");
    // A row stored on another kind never takes the keys away from the movements.
    world.scene->focused = nullptr;
    world.add("ball-1");
    execute(world, act("textInput.focus", std::string("ball-1")));
    EXPECT_EQ(world.scene->focused, nullptr);
}

TEST(OnscreenRows, SpawnersChangeOnlyTheirOwnInterval) {
    TestWorld world(onscreenGame());
    // The first spawner sits at x 50, so a copy made at it can be told by its x.
    RuntimeInstance& first = world.add("spawner-1", 50, 60);
    RuntimeInstance& second = world.add("spawner-1");
    RuntimeInstance& ball = world.add("ball-1");
    const std::vector<RuntimeInstance*> firstOnly{&first}, oneBall{&ball};
    // Selection is set by hand, picking only the first spawner and the one ball, and the rows are
    // run directly so that no reset undoes it.
    world.sel().reset();
    world.sel().select("spawner-1", firstOnly);
    world.sel().select("ball-1", oneBall);
    // 0.01 s is 10 ms, yet the interval comes out at 100 ms; the change lands only on the picked
    // spawner's type, leaving the other instance and the project's type at 2000.
    registry().action("spawner.setInterval")->execute(*world.context, std::string("spawner-1"),
                                                       params(std::pair{"seconds", number(0.01)}), act("x"));
    EXPECT_EQ(fieldsOf<SpawnerType>(*first.type)->everyMs, 100);
    EXPECT_EQ(fieldsOf<SpawnerType>(*second.type)->everyMs, 2000);
    EXPECT_EQ(fieldsOf<SpawnerType>(*world.project.objectTypes.find("spawner-1"))->everyMs, 2000);

    // One copy at the spawner straight away; it is not picked and the time count stands.
    first.acc = 700;
    registry().action("spawner.spawnNow")->execute(*world.context, std::string("spawner-1"), {}, act("x"));
    // The new ball appears at the spawner's x, yet the selection still holds only the ball picked
    // before.
    EXPECT_EQ(world.scene->byType("ball-1")->size(), 2u);
    EXPECT_EQ(world.scene->byType("ball-1")->back()->x, 50);
    EXPECT_EQ(world.sel().get("ball-1").size(), 1u);
    EXPECT_EQ(first.acc, 700);

    // With the selection reset, stop and start reach both spawners.
    execute(world, act("spawner.stop", std::string("spawner-1")));
    EXPECT_TRUE(first.paused && second.paused);
    execute(world, act("spawner.start", std::string("spawner-1")));
    EXPECT_FALSE(first.paused || second.paused);
}

TEST(OnscreenRows, TheHighScoreTableTakesScoresGoodEnough) {
    TestWorld world(onscreenGame());
    // The project's name keys the stored table, read back below through hiscoresKey("Robo").
    world.project.name = "Robo";
    const ObjectId best = std::string("best-1");
    world.globals.hiscores = {{"Ann", 500}, {"Bo", 300}, {"Cy", 100}};
    struct Score {
        double score;
        bool high;
    };
    // The table is full at 3, so a score must beat its last (100) to enter; 0 and below never do.
    for (const Score s : {Score{100, false}, Score{101, true}, Score{0, false}, Score{-5, false}}) {
        world.globals.score = s.score;
        EXPECT_EQ(evaluate(world, when("hiscores.isHigh", best)), s.high) << s.score;
    }
    world.globals.score = 300;
    // The name is trimmed to Robo; a tie of 300 goes after Bo, Cy drops out, and the table is
    // written to storage as JSON.
    execute(world, act("hiscores.add", best, params(std::pair{"name", text("  Robo ")})));
    ASSERT_EQ(world.globals.hiscores.size(), 3u);
    EXPECT_EQ(world.globals.hiscores[1].name, "Bo");
    EXPECT_EQ(world.globals.hiscores[2].name, "Robo");
    EXPECT_EQ(world.storage.get(hiscoresKey("Robo")),
              R"([{"name":"Ann","score":500},{"name":"Bo","score":300},{"name":"Robo","score":300}])");

    // Not good enough (a full table, no better than its last), or not a table: nothing.
    execute(world, act("hiscores.add", best, params(std::pair{"name", text("Late")})));
    world.globals.hiscores.clear();
    // Rows on a counter neither add to the table nor find a score good enough, even with the table
    // empty.
    execute(world, act("hiscores.add", std::string("counter-2")));
    EXPECT_FALSE(evaluate(world, when("hiscores.isHigh", std::string("counter-2"))));
    EXPECT_TRUE(world.globals.hiscores.empty());

    struct Name {
        const char* given;
        const char* stored;
    };
    // Names are trimmed and cut to 16 characters; a blank name becomes Player.
    for (const Name n : {Name{"  Captain-Marvellous-Robot  ", "Captain-Marvello"}, Name{"   ", "Player"}}) {
        world.globals.hiscores.clear();
        execute(world, act("hiscores.add", best, params(std::pair{"name", text(n.given)})));
        ASSERT_EQ(world.globals.hiscores.size(), 1u);
        EXPECT_EQ(world.globals.hiscores[0].name, n.stored);
    }
    world.globals.hiscores.clear();
    execute(world, act("hiscores.add", best));  // no name at all
    EXPECT_EQ(world.globals.hiscores.at(0).name, "Player");

    // Wiping works with no object at all and stores an empty list.
    execute(world, act("hiscores.clear", std::nullopt));
    EXPECT_TRUE(world.globals.hiscores.empty());
    EXPECT_EQ(world.storage.get(hiscoresKey("Robo")), "[]");
}

TEST(OnscreenRows, RowsOnTheWrongKindOfObjectDoNoHarm) {
    TestWorld world(onscreenGame());
    RuntimeInstance& ball = world.add("ball-1", 5, 5);
    world.add("counter-2");
    // Each on-screen condition runs on a ball (its result unchecked, it must only not break), and
    // on a missing type or no object it must be false.
    for (const auto& [id, def] : registry().conditions)
        if (isOnscreen(id)) {
            evaluate(world, when(id, std::string("ball-1")));
            EXPECT_FALSE(evaluate(world, when(id, std::string("no-such-type")))) << id;
            EXPECT_FALSE(evaluate(world, when(id, std::nullopt))) << id;
        }
    for (const auto& [id, def] : registry().actions)
        if (isOnscreen(id) && id != "hiscores.clear") {
            execute(world, act(id, std::string("ball-1")));
            execute(world, act(id, std::string("no-such-type")));
            execute(world, act(id, std::nullopt));
        }
    // spawner.spawnNow on a ball made no copy, and no row moved the ball.
    EXPECT_EQ(world.scene->byType("ball-1")->size(), 1u);  // a sprite is no spawner
    EXPECT_EQ(ball.x, 5);
}

}  // namespace
}  // namespace marzipod
