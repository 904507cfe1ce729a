// The editor's frame: keyboard shortcuts, the menu bar, the toolbar's and the
// sidebar's texts, object icons, the share dialog and the questions asked
// before unsaved work is lost.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "editor/core/command_table.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/shell/object_icon.hpp"
#include "editor/core/dialogs/close_dialog.hpp"
#include "editor/core/dialogs/failure_dialog.hpp"
#include "editor/core/library/borrowed_game.hpp"
#include "editor/core/properties/properties_panel.hpp"
#include "editor/core/dialogs/share_dialog.hpp"
#include "editor/core/shell/shell_keys.hpp"
#include "editor/core/shell/shell_menu.hpp"
#include "editor/core/shell/sidebar.hpp"
#include "editor/core/shell/toolbar.hpp"
#include "model/game_file.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using A = ShellAction;

// One row of the shortcut table: a label streamed on failure, the key and situation fed to
// shortcutFor, and the expected answer. dx and dy default to 0, so only the nudge rows state a
// move.
struct KeyCase {
    const char* what;
    KeyPress key;
    KeySituation situation;
    bool handled;
    std::optional<ShellAction> action;
    double dx = 0, dy = 0;
};

// The KeyPress aggregate takes the code, the typed key text, then three modifier flags. cmd sets
// only the first flag, and its optional key text lets the zoom rows give the character the key
// produces.
KeyPress cmd(const char* code, const char* key = "") { return {code, key, true, false, false}; }
KeyPress shiftCmd(const char* code) { return {code, "", true, true, false}; }
KeyPress plain(const char* code) { return {code, "", false, false, false}; }
KeyPress shifted(const char* code) { return {code, "", false, true, false}; }

// Starts from a default KeySituation and sets only the tab, so every other flag keeps its default.
KeySituation on(EditorTab tab) {
    KeySituation s;
    s.tab = tab;
    return s;
}
// Takes the situation by value and sets one bool member through a pointer-to-member. Calls can
// therefore nest to set several flags without changing the original, as in the key-picker Escape
// row.
KeySituation with(KeySituation s, bool KeySituation::*flag) {
    s.*flag = true;
    return s;
}

