// A scene of 10,000 objects: creating them, looking them up by type,
// destroying a tenth, purging, and one tick of the player. Each figure is
// reported per object as well ("ns/object").

#include <benchmark/benchmark.h>

#include <string>

#include "engine/image_store.hpp"
#include "engine/player.hpp"
#include "engine/scene.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

// The 10,000 objects are split evenly over the types, 1,000 per type.
constexpr int objectCount = 10000;
constexpr int typeCount = 10;

// Without placed objects the frame holds only the types; BM_Create uses this to fill an empty
// scene itself.
Project benchGame(bool placeObjects) {
    Project project = newProject("Scene bench");
    project.assets.images.set("img", ImageAsset{"img", "Dot", 16, 16, shareText("data:image/png;base64,")});
    for (int t = 0; t < typeCount; ++t) {
        ActiveType sprite;
        Animation stopped;
        stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img", Point{8, 8}, Point{16, 8}}}});
        sprite.animations.set("stopped", stopped);
        std::string id = "obj-" + std::to_string(t);
        project.objectTypes.set(id, ObjectType{id, "Thing " + std::to_string(t), true, sprite});
    }
    if (placeObjects) {
        Frame& frame = project.frames.front();
        for (int i = 0; i < objectCount; ++i) {
            Instance placed;
            placed.id = "inst-" + std::to_string(i);
            placed.typeId = "obj-" + std::to_string(i % typeCount);
            // Positions wrap inside 640 x 480. For example, i = 10 is placed at (370, 430).
            placed.x = (i * 37) % 640;
            placed.y = (i * 91) % 480;
            frame.instances.push_back(placed);
        }
    }
    return project;
}

// The rate flag multiplies objectCount by the iterations and divides by the time, and the invert
// flag turns that into time per object.
void perObject(benchmark::State& state) {
    state.counters["ns/object"] = benchmark::Counter(
        static_cast<double>(objectCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The scene is a loop-local, so its destruction at the end of each iteration is timed along with
// the 10,000 creates.
void BM_Create(benchmark::State& state) {
    Project project = benchGame(false);
    NullImageStore store(project);
    Rng rng(1);
    for (auto _ : state) {
        Scene scene(project, project.frames.front(), 0, store, rng);
        for (int i = 0; i < objectCount; ++i) scene.create("obj-" + std::to_string(i % typeCount), i, i);
        benchmark::DoNotOptimize(scene.instances.data());
    }
    perObject(state);
}

// The scene is built once, outside the timed loop, and every iteration works on that same scene.
void BM_ByTypeAfterChange(benchmark::State& state) {
    Project project = benchGame(true);
    NullImageStore store(project);
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    for (auto _ : state) {
        // Every type's list, rebuilt after the cache was dropped, then read from the cache.
        for (int t = 0; t < typeCount; ++t) scene.changed("obj-" + std::to_string(t));
        std::size_t total = 0;
        for (int t = 0; t < typeCount; ++t) total += scene.byType("obj-" + std::to_string(t))->size();
        for (int t = 0; t < typeCount; ++t) total += scene.byType("obj-" + std::to_string(t))->size();
        benchmark::DoNotOptimize(total);
    }
    perObject(state);
}

void BM_DestroyATenthAndPurge(benchmark::State& state) {
    Project project = benchGame(true);
    NullImageStore store(project);
    Rng rng(1);
    for (auto _ : state) {
        // Only building the scene is paused. Its destruction at the end of the iteration falls
        // after ResumeTiming and is timed.
        state.PauseTiming();
        Scene scene(project, project.frames.front(), 0, store, rng);
        state.ResumeTiming();
        // Indices 0, 10, …, 9990 select 1,000 objects, a tenth of the scene.
        for (int i = 0; i < objectCount; i += 10) scene.destroy(*scene.instances[static_cast<std::size_t>(i)]);
        scene.purge();
        benchmark::DoNotOptimize(scene.instances.size());
    }
    perObject(state);
}

// The player ticks one scene over and over, so each tick runs on whatever state the earlier ticks
// left.
void BM_Tick(benchmark::State& state) {
    PlayerOptions options;
    options.rng = Rng(1);
    Player player(benchGame(true), std::move(options));
    for (auto _ : state) player.tick();
    perObject(state);
}

BENCHMARK(BM_Create)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByTypeAfterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyATenthAndPurge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
