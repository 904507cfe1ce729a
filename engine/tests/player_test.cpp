/*
 * Tests the player that runs a project level by level: fades, level titles, transitions, keys held
 * across level changes, restarting, every-level event groups and pausing, plus the high score
 * table. ScriptedEvents stands in for the event system, so a test can set what each event pass
 * does. PlayerFixture builds each player with headless input, silent audio, memory storage and a
 * fixed random seed, and records level changes and game ends.
 */
#include <gtest/gtest.h>

#include "engine/hiscore_table.hpp"
#include "engine/player.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::emptyGame;

// An event system whose one "event" is a test's function, run once per event pass.
struct ScriptedEvents : EventSystem {
    // Runs on every pass when set; tests swap it between ticks.
    std::function<void(EventContext&)> pass;
    int passes = 0;
    // Holds the number of rows handed to each load, one entry per level loaded.
    std::vector<std::size_t> rowCounts;

    struct Runner : LevelEvents {
        ScriptedEvents& owner;
        explicit Runner(ScriptedEvents& o) : owner(o) {}
        std::vector<std::pair<std::string, bool>> initialGroups() const override { return {}; }
        void run(EventContext& context) override {
            // Passes are counted even when no pass function is set, so tests can see whether
            // events ran.
            ++owner.passes;
            if (owner.pass) owner.pass(context);
        }
    };
    std::unique_ptr<LevelEvents> load(const std::vector<const EventRow*>& rows, EventErrorSink) const override {
        // load is const, but it records the row count and gives the runner a mutable owner.
        auto* self = const_cast<ScriptedEvents*>(this);
        self->rowCounts.push_back(rows.size());
        return std::make_unique<Runner>(*self);
    }
    std::shared_ptr<Selection> makeSelection(Scene&) const override { return nullptr; }
};

Project twoLevels() {
    Project project = emptyGame();
    project.frames.front().name = "Meadow";
    project.frames.front().fade = true;
    // The second level copies the first, then drops the fade and shows its name.
    Frame second = project.frames.front();
    second.id = "frame-2";
    second.name = "Cave";
    second.fade.reset();
    second.showName = true;
    project.frames.push_back(second);
    return project;
}

struct PlayerFixture {
    std::shared_ptr<ScriptedEvents> events = std::make_shared<ScriptedEvents>();
    std::shared_ptr<HeadlessInput> input = std::make_shared<HeadlessInput>();
    std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::vector<std::size_t> frameChanges;
    int ends = 0;

    std::unique_ptr<Player> make(Project project) {
        PlayerOptions options;
        options.registry = events;
        options.input = input;
        options.audio = audio;
        options.storage = storage;
        options.rng = Rng(1);
        options.onFrameChange = [this](std::size_t index) { frameChanges.push_back(index); };
        options.onEnd = [this] { ++ends; };
        return std::make_unique<Player>(std::move(project), std::move(options));
    }
};

