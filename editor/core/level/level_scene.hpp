#pragma once
// The current level as the game shows it at its first moment: the engine's
// scene of the level at tick 0, built with a generator seeded 1, shared by
// the level view's drawing and its hit test and built again only when the
// game or the level changes. Objects on hidden layers are not in it, as in
// the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor_image_store.hpp"
#include "engine/globals.hpp"
#include "engine/rng.hpp"
#include "engine/scene.hpp"
#include "editor/core/document/view_state.hpp"
#include "editor/core/document/document_store.hpp"

namespace marzipod {

struct LevelScene {
    // What it was built from
    const Project* project = nullptr;
    std::int64_t changeCount = -1;
    std::string frameId;

    Rng rng{1};
    std::unique_ptr<Scene> scene;
    const EditorImageStore* images = nullptr;  // the scene's pictures, whose masks the hit test asks for
    std::unique_ptr<Globals> globals;  // the game's start values: scores, lives, no high scores
    std::vector<RuntimeInstance*> order;  // draw order, back to front
    std::vector<Layer> layers;            // the level's layers, back to front
    bool animated = false;                // some sprite's stopped animation has two pictures or more
    std::int64_t shownStep = 0;           // animation step its sprites show (0: their first pictures)

    const Frame& frame() const { return scene->frame; }
    bool locked(const RuntimeInstance& inst) const;
};

// A copied editor starts with nothing built: a scene points into its own game.
struct LevelSceneCache {
    EditorImageStore images;
    std::unique_ptr<LevelScene> built;

    LevelSceneCache() = default;
    LevelSceneCache(const LevelSceneCache& other) : images(other.images) {}
    LevelSceneCache& operator=(const LevelSceneCache& other) {
        images = other.images;
        built.reset();
        return *this;
    }
    LevelSceneCache(LevelSceneCache&&) = default;
    LevelSceneCache& operator=(LevelSceneCache&&) = default;
};

// The scene of the level being worked on, built afresh when the game changed
// since (any edit, undo or load), or another level is current.
LevelScene& levelScene(LevelSceneCache& cache, const DocumentStore& store, const ViewState& view);

// A drag moved objects and changed nothing else since the game's change
// count was `before`: the scene takes their new places rather than being
// built again, which a crowded level could not afford on every frame of a
// drag. Without a scene built at `before`, nothing happens here and the next
// use builds it.
void followMoves(LevelSceneCache& cache, const DocumentStore& store, std::int64_t before);

// Shows the sprites' stopped animations at an animation step (0: at rest);
// a level with nothing to animate stays at rest.
void showAnimationStep(LevelScene& level, std::int64_t step);

}  // namespace marzipod