TEST(ShellKeys, TheShortcutTable) {
    // EditorTab::Frame is the Level tab and EditorTab::Storyboard the Game tab, as the case labels
    // below name them. The typing, dialog and playing situations are all built from the Level tab.
    const KeySituation level = on(EditorTab::Frame), events = on(EditorTab::Events), game = on(EditorTab::Storyboard);
    const KeySituation typing = with(level, &KeySituation::typing), dialog = with(level, &KeySituation::dialogOpen);
    const KeySituation playing = with(level, &KeySituation::playing);
    // The rows show that text fields and dialogs keep undo, select all and arrows, while save,
    // save as, share and tab switching still work while typing. Zoom, copy and delete depend on
    // the tab. A plain ArrowLeft gives dx -1, while Shift+ArrowDown gives dy 16. Escape rows check
    // the order of what closes first: key picker, popover, dialog, a playing game, then a path.
    const KeyCase cases[] = {
        {"undo", cmd("KeyZ"), level, true, A::Undo},
        {"redo", shiftCmd("KeyZ"), events, true, A::Redo},
        {"undo inside a text field is the field's", cmd("KeyZ"), typing, false, std::nullopt},
        {"undo under a dialog", cmd("KeyZ"), dialog, false, std::nullopt},
        {"save while typing", cmd("KeyS"), typing, true, A::Save},
        {"save as", shiftCmd("KeyS"), dialog, true, A::SaveAs},
        {"open", cmd("KeyO"), game, true, A::Open},
        {"new", cmd("KeyN"), game, true, A::NewGame},
        {"share", cmd("KeyE"), typing, true, A::Share},
        {"play level", cmd("KeyR"), level, true, A::PlayLevel},
        {"play game", shiftCmd("KeyR"), events, true, A::PlayGame},
        {"tab 1", cmd("Digit1"), typing, true, A::ShowStoryboard},
        {"tab 3", cmd("Digit3"), level, true, A::ShowEvents},
        {"zoom in by =", cmd("Equal", "="), level, true, A::ZoomIn},
        {"zoom in by +", {"BracketRight", "+", true, true, false}, level, true, A::ZoomIn},
        {"zoom out by _", {"Slash", "_", true, true, false}, level, true, A::ZoomOut},
        {"fit", cmd("Digit0", "0"), level, true, A::ZoomFit},
        {"zoom only on the Level tab", cmd("Equal", "="), events, false, std::nullopt},
        {"duplicate", cmd("KeyD"), events, true, A::Duplicate},
        {"copy on the Level tab", cmd("KeyC"), level, true, A::Copy},
        {"no copy on the Game tab", cmd("KeyC"), game, false, std::nullopt},
        {"paste on the Events tab", cmd("KeyV"), events, true, A::Paste},
        {"select all", cmd("KeyA"), level, true, A::SelectAll},
        {"select all is the text field's", cmd("KeyA"), typing, false, std::nullopt},
        {"delete a row", plain("Backspace"), with(events, &KeySituation::rowSelected), true, A::DeleteRow},
        {"delete with no row", plain("Delete"), events, false, std::nullopt},
        {"delete objects", plain("Delete"), level, true, A::DeleteObjects},
        {"nudge left", plain("ArrowLeft"), level, true, A::Nudge, -1, 0},
        {"nudge down by a grid square", shifted("ArrowDown"), level, true, A::Nudge, 0, 16},
        {"arrows in a text field", plain("ArrowUp"), typing, false, std::nullopt},
        {"Ctrl+Alt is no shortcut", {"KeyS", "", true, false, true}, level, false, std::nullopt},
        {"a letter alone", plain("KeyS"), level, false, std::nullopt},
        // While a game plays its keys are its own; ⌘ shortcuts lose their
        // browser default without doing anything.
        {"play again while playing", cmd("KeyR"), playing, true, std::nullopt},
        {"arrows while playing", plain("ArrowLeft"), playing, false, std::nullopt},
        // Escape closes the innermost thing.
        {"Escape while a key picker listens", plain("Escape"),
         with(with(dialog, &KeySituation::keyPickerListening), &KeySituation::playing), false, std::nullopt},
        {"Escape in a popover", plain("Escape"), with(dialog, &KeySituation::popoverOpen), true, A::ClosePopover},
        {"Escape in a dialog", plain("Escape"), with(dialog, &KeySituation::playing), true, A::CloseDialog},
        {"Escape while playing", plain("Escape"), with(playing, &KeySituation::drawingPath), true, A::StopGame},
        {"Escape while drawing a path", plain("Escape"), with(level, &KeySituation::drawingPath), true, A::CancelPath},
        {"Escape with nothing open", plain("Escape"), level, false, std::nullopt},
    };
    // All four fields are compared, so a row that expects no action also checks its handled flag
    // and that no move is reported.
    for (const KeyCase& c : cases) {
        KeyAnswer answer = shortcutFor(c.key, c.situation);
        EXPECT_EQ(answer.handled, c.handled) << c.what;
        EXPECT_EQ(answer.action, c.action) << c.what;
        EXPECT_EQ(answer.dx, c.dx) << c.what;
        EXPECT_EQ(answer.dy, c.dy) << c.what;
    }
}

// menuAction maps a menu id and whether a game is playing to an action. "quit" works either way,
// "new" and "runFrame" give nothing while playing, and ids with no menu action, such as "fly" and
// "undo", give nullopt.
TEST(ShellMenu, MenuIdsAndWhatPlayingLeaves) {
    const std::tuple<const char*, bool, std::optional<ShellAction>> cases[] = {
        {"quit", false, A::Quit},          {"quit", true, A::Quit},
        {"stop", true, A::StopGame},       {"new", false, A::NewGame},
        {"new", true, std::nullopt},       {"example", false, A::Samples},
        {"saveAs", false, A::SaveAs},      {"export", false, A::Share},
        {"events", false, A::ShowEvents},  {"runGame", false, A::PlayGame},
        {"runFrame", true, std::nullopt},  {"howItWorks", false, A::Help},
        {"zoomFit", false, A::ZoomFit},    {"modeExpert", false, A::ModeExpert},
        {"learn", false, A::Learn},        {"fly", false, std::nullopt},
        {"undo", false, std::nullopt},
    };
    for (const auto& [id, playing, action] : cases) EXPECT_EQ(menuAction(id, playing), action) << id << playing;
}

