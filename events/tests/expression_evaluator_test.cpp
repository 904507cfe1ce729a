/*
 * Checks how evaluated formulas read numbers, text and the running level. Each case parses a
 * formula against the test world's project, then evaluates it with the world's event context, so
 * the parse must succeed before any value is compared. An expected value is either a number or a
 * text, and the kind is asserted before the value. Many tests first set globals, scene fields,
 * input or instances, and the pick context given to the evaluator decides which instance an object
 * reference reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "events/event_error.hpp"
#include "events/expression_evaluator.hpp"
#include "events/expression_parser.hpp"
#include "events/tests/event_test_world.hpp"

namespace marzipod {
namespace {

using testing::TestWorld;

// Each test gets a fresh world, so the generator starts again at seed 1 and the scene starts with
// no instances.
class ExpressionEvaluation : public ::testing::Test {
protected:
    TestWorld world;

    // Parses with an expected type of Text, which accepts number and text formulas alike. On a
    // parse failure it records the failure and returns a default value without evaluating. The
    // default pick context means no instance is being walked.
    ExpressionValue eval(std::string_view text, const PickContext& pick = {}) {
        ParseResult read = parseExpression(text, scopeOf(world.project), ValueType::Text);
        EXPECT_TRUE(read.ok) << text << ": " << read.error;
        if (!read.ok) return {};
        return evalExpression(read.expr, *world.context, pick);
    }
};

// One case: a formula and the value it must give. The variant's alternative chooses between a
// number comparison and a text comparison.
struct Expected {
    const char* formula;
    std::variant<double, const char*> value;
};

void expectValues(ExpressionEvaluation& test, std::initializer_list<Expected> cases,
                  const std::function<ExpressionValue(std::string_view)>& eval) {
    (void)test;
    // ASSERT stops at the first case of the wrong kind, so later cases in the list go unchecked
    // after such a failure. Numbers are compared exactly, so each expected number must be the
    // exact result.
    for (const Expected& c : cases) {
        const ExpressionValue got = eval(c.formula);
        if (const double* number = std::get_if<double>(&c.value)) {
            ASSERT_TRUE(got.isNumber()) << c.formula;
            EXPECT_EQ(got.number(), *number) << c.formula;
        } else {
            ASSERT_TRUE(got.isText()) << c.formula;
            EXPECT_EQ(got.text(), std::get<const char*>(c.value)) << c.formula;
        }
    }
}

// Arithmetic uses the usual precedence and is left-associative. Division or modulo by zero gives
// 0, and modulo keeps the dividend's sign (-7 % 3 is -1). Text in arithmetic reads as its leading
// number, so "a" is 0. Plus joins text once either side is text, working left to right: 1 + 2 +
// "x" adds first and gives "3x", while "x" + 1 + 2 gives "x12".
TEST_F(ExpressionEvaluation, ArithmeticTextAndFunctions) {
    world.globals.score = 40;
    world.globals.values[1] = 7;  // B
    // Rounding sends halves upward (2.5 to 3, -2.5 to -2), yet 0.49999999999999994 gives 0, so it
    // is not a plain floor of x + 0.5. Sqrt of a negative gives 0. Len of a number measures its
    // text ("12.5" has 4). Counts are truncated, so 2.9 acts as 2. Mid's start is zero-based, and
    // a negative start counts from the end (-3 on "hello" starts at index 2). Angle has 32 steps
    // counterclockwise from the right with y growing downward, and it wraps to 31 just below the
    // line. "b" and "  Bee" both reach slot 1.
    expectValues(*this,
                 {
                     {"2 + 3 * 4", 14.0},
                     {"(2 + 3) * 4", 20.0},
                     {"10 - 4 - 3", 3.0},
                     {"7 % 0", 0.0},
                     {"7 / 0", 0.0},
                     {"7.5 % 2", 1.5},
                     {"-7 % 3", -1.0},
                     {"-\"4\" * 2", -8.0},
                     {"\"Score: \" + Score", "Score: 40"},
                     {"1 + 2 + \"x\"", "3x"},
                     {"\"x\" + 1 + 2", "x12"},
                     {"\"3\" * \"4\"", 12.0},
                     {"\"a\" - 1", -1.0},
                     {"Str(0.1 + 0.2)", "0.30000000000000004"},
                     {"Val(\"12abc\") + Val(Str(5))", 17.0},
                     {"Abs(-5)", 5.0},
                     {"Min(3, 7) + Max(3, 7)", 10.0},
                     {"Floor(2.7)", 2.0},
                     {"Floor(-2.5)", -3.0},
                     {"Ceil(2.1)", 3.0},
                     {"Round(2.5)", 3.0},
                     {"Round(-2.5)", -2.0},
                     {"Round(0.49999999999999994)", 0.0},
                     {"Sqrt(9)", 3.0},
                     {"Sqrt(-4)", 0.0},
                     {"Len(\"hello\")", 5.0},
                     {"Len(\"\xF0\x9F\x98\x80\")", 2.0},
                     {"Len(12.5)", 4.0},
                     {"Left(\"hello\", 2)", "he"},
                     {"Left(\"hello\", -1)", ""},
                     {"Left(\"hello\", 2.9)", "he"},
                     {"Right(\"hello\", 2)", "lo"},
                     {"Right(\"hello\", 0.5)", ""},
                     {"Right(\"hello\", 9)", "hello"},
                     {"Mid(\"hello\", 1, 3)", "ell"},
                     {"Mid(\"hello\", -3, 2)", "ll"},
                     {"Mid(\"hello\", -9, 2)", "he"},
                     {"Mid(\"hello\", 3, 99)", "lo"},
                     {"Mid(\"hello\", 1, -1)", ""},
                     {"Mid(\"hello\", 7, 2)", ""},
                     {"Left(\"\xF0\x9F\x98\x80!\", 1)", "\xEF\xBF\xBD"},  // half of a pair
                     {"Right(\"a\xF0\x9F\x98\x80\", 2)", "\xF0\x9F\x98\x80"},
                     {"Distance(0, 0, 3, 4)", 5.0},
                     {"Angle(0, 0, 10, 0)", 0.0},
                     {"Angle(0, 0, 0, -10)", 8.0},
                     {"Angle(0, 0, -10, 0)", 16.0},
                     {"Angle(0, 0, 0, 10)", 24.0},
                     {"Angle(0, 0, 10, 1)", 31.0},  // just below the line rounds to 31, not -1
                     {"Angle(0, 0, 10, 0.5)", 0.0},
                     {"Angle(5, 5, 5, 5)", 0.0},
                     {"Global(\"b\")", 7.0},
                     {"Global(\"  Bee\")", 7.0},
                     {"Global(1.9)", 7.0},
                     {"Global(30)", 0.0},
                     {"Global(-1)", 0.0},
                     {"Global(\"\")", 0.0},
                     {"Global(\"?\")", 0.0},
                 },
                 [&](std::string_view text) { return eval(text); });
}

// Timer truncates milliseconds, so 1016.6666 reads 1016. FrameNumber is one-based for the level at
// index 0. The frame size comes from worldGame's 800 x 600 level.
TEST_F(ExpressionEvaluation, GameValuesComeFromTheRunningLevel) {
    world.globals.score = 12;
    world.globals.lives = 3;
    world.globals.score2 = 5;
    world.globals.lives2 = 1;
    world.scene->timerMs = 1016.6666;
    world.scene->scrollX = 100;
    world.scene->scrollY = 20;
    // The mouse reads 115 and 50: the position 15, 30 plus the 100, 20 given here to the input
    // view and the scroll.
    world.context->input = emptyInputView(100, 20);
    world.context->input.current.mouseX = 15;
    world.context->input.current.mouseY = 30;
    expectValues(*this,
                 {
                     {"Score + Lives", 15.0},
                     {"Score2 * 10 + Lives2", 51.0},
                     {"Timer", 1016.0},
                     {"FrameNumber", 1.0},
                     {"FrameWidth + FrameHeight", 1400.0},
                     {"MouseX", 115.0},
                     {"MouseY", 50.0},
                     {"ScrollX + ScrollY", 120.0},
                 },
                 [&](std::string_view text) { return eval(text); });
}

TEST_F(ExpressionEvaluation, RandomDrawsFromThePlayersGenerator) {
    // With seed 1 the generator's int(10) gives 6, 0, 5, 9, 9.
    EXPECT_EQ(eval("Random(10)").number(), 6);
    // 10.9 draws as 10 and gets the sequence's second number, 0.
    EXPECT_EQ(eval("Random(10.9)").number(), 0);
    // A limit below 1 returns 0 whatever was drawn, here 5 and then 9.
    EXPECT_EQ(eval("Random(0)").number(), 0);
    EXPECT_EQ(eval("Random(-3)").number(), 0);
    EXPECT_EQ(eval("Random(10)").number(), 9);  // the two above still drew a number each
}

// Value with no second value reads slot 0, and a letter picks its slot ("c" is 2). An unknown
// letter falls back to slot 0. An index is clamped, so 99 reads slot 25 and -4 reads slot 0.
TEST_F(ExpressionEvaluation, ObjectValuesReadTheReferencedInstance) {
    RuntimeInstance& hero = world.add("hero-1", 30, 40);
    hero.speed = 55;
    hero.dir = 12;
    hero.alt[0] = 1.5;
    hero.alt[2] = 9;
    hero.alt[25] = 26;
    // Bits 31 and 2 are set. Flag -1 reading bit 31 and Flag 34.9 reading bit 2 fit a truncated
    // index taken modulo 32.
    hero.flags = (1u << 31) | (1u << 2);
    RuntimeInstance& counter = world.add("counter-1");
    counter.value = 77;
    RuntimeInstance& message = world.add("message-1");
    message.text = "Hi there";
    RuntimeInstance& clock = world.add("clock-1");
    clock.value = 4200;  // counting down: shows 5 seconds
    // Two Balls and no Ghost, so Count("Enemies") counts only the Balls, and X of the absent Ghost
    // reads 0.
    world.add("ball-1");
    world.add("ball-1");
    expectValues(*this,
                 {
                     {"X(\"Hero\") + Y(\"Hero\")", 70.0},
                     {"Speed(\"Hero\")", 55.0},
                     {"Direction(\"Hero\")", 12.0},
                     {"AnimFrame(\"Hero\")", 0.0},
                     {"Value(\"Hero\")", 1.5},
                     {"Value(\"Hero\", \"c\")", 9.0},
                     {"Value(\"Hero\", \"?\")", 1.5},
                     {"Value(\"Hero\", 2)", 9.0},
                     {"Value(\"Hero\", 99)", 26.0},
                     {"Value(\"Hero\", -4)", 1.5},
                     {"Value(\"Score Counter\")", 77.0},
                     {"Value(\"Clock\")", 5.0},
                     {"Flag(\"Hero\", 2)", 1.0},
                     {"Flag(\"Hero\", 3)", 0.0},
                     {"Flag(\"Hero\", -1)", 1.0},
                     {"Flag(\"Hero\", 34.9)", 1.0},
                     {"Text(\"Message\")", "Hi there"},
                     {"Text(\"Score Counter\")", "77"},
                     {"Count(\"Ball\")", 2.0},
                     {"Count(\"Enemies\")", 2.0},
                     {"Count(\"Ghost\")", 0.0},
                     {"X(\"Ghost\")", 0.0},
                 },
                 [&](std::string_view text) { return eval(text); });
}

// An object value's extra argument is evaluated only when the referenced instance exists. With no
// Ghost the Random inside is skipped and the generator state s stays put; once a Ghost is added,
// the same formula draws.
TEST_F(ExpressionEvaluation, AMissingObjectLeavesItsExtraValuesUnread) {
    const std::uint32_t before = world.rng.s;
    EXPECT_EQ(eval("Value(\"Ghost\", Random(5))").number(), 0);
    EXPECT_EQ(world.rng.s, before);
    world.add("ghost-1");
    eval("Value(\"Ghost\", Random(5))");
    EXPECT_NE(world.rng.s, before);
}

// Count counts every living instance of the type, while X reads the picked one. Once the picked
// Ball is destroyed, X gives 0 instead of moving on to the other Ball.
TEST_F(ExpressionEvaluation, CountIgnoresTheSelection) {
    RuntimeInstance& first = world.add("ball-1", 1);
    world.add("ball-1", 2);
    world.add("ghost-1", 3);
    world.sel().select("ball-1", std::vector<RuntimeInstance*>{&first});
    EXPECT_EQ(eval("Count(\"Ball\")").number(), 2);
    EXPECT_EQ(eval("X(\"Ball\")").number(), 1);
    world.scene->destroy(first);
    EXPECT_EQ(eval("Count(\"Ball\")").number(), 1);
    EXPECT_EQ(eval("X(\"Ball\")").number(), 0);  // the one picked Ball has died
}

// The pick context carries the walked instance's place, the length of the walked list (2 here) and
// the instance itself. When the referenced type's picked list has that same length, the instance
// at the same place is read. A single picked instance is read at every place.
TEST_F(ExpressionEvaluation, ReferencesFollowThePlaceInTheWalkedList) {
    RuntimeInstance& ghost1 = world.add("ghost-1", 1);
    RuntimeInstance& ghost2 = world.add("ghost-1", 2);
    RuntimeInstance& hero1 = world.add("hero-1", 100);
    RuntimeInstance& hero2 = world.add("hero-1", 200);
    RuntimeInstance& hero3 = world.add("hero-1", 300);
    Selection& sel = world.sel();
    const auto heroX = [&](RuntimeInstance& ghost, std::size_t index) {
        return eval("X(\"Hero\")", PickContext{index, 2, &ghost}).number();
    };

    sel.select("hero-1", std::vector<RuntimeInstance*>{&hero1, &hero2});
    EXPECT_EQ(heroX(ghost1, 0), 100);
    EXPECT_EQ(heroX(ghost2, 1), 200);

    sel.select("hero-1", std::vector<RuntimeInstance*>{&hero3});
    EXPECT_EQ(heroX(ghost1, 0), 300);
    EXPECT_EQ(heroX(ghost2, 1), 300);

    // A picked count that differs from the walked list's: the first picked one.
    sel.select("hero-1", std::vector<RuntimeInstance*>{&hero2, &hero3, &hero1});
    EXPECT_EQ(heroX(ghost2, 1), 200);

    sel.select("hero-1", std::vector<RuntimeInstance*>{});
    // With no Hero picked, the reference reads 0.
    EXPECT_EQ(heroX(ghost1, 0), 0);

    // An instance's own type refers to itself; a group never does.
    EXPECT_EQ(eval("X(\"Ghost\")", PickContext{0, 2, &ghost2}).number(), 2);
    // The group reference goes by place too: index 1 reads ghost2 at x 2, not ghost1 itself at 1.
    EXPECT_EQ(eval("X(\"Enemies\")", PickContext{1, 2, &ghost1}).number(), 2);
}

// A tree with a null operand makes the evaluator throw an EventError with the text "Unknown
// expression" instead of reading the operand as 0.
TEST_F(ExpressionEvaluation, ADamagedTreeIsAnUnknownExpression) {
    const ExpressionPtr broken = makeExpression(BinaryExpr{BinaryOperator::Add, makeExpression(NumberExpr{1}), nullptr});
    try {
        evalExpression(broken, *world.context, {});
        FAIL() << "expected an error";
    } catch (const EventError& error) {
        EXPECT_STREQ(error.what(), "Unknown expression");
    }
    // Function values a damaged tree lacks read as 0.
    const ExpressionPtr shortCall = makeExpression(CallExpr{FunctionName::Max, {makeExpression(NumberExpr{-3})}});
    // Max with its second value absent compares -3 with 0 and gives 0.
    EXPECT_EQ(evalExpression(shortCall, *world.context, {}).number(), 0);
}

}  // namespace
}  // namespace marzipod
