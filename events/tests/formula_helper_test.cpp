/*
 * Checks the formula helper's insertions. Each object value offered for an object kind, written
 * for a named object, must parse. Inserting into a field replaces the selection or a placeholder,
 * then returns the new text and a caret placed after the insertion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/expression_parser.hpp"
#include "events/formula_helper.hpp"
#include "events/tests/expression_test_game.hpp"

namespace marzipod {
namespace {

TEST(FormulaHelper, EveryInsertionReadsOnceItsGapsAreFilled) {
    // Offered values and inserted formulas must be ones the reader accepts.
    Project game = testing::formulaGame();
    const ExpressionScope scope = scopeOf(game);
    // Kinds are walked by index up to the count of kind names, which relies on ObjectKind values
    // running from 0 to that count minus one.
    for (std::size_t k = 0; k < Words<ObjectKind>::names.size(); ++k) {
        for (ObjectProperty prop : objectValuesOffered(static_cast<ObjectKind>(k))) {
            const std::string text = objectValueInsertion(prop, "Ball");
            EXPECT_TRUE(parseExpression(text, scope, ValueType::Text).ok) << text;
        }
    }
    // Gaps are filled with samples: the slot letter "A" and flag 0 here, Mid's empty text with 0
    // and 1 below.
    EXPECT_EQ(objectValueInsertion(ObjectProperty::Value, "Ball"), "Value(\"Ball\", \"A\")");
    EXPECT_EQ(objectValueInsertion(ObjectProperty::Flag, "Ball"), "Flag(\"Ball\", 0)");
    EXPECT_TRUE(objectValuesOffered(ObjectKind::Wall).empty());
    EXPECT_EQ(objectValuesOffered(ObjectKind::Counter).front(), ObjectProperty::Value);
    EXPECT_EQ(functionInsertion(FunctionName::Mid), "Mid(\"\", 0, 1)");
    EXPECT_EQ(functionInsertion(FunctionName::Global), "Global(\"A\")");
    EXPECT_TRUE(parseExpression(functionInsertion(FunctionName::Random), scope, ValueType::Number).ok);
}

// A field holding only a placeholder ("0" or an empty text with spaces) is replaced whole wherever
// the caret is. The 5-to-0 range replaces the whole "1 + 2". A position past the end, like 9 in
// "ab", acts as the end. The caret 7 after the emoji lands at the field's end.
TEST(FormulaHelper, InsertingReplacesTheSelectionOrAPlaceholderField) {
    const struct {
        const char* field;
        std::size_t start, end;
        const char* inserted;
        const char* text;
        std::size_t caret;
    } cases[] = {
        {"0", 1, 1, "Score", "Score", 5},
        {" \"\" ", 0, 0, "Str(Score)", "Str(Score)", 10},
        {"10", 2, 2, " + ", "10 + ", 5},
        {"1 + 2", 4, 5, "Lives", "1 + Lives", 9},
        {"1 + 2", 5, 0, "(", "(", 1},
        {"\"\xF0\x9F\x98\x80\" + ", 7, 7, "Score", "\"\xF0\x9F\x98\x80\" + Score", 12},  // the emoji counts two
        {"ab", 9, 9, "c", "abc", 3},
    };
    for (const auto& c : cases) {
        const FieldAfterInsertion after = insertIntoField(c.field, c.start, c.end, c.inserted);
        EXPECT_EQ(after.text, c.text) << c.field;
        EXPECT_EQ(after.caret, c.caret) << c.field;
    }
    // Operators get a space on each side; a bracket gets none.
    EXPECT_EQ(operatorInsertion('*'), " * ");
    EXPECT_EQ(operatorInsertion(')'), ")");
}

}  // namespace
}  // namespace marzipod
