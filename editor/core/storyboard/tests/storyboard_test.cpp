// The Game tab: its cards, the card buttons and drag and drop as labelled
// undo steps, and the card pictures' keys.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/level/level_picture.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "editor/core/storyboard/storyboard.hpp"
#include "engine/recording_canvas.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// The ball game with `count` levels named "Level 1" … (the first is the ball game's).
Editor gameWithLevels(int count) {
    // addLevel adds each further level to the project before it is shown, so every level is
    // present from the start.
    Project game = testing::ballGame();
    game.frames[0].name = "Level 1";
    for (int n = 2; n <= count; ++n) addLevel(game);
    Editor editor;
    showDocument(editor, std::move(game), "Levels", std::nullopt);
    // Starting on the Game tab lets the tests check that the tab stays there after an edit.
    editor.view.tab = EditorTab::Storyboard;
    return editor;
}

std::vector<std::string> names(const Editor& editor) {
    std::vector<std::string> out;
    for (const Frame& frame : editor.store.project.frames) out.push_back(frame.name);
    return out;
}

TEST(Storyboard, CardsCountObjectsAndEventsInsideGroups) {
    Editor editor = gameWithLevels(2);
    Frame& first = editor.store.project.frames[0];
    // The sheet is e1, then g1 holding e2 and g2, with g2 holding e3 and a comment, then another
    // comment. That makes 3 events; comments and groups are not counted.
    EventGroup inner{"Inner", true, false, std::nullopt, {EventRow{"e3", Event{}}, EventRow{"n2", Comment{}}}};
    EventGroup outer{"Outer", true, false, std::nullopt, {EventRow{"e2", Event{}}, EventRow{"g2", inner}}};
    first.events = {EventRow{"e1", Event{}}, EventRow{"g1", outer}, EventRow{"n1", Comment{"Hi", "#fff"}}};
    std::vector<LevelCard> cards = levelCards(editor);
    ASSERT_EQ(cards.size(), 2u);
    // The 3 objects are the ball game's placed instances. The second level is a fresh, empty one.
    EXPECT_EQ(cards[0].line, "640\u00d7480 \u00b7 3 objects \u00b7 3 events");
    EXPECT_EQ(cards[1].line, "640\u00d7480 \u00b7 0 objects \u00b7 0 events");
    EXPECT_EQ(cards[1].number, 2);
    // The first level is the selected one after showDocument, so its card is marked selected.
    EXPECT_TRUE(cards[0].selected);
    EXPECT_FALSE(cards[0].canMoveUp);
    EXPECT_TRUE(cards[0].canMoveDown);
    EXPECT_FALSE(cards[1].canMoveDown);
}

