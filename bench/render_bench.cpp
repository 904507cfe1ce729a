// One picture into the command buffer the page replays: a 2D level of 2,000
// sprites with on-screen objects, and a 640 x 480 first-person view of a
// 32 x 32 maze with 40 sprites. Reported per picture, with the buffer's size.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/command_buffer_canvas.hpp"
#include "engine/image_store.hpp"
#include "engine/renderer.hpp"
#include "engine/scene.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

constexpr int spriteCount = 2000;

// Each sprite type gets a single-frame "stopped" animation. Only the type meant for the
// first-person view gets first-person movement.
void addSprite(Project& project, const std::string& id, bool firstPerson) {
    ActiveType sprite;
    Animation stopped;
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img", Point{8, 8}, Point{16, 8}}}});
    sprite.animations.set("stopped", stopped);
    if (firstPerson) sprite.movement = FirstPersonMovement{};
    project.objectTypes.set(id, ObjectType{id, id, true, sprite});
}

// Ids come from the current instance count, so each id is unique and follows placement order: the
// first placed is "inst-0".
void place(Frame& frame, const std::string& typeId, double x, double y) {
    Instance placed;
    placed.id = "inst-" + std::to_string(frame.instances.size());
    placed.typeId = typeId;
    placed.x = x;
    placed.y = y;
    frame.instances.push_back(placed);
}

// Score and bar are placed first in both scenes, so in the first-person scene the hero is the
// third instance placed. BM_DrawPicture relies on this when it turns scene.instances[2].
Project benchGame(bool firstPerson) {
    Project project = newProject("Render bench");
    project.assets.images.set("img", ImageAsset{"img", "Dot", 16, 16, shareText("data:image/png;base64,")});
    project.assets.images.set("wall", ImageAsset{"wall", "Wall", 64, 64, shareText("data:image/png;base64,")});
    addSprite(project, "thing", false);
    addSprite(project, "hero", true);
    project.objectTypes.set("score", ObjectType{"score", "Score", true, ScoreType{"Score ", DisplayStyle{}, false}});
    project.objectTypes.set("bar", ObjectType{"bar", "Bar", true, BarType{120, 14, 100, 50, "#0f0", "#000", {}}});
    Frame& frame = project.frames.front();
    place(frame, "score", 8, 8);
    place(frame, "bar", 8, 40);
    if (!firstPerson) {
        // The modulo keeps every sprite inside 640 x 480. For example, i = 20 gives (740 % 640,
        // 1820 % 480) = (100, 380).
        for (int i = 0; i < spriteCount; ++i) place(frame, "thing", (i * 37) % 640, (i * 91) % 480);
        return project;
    }
    project.objectTypes.set("brick", ObjectType{"brick", "Brick", true, WallType{"wall", false, {}}});
    frame.view = LevelView::FirstPerson;
    LevelMap map;
    map.cols = map.rows = 32;
    // Border squares and every square whose row and column are both 2 modulo 4 get "brick"; the
    // others get the empty id. That gives 8 x 8 = 64 pillars inside the border.
    for (std::int64_t r = 0; r < 32; ++r)
        for (std::int64_t c = 0; c < 32; ++c) {
            const bool edge = r == 0 || c == 0 || r == 31 || c == 31;
            const bool pillar = r % 4 == 2 && c % 4 == 2;
            map.cells.push_back(edge || pillar ? "brick" : "");
        }
    frame.map = map;
    place(frame, "hero", 96, 96);
    for (int i = 0; i < 40; ++i) place(frame, "thing", 160 + (i * 149) % 1800, 96 + (i * 211) % 1800);
    return project;
}

void BM_DrawPicture(benchmark::State& state) {
    const bool firstPerson = state.range(0) == 1;
    Project project = benchGame(firstPerson);
    NullImageStore store(project);
    for (auto& [id, info] : store.images) info.hasBitmap = true;
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    if (firstPerson) scene.instances[2]->dir = 28;  // looking down the long corridors
    Globals globals(project);
    CommandBufferCanvas canvas;
    Renderer renderer{canvas, store, std::nullopt};
    // Clearing the canvas each iteration keeps one picture in the buffer, so the size counters
    // below describe a single picture.
    for (auto _ : state) {
        canvas.clear();
        renderer.draw(scene, globals);
        benchmark::DoNotOptimize(canvas.numbers.data());
    }
    state.SetLabel(firstPerson ? "first-person view" : "2D level, 2000 sprites");
    state.counters["numbers"] = static_cast<double>(canvas.numbers.size());
    state.counters["strings"] = static_cast<double>(canvas.strings.size());
}
// Arg(0) runs the 2D level and Arg(1) the first-person view, matching the check of state.range(0)
// above.
BENCHMARK(BM_DrawPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