// A parse error only records a failing expectation that names the text; the document is still
// returned, so the caller carries on.
rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

// Test fixture: calls seedIds(5), then shows the ball test game titled "Ball". Every test that
// builds a Shell therefore starts from the same document.
struct Shell {
    Editor editor;
    Shell() {
        seedIds(5);
        showDocument(editor, testing::ballGame(), "Ball", std::nullopt);
    }
    // Sends a named command with JSON arguments through runCommand and parses the reply. It
    // expects "ok" to be true and prints the "error" member when there is one. The whole reply is
    // returned, so callers read its "result".
    rapidjson::Document run(std::string_view name, std::string_view args = "{}") {
        rapidjson::Document answer = parsed(runCommand(editor, name, args));
        EXPECT_TRUE(answer["ok"].GetBool()) << name << ": " << (answer.HasMember("error") ? answer["error"].GetString() : "");
        return answer;
    }
};

// ⌘S comes back with pageAction "save", meaning the page does the saving. The zoomFit menu item is
// done inside the editor, so its pageAction is null and it leaves a Fit view request.
TEST(ShellActions, KeysAndMenuRunTheEditorsActionsAndHandTheRestToThePage) {
    Shell shell;
    EXPECT_STREQ(shell.run("pressKey", R"({"code":"KeyS","command":true})")["result"]["pageAction"].GetString(), "save");
    auto fit = shell.run("menu", R"({"id":"zoomFit"})");
    EXPECT_TRUE(fit["result"]["pageAction"].IsNull());
    EXPECT_EQ(shell.editor.view.viewRequest->kind, ZoomRequest::Fit);

    // Play, then play again: one run; Escape stops it.
    shell.run("action", R"({"name":"runFrame"})");
    // Starting a level and then pressing ⇧⌘R while it plays leaves one run from frame 0, because
    // the playing situation swallows ⌘ shortcuts.
    shell.run("pressKey", R"({"code":"KeyR","command":true,"shift":true})");
    EXPECT_EQ(shell.editor.view.playCount, 1);
    EXPECT_EQ(shell.editor.view.play->startFrame, 0);
    // ⌘N while playing is handled with no action, and the "new" menu item gives no page action,
    // matching the tables above.
    EXPECT_TRUE(shell.run("pressKey", R"({"code":"KeyN","command":true})")["result"]["handled"].GetBool());
    EXPECT_TRUE(shell.run("menu", R"({"id":"new"})")["result"]["pageAction"].IsNull());
    // With a game playing, Escape maps to StopGame, so the play state becomes empty.
    shell.run("pressKey", R"({"code":"Escape","key":"Escape"})");
    EXPECT_FALSE(shell.editor.view.play);

    // Five nudges of one selection are one undo step.
    shell.editor.view.selectedInstanceIds = {"i1"};
    // With instance i1 selected, each ArrowRight adds 1, so x goes from 10 to 15. The tooltip
    // shows a single "Nudge" entry, and one ⌘Z returns x to 10 and empties the undo side.
    for (int i = 0; i < 5; ++i) shell.run("pressKey", R"({"code":"ArrowRight"})");
    EXPECT_EQ(shell.editor.store.project.frames[0].instances[0].x, 15);
    EXPECT_EQ(undoTooltip(shell.editor.store), "Undo Nudge (\u2318Z)");
    shell.run("pressKey", R"({"code":"KeyZ","command":true})");
    EXPECT_EQ(shell.editor.store.project.frames[0].instances[0].x, 10);
    EXPECT_EQ(undoTooltip(shell.editor.store), "Nothing to undo");
    EXPECT_EQ(redoTooltip(shell.editor.store), "Redo Nudge (\u21e7\u2318Z)");
    // runCommand is called directly because run would fail its own "ok" expectation; an unknown
    // action name replies with ok false.
    EXPECT_FALSE(parsed(runCommand(shell.editor, "action", R"({"name":"fly"})"))["ok"].GetBool());
}

