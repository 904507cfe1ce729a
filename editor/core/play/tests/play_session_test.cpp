/*
 * Tests Teach me's question, offers and taught events directly over a DocumentStore, then drives
 * whole play sessions in an Editor with a headless game on a clock the test moves by hand.
 * HeadlessGame implements PlayedGame over a Player, and headless() is the MakePlayedGame factory
 * that wires the session's PlayReports into the player's options. Playing loads the touch game,
 * starts play at level 0 and begins the session. Each frames() call then advances the clock one
 * sixtieth of a second per refresh. The session tests cover pausing while a question is open,
 * writing the answer into both the document and the running copy, restarting, and stopping.
 */
#include "editor/core/play/play_session.hpp"

#include <set>

#include <gtest/gtest.h>

#include "editor/core/editor.hpp"
#include "editor/core/play/teach_me.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/defaults.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

// A platform hero standing on a coin, a bouncing ball and a mouse pointer,
// on one level whose only event does something unknown.
const char* const touchGame = R"({"version":1,"name":"Touch","settings":{"width":320,"height":240,"controls":{"up":"ArrowUp","down":"ArrowDown","left":"ArrowLeft","right":"ArrowRight","fire1":"Space","fire2":"ShiftLeft"},"initialLives":3},
"objectTypes":{
 "obj-coin":{"id":"obj-coin","name":"Coin","visibleAtStart":true,"kind":"active","animations":{"stopped":{"fps":8,"loop":true,"backTo":0,"directions":{"0":{"frames":[{"imageId":"img-dot","hotspot":{"x":8,"y":8},"actionPoint":{"x":8,"y":8}}]}}}},"movement":{"kind":"static"},"fineCollision":false,"destroyIfTooFar":true,"altValueNames":[]},
 "obj-hero":{"id":"obj-hero","name":"Hero","visibleAtStart":true,"kind":"active","animations":{"stopped":{"fps":8,"loop":true,"backTo":0,"directions":{"0":{"frames":[{"imageId":"img-dot","hotspot":{"x":8,"y":8},"actionPoint":{"x":8,"y":8}}]}}}},"movement":{"kind":"platform","speed":50,"acceleration":50,"deceleration":50,"gravity":0,"jumpStrength":50,"jumpControl":"up"},"fineCollision":false,"destroyIfTooFar":true,"altValueNames":[]},
 "obj-ball":{"id":"obj-ball","name":"Ball","visibleAtStart":true,"kind":"active","animations":{},"movement":{"kind":"static"},"fineCollision":false,"destroyIfTooFar":true,"altValueNames":[]},
 "obj-pointer":{"id":"obj-pointer","name":"Pointer","visibleAtStart":true,"kind":"active","animations":{},"movement":{"kind":"static"},"fineCollision":false,"destroyIfTooFar":true,"altValueNames":[]}},
"frames":[{"id":"frame-1","name":"Level 1","width":320,"height":240,"backgroundColor":"#000000",
 "instances":[{"id":"i-coin","typeId":"obj-coin","x":100,"y":100},{"id":"i-hero","typeId":"obj-hero","x":104,"y":100}],
 "events":[{"id":"ev-odd","kind":"event","conditions":[{"id":"c1","def":"system.always","object":null,"negated":false,"params":{}}],"actions":[{"id":"a1","def":"nothing.here","object":null,"params":{}}]}]}],
"assets":{"images":{"img-dot":{"id":"img-dot","name":"Dot","width":16,"height":16,"png":"data:image/png;base64,"}},"sounds":{}}})";

// Ball and Pointer are read as static, then given the default bouncing-ball and mouse movements.
// This makes Pointer count as player-steered and Ball not, which the question cases below rely on.
Project readTouchGame() {
    Project game = readGame(touchGame);
    fieldsOf<ActiveType>(*game.objectTypes.find("obj-ball"))->movement = defaultMovement(MovementKind::BouncingBall);
    fieldsOf<ActiveType>(*game.objectTypes.find("obj-pointer"))->movement = defaultMovement(MovementKind::Mouse);
    return game;
}

