// Editor commands and the clipboard: labels, toasts, nudging, and pasting
// within a game and into another.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/shell/editor_commands.hpp"
#include "editor/core/document/model_json.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::ballGame;

// Seeds the id generator with a fixed value before loading the game, so the ids made during a test
// are the same on every run.
Editor editorWith(Project game) {
    seedIds(11);
    Editor editor;
    showDocument(editor, std::move(game), "Ball", std::nullopt);
    return editor;
}

// Every test works on the game's first frame.
const Frame& level(const Editor& editor) { return editor.store.project.frames[0]; }

TEST(EditorCommands, DeleteAndDuplicateLabelsAndSelection) {
    Editor editor = editorWith(ballGame());
    editor.view.selectedInstanceIds = {"i2", "i3"};
    // Duplicating selects the new copies, so the selection still holds two ids, now theirs.
    EXPECT_TRUE(duplicateObjects(editor));
    EXPECT_EQ(undoLabel(editor.store), "Duplicate");
    ASSERT_EQ(editor.view.selectedInstanceIds.size(), 2u);
    // The copies are appended after the three originals, so index 3 is the first copy.
    EXPECT_EQ(level(editor).instances[3].x, 116);
    EXPECT_TRUE(deleteObjects(editor));
    // The label counts the objects: two give "Delete 2 objects", while one alone gives "Delete
    // object".
    EXPECT_EQ(undoLabel(editor.store), "Delete 2 objects");
    EXPECT_TRUE(editor.view.selectedInstanceIds.empty());
    editor.view.selectedInstanceIds = {"i1"};
    deleteObjects(editor);
    EXPECT_EQ(undoLabel(editor.store), "Delete object");
    // On the Events tab, deleteObjects refuses even with objects selected.
    editor.view.tab = EditorTab::Events;
    editor.view.selectedInstanceIds = {"i2"};
    EXPECT_FALSE(deleteObjects(editor));  // only in the level editor
}

TEST(EditorCommands, NudgesOfOneSelectionAreOneStep) {
    Editor editor = editorWith(ballGame());
    editor.view.selectedInstanceIds = {"i1", "i2"};
    // Five nudges of the same selection merge, so the history holds two entries rather than six.
    for (int i = 0; i < 5; ++i) nudge(editor, 1, 0);
    EXPECT_EQ(editor.store.history.entries.size(), 2u);
    EXPECT_EQ(undoLabel(editor.store), "Nudge");
    // i1 moved 1 five times, from x 10 to 15.
    EXPECT_EQ(level(editor).instances[0].x, 15);
    editor.view.selectedInstanceIds = {"i3"};
    // A different selection starts a new step, and going back to the first selection starts
    // another, so the count rises to 4 instead of merging with the earlier step.
    nudge(editor, 0, 10);
    editor.view.selectedInstanceIds = {"i1", "i2"};
    nudge(editor, 0, 10);
    EXPECT_EQ(editor.store.history.entries.size(), 4u);
    // Three undos take back both y nudges and the merged x step, returning i1 to x 10.
    undo(editor.store);
    undo(editor.store);
    undo(editor.store);
    EXPECT_EQ(level(editor).instances[0].x, 10);
}

TEST(EditorCommands, SelectAllSkipsHiddenAndLockedLayers) {
    Project game = ballGame();
    // The other two instances are moved to "top" and "off", so select all is expected to pick i1
    // alone.
    game.frames[0].layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"top", "Top", true, true},
                                               {"off", "Off", false, false}};
    game.frames[0].instances[1].layer = "top";
    game.frames[0].instances[2].layer = "off";
    Editor editor = editorWith(game);
    EXPECT_TRUE(selectAll(editor));
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i1"});
}

TEST(EditorCommands, PastingTwiceAtTheOriginalPlace) {
    Editor editor = editorWith(ballGame());
    editor.view.selectedInstanceIds = {"i2", "i3"};
    EXPECT_TRUE(copySelection(editor));
    // Two objects give the plural toast; one gives "Copied it." as checked further down.
    EXPECT_EQ(editor.view.toast, "Copied 2 objects. Press \u2318V to paste.");
    EXPECT_TRUE(paste(editor));
    EXPECT_EQ(undoLabel(editor.store), "Paste");
    auto first = editor.view.selectedInstanceIds;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(level(editor).instances[3].x, 116);  // the originals still lie where they were copied
    EXPECT_TRUE(paste(editor));
    // The second paste lands where the first did rather than being offset again.
    EXPECT_EQ(level(editor).instances[5].x, 116);  // lands on the first paste
    EXPECT_EQ(level(editor).instances[5].y, 36);

    // Once an original has moved, copies keep their positions.
    editor.view.selectedInstanceIds = {"i2"};
    nudge(editor, 1, 0);
    editor.view.selectedInstanceIds = {"i1"};
    copySelection(editor);
    EXPECT_EQ(editor.view.toast, "Copied it. Press \u2318V to paste.");
    // The clipboard is replaced by hand with two bricks whose ids match no instance, and the last
    // pasted one keeps its copied x of 132.
    editor.view.clipboard = CopiedObjects{{testing::placed("old", "brick", 100, 20), testing::placed("o2", "brick", 132, 20)}, {}};
    paste(editor);
    EXPECT_EQ(level(editor).instances.back().x, 132);
}

