// The layers panel: its rows, front first, and every edit it makes, with
// their labels, questions and toasts.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/level/layers_panel.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// The ball game on three layers, back to front: "Ground" (i1), "Bricks" (i2, i3), "Sky" (empty).
Editor layeredEditor() {
    Project game = testing::ballGame();
    Frame& frame = game.frames[0];
    frame.layers = std::vector<Layer>{{"layer-1", "Ground", true, false}, {"bricks", "Bricks", true, false},
                                      {"sky", "Sky", true, false}};
    frame.instances[1].layer = "bricks";
    frame.instances[2].layer = "bricks";
    seedIds(5);
    Editor editor;
    showDocument(editor, std::move(game), "Layers", std::nullopt);
    return editor;
}

const Frame& level(const Editor& editor) { return editor.store.project.frames[0]; }

std::vector<std::string> layerNames(const Editor& editor) {
    std::vector<std::string> names;
    for (const LayerRow& row : layerRows(editor)) names.push_back(row.name);
    return names;
}

std::string layerOf(const Editor& editor, const std::string& instanceId) {
    for (const Instance& instance : level(editor).instances)
        if (instance.id == instanceId) return instance.layer.value_or("");
    return "gone";
}

TEST(LayersPanel, RowsRunFrontFirstWithTheHighlightedLayer) {
    Editor editor = layeredEditor();
    editor.expandedLayerIds = {"bricks"};
    editor.view.selectedInstanceIds = {"i3"};
    const std::vector<LayerRow> rows = layerRows(editor);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(layerNames(editor), (std::vector<std::string>{"Sky", "Bricks", "Ground"}));
    EXPECT_TRUE(rows[0].highlighted);  // no active layer: the front-most visible one
    EXPECT_EQ(rows[1].count, 2);
    ASSERT_EQ(rows[1].objects.size(), 2u);
    EXPECT_EQ(rows[1].objects[0].instanceId, "i3");  // front first
    EXPECT_TRUE(rows[1].objects[0].selected);
    EXPECT_TRUE(rows[2].objects.empty());  // not expanded
    EXPECT_TRUE(rows[0].offersMoveHere && rows[0].offersDelete);

    highlightLayer(editor, "layer-1");
    EXPECT_TRUE(layerRows(editor)[2].highlighted);
    showLayer(editor, "sky", false);
    highlightLayer(editor, "gone");
    EXPECT_TRUE(layerRows(editor)[1].highlighted);  // the front-most visible one

    // A level without a list of its own has its one implicit layer, which can't be deleted.
    Editor plain;
    showDocument(plain, testing::ballGame(), "Plain", std::nullopt);
    const std::vector<LayerRow> one = layerRows(plain);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].layerId, "layer-1");
    EXPECT_EQ(one[0].count, 3);
    EXPECT_FALSE(one[0].offersDelete);
    EXPECT_FALSE(removeLayer(plain, "layer-1"));
    EXPECT_EQ(plain.store.history.entries.size(), 1u);
}

TEST(LayersPanel, AddingNamesTheLayerAfterTheCountAndHighlightsIt) {
    Editor editor = layeredEditor();
    renameLayer(editor, "sky", "layer 4");  // the name it would get, in other letters
    const std::string id = addLayerInFront(editor);
    EXPECT_EQ(undoLabel(editor.store), "Add layer");
    EXPECT_EQ(editor.view.activeLayerId, id);
    EXPECT_EQ(layerNames(editor).front(), "Layer 5");
    EXPECT_TRUE(layerRows(editor).front().highlighted);
}