TEST(Player, StepsThroughTwoLevelsWithFadesAndTheTitle) {
    PlayerFixture f;
    auto player = f.make(twoLevels());
    // Constructing the player loads level 0 and reports it at once.
    EXPECT_EQ(f.frameChanges, std::vector<std::size_t>{0});

    // Fading in: fully dark before the first tick, clear after 20, while the level already plays.
    EXPECT_EQ(player->effects().dark, 1);
    for (int t = 0; t < 10; ++t) player->tick();
    // Darkness falls by 1 / 20 a tick (0.5 after 10 ticks, 0 after 20), while tickIndex already
    // counts the level's ticks.
    EXPECT_EQ(player->effects().dark, 0.5);
    EXPECT_EQ(player->scene->tickIndex, 10);
    for (int t = 0; t < 10; ++t) player->tick();
    EXPECT_EQ(player->effects().dark, 0);
    EXPECT_FALSE(player->effects().title);  // the first level does not show its name

    // Two requests in one pass: the last one wins, after the pass.
    f.events->pass = [](EventContext& context) {
        // The second assignment overwrites the first, so only NextFrame is carried out, and the
        // level index does not change inside the pass.
        context.pending = GoToTransition{RestartFrame{}};
        context.pending = GoToTransition{NextFrame{}};
        EXPECT_EQ(context.scene.frameIndex, 0u);
    };
    player->tick();
    f.events->pass = nullptr;
    EXPECT_EQ(player->frameIndex(), 0u);
    EXPECT_EQ(player->scene->tickIndex, 21);

    // Fading out over 20 ticks: no events, the level clock stands still.
    int passes = f.events->passes;
    for (int t = 1; t < 20; ++t) {
        player->tick();
        // Tick t of the fade-out gives darkness t / 20; the level clock stays at 21 and no events
        // run.
        EXPECT_NEAR(player->effects().dark, t / 20.0, 1e-12);
        EXPECT_EQ(player->frameIndex(), 0u);
    }
    EXPECT_EQ(player->scene->tickIndex, 21);
    // The 20th tick switches to level 1 without an event pass.
    player->tick();
    EXPECT_EQ(f.events->passes, passes);
    EXPECT_EQ(player->frameIndex(), 1u);
    EXPECT_EQ(f.frameChanges, (std::vector<std::size_t>{0, 1}));

    // The second level has no fade but shows its name for its first 120 ticks.
    EXPECT_EQ(player->effects().dark, 0);
    EXPECT_EQ(player->effects().title, "Cave");
    // The title lasts 120 ticks: it is still shown after 119 and gone after the 120th.
    for (int t = 0; t < 119; ++t) player->tick();
    EXPECT_EQ(player->effects().title, "Cave");
    player->tick();
    EXPECT_FALSE(player->effects().title);

    // Next from the last level ends the game once, and stops the sound.
    f.audio->playMusic("snd-theme");
    f.events->pass = [](EventContext& context) { context.pending = GoToTransition{NextFrame{}}; };
    player->tick();
    EXPECT_TRUE(player->ended);
    EXPECT_EQ(f.ends, 1);
    EXPECT_FALSE(f.audio->musicPlaying());
    int endedPasses = f.events->passes;
    // Once the game has ended, ticks run no event passes.
    player->tick();
    EXPECT_EQ(f.events->passes, endedPasses);
}

TEST(Player, TransitionsToEveryKindOfTarget) {
    struct Case {
        const char* name;
        std::size_t from;
        PendingTransition pending;
        std::size_t level;
        bool ended;
    };
    // A jump to a missing id leaves the player on its level. Saved indexes are clamped to 0..1, so
    // 7 gives 1 and -3 gives 0.
    const Case cases[] = {
        {"previous on the first level restarts it", 0, GoToTransition{PreviousFrame{}}, 0, false},
        {"previous", 1, GoToTransition{PreviousFrame{}}, 0, false},
        {"jump by id", 0, GoToTransition{GoToFrame{"frame-2"}}, 1, false},
        {"jump to a deleted level goes on", 1, GoToTransition{GoToFrame{"frame-gone"}}, 1, false},
        {"saved index is clamped", 0, IndexTransition{7}, 1, false},
        {"negative saved index is clamped", 1, IndexTransition{-3}, 0, false},
        {"end", 0, EndTransition{}, 0, true},
    };
    for (const Case& c : cases) {
        PlayerFixture f;
        Project project = twoLevels();
        // With no fade, each transition takes effect at once.
        project.frames.front().fade.reset();
        auto player = f.make(project);
        player->loadFrame(c.from);
        player->transition(c.pending);
        EXPECT_EQ(player->frameIndex(), c.level) << c.name;
        EXPECT_EQ(player->ended, c.ended) << c.name;
    }
}

TEST(Player, KeysHeldAcrossLevelChangesAreNotPressedAgainButAreAfterRestart) {
    PlayerFixture f;
    Project project = twoLevels();
    project.frames.front().fade.reset();
    auto player = f.make(project);
    std::vector<bool> pressed;
    f.events->pass = [&](EventContext& context) { pressed.push_back(context.input.pressed("Space")); };
    f.input->press("Space");
    player->tick();
    player->transition(GoToTransition{NextFrame{}});
    player->tick();
    player->restart();
    player->tick();
    // Space counts as pressed on the first tick. It does not count after the level change while
    // still held, but counts again after restart.
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, true}));
}

