// The Zozerovove tutorial driven through the editor's commands, as the page
// drives it: every "Do it for me" in order, the watcher's moves, and the
// objects it finds by name.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "editor/core/command_table.hpp"
#include "editor/core/tutorial/tutorial_engine.hpp"
#include "editor/core/tutorial/tutorial_objects.hpp"
#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

std::string run(Editor& editor, std::string_view name, std::string_view args = "{}") {
    std::string answer = runCommand(editor, name, args);
    EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << name << ": " << answer;
    return answer;
}

const TutorialState& tutorial(const Editor& editor) { return *editor.tutorial; }
std::string stepId(const Editor& editor) { return std::string(currentStep(editor)->id); }

// Does what the step asks the way the page would, for steps without "Do it for me".
bool playStep(const TutorialStep& step) { return step.id.starts_with("run") || step.id == "play"; }

void doByHand(Editor& editor, const TutorialStep& step) {
    std::string id(step.id);
    if (playStep(step)) {
        run(editor, "startPlay");
        run(editor, "stopPlay");
    } else if (id == "events") {
        run(editor, "setView", R"({"tab":"events"})");
    } else if (id == "save") {
        run(editor, "saveSucceeded", R"({"fileName":"Zozerovove.marzipod"})");
    } else {
        run(editor, "tutorialNext");
    }
}

// Starts the tutorial and walks it to the step with that id, every step done for the user.
void walkTo(Editor& editor, std::string_view stopAt) {
    run(editor, "startTutorial");
    while (tutorialRunning(editor) && currentStep(editor)->id != stopAt) {
        const TutorialStep& step = *currentStep(editor);
        const std::size_t index = tutorial(editor).index;
        if (step.doIt) run(editor, "tutorialDoIt");
        else doByHand(editor, step);
        if (!step.check) continue;
        ASSERT_TRUE(tutorial(editor).done) << step.id;
        ASSERT_TRUE(tutorial(editor).pending) << step.id;
        EXPECT_EQ(tutorial(editor).pending->delayMs, playStep(step) ? advanceAfterPlayMs : advanceAfterDoneMs) << step.id;
        run(editor, "tutorialAdvance", R"({"serial":)" + std::to_string(tutorial(editor).pending->serial) + "}");
        ASSERT_EQ(tutorial(editor).index, index + 1) << step.id;
    }
}

rapidjson::Document play(const Project& game) {
    // Left and right in turn for a minute, with presses of Space between.
    std::string script;
    for (int t = 1; t < 3600; t += 120) {
        script += "{\"tick\": " + std::to_string(t) + ", \"down\": \"ArrowLeft\"}\n";
        script += "{\"tick\": " + std::to_string(t + 50) + ", \"up\": \"ArrowLeft\", \"down\": \"ArrowRight\"}\n";
        script += "{\"tick\": " + std::to_string(t + 110) + ", \"up\": \"ArrowRight\", \"down\": \"Space\"}\n";
        script += "{\"tick\": " + std::to_string(t + 115) + ", \"up\": \"Space\"}\n";
    }
    PlayRequest request;
    request.gameText = writeGame(game);
    request.ticks = 3600;
    request.inputScript = script;
    request.events = builtinEventSystem();
    const PlayResult result = playGame(request);
    EXPECT_TRUE(result.ok) << result.error;
    rapidjson::Document summary;
    summary.Parse(result.output.c_str());
    return summary;
}

TEST(Tutorial, EveryDoItForMeFinishesItsStepAndTheGamePlays) {
    Editor editor;
    walkTo(editor, "done");
    ASSERT_TRUE(tutorialRunning(editor));
    EXPECT_EQ(tutorial(editor).index, 29u);
    EXPECT_NE(tutorialViewJson(editor).find(R"("heading":"Make Zozerovove · Step 30 of 30")"), std::string::npos);

    const Project& game = editor.store.project;
    EXPECT_EQ(game.name, "Zozerovove");
    EXPECT_EQ(game.frames.front().name, "Level 1");
    EXPECT_EQ(copiesOf(game, findSprite(game, "brick")).size(), 40u);
    EXPECT_NO_THROW(readGame(writeGame(game)));  // what `marzipod check` reads
    const rapidjson::Document summary = play(game);
    ASSERT_TRUE(summary.IsObject());
    EXPECT_EQ(summary["ticks"].GetDouble(), 3600);
    EXPECT_EQ(summary["errors"].Size(), 0u);
    EXPECT_GT(summary["score"].GetDouble(), 0);

    // The last step never moves on by itself; Finish ends the tutorial and keeps the game.
    checkTutorialProgress(editor);
    EXPECT_FALSE(tutorial(editor).pending);
    run(editor, "tutorialNext");
    EXPECT_FALSE(tutorialRunning(editor));
    EXPECT_EQ(editor.store.project.frames.front().events.size(), 7u);
    EXPECT_EQ(tutorialViewJson(editor).find(R"("running":true)"), std::string::npos);
}