TEST(TeachMe, AsksWithThePlayersObjectFirstAndOffersTheAnswersInOrder) {
    const Project game = readTouchGame();
    struct Case { const char *a, *b, *first; };
    // Each case gives the reported pair and the type expected first: the pair is swapped only when
    // just the second type is steered.
    const Case cases[] = {
        {"obj-coin", "obj-hero", "obj-hero"},       // the hero touched the coin
        {"obj-hero", "obj-coin", "obj-hero"},
        {"obj-ball", "obj-coin", "obj-ball"},       // neither is steered: as reported
        {"obj-pointer", "obj-hero", "obj-pointer"}, // both are: as reported
    };
    // The streamed pair names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(teachQuestion(game, c.a, c.b, "frame-1").a, c.first) << c.a << " " << c.b;

    // The coin is reported first, so the question is expected to swap it behind the hero.
    const TeachQuestion question = teachQuestion(game, "obj-coin", "obj-hero", "frame-1");
    EXPECT_EQ(question.b, "obj-coin");
    EXPECT_EQ(teachHeading(game, question), "\xF0\x9F\x8E\x93 Hero touched Coin!");
    std::vector<std::string> labels;
    for (const TeachOffer& offer : teachOffers(game, question)) labels.push_back(offer.key + "=" + offer.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"destroyB=Coin disappears", "score=Add 10 to the score",
                                                "life=Take away a life", "stopA=Hero stops", "bounceA=Hero bounces off",
                                                "destroyA=Hero disappears", "next=Go to the next level"}));
    // An unknown type id shows as "?". Index 3 is the stopA offer, whose label uses a's name.
    EXPECT_EQ(teachOffers(game, {"obj-gone", "obj-coin", "frame-1"})[3].label, "? stops");
}

// What Teach me asks about first: the sprites the player steers and what they shoot.
TEST(TeachMe, ThePlayersFamilyInTheSamples) {
    // The expected families are given by name and compared as sets, because playerFamily returns
    // an unordered set of ids.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"platformer", {"Hero"}}, {"shooter", {"Spaceship", "Laser"}}, {"zozerovove", {"Paddle"}},
    };
    for (const auto& [sampleId, expected] : cases) {
        Project game = sampleById(sampleId)->build();
        std::set<std::string> names;
        for (const std::string& typeId : playerFamily(game)) names.insert(game.objectTypes.find(typeId)->name);
        EXPECT_EQ(names, expected) << sampleId;
    }
}

TEST(TeachMe, TheTickedAnswersBecomeOneEventInTheTablesOrder) {
    DocumentStore store = newDocumentStore();
    loadDocument(store, readTouchGame(), "Touch");
    const TeachQuestion question{"obj-hero", "obj-coin", "frame-1"};

    // An empty tick list and a list of only unknown keys both yield no event.
    EXPECT_FALSE(teachEvent(store, question, {}));
    EXPECT_FALSE(teachEvent(store, question, {"unknown"}));
    // Neither failed attempt may leave an undo step behind.
    EXPECT_FALSE(undoLabel(store)) << "nothing ticked changes nothing";

    // The keys come scrambled and include an unknown one. The actions must still follow the table:
    // destroyB, score, then next.
    const auto row = teachEvent(store, question, {"next", "score", "destroyB", "unknown"});
    ASSERT_TRUE(row);
    EXPECT_EQ(undoLabel(store), "Teach me: new event");
    // The level already holds ev-odd, so the taught event must be the second row.
    const auto& events = store.project.frames[0].events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].id, row->id);
    const Event& event = std::get<Event>(events[1].body);
    ASSERT_EQ(event.conditions.size(), 1u);
    EXPECT_EQ(event.conditions[0].def, "active.collidesWith");
    EXPECT_EQ(event.conditions[0].object, "obj-hero");
    EXPECT_FALSE(event.conditions[0].negated);
    EXPECT_EQ(std::get<ObjectRefParam>(*event.conditions[0].params.find("other")).typeId, "obj-coin");
    std::vector<std::string> actions;
    for (const Action& action : event.actions)
        actions.push_back(action.def + ":" + action.object.value_or("-") + ":" + std::to_string(action.params.size()));
    EXPECT_EQ(actions, (std::vector<std::string>{"active.destroy:obj-coin:0", "player.addScore:-:1",
                                                 "storyboard.nextFrame:-:0"}));
    // The actions must get distinct ids even though they are made in one call.
    EXPECT_NE(event.actions[0].id, event.actions[1].id);

    undo(store);
    EXPECT_EQ(store.project.frames[0].events.size(), 1u) << "one undo step takes the whole event away";
}

