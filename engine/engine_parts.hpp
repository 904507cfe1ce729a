#pragma once
// The parts of the engine that the player core drives but that are built on
// top of it: movements and gravity, animation, collisions and the Teach-me
// watcher, the first-person doors, and drawing. Each part is a row of free
// functions in one table (engine_parts.cpp); a part whose row is empty does
// not run, and nothing pretends it did.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "effects.hpp"
#include "globals.hpp"
#include "input.hpp"
#include "rng.hpp"
#include "scene.hpp"

namespace marzipod {

struct Animator;
struct CollisionTracker;
struct TouchWatcher;
struct Canvas;  // the 2D drawing surface

// What a movement sees in one tick.
struct MoveContext {
    Scene& scene;
    const InputView& input;
    const Controls& controls;  // the keys of the object's player
    Rng& rng;
};

// A touching pair of object types that no event handles.
using TypePair = std::pair<std::string, std::string>;

struct MovementPart {
    // A sprite's mover from its type's movement; null for a kind without one.
    std::shared_ptr<Mover> (*makeMover)(RuntimeInstance& inst, Scene& scene, Rng& rng) = nullptr;
    void (*update)(RuntimeInstance& inst, MoveContext& context) = nullptr;
    void (*setDirection)(RuntimeInstance& inst, int direction) = nullptr;
    // One gravity step of an object (platform movers do their own).
    void (*applyGravity)(RuntimeInstance& inst, Scene& scene) = nullptr;
    // The animation a sprite's movement wants to show ("walking", "jumping" ...).
    std::string (*desiredSequence)(const RuntimeInstance& inst) = nullptr;
};

struct AnimationPart {
    std::shared_ptr<Animator> (*makeAnimator)() = nullptr;
    void (*update)(Animator& animator, RuntimeInstance& inst) = nullptr;
};

struct CollisionPart {
    std::shared_ptr<CollisionTracker> (*makeTracker)(Scene& scene) = nullptr;
    void (*endTick)(CollisionTracker& tracker) = nullptr;
    // Teach me
    std::shared_ptr<TouchWatcher> (*makeWatcher)() = nullptr;
    void (*setHandled)(TouchWatcher& watcher, const Project& project, const std::vector<EventRow>& rows) = nullptr;
    void (*ignore)(TouchWatcher& watcher, const std::string& typeA, const std::string& typeB) = nullptr;
    std::optional<TypePair> (*check)(TouchWatcher& watcher, Scene& scene) = nullptr;
};

struct FirstPersonPart {
    // Door opening with the fire-1 key and door movement, once a simulated tick.
    void (*handleDoors)(Scene& scene, const InputView& input, const std::string& fire1, double ms) = nullptr;
};

struct DrawingPart {
    void (*draw)(Canvas& canvas, const ImageStore& assets, Scene& scene, const Globals& globals,
                 const Effects& effects) = nullptr;
};

struct EngineParts {
    MovementPart movement;
    AnimationPart animation;
    CollisionPart collision;
    FirstPersonPart firstPerson;
    DrawingPart drawing;
};

// The parts this build has.
const EngineParts& engineParts();

}  // namespace marzipod
