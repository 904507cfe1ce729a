// The Level tab's canvas on a level of 2,000 objects (40 columns of 50
// bricks, every picture with a mask): one redraw into the command buffer
// (the level drawn again with its scene kept, or built afresh after an
// edit, or only the view redrawn), the hit test through
// every object, and one frame of dragging 200 of them: the move, the page's
// catch-up (change report, the frame's and the panels' JSON) and the redraw.

#include <benchmark/benchmark.h>

#include "editor/core/document/change_report.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/level/layers_panel.hpp"
#include "editor/core/level/level_hit_test.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/level/level_view_json.hpp"
#include "editor/core/shell/shell_view.hpp"
#include "model/defaults.hpp"
#include "model/png_writer.hpp"

namespace marzipod {
namespace {

constexpr int columns = 40, rows = 50;

Project crowdedLevel() {
    Project project = newProject("Crowd");
    RgbaImage brick{32, 16, std::vector<std::uint8_t>(32 * 16 * 4, 0)};
    for (std::size_t i = 0; i < brick.pixels.size(); i += 4) {
        brick.pixels[i] = 255;
        brick.pixels[i + 3] = (i / 4) % 32 < 2 ? 0 : 255;  // a transparent edge
    }
    project.assets.images.set("img-brick", ImageAsset{"img-brick", "Brick", 32, 16, shareText(pngDataUrl(brick))});
    ActiveType sprite;
    Animation stopped;
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img-brick", Point{16, 8}, Point{32, 8}}}});
    sprite.animations.set("stopped", stopped);
    project.objectTypes.set("brick", ObjectType{"brick", "Brick", true, sprite});
    project.objectTypes.set("score", ObjectType{"score", "Score", true, ScoreType{"Score ", DisplayStyle{}, false}});
    Frame& frame = project.frames.front();
    frame.width = columns * 32;
    frame.height = rows * 19 + 10;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Instance placed;
            placed.id = "inst-" + std::to_string(frame.instances.size());
            placed.typeId = "brick";
            placed.x = c * 32 + 16;
            placed.y = r * 19 + 8;
            frame.instances.push_back(placed);
        }
    Instance score;
    score.id = "score";
    score.typeId = "score";
    score.x = score.y = 8;
    frame.instances.push_back(score);
    return project;
}

struct Bench {
    Editor editor;
    CommandBufferCanvas buffer{0, 0};

    Bench() {
        showDocument(editor, crowdedLevel(), "Crowd", std::nullopt);
        editor.view.dialog.reset();
        openLevelView(editor, 1280, 800);
    }

    void draw() {
        buffer.clear();
        drawLevelView(editor, buffer);
    }
};

// The level drawn into its surface again (its scene kept), as Animate does.
void BM_LevelRedraw(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        forgetLevelSurface(bench.editor);
        bench.draw();
    }
    state.counters["numbers"] = static_cast<double>(bench.buffer.numbers.size());
    state.counters["zoom"] = bench.editor.levelView.camera.zoom;
}
BENCHMARK(BM_LevelRedraw)->Unit(benchmark::kMicrosecond);

// Only the view or the marks changed: the page's surface of the level is shown again.
void BM_LevelRedrawViewOnly(benchmark::State& state) {
    Bench bench;
    bench.draw();
    for (auto _ : state) bench.draw();
    state.counters["numbers"] = static_cast<double>(bench.buffer.numbers.size());
}
BENCHMARK(BM_LevelRedrawViewOnly)->Unit(benchmark::kMicrosecond);

// After an edit the scene of the level is built again before drawing.
void BM_LevelRedrawAfterAnEdit(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.editor.store.changeCount += 1;
        bench.draw();
    }
}
BENCHMARK(BM_LevelRedrawAfterAnEdit)->Unit(benchmark::kMicrosecond);

// A point over nothing: every one of the 2,000 objects is tried.
void BM_LevelHitTestMiss(benchmark::State& state) {
    Bench bench;
    const LevelScene& level = levelScene(bench.editor.levelView.scene, bench.editor.store, bench.editor.view);
    for (auto _ : state) benchmark::DoNotOptimize(hitTest(level, {1270, 960}, 1));
}
BENCHMARK(BM_LevelHitTestMiss)->Unit(benchmark::kMicrosecond);

// The back-most brick's transparent edge: tried last, mask read, then passed through.
void BM_LevelHitTestBackmost(benchmark::State& state) {
    Bench bench;
    const LevelScene& level = levelScene(bench.editor.levelView.scene, bench.editor.store, bench.editor.view);
    for (auto _ : state) benchmark::DoNotOptimize(hitTest(level, {0.5, 4}, 1));
}
BENCHMARK(BM_LevelHitTestBackmost)->Unit(benchmark::kMicrosecond);

// One frame of a drag of 200 selected objects: the pointer moves on by 16
// pixels (a new offset every time), the page catches up and the canvas is drawn.
void BM_LevelDragFrameOf200(benchmark::State& state) {
    Bench bench;
    Editor& editor = bench.editor;
    editor.levelView.camera = LevelCamera{1, 0, 0};
    for (int i = 0; i < 200; ++i) editor.view.selectedInstanceIds.push_back("inst-" + std::to_string(i));
    ChangeReporter reporter;
    reportChanges(editor, reporter, -1);
    PointerEvent event;
    event.phase = PointerPhase::Down;
    event.x = 16;
    event.y = 8;
    levelPointer(editor, event);
    event.phase = PointerPhase::Move;
    std::int64_t seen = editor.store.changeCount;
    for (auto _ : state) {
        event.x += 16;
        if (event.x > 1000) event.x = 16;
        levelPointer(editor, event);
        benchmark::DoNotOptimize(reportChanges(editor, reporter, seen));
        seen = editor.store.changeCount;
        benchmark::DoNotOptimize(shellViewJson(editor));
        benchmark::DoNotOptimize(layersPanelJson(editor));
        benchmark::DoNotOptimize(levelViewJson(editor, {}));
        bench.draw();
    }
    state.counters["undoSteps"] = static_cast<double>(editor.store.history.entries.size());
}
BENCHMARK(BM_LevelDragFrameOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
