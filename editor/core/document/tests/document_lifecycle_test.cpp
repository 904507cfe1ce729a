// Titles, opening, saving and the automatic copy.
#include <gtest/gtest.h>

#include "editor/core/dialogs/failure_dialog.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/shell/editor_commands.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/game_file.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

TEST(DocumentLifecycle, TitlesFromFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Space Race.json", "Space Race"},       {"pong.MARZIPOD", "pong"},
        {"/home/ann/games/maze.marzipod", "maze"}, {"C:\\games\\maze.Json", "maze"},
        {"notes.txt", "notes.txt"},              {"twice.json.marzipod", "twice.json"},
    };
    for (auto [file, title] : cases) EXPECT_EQ(titleFromFileName(file), title) << file;
}

TEST(DocumentLifecycle, OpeningSavingAndThePageTitle) {
    Editor editor;
    EXPECT_EQ(pageTitle(editor.store), "Untitled \u2014 Marzipod");
    EXPECT_EQ(editor.view.dialog->kind, "welcome");
    // A game never saved is offered under its own name.
    EXPECT_EQ(suggestedFileName(editor), "My Game.marzipod");
    editor.store.project.name = "Gem Hunt: 2?";
    EXPECT_EQ(suggestedFileName(editor), "Gem Hunt 2.marzipod");
    ASSERT_TRUE(openGameFromText(editor, writeGame(testing::ballGame()), "Space Race.json", "h1"));
    EXPECT_EQ(editor.store.documentTitle, "Space Race");
    EXPECT_FALSE(editor.view.dialog);
    EXPECT_EQ(editor.view.selectedFrameId, "frame-1");
    EXPECT_EQ(suggestedFileName(editor), "Space Race.marzipod");

    editor.view.selectedInstanceIds = {"i1"};
    nudge(editor, 5, 0);
    EXPECT_EQ(pageTitle(editor.store), "\u2022 Space Race \u2014 Marzipod");

    // A file that fails keeps the game, its changes and its history.
    EXPECT_FALSE(openGameFromText(editor, "{nope", "bad.marzipod", "h2"));
    EXPECT_NE(failureDialogJson(editor).find(R"("reason":"This file is not a Marzipod game (it is not valid JSON).")"),
              std::string::npos);
    EXPECT_FALSE(openGameFromText(editor, R"({"version":2})", "bad.marzipod", "h2"));
    EXPECT_NE(failureDialogJson(editor).find(R"("reason":"This game file is damaged at version: )"), std::string::npos);
    EXPECT_EQ(editor.store.documentTitle, "Space Race");
    EXPECT_EQ(undoLabel(editor.store), "Nudge");

    saveFailed(editor, "No space left on device");
    EXPECT_EQ(editor.view.dialog->kind, "saveFailed");
    EXPECT_TRUE(dirty(editor.store));
    saveSucceeded(editor, "Faster.marzipod", "h3");
    EXPECT_EQ(editor.view.toast, "Saved!");
    EXPECT_FALSE(dirty(editor.store));
    EXPECT_EQ(editor.store.documentTitle, "Faster");
    EXPECT_EQ(editor.store.documentHandle, "h3");
    EXPECT_EQ(readGame(saveText(editor)).frames[0].instances[0].x, 15);
}

// A game made elsewhere whose two levels share one id (and so do their
// objects): opening mends it and says so, so deleting a level removes that
// one only, and what is saved opens again.
TEST(DocumentLifecycle, RepeatedIdsAreMendedOnOpening) {
    Project twins = testing::ballGame();
    twins.frames.push_back(twins.frames[0]);
    Editor editor;
    ASSERT_TRUE(openGameFromText(editor, writeGame(twins), "Twins.marzipod", "h1"));
    EXPECT_EQ(editor.view.toast, mendedIdsMessage);
    Project& opened = editor.store.project;
    ASSERT_EQ(opened.frames.size(), 2u);
    EXPECT_NE(opened.frames[1].id, opened.frames[0].id);
    ASSERT_TRUE(deleteLevel(opened, opened.frames[0].id));
    EXPECT_EQ(readGame(saveText(editor)).frames.size(), 1u);
    // Even unmended, deleting one of two levels of one id leaves the other.
    ASSERT_TRUE(deleteLevel(twins, twins.frames[0].id));
    EXPECT_EQ(twins.frames.size(), 1u);
}

// Whatever went wrong in the editor, a game the reader would refuse (here:
// no level at all) is neither saved nor kept as the automatic copy.
TEST(DocumentLifecycle, AGameThatWouldNotOpenAgainIsNotWritten) {
    Editor editor;
    openGameFromText(editor, writeGame(testing::ballGame()), "Ball.marzipod", "h1");
    applyEdit(editor.store, "Break", [](Project& game) { game.frames.clear(); });
    for (auto write : {+[](const Editor& e) { return saveText(e); },
                       +[](const Editor& e) { return autosaveText(e, 1).value_or(""); }}) {
        try {
            write(editor);
            ADD_FAILURE() << "a game without levels was written";
        } catch (const EditError& refused) {
            EXPECT_EQ(std::string(refused.what()).rfind(unopenableSaveMessage, 0), 0u) << refused.what();
            EXPECT_NE(std::string(refused.what()).find("frames"), std::string::npos) << "the reader's words follow";
        }
    }
}

TEST(DocumentLifecycle, TheAutomaticCopyRoundTrip) {
    Editor editor;
    openGameFromText(editor, writeGame(testing::ballGame()), "Ball.marzipod", "h1");
    EXPECT_FALSE(autosaveText(editor, 1000));  // nothing unsaved
    editor.view.selectedInstanceIds = {"i1"};
    nudge(editor, 0, 3);
    std::optional<std::string> stored = autosaveText(editor, 1700000000000);
    ASSERT_TRUE(stored);
    auto info = peekAutosave(*stored);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Ball");
    EXPECT_EQ(info->at, 1700000000000);
    EXPECT_FALSE(peekAutosave("not json"));

    newGame(editor);
    ASSERT_TRUE(recoverAutosave(editor, *stored, "/home/ann/Ball.marzipod"));
    EXPECT_EQ(editor.store.documentTitle, "Ball");
    EXPECT_EQ(editor.store.documentHandle, "/home/ann/Ball.marzipod");  // Save goes back to the same file
    EXPECT_TRUE(dirty(editor.store));
    EXPECT_EQ(undoLabel(editor.store), "Recover");
    EXPECT_EQ(editor.store.project.frames[0].instances[0].y, 23);
    undo(editor.store);
    EXPECT_EQ(editor.store.project.frames[0].instances[0].y, 23);  // the same content, now "Open"

    // A damaged copy keeps the game that was open.
    std::string damaged = R"({"name":"X","at":1,"project":{"version":1,"name":5}})";
    EXPECT_FALSE(recoverAutosave(editor, damaged));
    EXPECT_EQ(editor.view.toast->rfind("Couldn't recover: This game file is damaged at name: ", 0), 0u);
    EXPECT_EQ(editor.store.documentTitle, "Ball");
}

TEST(DocumentLifecycle, QuittingWithChangesOffersSaveDontSaveAndCancel) {
    Editor editor;
    editor.store.documentTitle = "Gem Hunt";
    EXPECT_EQ(unsavedQuestionJson(editor),
              R"({"question":"“Gem Hunt” has changes that are not saved. Save them before you quit?",)"
              R"("save":"Save","discard":"Don't save","cancel":"Cancel"})");
}

TEST(DocumentLifecycle, ACopyThatCannotBeKeptIsSaidOnceAGame) {
    Editor editor;
    safetyCopyFailed(editor);
    EXPECT_EQ(editor.view.toast, safetyCopyMessage);
    editor.view.toast.reset();
    safetyCopyFailed(editor);
    EXPECT_FALSE(editor.view.toast);
    newGame(editor);
    safetyCopyFailed(editor);
    EXPECT_EQ(editor.view.toast, safetyCopyMessage);
}

}  // namespace
}  // namespace marzipod