TEST(EditorCommands, PastedObjectsGoOnTheActiveLayer) {
    Project game = ballGame();
    game.frames[0].layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"front", "Front", false, false}};
    Editor editor = editorWith(game);
    editor.view.selectedInstanceIds = {"i1"};
    copySelection(editor);
    paste(editor);
    EXPECT_EQ(level(editor).instances.back().layer, "layer-1");  // the front-most visible layer
    // Setting activeLayerId overrides the default choice of layer for the next paste.
    editor.view.activeLayerId = "front";
    paste(editor);
    EXPECT_EQ(level(editor).instances.back().layer, "front");
}

TEST(EditorCommands, AnEventCopiedIntoAnotherGameBringsWhatItNeeds) {
    Project source = ballGame();
    testing::spriteType(source, "chaser", "Chaser");
    // The chaser follows "ball", so the event needs ball only through the chaser.
    std::get<ActiveType>(source.objectTypes.find("chaser")->fields).movement = FollowMovement{"ball", 20, 0};
    testing::spriteType(source, "unused", "Unused");
    // Two sounds are added, and the event plays only "snd-boing", so "snd-other" must stay behind.
    source.assets.sounds.set("snd-boing", SoundAsset{"snd-boing", "Boing", SoundMime::Wav, shareText("data:audio/wav;base64,UklG")});
    source.assets.sounds.set("snd-other", SoundAsset{"snd-other", "Other", SoundMime::Wav, shareText("data:audio/wav;base64,AA")});
    Condition collides = testing::condition("c1", "active.collidesWith");
    collides.object = "chaser";
    Action play{"a1", "system.playSound", std::nullopt, {}};
    play.params.set("sound", SoundRefParam{"snd-boing"});
    source.frames[0].events = {testing::eventRow("e1", {collides}, {play})};

    Editor editor = editorWith(source);
    editor.view.tab = EditorTab::Events;
    editor.view.selectedRowId = "e1";
    EXPECT_TRUE(copySelection(editor));
    EXPECT_EQ(editor.view.toast, "Copied the event. Press \u2318V to paste.");

    // The target has its own type with the id ball, of another kind, which the paste must keep.
    Project target = newProject("Other");
    target.frames[0].id = "frame-1";
    ObjectType kept;
    kept.id = "ball";
    kept.name = "Their ball";
    kept.fields = CounterType{};
    target.objectTypes.set("ball", kept);
    // Loading another document does not drop the clipboard, since the paste below still succeeds.
    showDocument(editor, target, "Other", std::nullopt);
    editor.view.tab = EditorTab::Frame;
    // Pasting an event from the Frame tab switches the view to Events and selects the new row.
    EXPECT_TRUE(paste(editor));
    EXPECT_EQ(editor.view.tab, EditorTab::Events);
    EXPECT_EQ(undoLabel(editor.store), "Paste event");
    const Project& pasted = editor.store.project;
    ASSERT_EQ(pasted.frames[0].events.size(), 1u);
    EXPECT_EQ(editor.view.selectedRowId, pasted.frames[0].events[0].id);
    // The pasted row gets a fresh id instead of reusing "e1".
    EXPECT_NE(pasted.frames[0].events[0].id, "e1");
    EXPECT_TRUE(pasted.objectTypes.contains("chaser"));  // named by the event
    EXPECT_EQ(pasted.objectTypes.find("ball")->name, "Their ball");  // named by the chaser, but never replaced
    EXPECT_FALSE(pasted.objectTypes.contains("unused"));
    EXPECT_TRUE(pasted.assets.sounds.contains("snd-boing"));
    EXPECT_FALSE(pasted.assets.sounds.contains("snd-other"));
    EXPECT_TRUE(pasted.assets.images.contains("img-chaser"));
    EXPECT_TRUE(pasted.assets.images.contains("img-ball"));  // the chaser's target's picture came along
    // Pasted again: after the selected row.
    paste(editor);
    EXPECT_EQ(editor.store.project.frames[0].events.size(), 2u);
}

TEST(EditorCommands, CutAndRows) {
    Project game = ballGame();
    game.frames[0].events = {testing::eventRow("e1", {testing::condition("c1", "a")})};
    Editor editor = editorWith(game);
    editor.view.tab = EditorTab::Events;
    editor.view.selectedRowId = "e1";
    // Duplicating a row selects the duplicate, so the selected id changes.
    EXPECT_TRUE(duplicateEventRow(editor));
    EXPECT_NE(editor.view.selectedRowId, "e1");
    // With a row selected on Events, cut deletes it as "Delete event", leaving one row and no
    // selection.
    EXPECT_TRUE(cutSelection(editor));
    EXPECT_EQ(undoLabel(editor.store), "Delete event");
    EXPECT_FALSE(editor.view.selectedRowId);
    EXPECT_EQ(editor.store.project.frames[0].events.size(), 1u);
}

}  // namespace
}  // namespace marzipod
