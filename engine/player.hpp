#pragma once
// Plays one game: loads a level into a scene, advances it in ticks of
// 1000/60 ms, runs the level's events once a tick, carries the game-wide
// values from level to level and performs level changes with their fades.
// Everything that changes the level is only recorded during the event pass
// and carried out at the end of the tick.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "effects.hpp"
#include "event_context.hpp"
#include "event_system.hpp"
#include "fixed_step_loop.hpp"
#include "globals.hpp"
#include "input.hpp"
#include "rng.hpp"
#include "player_options.hpp"
#include "scene.hpp"

namespace marzipod {

struct Animator;
struct TouchWatcher;

// A level change in progress: the fade-in countdown, or the fade-out
// countdown with the change to make when it ends.
struct Fade {
    std::int64_t ticks = 0;
    std::optional<PendingTransition> out;
};

inline constexpr std::int64_t fadeTicks = 20;
inline constexpr std::int64_t titleTicks = 120;

struct Player {
    // Building: the player keeps its own copy of the game (pictures and
    // sounds are shared, not copied) and loads the start level.
    Player(Project project, PlayerOptions opts = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The game; only its events may be changed from outside, followed by reloadEvents().
    Project project;
    PlayerOptions opts;

    // Services
    std::shared_ptr<ImageStore> assets;
    std::shared_ptr<InputSource> input;
    std::shared_ptr<AudioPlayer> audio;
    Rng rng;
    std::shared_ptr<const EventSystem> registry;
    std::shared_ptr<Storage> storage;

    // Game state
    Globals globals;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<EventContext> ctx;
    std::unique_ptr<LevelEvents> runner;  // null without an event system
    std::shared_ptr<Animator> animator;
    InputSnapshot prevInput;
    bool ended = false;
    Fade fade;

    // Running
    std::unique_ptr<FixedStepLoop> loop;
    std::shared_ptr<TouchWatcher> watcher;
    std::function<void(const std::string&, const std::string&)> onTouch;

    // Levels
    std::size_t frameIndex() const { return scene->frameIndex; }
    void loadFrame(std::size_t index);
    void transition(const PendingTransition& pending);
    void end();
    void restart();  // back to startFrame with reset globals; does not start the loop
    // Gives a player made without an event system its events, before its
    // first tick: the level's runner, selection and groups, as loading the
    // level makes them. (A page draws its first picture without them.)
    void attachEvents(std::shared_ptr<const EventSystem> system);

    // Ticks
    void tick();
    void simulate(const InputView& view);
    Effects effects() const;

    // The display loop
    void render();
    void start();
    void pause();
    void stop();

    // Editing during play
    // Reports two kinds of sprite starting to touch with no event about them;
    // `focus`: the kinds asked about first (TouchWatcher::focus).
    void teach(std::function<void(const std::string&, const std::string&)> callback,
               std::unordered_set<std::string> focus = {});
    void ignoreTouch(const std::string& typeA, const std::string& typeB);
    void reloadEvents();

private:
    void buildRunner();
    void startLevelEvents();  // the runner, selection and groups of the loaded level
    void reportError(const std::string& message) const;
};

}  // namespace marzipod
