// The "Check my game" panel driven through the bridge as the page drives it:
// the check run in slices, "Fix it" as one undo step, "Show me", the badge,
// and the tutorial's game half made and finished.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "editor/core/check/check_panel.hpp"
#include "editor/core/command_table.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/tests/test_games.hpp"
#include "editor/core/tutorial/tutorial_engine.hpp"
#include "model/ids.hpp"

namespace marzipod {
namespace {

// Runs a command through the bridge and parses its reply. A reply without "ok": true fails the
// test, but the document is still returned.
rapidjson::Document answerOf(Editor& editor, std::string_view name, std::string_view args = "{}") {
    const std::string reply = runCommand(editor, name, args);
    rapidjson::Document answer;
    answer.Parse(reply.c_str());
    EXPECT_TRUE(answer["ok"].GetBool()) << name << ": " << reply;
    return answer;
}

// Starts the check and plays it to the end in the page's slices.
void checkToTheEnd(Editor& editor) {
    rapidjson::Document panel = answerOf(editor, "startCheck");
    ASSERT_TRUE(panel["result"]["running"].GetBool());
    // A running check must end within 10000 slices; otherwise the assertion stops the loop.
    int slices = 0;
    while (answerOf(editor, "checkStep")["result"]["running"].GetBool()) ASSERT_LT(++slices, 10000);
}

// Collects problem texts by default, in the panel's order, with their bold marks kept.
std::vector<std::string> texts(const Editor& editor, Severity severity = Severity::Problem) {
    std::vector<std::string> found;
    for (const Finding& finding : checkFindings(editor))
        if (finding.severity == severity) found.push_back(finding.text);
    return found;
}

std::size_t indexOf(const Editor& editor, std::string_view check) {
    const std::vector<Finding> findings = checkFindings(editor);
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (findings[i].check == check) return i;
    // A missing check fails the test and answers row 0 so the caller can go on.
    ADD_FAILURE() << "no " << check;
    return 0;
}

// The ball game with a flying ball, a coin left outside the level and an event still empty.
Project brokenBallGame() {
    // Each change below yields one problem: the ball given bouncing-ball movement, the coin placed
    // at x = -200, and an event row holding one condition and nothing else.
    Project game = testing::ballGame();
    BouncingBallMovement flying;
    flying.speed = 40;
    std::get<ActiveType>(game.objectTypes.find("ball")->fields).movement = flying;
    testing::spriteType(game, "coin", "Coin");
    game.frames[0].instances.push_back(testing::placed("i9", "coin", -200, 20));
    game.frames[0].events.push_back(testing::eventRow("e1", {testing::condition("c1", "keyboard.uponPressing")}));
    return game;
}

struct CheckPanelTest : ::testing::Test {
    Editor editor;
    void SetUp() override {
        seedIds(5);
        showDocument(editor, brokenBallGame(), "Ball", std::nullopt);
    }
};

TEST_F(CheckPanelTest, TheCheckListsTheLevelsProblemsInWordsWithTheirButtons) {
    checkToTheEnd(editor);
    EXPECT_EQ(editor.view.dialog->kind, "check");
    // The three problems come in the panel's order, each text still holding its bold marks.
    EXPECT_EQ(texts(editor), (std::vector<std::string>{
                                 "**Ball** can fly off the screen and never come back.",
                                 "Event 1 doesn't do anything yet.",
                                 "**Coin** is outside the level, so nobody will see it.",
                             }));
    rapidjson::Document panel = answerOf(editor, "checkPanel");
    const auto& result = panel["result"];
    EXPECT_EQ(result["problemCount"].GetInt(), 3);
    EXPECT_TRUE(result["nothingFound"].IsNull());
    ASSERT_EQ(result["levels"].Size(), 1u);
    const auto& level = result["levels"][0];
    EXPECT_STREQ(level["level"].GetString(), "Level 1");
    const auto& ball = level["problems"][0];
    // The bold name and the plain rest are separate runs of the same row's text.
    EXPECT_STREQ(ball["text"][0]["text"].GetString(), "Ball");
    EXPECT_TRUE(ball["text"][0]["bold"].GetBool());
    EXPECT_STREQ(ball["text"][1]["text"].GetString(), " can fly off the screen and never come back.");
    EXPECT_STREQ(ball["fix"].GetString(), "Ball bounces at the edges");
    EXPECT_TRUE(ball["canShow"].GetBool());
    // The second row is the empty event, which has no fix.
    EXPECT_TRUE(level["problems"][1]["fix"].IsNull());
}

TEST_F(CheckPanelTest, FixItIsOneUndoStepAndTheRowGoes) {
    checkToTheEnd(editor);
    const std::size_t ball = indexOf(editor, "flies-off");
    EXPECT_TRUE(answerOf(editor, "fixFinding", R"({"index":)" + std::to_string(ball) + "}")["result"].GetBool());
    EXPECT_EQ(undoLabel(editor.store), "Fix: Ball bounces at the edges");
    // After the ball is fixed its row is gone, and two problems remain.
    EXPECT_EQ(texts(editor).size(), 2u);

    const std::size_t coin = indexOf(editor, "outside-level");
    EXPECT_TRUE(answerOf(editor, "fixFinding", R"({"index":)" + std::to_string(coin) + "}")["result"].GetBool());
    EXPECT_EQ(undoLabel(editor.store), "Fix: move Coin into the level");
    EXPECT_EQ(editor.store.project.frames[0].instances.back().x, 4);  // its 8 × 8 picture's hot spot is at (4, 4)
    EXPECT_EQ(texts(editor), std::vector<std::string>{"Event 1 doesn't do anything yet."});

    // A row without a fix changes nothing.
    const std::int64_t changes = editor.store.changeCount;
    // With both fixes done, row 0 is the empty event, which has no fix, so the change count stays
    // put.
    EXPECT_FALSE(answerOf(editor, "fixFinding", R"({"index":0})")["result"].GetBool());
    EXPECT_EQ(editor.store.changeCount, changes);

    answerOf(editor, "undo");
    // One undo brings the coin back to -200, so the whole fix was a single step.
    EXPECT_EQ(editor.store.project.frames[0].instances.back().x, -200);
}

TEST_F(CheckPanelTest, ShowMeGoesToTheObjectsOrTheEvent) {
    checkToTheEnd(editor);
    // Starting on another tab shows that "Show me" switches to the level's layout.
    editor.view.tab = EditorTab::Storyboard;
    answerOf(editor, "showFinding", R"({"index":)" + std::to_string(indexOf(editor, "outside-level")) + "}");
    EXPECT_FALSE(editor.view.dialog);
    EXPECT_EQ(editor.view.tab, EditorTab::Frame);
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i9"});

    answerOf(editor, "showFinding", R"({"index":)" + std::to_string(indexOf(editor, "flies-off")) + "}");
    // The ball's row selects only i1.
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i1"});

    answerOf(editor, "showFinding", R"({"index":)" + std::to_string(indexOf(editor, "empty-event")) + "}");
    EXPECT_EQ(editor.view.tab, EditorTab::Events);
    EXPECT_EQ(editor.view.selectedRowId, "e1");
}

TEST_F(CheckPanelTest, TheBadgeCountsTheCurrentLevelsProblemsAndRestsWhilePlaying) {
    // Before any check, the badge counts the rules' three problems on level 1.
    EXPECT_EQ(answerOf(editor, "checkBadge")["result"].GetInt(), 3);
    answerOf(editor, "startPlay", R"({"startFrame":0})");
    answerOf(editor, "deleteInstances", R"({"ids":["i9"]})");
    // While playing, the badge answers its last count even though the coin was deleted.
    EXPECT_EQ(answerOf(editor, "checkBadge")["result"].GetInt(), 3);
    answerOf(editor, "stopPlay");
    // Once play stops the deletion counts, giving one problem fewer.
    EXPECT_EQ(answerOf(editor, "checkBadge")["result"].GetInt(), 2);
}

// The tutorial's game as it stands after a step, every step done for the user.
void tutorialUpTo(Editor& editor, std::string_view lastStep) {
    answerOf(editor, "startTutorial");
    while (true) {
        const TutorialStep& step = *currentStep(editor);
        if (step.doIt) answerOf(editor, "tutorialDoIt");
        // Steps with a doIt are done for the user. The named step is done too, but Next is not
        // pressed after it.
        if (step.id == lastStep) return;
        answerOf(editor, "tutorialNext");
    }
}

TEST(CheckTutorialGame, HalfMadeTheBallFliesOffWithNoRulesAndFinishedNothingIsWrong) {
    Editor editor;
    tutorialUpTo(editor, "run-2");
    checkToTheEnd(editor);
    // Halfway through, the ball flies off and the level has no rules.
    EXPECT_EQ(texts(editor), (std::vector<std::string>{
                                 "**Ball** can fly off the screen and never come back.",
                                 "**Level 1** has no rules yet, so nothing happens when things meet.",
                             }));

    Editor finished;
    tutorialUpTo(finished, "ev-win");
    checkToTheEnd(finished);
    // The finished tutorial game gives neither problems nor tips.
    EXPECT_EQ(texts(finished), std::vector<std::string>{});
    EXPECT_EQ(texts(finished, Severity::Tip), std::vector<std::string>{});
}

}  // namespace
}  // namespace marzipod
