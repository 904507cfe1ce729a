/*
 * Checks the formula reader and printer against the formula game's scope. Typed text is parsed,
 * printed back in its canonical spelling and parsed again to the same tree. The tests also look at
 * stored tree shapes, inferred result types, error messages with their positions, nesting limits
 * and how a deleted object prints. The scope is built once from the fixture's game and reflects
 * later edits to that game, which the deleted-object test relies on.
 */
#include <gtest/gtest.h>

#include "events/expression_parser.hpp"
#include "events/expression_printer.hpp"
#include "events/tests/expression_test_game.hpp"

namespace marzipod {
namespace {

class ExpressionReading : public ::testing::Test {
protected:
    Project game = testing::formulaGame();
    ExpressionScope scope = scopeOf(game);

    // Returns the tree even when parsing failed, after recording the failure. Callers must treat a
    // null tree as already reported.
    ExpressionPtr read(std::string_view text, ValueType expected = ValueType::Text) {
        ParseResult result = parseExpression(text, scope, expected);
        EXPECT_TRUE(result.ok) << text << ": " << result.error << " at " << result.pos;
        return result.expr;
    }
};

// Names match without regard to case, object names also ignore surrounding spaces, and printing
// uses each name's stored spelling. Brackets stay only where precedence or left-association needs
// them, so (1 + 2) + 3 loses them and 1 + (2 + 3) keeps them. Minus signs on a plain number fold
// into the number, so --5 and -(-5) both print 5.
TEST_F(ExpressionReading, PrintsBackInItsOwnSpelling) {
    const struct { const char* typed; const char* printed; } cases[] = {
        {"2+3*4", "2 + 3 * 4"},
        {"(2 + 3) * 4", "(2 + 3) * 4"},
        {"10 - 4 - 3", "10 - 4 - 3"},
        {"(1 + 2) * 3", "(1 + 2) * 3"},
        {"1 + (2 + 3)", "1 + (2 + 3)"},
        {"-(1 + 2)", "-(1 + 2)"},
        {"(1 + 2) + 3", "1 + 2 + 3"},
        {"8 / (4 / 2)", "8 / (4 / 2)"},
        {"8 / 4 * 2", "8 / 4 * 2"},
        {"8 * (4 % 3)", "8 * (4 % 3)"},
        {"1 - -5", "1 - -5"},
        {"--5", "5"},
        {"- - - 5", "-5"},
        {"-(-5)", "5"},
        {"5.", "5"},
        {".5", "0.5"},
        {"007", "7"},
        {"random(6)", "Random(6)"},
        {"score", "Score"},
        {"SCORE2 + lives2", "Score2 + Lives2"},
        {"x(\"  ball \")", "X(\"Ball\")"},
        {"-X(\"Ball\")", "-X(\"Ball\")"},
        {"Value(\"Hero\",\"a\")", "Value(\"Hero\", \"a\")"},
        {"Value(\"score counter\")", "Value(\"Score Counter\")"},
        {"Flag(\"Hero\", 3 - 1)", "Flag(\"Hero\", 3 - 1)"},
        {"\"Score: \" + Str(Score)", "\"Score: \" + Str(Score)"},
        {"Mid(\"hello\",1,3)", "Mid(\"hello\", 1, 3)"},
        {"Distance(X(\"Hero\"), Y(\"Hero\"), X(\"Ghost\"), Y(\"Ghost\"))",
         "Distance(X(\"Hero\"), Y(\"Hero\"), X(\"Ghost\"), Y(\"Ghost\"))"},
        {"\t1\n+\r2 ", "1 + 2"},
        {"\"\"", "\"\""},
        {"\"caf\xC3\xA9\"", "\"caf\xC3\xA9\""},
    };
    // Each case must also round-trip: the printed text parses to a tree equal to the first, so
    // printing never changes meaning.
    for (const auto& c : cases) {
        ExpressionPtr tree = read(c.typed);
        // A failed read was already reported, so the case is skipped rather than dereferenced.
        if (!tree) continue;
        const std::string printed = printExpression(tree, scope);
        EXPECT_EQ(printed, c.printed) << c.typed;
        ParseResult again = parseExpression(printed, scope, ValueType::Text);
        ASSERT_TRUE(again.ok) << printed << ": " << again.error;
        EXPECT_TRUE(sameExpression(tree, again.expr)) << printed;
    }
}

// "-5" is stored as one number node, while a minus on anything else becomes a Neg node. Object
// references store the type id, not the typed name.
TEST_F(ExpressionReading, StoresTheTreeOfTheTable) {
    const ExpressionPtr minusFive = read("-5");
    ASSERT_EQ(minusFive->kind(), ExpressionKind::Num);
    EXPECT_EQ(std::get<NumberExpr>(minusFive->node).v, -5);

    const ExpressionPtr negated = read("-X(\"Ball\")");
    ASSERT_EQ(negated->kind(), ExpressionKind::Neg);
    const auto& object = std::get<ObjectExpr>(std::get<NegateExpr>(negated->node).e->node);
    EXPECT_EQ(object.typeId, "ball-1");
    EXPECT_EQ(object.prop, ObjectProperty::X);
    EXPECT_TRUE(object.args.empty());

    // Left-associative: (10 - 4) - 3.
    const ExpressionPtr chain = read("10 - 4 - 3");
    const auto& outer = std::get<BinaryExpr>(chain->node);
    EXPECT_EQ(outer.op, BinaryOperator::Subtract);
    // The left operand is itself the 10 - 4 subtraction, and the right is the bare 3.
    EXPECT_EQ(outer.l->kind(), ExpressionKind::Bin);
    EXPECT_EQ(std::get<NumberExpr>(outer.r->node).v, 3);

    const ExpressionPtr call = read("rAnDoM(6)");
    EXPECT_EQ(std::get<CallExpr>(call->node).fn, FunctionName::Random);
    EXPECT_EQ(std::get<GlobalExpr>(read("framenumber")->node).name, GlobalName::FrameNumber);

    // The slot letter is kept as a text argument and is not turned into an index when the formula
    // is read.
    const ExpressionPtr value = read("Value(\"Hero\", \"A\")");
    const auto& valueNode = std::get<ObjectExpr>(value->node);
    ASSERT_EQ(valueNode.args.size(), 1u);
    EXPECT_EQ(std::get<TextExpr>(valueNode.args[0]->node).v, "A");
}

// Plus with text on either side gives text. Other arithmetic gives a number even on text. Str,
// Text and Left give text, while Val and Len give numbers. The expected Text type accepts both, so
// no case is refused.
TEST_F(ExpressionReading, WorksOutWhatTheFormulaGives) {
    const struct { const char* text; ValueType type; } cases[] = {
        {"1 + 2", ValueType::Number},          {"\"Score: \" + Score", ValueType::Text},
        {"1 + 2 + \"x\"", ValueType::Text},     {"\"x\" + 1 + 2", ValueType::Text},
        {"\"4\" * 2", ValueType::Number},       {"-\"4\"", ValueType::Number},
        {"Str(5)", ValueType::Text},            {"Val(Str(5))", ValueType::Number},
        {"Text(\"Message\")", ValueType::Text}, {"Left(\"a\", 1) - 1", ValueType::Number},
        {"Len(\"abc\")", ValueType::Number},
    };
    for (const auto& c : cases) {
        ParseResult result = parseExpression(c.text, scope, ValueType::Text);
        ASSERT_TRUE(result.ok) << c.text;
        EXPECT_EQ(result.type, c.type) << c.text;
    }
}

// pos is where the reader stopped. A missing closing bracket is reported at the end or at the
// token found instead ("Min(1 2)" at 6). Too few values or a text-for-number mismatch is reported
// where the call or formula starts. "é" at 4 shows that a two-byte character takes one place.
TEST_F(ExpressionReading, RefusesWithAMessageAndAPlace) {
    using enum ValueType;
    const struct { const char* text; ValueType expected; const char* message; std::size_t pos; } cases[] = {
        {"", Number, "Type a number or a formula here", 0},
        {"   \t", Number, "Type a number or a formula here", 0},
        {"1.2.3", Number, "\"1.2.3\" is not a number", 0},
        {"2 + .", Number, "\".\" is not a number", 4},
        {"3 $", Number, "I don't understand \"$\"", 2},
        {"1 + \"abc", Text, "This text needs a closing \" mark", 4},
        {"(1 + 2", Number, "You need a closing bracket \")\"", 6},
        {"Min(1, 2", Number, "You need a closing bracket \")\"", 8},
        {"Min(1 2)", Number, "You need a closing bracket \")\"", 6},
        {"1 + 2)", Number, "There is an extra \")\" here", 5},
        {"1 2", Number, "I expected + - * / or the end here", 2},
        {"1 ,", Number, "I expected + - * / or the end here", 2},
        {"2 *", Number, "Something is missing at the end", 3},
        {"* 2", Number, "I didn't expect \"*\" here", 0},
        {"Min(1,)", Number, "I didn't expect \")\" here", 6},
        {"()", Number, "I didn't expect \")\" here", 1},
        {"Str(5)", Number, "This needs to be a number, but it is text. Try Val(...)", 0},
        {"1 + \"a\"", Number, "This needs to be a number, but it is text. Try Val(...)", 0},
        {"Score(1)", Number, "Score doesn't take brackets", 0},
        {"1 + timer()", Number, "Timer doesn't take brackets", 4},
        {"Min(1)", Number, "Min needs 2 values", 0},
        {"1 + random()", Number, "Random needs 1 value", 4},
        {"Random", Number, "You need an opening bracket \"(\" here", 6},
        {"X + 1", Number, "You need an opening bracket \"(\" here", 2},
        {"Value(\"Hero\", \"A\", 2)", Number, "Value has the wrong number of values", 0},
        {"Flag(\"Hero\")", Number, "Flag has the wrong number of values", 0},
        {"X(\"Ball\", 1)", Number, "X has the wrong number of values", 0},
        {"X(Ball)", Number, "X needs an object name in quotes, like X(\"Ball\")", 2},
        {"Y(\"Ba\" + \"ll\")", Number, "Y needs an object name in quotes, like Y(\"Ball\")", 2},
        {"Width()", Number, "Width needs an object name in quotes, like Width(\"Ball\")", 6},
        {"X(\"Nobody\")", Number, "There is no object called \"Nobody\"", 2},
        {"Ball", Number, "I don't know \"Ball\"", 0},
        {"2 * foo_1(3)", Number, "I don't know \"foo_1\"", 4},
        {"\"\xF0\x9F\x98\x80\" $", Text, "I don't understand \"$\"", 5},  // the emoji counts two
        {"1 + \xC3\xA9", Number, "I don't understand \"\xC3\xA9\"", 4},
        {"Min(1, 2 $", Number, "I don't understand \"$\"", 9},  // characters are read before the grammar
    };
    for (const auto& c : cases) {
        ParseResult result = parseExpression(c.text, scope, c.expected);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.error, c.message) << c.text;
        EXPECT_EQ(result.pos, c.pos) << c.text;
    }
}

// A Number field accepts Val(...) of text, and a Text field accepts a plain number.
TEST_F(ExpressionReading, AcceptsNumbersAndTextsInATextField) {
    EXPECT_TRUE(parseExpression("Str(5)", scope, ValueType::Text).ok);
    EXPECT_TRUE(parseExpression("Val(Str(5))", scope, ValueType::Number).ok);
    EXPECT_TRUE(parseExpression("42", scope, ValueType::Text).ok);
}

// Printing a type id that is no longer in the game gives "?", and reading that print fails because
// no object carries that name.
TEST_F(ExpressionReading, AFormulaOfADeletedObjectShowsAQuestionMark) {
    ExpressionPtr tree = read("X(\"Ghost\") + 1");
    // Erasing from game also affects scope, as the print below already sees the object gone.
    game.objectTypes.erase("ghost-1");
    const std::string printed = printExpression(tree, scope);
    EXPECT_EQ(printed, "X(\"?\") + 1");
    ParseResult again = parseExpression(printed, scope, ValueType::Number);
    EXPECT_EQ(again.error, "There is no object called \"?\"");
    // ...unless some object is named with a single question mark.
    game.objectTypes.set("odd-1", testing::objectType("odd-1", "?"));
    // Now "?" names odd-1, so the printed formula reads again but refers to a different object
    // than the original tree.
    EXPECT_TRUE(parseExpression(printed, scope, ValueType::Number).ok);
}

// Depth is limited for nesting of any kind. 5000 brackets, a chain of 5000 left-associated
// additions and 5000 minus signs before a name are all refused, while 100 additions stay within
// the limit.
TEST_F(ExpressionReading, RefusesFormulasTooDeepToHandle) {
    const std::string brackets = std::string(5000, '(') + "1" + std::string(5000, ')');
    ParseResult deepBrackets = parseExpression(brackets, scope, ValueType::Number);
    EXPECT_FALSE(deepBrackets.ok);
    EXPECT_EQ(deepBrackets.error, "This formula has too many parts inside each other");

    std::string chain = "1";
    for (int i = 0; i < 5000; ++i) chain += " + 1";
    EXPECT_FALSE(parseExpression(chain, scope, ValueType::Number).ok);
    EXPECT_FALSE(parseExpression(std::string(5000, '-') + "Score", scope, ValueType::Number).ok);
    // A long run of minus signs on a number folds into one number.
    EXPECT_TRUE(parseExpression(std::string(5000, '-') + "5", scope, ValueType::Number).ok);

    std::string modest = "1";
    for (int i = 0; i < 100; ++i) modest += " + 1";
    EXPECT_TRUE(parseExpression(modest, scope, ValueType::Number).ok);
}

// A right operand of equal precedence gets brackets because operators associate to the left; a
// left one does not. Higher precedence on the right needs none, and a negation brackets a binary
// operand. An empty scope prints any object as "?".
TEST(ExpressionPrinting, BracketsFollowPrecedence) {
    auto num = [](double v) { return makeExpression(NumberExpr{v}); };
    auto bin = [](BinaryOperator op, ExpressionPtr l, ExpressionPtr r) {
        return makeExpression(BinaryExpr{op, std::move(l), std::move(r)});
    };
    const ExpressionScope none;
    using enum BinaryOperator;
    EXPECT_EQ(printExpression(bin(Subtract, num(1), bin(Subtract, num(2), num(3))), none), "1 - (2 - 3)");
    EXPECT_EQ(printExpression(bin(Subtract, bin(Subtract, num(1), num(2)), num(3)), none), "1 - 2 - 3");
    // Multiply and Modulo share a level, so 2 % 3 on the right is bracketed.
    EXPECT_EQ(printExpression(bin(Multiply, num(1), bin(Modulo, num(2), num(3))), none), "1 * (2 % 3)");
    EXPECT_EQ(printExpression(bin(Add, num(1), bin(Multiply, num(2), num(3))), none), "1 + 2 * 3");
    EXPECT_EQ(printExpression(makeExpression(NegateExpr{bin(Multiply, num(2), num(3))}), none), "-(2 * 3)");
    EXPECT_EQ(printExpression(makeExpression(NumberExpr{1e21}), none), "1e+21");
    EXPECT_EQ(printExpression(makeExpression(ObjectExpr{"gone", ObjectProperty::Flag, {num(2)}}), none),
              "Flag(\"?\", 2)");
}

}  // namespace
}  // namespace marzipod