TEST(ShellView, TitlesToolbarAndSidebar) {
    Shell shell;
    // The freshly shown game is clean, so its name has no marker. Adding a level makes it dirty,
    // and both the document name and the page title gain the "• " prefix.
    EXPECT_EQ(documentName(shell.editor.store), "Ball");
    EXPECT_EQ(pageTitle(shell.editor.store), "Ball \u2014 Marzipod");
    shell.run("newLevel");
    EXPECT_EQ(documentName(shell.editor.store), "\u2022 Ball");
    EXPECT_EQ(pageTitle(shell.editor.store), "\u2022 Ball \u2014 Marzipod");
    EXPECT_EQ(undoTooltip(shell.editor.store), "Undo Add level (\u2318Z)");

    // After newLevel the sidebar lists two levels, with the new one current and no objects yet.
    // Toolbar index 4 is undo, showing the history tooltip, and index 5 is redo, disabled because
    // nothing has been undone.
    rapidjson::Document answer = shell.run("shellView");
    const auto& view = answer["result"];
    const auto& levels = view["sidebar"]["levels"];
    ASSERT_EQ(levels.Size(), 2u);
    EXPECT_STREQ(levels[1]["name"].GetString(), "Level 2");
    EXPECT_TRUE(levels[1]["current"].GetBool());
    EXPECT_TRUE(view["sidebar"]["new3dLevel"].IsNull());  // Simple mode
    EXPECT_STREQ(view["sidebar"]["objectsHeading"].GetString(), "Objects in Level 2");
    EXPECT_EQ(view["sidebar"]["objects"].Size(), 0u);
    EXPECT_STREQ(view["toolbar"]["buttons"][4]["tooltip"].GetString(), "Undo Add level (\u2318Z)");
    EXPECT_FALSE(view["toolbar"]["buttons"][5]["enabled"].GetBool());

    // Back on level 1 from the Events tab: the tab stays; every brick selected highlights its row.
    shell.editor.view.tab = EditorTab::Events;
    // chooseLevel keeps the Events tab. chooseObjectRow then switches to the Frame tab and selects
    // a single instance.
    chooseLevel(shell.editor, "frame-1");
    EXPECT_EQ(shell.editor.view.tab, EditorTab::Events);
    chooseObjectRow(shell.editor, "brick");  // the first brick: its own settings, and "Select all 2"
    EXPECT_EQ(shell.editor.view.tab, EditorTab::Frame);
    EXPECT_EQ(shell.editor.view.selectedInstanceIds.size(), 1u);
    // Level 1 holds two bricks, so the properties panel offers a select-all button whose value is
    // "Select all 2".
    EXPECT_NE(propertiesPanelJson(shell.editor).find(R"("id":"object.selectAll","kind":"button","label":"Select all","value":"Select all 2")"),
              std::string::npos) << propertiesPanelJson(shell.editor);
    // After selectEveryCopy both bricks are selected. The Brick row counts 2 and is highlighted,
    // while the other row is not.
    selectEveryCopy(shell.editor, "brick");
    EXPECT_EQ(shell.editor.view.selectedInstanceIds.size(), 2u);
    std::vector<ObjectRow> rows = objectRows(shell.editor);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "Brick");
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_TRUE(rows[1].highlighted);
    EXPECT_FALSE(rows[0].highlighted);

    // Advanced mode offers 3D levels, made with the built-in wall and walker.
    shell.run("setView", R"({"mode":"advanced"})");
    // Only in advanced mode is new3dLevel an object. newLevel with firstPerson returns the new id,
    // names the level "3D Level 1", makes it current and marks its row as 3D.
    EXPECT_TRUE(shell.run("shellView")["result"]["sidebar"]["new3dLevel"].IsObject());
    std::string id = shell.run("newLevel", R"({"firstPerson":true})")["result"].GetString();
    const Frame& level = shell.editor.store.project.frames.back();
    EXPECT_EQ(level.id, id);
    EXPECT_EQ(level.name, "3D Level 1");
    EXPECT_EQ(currentFrameId(shell.editor.view, shell.editor.store.project), id);
    EXPECT_EQ(levelRows(shell.editor).back().is3d, true);
}