TEST(LayersPanel, HidingLockingAndRenaming) {
    Editor editor = layeredEditor();
    editor.view.selectedInstanceIds = {"i1", "i2"};
    showLayer(editor, "bricks", false);
    EXPECT_EQ(undoLabel(editor.store), "Hide layer");
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i1"});
    showLayer(editor, "bricks", true);
    EXPECT_EQ(undoLabel(editor.store), "Show layer");
    lockLayer(editor, "layer-1", true);
    EXPECT_EQ(undoLabel(editor.store), "Lock layer");
    EXPECT_TRUE(layerRows(editor)[2].locked);
    lockLayer(editor, "layer-1", false);
    EXPECT_EQ(undoLabel(editor.store), "Unlock layer");

    const std::size_t steps = editor.store.history.entries.size();
    renameLayer(editor, "sky", "  Clouds  ");
    EXPECT_EQ(undoLabel(editor.store), "Rename layer");
    EXPECT_EQ(layerNames(editor).front(), "Clouds");
    renameLayer(editor, "sky", "   ");     // empty: the old name stays
    renameLayer(editor, "sky", "Clouds");  // unchanged: no undo step
    EXPECT_EQ(editor.store.history.entries.size(), steps + 1);
}

TEST(LayersPanel, MovingObjectsOntoALayer) {
    Editor editor = layeredEditor();
    moveObjectsToLayer(editor, {"i1"}, "sky");
    EXPECT_EQ(undoLabel(editor.store), "Move to Sky");
    EXPECT_EQ(layerOf(editor, "i1"), "sky");
    EXPECT_EQ(editor.view.toast, std::nullopt);
    showLayer(editor, "layer-1", false);
    moveObjectsToLayer(editor, {"i2", "i3"}, "layer-1");
    EXPECT_EQ(editor.view.toast, "\u201cGround\u201d is hidden, so you won't see them until you turn it on.");
    // Dragging an object off a list carries the selection when it is part of it.
    editor.view.selectedInstanceIds = {"i2", "i3"};
    EXPECT_EQ(draggedObjects(editor, "i3"), (std::vector<std::string>{"i2", "i3"}));
    EXPECT_EQ(draggedObjects(editor, "i1"), std::vector<std::string>{"i1"});
}

TEST(LayersPanel, DeletingMovesTheObjectsToTheLayerBehind) {
    struct Case {
        const char* layer;
        std::optional<std::string> question;
        std::string heir;  // where the bricks or the ball end up
    };
    const Case cases[] = {
        {"bricks", "Delete the layer \u201cBricks\u201d? Its 2 objects will move to the layer behind it.", "layer-1"},
        {"layer-1", "Delete the layer \u201cGround\u201d? Its 1 object will move to the layer behind it.", "bricks"},
        {"sky", std::nullopt, ""},  // empty: nothing to ask
    };
    for (const Case& c : cases) {
        Editor editor = layeredEditor();
        EXPECT_EQ(deleteLayerQuestion(editor, c.layer), c.question) << c.layer;
        EXPECT_TRUE(removeLayer(editor, c.layer)) << c.layer;
        EXPECT_EQ(undoLabel(editor.store), "Delete layer");
        EXPECT_EQ(layerRows(editor).size(), 2u);
        if (c.heir.empty()) continue;
        // The back-most layer's objects go to the next layer in front.
        const std::string moved = std::string(c.layer) == "layer-1" ? "i1" : "i2";
        EXPECT_EQ(layerOf(editor, moved), c.heir) << c.layer;
    }
}

TEST(LayersPanel, DroppingALayerOnARowTakesItsPlaceInOneStep) {
    Editor editor = layeredEditor();
    dropLayer(editor, "layer-1", "sky");
    EXPECT_EQ(layerNames(editor), (std::vector<std::string>{"Ground", "Sky", "Bricks"}));
    EXPECT_EQ(undoLabel(editor.store), "Reorder layers");
    EXPECT_EQ(editor.store.history.entries.size(), 2u);
    dropLayer(editor, "layer-1", "bricks");
    EXPECT_EQ(layerNames(editor), (std::vector<std::string>{"Sky", "Bricks", "Ground"}));
    dropLayer(editor, "sky", "sky");
    EXPECT_EQ(editor.store.history.entries.size(), 3u);
}

}  // namespace
}  // namespace marzipod
