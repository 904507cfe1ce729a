#pragma once
// A running level for tests: a game with a few object types, its scene and
// an event context over it, without a player around them.

#include <memory>

#include "engine/audio.hpp"
#include "engine/event_context.hpp"
#include "engine/globals.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "engine/storage.hpp"
#include "events/selection.hpp"
#include "events/tests/expression_test_game.hpp"

namespace marzipod::testing {

// The formula game with one 800 x 600 level and a group "Enemies" of Ghost and Ball.
inline Project worldGame() {
    Project project = formulaGame();
    project.objectTypes.set("clock-1", objectType("clock-1", "Clock", TimerDisplayType{}));
    project.objectTypes.set("enemies-1", objectType("enemies-1", "Enemies", GroupType{{"ghost-1", "ball-1"}}));
    Frame frame;
    frame.id = "frame-1";
    frame.name = "Level 1";
    frame.width = 800;
    frame.height = 600;
    project.frames.push_back(frame);
    return project;
}

struct TestWorld {
    explicit TestWorld(Project game = worldGame())
        : project(std::move(game)), assets(project), rng(1), globals(project) {
        scene = std::make_unique<Scene>(project, project.frames.at(0), 0, assets, rng);
        context = std::unique_ptr<EventContext>(new EventContext{
            project, *scene, globals, emptyInputView(), project.settings.controls, rng, audio, storage, nullptr,
            nullptr, std::make_shared<Selection>(*scene), {}, {}, std::nullopt});
    }

    RuntimeInstance& add(const std::string& typeId, double x = 0, double y = 0) {
        return scene->create(typeId, x, y);
    }
    Selection& sel() { return *context->sel; }

    Project project;
    NullImageStore assets;
    Rng rng;
    Globals globals;
    SilentAudio audio;
    MemoryStorage storage;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<EventContext> context;
};

}  // namespace marzipod::testing