// objectIcon shows a picture when the type's image exists in the game (the ball gives "img-ball").
// A gradient fill gives a swatch of its first colour. Score and group types get their own glyphs.
// A type with no look, or one whose image id the game lacks, falls back to "?".
TEST(ObjectIcon, PictureSwatchOrGlyph) {
    Project game = testing::ballGame();
    ObjectType block{"b", "Block", true, QuickBackdropType{}};
    std::get<QuickBackdropType>(block.fields).fill = GradientFill{"#102030", "#ffffff", false};
    ObjectType score{"s", "Score", true, ScoreType{}};
    ObjectType group{"g", "Team", true, GroupType{}};
    ObjectType blank{"a", "Blank", true, ActiveType{}};
    ObjectType wall{"w", "Wall", true, WallType{}};
    std::get<WallType>(wall.fields).imageId = "missing";  // a picture the game lacks
    const std::tuple<ObjectType, ObjectIcon::Look, std::string> cases[] = {
        {*game.objectTypes.find("ball"), ObjectIcon::Look::Picture, "img-ball"},
        {block, ObjectIcon::Look::Swatch, "#102030"},
        {score, ObjectIcon::Look::Glyph, "\u2605"},
        {group, ObjectIcon::Look::Glyph, "\U0001f465"},
        {blank, ObjectIcon::Look::Glyph, "?"},
        {wall, ObjectIcon::Look::Glyph, "?"},
    };
    for (const auto& [type, look, value] : cases) {
        ObjectIcon icon = objectIcon(game, type);
        EXPECT_EQ(icon.look, look) << type.name;
        EXPECT_EQ(icon.value, value) << type.name;
    }
}