// The game as a session plays it without a page: a player with the engine's
// headless services, drawing nothing, on the test's clock.
struct HeadlessGame : PlayedGame {
    Player game;
    // The first play() only starts the player; every later call restarts it first, which is how
    // the session's restart reaches the player.
    bool started = false;
    HeadlessGame(Project project, PlayerOptions options) : game(std::move(project), std::move(options)) {}

    Player& player() override { return game; }
    Size screen() const override { return screenSizeOf(game.project.frames[game.frameIndex()]); }
    void play() override {
        if (started) game.restart();
        started = true;
        game.start();
    }
    void refresh(double timestamp) override {
        // Refreshing before the player has a loop does nothing.
        if (game.loop) game.loop->refresh(timestamp);
    }
    void suspendSound(bool) override {}
    void muteSound(bool) override {}
    // Sound has no effect headlessly; only the button label reflects the muted flag, so it can be
    // checked.
    PlayButton soundButton(bool muted) const override { return {muted ? "on" : "off", ""}; }
};

// The clock reads through the pointer at every call, so moving the caller's value moves the game's
// time. The pointed-to value must outlive every game this factory makes.
MakePlayedGame headless(const double* now) {
    return [now](Project game, std::size_t startFrame, PlayReports reports) {
        PlayerOptions options;
        options.startFrame = startFrame;
        options.registry = builtinEventSystem();
        options.clock = [now] { return *now; };
        // A fixed seed keeps every run of the test alike.
        options.rng = Rng(1);
        options.onError = reports.problem;
        options.onEnd = reports.ended;
        // The player passes the new level's index, which is dropped because levelChanged takes
        // none.
        options.onFrameChange = [levelChanged = reports.levelChanged](std::size_t) { levelChanged(); };
        return std::make_unique<HeadlessGame>(std::move(game), std::move(options));
    };
}

struct Playing {
    Editor editor;
    // The clock starts at 1000 ms, so the first refresh lands at about 1016.7 ms.
    double now = 1000;
    Playing() {
        loadDocument(editor.store, readTouchGame(), "Touch");
        // Both starting play at level 0 and beginning the session must succeed for any test built
        // on this fixture.
        EXPECT_TRUE(startPlay(editor.view, 0));
        EXPECT_TRUE(beginPlaySession(editor, headless(&now)));
    }
    void frames(int count) {
        // Pre-incrementing advances the clock by 1000 / 60 ≈ 16.7 ms before each refresh.
        for (int i = 0; i < count; ++i) refreshPlay(editor, now += 1000.0 / 60);
    }
    PlaySession& session() { return *playSession(editor); }
    std::size_t coins() {
        std::size_t n = 0;
        // Counts the coins in the running copy's scene, not in the document.
        for (const auto& inst : session().game->player().scene->instances) n += inst->typeId == "obj-coin";
        return n;
    }
};

