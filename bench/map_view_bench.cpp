// The map of the largest 3D level (64 x 64 squares, every one a block, with
// 200 sprites): one redraw into the command buffer at the fitted zoom and at
// full size, and one frame of a stroke: the pointer crosses a square, the
// square is painted under the stroke's merge key and the page's answer and
// picture are made again.

#include <benchmark/benchmark.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/map/map_view.hpp"
#include "editor/core/map/map_view_json.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

struct Bench {
    Editor editor;
    CommandBufferCanvas buffer{0, 0};

    Bench() {
        Project project = newProject("Big Maze");
        const std::string frameId = add3dLevel(project, 16, 16);
        resizeMap(project, frameId, 64, 64);
        Frame& level = project.frames.back();
        const std::string wall = level.map->cells[0];
        std::fill(level.map->cells.begin(), level.map->cells.end(), wall);
        const Instance walker = level.instances.front();
        for (int i = 0; i < 200; ++i) {
            Instance sprite = walker;
            sprite.id = "inst-" + std::to_string(i);
            sprite.x = (i % 64) * 64 + 32;
            sprite.y = (i / 64) * 64 + 32;
            level.instances.push_back(sprite);
        }
        showDocument(editor, std::move(project), "Big Maze", std::nullopt);
        editor.view.dialog.reset();
        selectFrame(editor.view, frameId);
        openMapView(editor, 1280, 800);
    }

    void draw() {
        buffer.clear();
        drawMapView(editor, buffer);
    }
};

void BM_MapRedrawFitted(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) bench.draw();
    state.counters["numbers"] = static_cast<double>(bench.buffer.numbers.size());
    state.counters["zoom"] = bench.editor.mapView.camera.zoom;
}
BENCHMARK(BM_MapRedrawFitted)->Unit(benchmark::kMicrosecond);

// At full size only the squares on the canvas are drawn.
void BM_MapRedrawFullSize(benchmark::State& state) {
    Bench bench;
    bench.editor.mapView.camera = LevelCamera{1, 0, 0};
    for (auto _ : state) bench.draw();
    state.counters["numbers"] = static_cast<double>(bench.buffer.numbers.size());
}
BENCHMARK(BM_MapRedrawFullSize)->Unit(benchmark::kMicrosecond);

// The eraser goes back and forth along a row, so every move changes a square.
void BM_MapStrokeFrame(benchmark::State& state) {
    Bench bench;
    Editor& editor = bench.editor;
    editor.mapView.camera = LevelCamera{1, 0, 0};
    editor.view.mapTool = MapTool::Eraser;
    PointerEvent event;
    event.phase = PointerPhase::Down;
    event.x = 96;
    event.y = 96;
    mapPointer(editor, event);
    event.phase = PointerPhase::Move;
    int step = 64;
    for (auto _ : state) {
        if (event.x + step > 1200 || event.x + step < 64) {
            step = -step;
            editor.view.mapTool = editor.view.mapTool == MapTool::Eraser ? MapTool::Pencil : MapTool::Eraser;
            event.phase = PointerPhase::Down;  // a new stroke the other way
            mapPointer(editor, event);
            event.phase = PointerPhase::Move;
        }
        event.x += step;
        benchmark::DoNotOptimize(mapViewJson(editor, mapPointer(editor, event)));
        bench.draw();
    }
}
BENCHMARK(BM_MapStrokeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