TEST(ShareDialog, TitleSizeHintAndOutcome) {
    // Up to 1024 KB the size is rounded up to whole kilobytes: 1 byte gives 1 KB and 1025 bytes
    // give 2 KB. One byte past 1024 KB switches to megabytes with one decimal, giving 1.0 MB; 1536
    // KB gives 1.5 MB.
    const std::pair<std::size_t, const char*> sizes[] = {
        {1, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {1024 * 1024, "1024 KB"},
        {1024 * 1024 + 1, "1.0 MB"}, {1536 * 1024, "1.5 MB"},
    };
    for (auto [bytes, size] : sizes)
        EXPECT_EQ(shareSizeHint(bytes), std::string("File size: about ") + size +
                                            ". Players use the keyboard and mouse just like when you press ▶ Play level.");

    Editor editor;
    // The default title is "My Game" for a fresh editor. While the game keeps that name, the saved
    // document title is used instead. Once the game is renamed, the new name is used.
    EXPECT_EQ(defaultShareTitle(editor.store), "My Game");
    editor.store.documentTitle = "pong-final";  // a saved game still named "My Game"
    EXPECT_EQ(defaultShareTitle(editor.store), "pong-final");
    applyEdit(editor.store, "Name", [](Project& game) { game.name = "Pong"; });
    EXPECT_EQ(defaultShareTitle(editor.store), "Pong");
    // A title typed for the page becomes the game's name: one undo step.
    nameGameForSharing(editor, "  Gem Hunt ");
    // The typed title is trimmed and stored as one "Rename game" step. The later calls with the
    // same name and with blanks add no step, since a single undo returns to "Pong" with "Name" on
    // top.
    EXPECT_EQ(editor.store.project.name, "Gem Hunt");
    EXPECT_EQ(undoLabel(editor.store), "Rename game");
    nameGameForSharing(editor, "Gem Hunt");
    nameGameForSharing(editor, "   ");
    undo(editor.store);
    EXPECT_EQ(editor.store.project.name, "Pong");
    EXPECT_EQ(undoLabel(editor.store), "Name");
    editor.playerScript = "/*player*/";
    // The page's HTML embeds the editor's playerScript text.
    SharedPage page = sharedPage(editor, "/?");
    EXPECT_EQ(page.fileName, "My game.html");
    EXPECT_NE(page.html.find("/*player*/"), std::string::npos);

    // On failure the toast carries the reason and the export dialog stays open. On success the
    // toast names the file and the dialog closes.
    editor.view.dialog = DialogState{"export", "{}"};
    shareFailed(editor, "disk full");
    EXPECT_EQ(editor.view.toast, "Couldn't save: disk full");
    EXPECT_TRUE(editor.view.dialog);
    shareSucceeded(editor, "Pong.html");
    EXPECT_EQ(editor.view.toast, "Saved Pong.html. Double-click it to play!");
    EXPECT_FALSE(editor.view.dialog);
}

TEST(DocumentLifecycle, QuestionsOnlyWithUnsavedWork) {
    Shell shell;
    // With nothing unsaved there is no question to ask, so the result is null. After newLevel,
    // each kind returns its own text.
    EXPECT_TRUE(shell.run("question", R"({"kind":"discard"})")["result"].IsNull());
    shell.run("newLevel");
    const std::pair<const char*, const char*> questions[] = {
        {"discard", "You have changes that are not saved. Throw them away?"},
        {"quit", "You have changes that are not saved. Quit anyway?"},
        {"tutorial", "Start the tutorial? Unsaved changes to this game will be lost."},
    };
    for (auto [kind, text] : questions)
        EXPECT_STREQ(shell.run("question", std::string(R"({"kind":")") + kind + "\"}")["result"].GetString(), text);
}

TEST(DocumentLifecycle, SamplesOpenByIdWithTheirNames) {
    Shell shell;
    // The sample list has more than three entries. Opening one by id sets the document title and
    // leaves the store clean. An unknown id returns false and keeps the current document.
    rapidjson::Document answer = shell.run("sampleList");
    const auto& list = answer["result"];
    ASSERT_GT(list.Size(), 3u);
    EXPECT_STREQ(list[0]["id"].GetString(), "zozerovove");
    EXPECT_TRUE(shell.run("openSample", R"({"sampleId":"zozerovove"})")["result"].GetBool());
    EXPECT_EQ(shell.editor.store.documentTitle, "Zozerovove");
    EXPECT_FALSE(dirty(shell.editor.store));
    EXPECT_FALSE(shell.run("openSample", R"({"sampleId":"nope"})")["result"].GetBool());
    EXPECT_EQ(shell.editor.store.documentTitle, "Zozerovove");
}

}  // namespace
}  // namespace marzipod