TEST(Player, RestartResetsValuesButKeepsHighScores) {
    PlayerFixture f;
    // Of the three stored entries, the one whose score is not a number is dropped, and the numeric
    // name 8 is read as the text "8".
    f.storage->set(hiscoresKey("Test game"), R"([{"name":"Ann","score":50},{"name":7,"score":"x"},{"name":8,"score":3}])");
    Project project = twoLevels();
    project.settings.initialLives = 4;
    auto player = f.make(project);
    ASSERT_EQ(player->globals.hiscores.size(), 2u);
    EXPECT_EQ(player->globals.hiscores[1].name, "8");
    player->globals.score = 10;
    player->globals.lives = 1;
    player->globals.values[3] = 9;
    player->loadFrame(1);
    player->end();
    // restart clears the end and resets score, lives (to the initial 4) and values, but keeps the
    // high scores.
    player->restart();
    EXPECT_FALSE(player->ended);
    EXPECT_EQ(player->frameIndex(), 0u);
    EXPECT_EQ(player->globals.score, 0);
    EXPECT_EQ(player->globals.lives, 4);
    EXPECT_EQ(player->globals.values[3], 0);
    EXPECT_EQ(player->globals.hiscores.size(), 2u);
}

TEST(Player, EveryLevelGroupsOfOtherLevelsJoinEachLevelsRows) {
    PlayerFixture f;
    Project project = twoLevels();
    auto group = [](const std::string& id, bool everyLevel) {
        EventGroup body;
        body.everyLevel = everyLevel;
        return EventRow{id, body};
    };
    EventGroup outer;
    outer.everyLevel = true;
    outer.rows.push_back(group("inner", true));
    project.frames[0].events = {group("g-shared", true), group("g-own", false)};
    project.frames[1].events = {EventRow{"outer", outer}};
    // Each level gets its own rows followed by the every-level groups of other levels: level 0 has
    // g-shared, g-own, outer, and level 1 has outer, g-shared. Groups nested inside outer are not
    // counted separately.
    std::vector<const EventRow*> first = levelRows(project, 0);
    std::vector<const EventRow*> second = levelRows(project, 1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2]->id, "outer");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->id, "outer");
    EXPECT_EQ(second[1]->id, "g-shared");
}

TEST(Player, APausedGameRunsEventsButNothingMoves) {
    PlayerFixture f;
    Project project = twoLevels();
    project.frames.front().fade.reset();
    auto player = f.make(project);
    player->tick();
    player->scene->frozen = true;
    int passes = f.events->passes;
    player->tick();
    player->tick();
    // While frozen, the level clock stays at 1, yet both ticks still run an event pass.
    EXPECT_EQ(player->scene->tickIndex, 1);
    EXPECT_EQ(f.events->passes, passes + 2);
    // Loading any level un-freezes.
    player->loadFrame(0);
    EXPECT_FALSE(player->scene->frozen);
}

TEST(HiscoreTable, ReadsLenientlyAndAddsInOrder) {
    // Missing text, bad JSON and a non-array all read as an empty table.
    EXPECT_TRUE(readHiscores(std::nullopt).empty());
    EXPECT_TRUE(readHiscores(std::string("not json")).empty());
    EXPECT_TRUE(readHiscores(std::string(R"({"name":"A","score":1})")).empty());
    std::vector<HiscoreEntry> table = readHiscores(std::string(R"([{"name":"Old","score":10}])"));
    // With room left in a table of 2, a score of 1 qualifies.
    EXPECT_TRUE(hiscoreQualifies(table, 2, 1));
    // The name is trimmed, and an equal score goes below the older one.
    addHiscore(table, 2, "  New  ", 10);
    EXPECT_EQ(table[0].name, "Old");  // an older equal score stays above
    EXPECT_EQ(table[1].name, "New");
    // The table is full: a tie with the lowest entry does not qualify and a higher score does. A
    // score of 0 does not qualify even with room.
    EXPECT_FALSE(hiscoreQualifies(table, 2, 10));
    EXPECT_TRUE(hiscoreQualifies(table, 2, 11));
    EXPECT_FALSE(hiscoreQualifies(table, 5, 0));
    // An empty name becomes Player, and the full table drops its lowest entry, New.
    addHiscore(table, 2, "", 20);
    EXPECT_EQ(table[0].name, "Player");
    EXPECT_EQ(hiscoresText(table), R"([{"name":"Player","score":20},{"name":"Old","score":10}])");
}

}  // namespace
}  // namespace marzipod
