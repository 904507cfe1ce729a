// The document store's undo history: labels, the 100-entry limit, merging,
// the saved flag, failed edits, and snapshots that share unchanged pieces.
#include <gtest/gtest.h>

#include <functional>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/document/project_snapshot.hpp"
#include "model/game_file.hpp"
#include "model/model_queries.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::ballGame;

// The store holds the ball game as its only, saved Open entry with the ball at x 10, the value
// several tests below return to.
DocumentStore loaded() {
    seedIds(7);
    DocumentStore store;
    loadDocument(store, ballGame(), "Ball");
    return store;
}

// y is always 20 and the label always "Move object", so whether a call merges depends only on
// mergeKey.
void moveBall(DocumentStore& store, double x, std::optional<std::string> mergeKey = std::nullopt) {
    applyEdit(store, "Move object", [&](Project& p) { moveInstances(p, "frame-1", {{"i1", x, 20}}); }, mergeKey);
}

// Reads the first object of the first level, which these tests take to be i1, the object moveBall
// moves.
double ballX(const DocumentStore& store) { return store.project.frames[0].instances[0].x; }

TEST(UndoHistory, AHundredEditsDropTheOpenEntry) {
    DocumentStore store = loaded();
    // Open plus 100 moves would make 101 entries; the limit drops the oldest, the Open entry, so
    // the move to x 1 becomes the front.
    for (int i = 1; i <= 100; ++i) moveBall(store, i);
    EXPECT_EQ(store.history.entries.size(), 100u);
    EXPECT_EQ(store.history.entries.front().label, "Move object");
    // The saved index pointed at the dropped Open entry and is cleared rather than shifted.
    EXPECT_FALSE(store.history.savedIndex.has_value());
    int steps = 0;
    while (undoLabel(store)) {
        undo(store);
        ++steps;
    }
    // The index goes from 99 back to 0, which is the x 1 entry, so 99 undos.
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(ballX(store), 1);  // the state after the first edit
    EXPECT_TRUE(dirty(store));   // the saved state is gone for good
    // Saving marks whatever entry is current, so the game is clean again even though the opened
    // state is gone.
    markSaved(store, "Ball", "handle");
    EXPECT_FALSE(dirty(store));
}

TEST(UndoHistory, SaveThenUndoAndRedoTogglesDirty) {
    DocumentStore store = loaded();
    EXPECT_FALSE(dirty(store));
    moveBall(store, 50);
    EXPECT_TRUE(dirty(store));
    markSaved(store, "Ball", "file-1");
    EXPECT_FALSE(dirty(store));
    // The index is now 0 while the saved index is 1; redo brings them together again.
    undo(store);
    EXPECT_TRUE(dirty(store));
    EXPECT_EQ(redoLabel(store), "Move object");
    redo(store);
    EXPECT_FALSE(dirty(store));
    EXPECT_EQ(ballX(store), 50);
}

TEST(UndoHistory, MergingIntoTheSavedEntryKeepsTheGameDirty) {
    DocumentStore store = loaded();
    moveBall(store, 11, "field:x");
    markSaved(store, "Ball", "file-1");
    // Merging rewrites the saved entry's snapshot and clears the saved index, so neither position
    // matches the file any more.
    moveBall(store, 12, "field:x");  // still typing in the same field
    EXPECT_EQ(store.history.entries.size(), 2u);
    EXPECT_TRUE(dirty(store));
    undo(store);
    EXPECT_TRUE(dirty(store));
    redo(store);
    EXPECT_TRUE(dirty(store));
    EXPECT_EQ(ballX(store), 12);
}