namespace marzipod {
namespace {

TEST(DocumentLifecycle, AFileTheHostCannotReadLeavesTheGameAlone) {
    Editor editor;
    showDocument(editor, testing::ballGame(), "Ball", std::nullopt);
    // A permission failure shows the file's name in the heading, plain words, and the raw reason.
    // It offers no retry, and the game already open keeps its title.
    openFailed(editor, "Permission denied", "Pong.marzipod");
    EXPECT_EQ(failureDialogJson(editor),
              R"({"heading":"Couldn't open “Pong.marzipod”","words":"Marzipod isn't allowed to read this file.",)"
              R"("reason":"Permission denied","retry":null,"close":"OK"})");
    EXPECT_EQ(editor.store.documentTitle, "Ball");
}

// Failed saves and opens: the file, plain words for the system's reason, the
// reason itself kept below; only a save offers somewhere else.
TEST(FailureDialog, PlainWordsForEachReason) {
    // plainFailureWords turns a system reason into plain words for the step that failed. Different
    // reasons can share words, as "Operation not permitted" and the user-agent refusal do. Only
    // save reasons point to saving somewhere else.
    struct Case { FailedStep step; std::string reason; const char* words; };
    const Case cases[] = {
        {FailedStep::Save, "No space left on device", "The disk is full. Free some space, or save somewhere else."},
        {FailedStep::Save, "QuotaExceededError: The quota has been exceeded.", "There is no room left for Marzipod there. Free some space, or save somewhere else."},
        {FailedStep::Save, "Read-only file system", "This disk can only be read, not written to. Save somewhere else."},
        {FailedStep::Save, "“Pong.marzipod” is read-only", "The file is read-only, so Marzipod left it as it was. Save somewhere else."},
        {FailedStep::Save, "Operation not permitted", "Marzipod isn't allowed to write there. Save somewhere else, for example in your Documents folder."},
        {FailedStep::Save, "The request is not allowed by the user agent", "Marzipod isn't allowed to write there. Save somewhere else, for example in your Documents folder."},
        {FailedStep::Save, std::string(unopenableSaveMessage) + " (frames)", "Marzipod found a fault in this game and kept your file as it was. Undo your last change, then save again."},
        {FailedStep::Save, "Input/output error", "Marzipod couldn't write the file. Try again, or save somewhere else."},
        {FailedStep::Open, "No such file or directory", "The file isn't there any more. It may have been moved, renamed or deleted."},
        {FailedStep::Open, "This file is not a Marzipod game (it is not valid JSON).", "This file isn't a Marzipod game, or part of it is damaged."},
        {FailedStep::Open, "This file is too big to be a Marzipod game (2.0 GB).", "This file is too big to be a Marzipod game."},
        {FailedStep::Open, "Is a directory", "Marzipod couldn't read this file."},
    };
    for (const Case& c : cases) EXPECT_EQ(plainFailureWords(c.step, c.reason), c.words) << c.reason;
}

// However the library closes (its close button, Escape, an object used), the borrowed game goes.
TEST(Dialogs, ClosingTheLibraryLetsTheBorrowedGameGo) {
    Editor editor;
    // A borrowed game is read from a freshly written ball game. Closing the library dialog clears
    // both it and the dialog.
    editor.library.borrowed = readBorrowedGame(writeGame(testing::ballGame()), "Ball.marzipod");
    editor.view.dialog = DialogState{"library", "{}"};
    closeDialog(editor);
    EXPECT_FALSE(editor.library.borrowed);
    EXPECT_FALSE(editor.view.dialog);
}

TEST(FailureDialog, AFailureOverTheWelcomeDialogGivesItBack) {
    Editor editor;  // starts with the welcome dialog
    // A save failure opens over the welcome dialog with a "Save somewhere else…" retry. The first
    // close gives the welcome dialog back, and the second close leaves no dialog. An open failure
    // with no file name uses the heading "that file".
    saveFailed(editor, "Read-only file system");
    std::string dialog = failureDialogJson(editor);
    EXPECT_NE(dialog.find(R"("heading":"Couldn't save “My Game.marzipod”")"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find(R"("retry":"Save somewhere else…")"), std::string::npos);
    closeDialog(editor);
    ASSERT_TRUE(editor.view.dialog);
    EXPECT_EQ(editor.view.dialog->kind, "welcome");
    closeDialog(editor);
    EXPECT_FALSE(editor.view.dialog);
    openFailed(editor, "gone");  // no name known
    EXPECT_NE(failureDialogJson(editor).find(R"("heading":"Couldn't open that file")"), std::string::npos);
    closeDialog(editor);
    EXPECT_FALSE(editor.view.dialog);
}

TEST(DocumentLifecycle, AGameFileWithAByteOrderMarkOpens) {
    Editor editor;
    // The text starts with the UTF-8 byte order mark, yet it opens. The document title comes from
    // the file name without its ending, and the project keeps the game's own name.
    std::string text = "\xEF\xBB\xBF" + writeGame(testing::ballGame());
    EXPECT_TRUE(openGameFromText(editor, text, "Marked.marzipod", std::nullopt));
    EXPECT_EQ(editor.store.documentTitle, "Marked");
    EXPECT_EQ(editor.store.project.name, "Ball");
}

}  // namespace
}  // namespace marzipod