TEST(PlaySession, TeachMeAsksPausesAndWritesTheAnswerIntoTheGameAndTheRunningCopy) {
    Playing play;
    play.frames(3);
    // Three frames run the always-true event three times, yet the unknown action is listed only
    // once.
    EXPECT_EQ(play.session().errors, (std::vector<std::string>{"Event 1: unknown action \"nothing.here\""}))
        << "each problem once";
    EXPECT_FALSE(play.session().question) << "Teach me is off";

    // The hero sits 4 px right of the coin with 16 px pictures, so the two overlap from the start.
    // Two frames after switching Teach me on, the session asks about them.
    teachPlay(play.editor, true);
    play.frames(2);
    ASSERT_TRUE(play.session().question);
    EXPECT_EQ(play.session().question->a, "obj-hero");
    EXPECT_EQ(play.session().question->b, "obj-coin");
    EXPECT_EQ(play.session().question->frameId, "frame-1");
    // The scene's tick index is recorded while the question is open, to prove the game stands
    // still.
    const auto tick = play.session().game->player().scene->tickIndex;
    play.frames(5);
    EXPECT_EQ(play.session().game->player().scene->tickIndex, tick) << "the game waits for the answer";
    EXPECT_EQ(play.editor.store.project.frames[0].events.size(), 1u) << "asking changes nothing";

    // Pausing before answering checks that answering does not resume a paused game.
    pausePlay(play.editor);  // paused while asked: the answer leaves it paused
    ASSERT_TRUE(answerTeachMe(play.editor, {"destroyB", "score"}));
    EXPECT_EQ(play.editor.store.project.frames[0].events.size(), 2u);
    EXPECT_EQ(undoLabel(play.editor.store), "Teach me: new event");
    EXPECT_FALSE(play.session().question);
    // Still paused: no ticks run, so the taught event has not fired yet and the coin remains.
    play.frames(3);
    EXPECT_EQ(play.session().game->player().scene->tickIndex, tick);
    EXPECT_EQ(play.coins(), 1u);

    // A second pausePlay resumes the game, and the taught event then destroys the coin and adds 10
    // to the score.
    pausePlay(play.editor);
    play.frames(2);
    EXPECT_EQ(play.coins(), 0u) << "the running game obeys the new rule at once";
    EXPECT_EQ(play.session().game->player().globals.score, 10);
    // Answering reloads the events into the running copy without listing the old problem a second
    // time in the same level run.
    EXPECT_EQ(play.session().errors.size(), 1u) << "the reloaded events' problem is not listed twice in one level run";

    pausePlay(play.editor);
    // Restarting clears the pause but keeps Teach me on and keeps the problems listed so far.
    restartPlay(play.editor);
    EXPECT_FALSE(play.session().paused);
    EXPECT_TRUE(play.session().teaching);
    EXPECT_EQ(play.session().errors.size(), 1u) << "restarting keeps the problems";
    play.frames(2);
    EXPECT_EQ(play.coins(), 0u) << "the restarted copy keeps the taught event";
    // The restarted level run reports the unknown action again, making two entries.
    EXPECT_EQ(play.session().errors.size(), 2u) << "a new level run lists its problems again";
}

TEST(PlaySession, NothingShouldHappenIsNotAskedAgainUntilTeachMeIsSwitchedOffAndOn) {
    Playing play;
    teachPlay(play.editor, true);
    play.frames(2);
    ASSERT_TRUE(play.session().question);
    // An empty answer is "Nothing should happen": it returns false and adds no event.
    EXPECT_FALSE(answerTeachMe(play.editor, {}));
    EXPECT_EQ(play.editor.store.project.frames[0].events.size(), 1u);
    play.frames(5);
    // The same pair keeps touching for five more frames without being asked about again.
    EXPECT_FALSE(play.session().question);

    teachPlay(play.editor, false);
    // Switching Teach me off and on forgets the dismissed pair, so the next touch is asked about
    // again.
    teachPlay(play.editor, true);
    play.frames(2);
    ASSERT_TRUE(play.session().question) << "a fresh watcher asks again";
    EXPECT_EQ(play.session().question->a, "obj-hero");
}

TEST(PlaySession, StoppingLeavesNoGameAndTheDocumentAsItWas) {
    Playing play;
    const std::string before = writeGame(play.editor.store.project);
    play.frames(3);
    // Resetting the view's play state is how the shell stops play. The session goes with it, and
    // refreshPlay then answers -1.
    play.editor.view.play.reset();  // the shell's stop
    EXPECT_EQ(playSession(play.editor), nullptr);
    EXPECT_EQ(refreshPlay(play.editor, 9999), -1);
    // The written game matches its state before play, so playing leaves no trace in the document.
    EXPECT_EQ(writeGame(play.editor.store.project), before);

    // Stopped while the page was still decoding the pictures: nothing starts.
    Editor editor;
    ASSERT_TRUE(startPlay(editor.view, 0));
    // Here play is stopped after startPlay but before the session begins. beginPlaySession must
    // then refuse, leaving no game behind.
    editor.view.play.reset();
    const double now = 0;
    EXPECT_FALSE(beginPlaySession(editor, headless(&now)));
    EXPECT_EQ(editor.playing, nullptr);
}

}  // namespace
}  // namespace marzipod
