#pragma once
// A level drawn onto a recording canvas, for the renderer's tests: every
// stored picture has a bitmap unless a test takes it away.

#include <memory>

#include "engine/globals.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/renderer.hpp"
#include "engine/scene.hpp"

namespace marzipod::testing {

struct DrawnLevel {
    Project project;
    NullImageStore store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;
    Globals globals;
    RecordingCanvas canvas;
    Renderer renderer{canvas, store, std::nullopt};

    explicit DrawnLevel(Project game)
        : project(std::move(game)), store(project), globals(project) {
        for (auto& [id, info] : store.images) info.hasBitmap = true;
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, store, rng);
    }
    RuntimeInstance& inst(std::size_t index) { return *scene->instances.at(index); }
    // A fresh recording of one picture.
    const RecordingCanvas& draw(const Effects& effects = {}) {
        canvas.clear();
        renderer.draw(*scene, globals, effects);
        return canvas;
    }
    // A fresh recording of one object alone.
    const RecordingCanvas& drawOne(std::size_t index, bool editorPreview = false) {
        canvas.clear();
        drawObject(canvas, store, inst(index), *scene, globals, editorPreview);
        return canvas;
    }
};

}  // namespace marzipod::testing