TEST(UndoHistory, MergeKeysSealsAndTheOpenEntry) {
    DocumentStore store = loaded();
    // The first keyed edit still makes a new entry because mergesInto refuses index 0; the next
    // two merge into it, leaving 2 entries.
    moveBall(store, 1, "drag");  // the "Open" entry is never merged into
    moveBall(store, 2, "drag");
    moveBall(store, 3, "drag");
    EXPECT_EQ(store.history.entries.size(), 2u);
    // The seal clears the key of the current entry, so the next "drag" edit starts entry 3, and
    // the "other" key starts entry 4.
    sealEdit(store);
    moveBall(store, 4, "drag");
    EXPECT_EQ(store.history.entries.size(), 3u);
    moveBall(store, 5, "other");
    EXPECT_EQ(store.history.entries.size(), 4u);
    undo(store);
    EXPECT_EQ(ballX(store), 4);
    undo(store);
    // The merged entry holds the last state merged into it, x 3, not the first.
    EXPECT_EQ(ballX(store), 3);
}

TEST(UndoHistory, ANewEditAfterUndoDropsTheRedoSteps) {
    DocumentStore store = loaded();
    moveBall(store, 1);
    moveBall(store, 2);
    undo(store);
    applyEdit(store, "Add layer", [](Project& p) { addLayer(p, "frame-1"); });
    EXPECT_FALSE(redoLabel(store).has_value());
    EXPECT_EQ(undoLabel(store), "Add layer");
    // The undo put the ball back at 1; adding a layer does not move it, and the x 2 step went with
    // the redo steps.
    EXPECT_EQ(ballX(store), 1);
}

TEST(UndoHistory, AFailedEditChangesNothing) {
    DocumentStore store = loaded();
    moveBall(store, 30);
    std::int64_t count = store.changeCount;
    std::string before = writeGame(store.project);
    // The move happens before the lookup fails: the project must still be put back.
    EXPECT_THROW(applyEdit(store, "Broken",
                           [](Project& p) {
                               moveInstances(p, "frame-1", {{"i1", 99, 99}});
                               // This call throws after the first call has already moved the ball
                               // to 99, 99.
                               deleteRow(p, "frame-1", "missing");
                           }),
                 EditError);
    EXPECT_EQ(writeGame(store.project), before);
    // The failure neither counts as a change nor adds or alters an entry.
    EXPECT_EQ(store.changeCount, count);
    EXPECT_EQ(store.history.entries.size(), 2u);
    EXPECT_EQ(undoLabel(store), "Move object");
}

