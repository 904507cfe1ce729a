// Tab and Shift+Tab on the level's canvas: the objects of the highlighted
// layer, front first, and what a screen reader is told of the selection.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/level/keyboard_selection.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// The ball game with its bricks (i2, i3) on a front layer "Bricks" and the
// ball (i1) behind, on "Ground".
Editor bricksInFront() {
    Project game = testing::ballGame();
    Frame& frame = game.frames[0];
    // Layers are listed back to front, so Bricks is in front of Ground. The ball game's second and
    // third instances, i2 and i3, move to Bricks.
    frame.layers = std::vector<Layer>{{"layer-1", "Ground", true, false}, {"bricks", "Bricks", true, false}};
    frame.instances[1].layer = "bricks";
    frame.instances[2].layer = "bricks";
    seedIds(5);
    Editor editor;
    showDocument(editor, std::move(game), "Bricks", std::nullopt);
    return editor;
}

TEST(KeyboardSelection, StepsThroughTheHighlightedLayerFrontFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> selected;
        bool backwards;
        std::optional<std::string> chosen;  // and then the only selection
    };
    // With no layer highlighted, Bricks, the front-most, is used, and i3 counts as in front of i2.
    // A chosen object becomes the only selection. nullopt means focus leaves the canvas and the
    // selection stays as it was.
    const Case cases[] = {
        {"Tab with nothing selected: the front-most", {}, false, "i3"},
        {"Shift+Tab with nothing selected: the back-most", {}, true, "i2"},
        {"Tab: the next one back", {"i3"}, false, "i2"},
        {"Shift+Tab: the next one forward", {"i2"}, true, "i3"},
        {"Tab past the last leaves the canvas", {"i2"}, false, std::nullopt},
        {"Shift+Tab past the first leaves the canvas", {"i3"}, true, std::nullopt},
        {"one of another layer counts as none", {"i1"}, false, "i3"},
        {"several selected count as none", {"i2", "i3"}, true, "i2"},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case, so no case's selection or edits carry into the next.
        Editor editor = bricksInFront();
        editor.view.selectedInstanceIds = c.selected;
        EXPECT_EQ(stepSelectionOnLayer(editor, c.backwards), c.chosen) << c.what;
        if (c.chosen) EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{*c.chosen}) << c.what;
        else EXPECT_EQ(editor.view.selectedInstanceIds, c.selected) << c.what;
    }
}

TEST(KeyboardSelection, LeavesLayersThatCannotBeClicked) {
    // A hidden layer and a locked layer are each tried: neither is stepped through, even when
    // highlighted.
    for (auto [visible, locked] : {std::pair{false, false}, std::pair{true, true}}) {
        Editor editor = bricksInFront();
        editor.view.activeLayerId = "bricks";
        Layer& bricks = (*editor.store.project.frames[0].layers)[1];
        bricks.visible = visible;
        bricks.locked = locked;
        EXPECT_EQ(stepSelectionOnLayer(editor, false), std::nullopt) << visible << locked;
        EXPECT_TRUE(editor.view.selectedInstanceIds.empty());
    }
}

TEST(KeyboardSelection, SaysWhatIsSelected) {
    Editor editor = bricksInFront();
    EXPECT_EQ(selectionSpoken(editor), "Nothing selected");
    editor.view.selectedInstanceIds = {"i2"};
    // One object on a layer is told with its place among that layer's objects, counted front
    // first, and the layer's name. The ball, alone on Ground, is told by name and position only.
    EXPECT_EQ(selectionSpoken(editor), "Brick, 2 of 2 on Bricks, at 100, 20");
    editor.view.selectedInstanceIds = {"i1"};
    EXPECT_EQ(selectionSpoken(editor), "Ball, at 10, 20");
    editor.view.selectedInstanceIds = {"i1", "i3"};
    EXPECT_EQ(selectionSpoken(editor), "2 objects selected");
}

}  // namespace
}  // namespace marzipod