TEST(Tutorial, UndoneWorkSendsTheUserBack) {
    Editor editor;
    walkTo(editor, "add-brick");
    ASSERT_EQ(stepId(editor), "add-brick");
    const Instance* paddle = copiesOf(editor.store.project, findSprite(editor.store.project, "paddle")).front();
    run(editor, "deleteInstances", R"({"ids":[")" + paddle->id + R"("]})");
    EXPECT_EQ(stepId(editor), "add-paddle");
    EXPECT_EQ(editor.view.toast, std::string(undoneToast));

    run(editor, "undo");  // the paddle is back: step 3 is done again
    EXPECT_TRUE(tutorial(editor).done);

    // Undo right after "Do it for me": the step is not done any more and stays put.
    Editor fresh;
    walkTo(fresh, "place-paddle");
    run(fresh, "tutorialDoIt");
    ASSERT_TRUE(tutorial(fresh).done);
    run(fresh, "undo");
    EXPECT_EQ(stepId(fresh), "place-paddle");
    EXPECT_FALSE(tutorial(fresh).done);
    EXPECT_FALSE(tutorial(fresh).pending);
    EXPECT_NE(tutorialViewJson(fresh).find(R"("nextEnabled":false)"), std::string::npos);
}

TEST(Tutorial, APlayStepFinishesDuringPlayAndMovesOnAfterIt) {
    Editor editor;
    walkTo(editor, "run-1");
    run(editor, "startPlay");
    EXPECT_TRUE(tutorial(editor).done);
    EXPECT_FALSE(tutorial(editor).pending);  // no moving on while the game plays
    run(editor, "stopPlay");
    ASSERT_TRUE(tutorial(editor).pending);
    EXPECT_EQ(tutorial(editor).pending->delayMs, advanceAfterPlayMs);
    // A stale timer does nothing.
    EXPECT_NE(run(editor, "tutorialAdvance", R"({"serial":0})").find(R"("result":false)"), std::string::npos);
    EXPECT_EQ(stepId(editor), "run-1");
}

TEST(Tutorial, TheBallIsFoundByTheStartOfItsName) {
    struct Case { const char* name; bool found; };
    for (const Case& c : {Case{"Ball 2", true}, Case{"  BALL", true}, Case{"Orb", false}}) {
        Editor editor;
        walkTo(editor, "add-brick");
        const ObjectType* ball = findSprite(editor.store.project, "ball");
        ASSERT_TRUE(ball);
        run(editor, "renameType", R"({"typeId":")" + ball->id + R"(","name":")" + c.name + R"("})");
        EXPECT_EQ(findSprite(editor.store.project, "ball") != nullptr, c.found) << c.name;
        // Losing the ball sends the user back to the first ball step.
        EXPECT_EQ(stepId(editor), c.found ? "add-brick" : "add-ball") << c.name;
    }
}

TEST(Tutorial, MakingSureOfAnEventAddsOnlyWhatIsMissing) {
    Editor editor;
    walkTo(editor, "act-destroy");
    const auto& events = editor.store.project.frames.front().events;
    ASSERT_EQ(events.size(), 1u);
    run(editor, "tutorialDoIt");
    run(editor, "tutorialDoIt");  // already there: nothing more
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<Event>(events.front().body).actions.size(), 1u);
    // The spotlight rings the brick's cell in the event rows.
    const ObjectType* brick = findSprite(editor.store.project, "brick");
    EXPECT_NE(tutorialViewJson(editor).find("\"anchor\":\"cell-obj:" + brick->id + "\""), std::string::npos);
}

}  // namespace
}  // namespace marzipod
