#pragma once
// What the event runner and every condition and action work with: the game,
// the level's scene and its per-level memories, and the player's services.
// The player builds a new context on every level load, so condition memory,
// group switches, selections and collision memory start afresh with each level.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "audio.hpp"
#include "globals.hpp"
#include "input.hpp"
#include "rng.hpp"
#include "scene.hpp"
#include "storage.hpp"
#include "model/project.hpp"

namespace marzipod {

struct Selection;         // the picked objects of the current event (event system)
struct CollisionTracker;  // which pairs touch, this tick and the last (collision part)
struct Animator;          // the animation stepper (animation part)

// The level change an action asks for; the last one set in a tick wins.
struct GoToTransition { FrameTarget target; };  // next, previous, restart or a level id
struct RestartGameTransition {};
struct EndTransition {};
struct IndexTransition { std::int64_t index = 0; };  // "Carry on from the saved game"
using PendingTransition =
    std::variant<GoToTransition, RestartGameTransition, EndTransition, IndexTransition>;

struct EventContext {
    const Project& project;
    Scene& scene;
    Globals& globals;
    InputView input;           // this tick's view (world pointer); empty before the first tick
    const Controls& controls;  // player 1's keys
    Rng& rng;
    AudioPlayer& audio;
    Storage& storage;
    std::shared_ptr<Animator> animator;            // null in a context made without a player
    std::shared_ptr<CollisionTracker> collisions;  // null in a context made without a player
    std::shared_ptr<Selection> sel;                // made by the event system for this scene
    std::unordered_map<std::string, std::any> state;  // condition id -> its memory
    std::unordered_map<std::string, bool> groups;     // event group id -> on
    std::optional<PendingTransition> pending;         // cleared before each event pass
};

}  // namespace marzipod