// A drag moves the ball in place at every pointer move; whatever comes next
// records the drag as its one step first.
TEST(UndoHistory, AnInPlaceEditIsRecordedOnceBeforeAnythingElse) {
    // Each case pairs what follows the drag with the ball's x, the undo label and the entry count
    // expected after it.
    struct Case {
        const char* name;
        std::function<void(DocumentStore&)> next;
        double ballXAfter;
        std::optional<std::string> undoLabelAfter;
        std::size_t entriesAfter;
    };
    // Undo records the drag first and then steps back to x 10 at index 0, so there is no undo
    // label but the drag stays as the second entry; loading replaces the whole history with a
    // fresh Open entry.
    const Case cases[] = {
        {"the drag ends", [](DocumentStore& s) { finishInPlaceEdit(s); }, 30, "Move object", 2},
        {"a seal", [](DocumentStore& s) { sealEdit(s); }, 30, "Move object", 2},
        {"another edit", [](DocumentStore& s) { moveBall(s, 7); }, 7, "Move object", 3},
        {"undo", [](DocumentStore& s) { undo(s); }, 10, std::nullopt, 2},
        {"a save", [](DocumentStore& s) { markSaved(s, "Ball", "file-1"); }, 30, "Move object", 2},
        {"loading", [](DocumentStore& s) { loadDocument(s, ballGame(), "Other"); }, 10, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentStore store = loaded();
        const std::int64_t count = store.changeCount;
        for (double x : {10, 20, 30})
            editInPlace(store, "Move object", [&](Project& p) { moveInstances(p, "frame-1", {{"i1", x, 20}}); },
                        "drag-1");
        EXPECT_EQ(ballX(store), 30);
        // Each of the three in-place steps counts as a change, while the history still holds only
        // the Open entry.
        EXPECT_EQ(store.changeCount, count + 3);
        EXPECT_EQ(store.history.entries.size(), 1u);  // nothing recorded yet,
        EXPECT_TRUE(dirty(store));                     // but the game says it changed
        // The label already names the pending drag although it is not yet recorded.
        EXPECT_EQ(undoLabel(store), "Move object");
        c.next(store);
        EXPECT_FALSE(store.inPlaceEdit);
        EXPECT_EQ(ballX(store), c.ballXAfter);
        EXPECT_EQ(undoLabel(store), c.undoLabelAfter);
        EXPECT_EQ(store.history.entries.size(), c.entriesAfter);
    }
    // Undo and redo of the recorded drag.
    DocumentStore store = loaded();
    // Undo with the drag still pending records it first, which is why redo can bring x 40 back.
    editInPlace(store, "Move object", [&](Project& p) { moveInstances(p, "frame-1", {{"i1", 40, 20}}); }, "drag-1");
    undo(store);
    EXPECT_EQ(ballX(store), 10);
    EXPECT_EQ(redoLabel(store), "Move object");
    redo(store);
    EXPECT_EQ(ballX(store), 40);
}

// A copy drag records the copies under the drag's key, then moves them in
// place: the whole drag is one step named after the first edit.
TEST(UndoHistory, AnInPlaceEditMergesIntoTheStepOfItsKey) {
    DocumentStore store = loaded();
    const std::size_t layers = layersOf(store.project.frames[0]).size();
    // This gets a new entry because the current one is Open; the in-place move under the same key
    // then joins this step instead of starting one.
    applyEdit(store, "Add layer", [](Project& p) { addLayer(p, "frame-1"); }, "drag-1");
    editInPlace(store, "Move object", [&](Project& p) { moveInstances(p, "frame-1", {{"i1", 9, 20}}); }, "drag-1");
    EXPECT_EQ(undoLabel(store), "Add layer");
    finishInPlaceEdit(store);
    EXPECT_EQ(store.history.entries.size(), 2u);
    EXPECT_EQ(undoLabel(store), "Add layer");
    undo(store);
    EXPECT_EQ(ballX(store), 10);
    // The one undo removes both the added layer and the move.
    EXPECT_EQ(layersOf(store.project.frames[0]).size(), layers);
}

TEST(UndoHistory, LabelsChangeCountAndLoading) {
    DocumentStore store = loaded();
    std::int64_t count = store.changeCount;
    EXPECT_FALSE(undoLabel(store));
    moveBall(store, 5);
    undo(store);
    redo(store);
    undo(store);
    undo(store);  // nothing left: no change
    // The move, undo, redo and undo each count once; the last undo at the Open entry changes
    // nothing and counts nothing.
    EXPECT_EQ(store.changeCount, count + 4);
    loadDocument(store, ballGame(), "Other", "h");
    EXPECT_EQ(store.history.entries.size(), 1u);
    EXPECT_EQ(store.history.entries[0].label, "Open");
    EXPECT_FALSE(dirty(store));
    EXPECT_EQ(store.documentTitle, "Other");
}

TEST(ProjectSnapshot, SharesUnchangedPiecesAndRestoresExactly) {
    Project game = ballGame();
    for (int f = 0; f < 3; ++f) {
        Frame frame = newFrame("Level " + std::to_string(f + 2), "frame-x" + std::to_string(f));
        for (int i = 0; i < 300; ++i)
            frame.instances.push_back(testing::placed("f" + std::to_string(f) + "-" + std::to_string(i), "brick", i, f));
        game.frames.push_back(frame);
    }
    ProjectSnapshot first = takeSnapshot(game);
    EXPECT_EQ(writeGame(restoreProject(first)), writeGame(game));

    // Move one object of the second level and insert one into the third.
    game.frames[2].instances[150].x = -5;
    game.frames[3].instances.insert(game.frames[3].instances.begin() + 10, testing::placed("new", "ball", 1, 1));
    ProjectSnapshot second = takeSnapshot(game, &first);
    EXPECT_EQ(writeGame(restoreProject(second)), writeGame(game));
    // Equality of the shared pointers tests identity, so an unchanged level must be the very same
    // piece, not an equal copy.
    EXPECT_EQ(second.frames[0], first.frames[0]);
    EXPECT_EQ(second.frames[1], first.frames[1]);
    EXPECT_EQ(second.objectTypes, first.objectTypes);
    EXPECT_EQ(second.images, first.images);
    // Counts runs of a that are the very same piece as any run of b, wherever it stands, so runs
    // shifted by the insertion still count.
    auto reusedRuns = [](const FrameSnapshot& a, const FrameSnapshot& b) {
        std::size_t shared = 0;
        for (const auto& run : a.instances)
            for (const auto& old : b.instances) shared += run == old;
        return shared;
    };
    // All runs but the changed one are shared, also after the insertion shifted positions.
    EXPECT_EQ(reusedRuns(*second.frames[2], *first.frames[2]), first.frames[2]->instances.size() - 1);
    EXPECT_EQ(reusedRuns(*second.frames[3], *first.frames[3]), first.frames[3]->instances.size() - 1);
    // Two snapshots sharing unchanged pieces must cost less than 1.2 times one snapshot.
    EXPECT_LT(snapshotBytes({&first, &second}), snapshotBytes({&first}) + snapshotBytes({&first}) / 5);
}

TEST(ProjectSnapshot, NoticesEveryKindOfChange) {
    Project game = ballGame();
    ProjectSnapshot before = takeSnapshot(game);
    // Restored whole, and by differences in both directions (undo and redo).
    auto changed = [&](auto change) {
        Project copy = game;
        change(copy);
        const ProjectSnapshot after = takeSnapshot(copy, &before);
        // Each copy starts from the project matching the from snapshot, as restoreDifferences
        // needs.
        Project undone = copy, redone = game;
        restoreDifferences(undone, after, before);
        restoreDifferences(redone, before, after);
        return writeGame(restoreProject(after)) == writeGame(copy) && writeGame(copy) != writeGame(game) &&
               writeGame(undone) == writeGame(game) && writeGame(redone) == writeGame(copy);
    };
    EXPECT_TRUE(changed([](Project& p) { p.settings.controls.fire1 = "KeyZ"; }));
    EXPECT_TRUE(changed([](Project& p) { p.frames[0].floorColor = "#000000"; }));
    EXPECT_TRUE(changed([](Project& p) { p.frames[0].instances[1].altValues = std::vector<double>{1}; }));
    EXPECT_TRUE(changed([](Project& p) {
        std::get<ActiveType>(p.objectTypes.find("ball")->fields).animations.at(0).second.directions.at(0).second
            .frames[0].hotspot.x = 3;
    }));
    EXPECT_TRUE(changed([](Project& p) { p.assets.images.at(0).second.png = shareText("data:image/png;base64,BB"); }));
    EXPECT_TRUE(changed([](Project& p) {
        p.frames[0].events.push_back(testing::eventRow("e", {testing::condition("c", "system.always")}));
    }));
    EXPECT_TRUE(changed([](Project& p) { p.frames[0].instances[0].x += 5; }));
    EXPECT_TRUE(changed([](Project& p) { p.frames.push_back(newFrame("Level 2", "frame-2")); }));
    // The insertion moves every old level one place on, and the width change makes the moved level
    // differ as well.
    EXPECT_TRUE(changed([](Project& p) {
        p.frames.insert(p.frames.begin(), newFrame("Level 0", "frame-0"));
        p.frames[1].width += 1;
    }));
    // Removing every level must also round-trip through snapshots.
    EXPECT_TRUE(changed([](Project& p) { p.frames.clear(); }));
}

}  // namespace
}  // namespace marzipod
