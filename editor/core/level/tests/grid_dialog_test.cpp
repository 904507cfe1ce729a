// The "Make a grid" dialog: what typed numbers become, the summary, and the
// copies with the selection they leave.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/level/grid_dialog.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

TEST(GridDialog, TypedNumbersAreRoundedAndKeptInRange) {
    struct Case {
        std::size_t field;
        const char* typed;
        std::int64_t previous, value;
    };
    // Each case gives a field index, the typed text, the previous value and the expected result.
    // Fractions round (7.6 to 8). Numbers out of range clamp: 0 and -3 become 1 and 51 becomes 50
    // in the first field, and 250 becomes 200 in the third, where 0 stays. Text that is not wholly
    // a number keeps the previous value.
    const Case cases[] = {
        {0, "7.6", 10, 8},  {0, "0", 10, 1},  {0, "-3", 10, 1},    {0, "51", 10, 50}, {0, "abc", 10, 10},
        {0, "", 10, 10},    {0, "4x", 10, 10}, {1, " 6 ", 4, 6},   {2, "0", 4, 0},    {2, "250", 4, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typedGridValue(gridFields[c.field], c.typed, c.previous), c.value)
            << gridFields[c.field].name << " \"" << c.typed << "\"";
}

TEST(GridDialog, MakesTheCopiesInOneStepAndSelectsThemAll) {
    Project game = testing::ballGame();
    QuickBackdropType block;
    block.width = 32;
    block.height = 16;
    ObjectType brick{"block", "Block", true, block};
    game.objectTypes.set("block", brick);
    game.frames[0].instances.push_back(testing::placed("b", "block", 40, 30));
    seedIds(9);
    Editor editor;
    showDocument(editor, std::move(game), "Grid", std::nullopt);
    editor.view.dialog = DialogState{"grid", R"({"instanceId":"b"})"};

    const GridCell cell = gridCellOf(editor, "b");
    EXPECT_EQ(gridSummary(GridChoice{}, cell), "40 objects, 356 pixels wide.");
    // Even an id not in the level gets a summary: 3 by 2 with no gap is 6 objects, 96 pixels wide.
    EXPECT_EQ(gridSummary(GridChoice{3, 2, 0}, gridCellOf(editor, "missing")), "6 objects, 96 pixels wide.");

    // A 10 by 4 grid with 4-pixel gaps keeps b as its first cell and adds 39 copies, bringing the
    // level's 4 objects to 43.
    const std::vector<std::string> copies = makeGridFromDialog(editor, "b", GridChoice{10, 4, 4});
    ASSERT_EQ(copies.size(), 39u);
    const Frame& frame = editor.store.project.frames[0];
    ASSERT_EQ(frame.instances.size(), 43u);
    // The last copy sits in column 9 and row 3. Each step is the block's size plus the gap: 32 + 4
    // = 36 across and 16 + 4 = 20 down.
    EXPECT_EQ(frame.instances.back().x, 40 + 9 * 36);
    EXPECT_EQ(frame.instances.back().y, 30 + 3 * 20);
    // The selection is all 40 cells, starting with the original, and the dialog is closed.
    EXPECT_EQ(editor.view.selectedInstanceIds.size(), 40u);
    EXPECT_EQ(editor.view.selectedInstanceIds.front(), "b");
    EXPECT_FALSE(editor.view.dialog.has_value());
    EXPECT_EQ(undoLabel(editor.store), "Make grid");
    // A single undo takes away all 39 copies, so the grid was one step.
    undo(editor.store);
    EXPECT_EQ(editor.store.project.frames[0].instances.size(), 4u);
}

}  // namespace
}  // namespace marzipod