TEST(Storyboard, DropsMoveOrCopyAsOneStepWhereTheCardLands) {
    struct Case {
        int from, to;
        bool copy;
        std::vector<std::string> order;
        const char* label;  // nullptr: nothing happens
    };
    // Worked drops on three levels. Copying 0 onto 1 puts the copy below Level 2 because the drop
    // was below the dragged card. Copying 0 onto 0 puts the copy above the original. Moving 1 onto
    // 1 changes nothing.
    const Case cases[] = {
        {0, 2, true, {"Level 1", "Level 2", "Level 3", "Level 1 copy"}, "Copy level"},
        {0, 0, true, {"Level 1 copy", "Level 1", "Level 2", "Level 3"}, "Copy level"},
        {2, 0, true, {"Level 3 copy", "Level 1", "Level 2", "Level 3"}, "Copy level"},
        {0, 1, true, {"Level 1", "Level 2", "Level 1 copy", "Level 3"}, "Copy level"},
        {2, 0, false, {"Level 3", "Level 1", "Level 2"}, "Move level"},
        {0, 2, false, {"Level 2", "Level 3", "Level 1"}, "Move level"},
        {1, 1, false, {"Level 1", "Level 2", "Level 3"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " onto " + std::to_string(c.to) + (c.copy ? " copied" : " moved"));
        Editor editor = gameWithLevels(3);
        // dropCard returns true exactly when a labelled step is expected.
        EXPECT_EQ(dropCard(editor, c.from, c.to, c.copy), c.label != nullptr);
        EXPECT_EQ(names(editor), c.order);
        if (!c.label) {
            // A drop that does nothing leaves no undo step.
            EXPECT_FALSE(undoLabel(editor.store));
            continue;
        }
        EXPECT_EQ(undoLabel(editor.store), c.label);
        if (c.copy) {
            // The copy is selected, with ids of its own, and the tab stays.
            const Frame& copy = editor.store.project.frames[currentFrameIndex(editor.view, editor.store.project)];
            EXPECT_EQ(copy.name, c.order[currentFrameIndex(editor.view, editor.store.project)]);
            EXPECT_NE(copy.name.find(" copy"), std::string::npos);
            EXPECT_EQ(editor.view.tab, EditorTab::Storyboard);
        }
        // A single undo restores the original order, which shows that every drop is exactly one
        // step.
        undo(editor.store);
        EXPECT_EQ(names(editor), (std::vector<std::string>{"Level 1", "Level 2", "Level 3"}));
    }
}

TEST(Storyboard, CardButtonsAreLabelledStepsAndDeleteComesBackWithUndo) {
    Editor editor = gameWithLevels(3);
    const std::string second = editor.store.project.frames[1].id;

    EXPECT_TRUE(moveCard(editor, editor.store.project.frames[0].id, +1));
    EXPECT_EQ(names(editor), (std::vector<std::string>{"Level 2", "Level 1", "Level 3"}));
    EXPECT_EQ(undoLabel(editor.store), "Move level");
    // After the move, the first card is Level 2, and the top card cannot move up.
    EXPECT_FALSE(moveCard(editor, editor.store.project.frames[0].id, -1));
    undo(editor.store);

    const std::string copyId = duplicateCard(editor, second);
    // The copy lands directly after Level 2 and is selected.
    EXPECT_EQ(names(editor), (std::vector<std::string>{"Level 1", "Level 2", "Level 2 copy", "Level 3"}));
    EXPECT_EQ(currentFrameId(editor.view, editor.store.project), copyId);
    EXPECT_EQ(undoLabel(editor.store), "Duplicate level");
    undo(editor.store);

    EXPECT_EQ(deleteCardQuestion(editor, second), "Delete the level \u201cLevel 2\u201d?");
    EXPECT_TRUE(deleteCard(editor, second));
    EXPECT_EQ(names(editor), (std::vector<std::string>{"Level 1", "Level 3"}));
    EXPECT_EQ(undoLabel(editor.store), "Delete level");
    EXPECT_EQ(editor.view.toast, "Level deleted. Press Cmd+Z to bring it back.");
    undo(editor.store);
    EXPECT_EQ(names(editor), (std::vector<std::string>{"Level 1", "Level 2", "Level 3"}));
    // Undo brings the deleted level back with its original id, not a new one.
    EXPECT_EQ(editor.store.project.frames[1].id, second);

    Editor alone = gameWithLevels(1);
    // The only level cannot be deleted, and the refusal records no undo step.
    EXPECT_FALSE(deleteCard(alone, alone.store.project.frames[0].id));
    EXPECT_FALSE(undoLabel(alone.store));
    // An unknown id still throws, even though the single-level refusal would otherwise apply.
    EXPECT_THROW(deleteCard(alone, "nowhere"), EditError);
}

TEST(Storyboard, AddingALevelSelectsItOnTheGameTab) {
    Editor editor = gameWithLevels(2);
    const std::string id = addLevelFromStoryboard(editor, false);
    // The "+ Add level" button records its undo step under the label "Add frame".
    EXPECT_EQ(undoLabel(editor.store), "Add frame");
    EXPECT_EQ(editor.store.project.frames.back().name, "Level 3");
    EXPECT_EQ(currentFrameId(editor.view, editor.store.project), id);
    EXPECT_EQ(editor.view.tab, EditorTab::Storyboard);
    const std::string map = addLevelFromStoryboard(editor, true);
    EXPECT_EQ(undoLabel(editor.store), "Add 3D level");
    EXPECT_EQ(editor.store.project.frames.back().id, map);
}

TEST(Storyboard, AnEditChangesOnlyItsOwnLevelsPictureKey) {
    Editor editor = gameWithLevels(3);
    auto keys = [&] {
        std::vector<std::string> out;
        for (const LevelCard& card : levelCards(editor)) out.push_back(card.pictureKey);
        return out;
    };
    const std::vector<std::string> before = keys();
    // Moving an instance in frame-1 should change that level's picture key only.
    applyEdit(editor.store, "Move object", [](Project& p) { moveInstances(p, "frame-1", {{"i1", 50, 60}}); });
    std::vector<std::string> after = keys();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    // Reordering levels redraws none; a change to an object type may show in every level.
    dropCard(editor, 2, 0, false);
    std::vector<std::string> moved = keys();
    // After dropping card 2 onto 0, each key follows its level to its new place, so no picture has
    // to be redrawn.
    EXPECT_EQ(moved[0], after[2]);
    EXPECT_EQ(moved[1], after[0]);
    applyEdit(editor.store, "Rename object", [](Project& p) { renameType(p, "ball", "Puck"); });
    std::vector<std::string> renamed = keys();
    // Renaming the ball type changes every card's key, since any level could show that type.
    for (std::size_t i = 0; i < renamed.size(); ++i) EXPECT_NE(renamed[i], moved[i]);
}

TEST(Storyboard, APictureFitsTheLevelOnBlackAtCardSize) {
    Editor editor = gameWithLevels(1);
    Frame& level = editor.store.project.frames[0];
    // Fitting 1280×480 into a 160×120 card scales by 160/1280 = 0.125, giving a 160×60 band. That
    // band starts at (120 − 60) / 2 = 30.
    level.width = 1280;  // twice as wide as tall: a band across the card's middle
    level.height = 480;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawCardPicture(canvas, editor.store.project, editor.levelView.scene.images, level.id));
    EXPECT_EQ(canvas.size().width, cardPictureWidth);
    EXPECT_EQ(canvas.size().height, cardPictureHeight);
    const std::vector<CanvasCall> grounds = canvas.of(CanvasOp::FillRect);
    ASSERT_FALSE(grounds.empty());
    // The first fill is the black ground, covering the whole card.
    EXPECT_EQ(grounds[0].args, (std::vector<double>{0, 0, 160, 120})) << canvas.dump();
    const std::vector<CanvasCall> shown = canvas.of(CanvasOp::DrawSurface);
    ASSERT_EQ(shown.size(), 1u) << canvas.dump();
    // The arguments are the surface (1), then x, y, width and height: the level's surface is drawn
    // scaled into the band.
    EXPECT_EQ(shown[0].args, (std::vector<double>{1, 0, 30, 160, 60})) << canvas.dump();
    const std::vector<CanvasCall> ball = canvas.withText("img-ball");
    ASSERT_EQ(ball.size(), 1u) << canvas.dump();
    // The ball is drawn onto the level-sized surface 1, not onto the card directly.
    EXPECT_EQ(ball[0].surface, 1);
    // Every picture sizes its surface afresh: the page may replay it on a canvas that never saw the last one.
    canvas.clear();
    drawCardPicture(canvas, editor.store.project, editor.levelView.scene.images, level.id);
    const std::vector<CanvasCall> sized = canvas.of(CanvasOp::Resize);
    // Two resizes per picture: the second one sizes surface 1 to the level's 1280×480.
    ASSERT_EQ(sized.size(), 2u) << canvas.dump();
    EXPECT_EQ(sized[1].args, (std::vector<double>{1, 1280, 480})) << canvas.dump();
    // An unknown level draws nothing and returns false.
    EXPECT_FALSE(drawCardPicture(canvas, editor.store.project, editor.levelView.scene.images, "nowhere"));

    // A scrolling level shows the screen it starts on, and what is hidden at the start is left out.
    level.screen = ScreenSize{640, 480};
    editor.store.project.objectTypes.find("ball")->visibleAtStart = false;
    canvas.clear();
    drawCardPicture(canvas, editor.store.project, editor.levelView.scene.images, level.id);
    // With a screen set, surface 1 takes the 640×480 screen size instead of the level size.
    EXPECT_EQ(canvas.of(CanvasOp::Resize).at(1).args, (std::vector<double>{1, 640, 480})) << canvas.dump();
    EXPECT_TRUE(canvas.withText("img-ball").empty()) << canvas.dump();
}

TEST(Storyboard, ASampleThumbnailIsItsFirstLevelAtHalfSize) {
    const Project sample = buildZozerovove();
    EditorImageStore images;
    images.update(sample);
    RecordingCanvas canvas;
    drawThumbnail(canvas, sample, images);
    const Frame& first = sample.frames.front();
    const auto half = [](std::int64_t side) { return static_cast<double>(side) / 2; };
    // The thumbnail canvas is half the first level's size. For odd sides, integer division drops
    // the half pixel.
    EXPECT_EQ(canvas.size().width, first.width / 2);
    EXPECT_EQ(canvas.size().height, first.height / 2);
    const std::vector<CanvasCall> shown = canvas.of(CanvasOp::DrawSurface);
    ASSERT_EQ(shown.size(), 1u) << canvas.dump();
    EXPECT_EQ(shown[0].args, (std::vector<double>{1, 0, 0, half(first.width), half(first.height)})) << canvas.dump();
}

}  // namespace
}  // namespace marzipod
