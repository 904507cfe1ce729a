// The picture editor on a 256 x 256 picture at zoom 32: one pencil movement
// and the canvas drawn again (the surface of picture pixels and the command
// buffer the page replays), and storing a finished stroke (the PNG encoded
// and the undo step recorded).

#include <benchmark/benchmark.h>

#include "editor/core/document/document_store.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/picture/picture_editor.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

constexpr int side = 256;

struct Bench {
    Editor editor;
    Bench() {
        Project game = newProject("Drawing");
        PixelImage picture = blankImage(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) set(picture, x, y, Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
        const ImageAsset asset{"img-big", "Big", side, side, shareText(pngDataUrl(toRgba(picture)))};
        game.assets.images.set(asset.id, asset);
        ActiveType sprite;
        sprite.animations.set("stopped", defaultAnimation(asset, 8));
        game.objectTypes.set("big", ObjectType{"big", "Big", true, sprite});
        loadDocument(editor.store, std::move(game), "Drawing");
        editor.view.pictureTypeId = "big";
        syncPictureEditor(editor);
        resizePictureCanvas(editor, 1000, 700);
        pictureEditor(editor).zoom = 32;
    }
};

void BM_PencilDabAndRedrawAtZoom32(benchmark::State& state) {
    Bench bench;
    picturePointer(bench.editor, PicturePointer{PicturePhase::Down, 500, 350, 0, false});
    double x = 500;
    for (auto _ : state) {
        x = x > 900 ? 100 : x + 7;
        picturePointer(bench.editor, PicturePointer{PicturePhase::Move, x, 350, 0, false});
        drawPictureEditor(bench.editor);
        benchmark::DoNotOptimize(pictureEditor(bench.editor).buffer.numbers.data());
    }
}
BENCHMARK(BM_PencilDabAndRedrawAtZoom32)->Unit(benchmark::kMillisecond);

void BM_StoreFinishedStroke256(benchmark::State& state) {
    Bench bench;
    int n = 0;
    for (auto _ : state) {
        // A new colour every time, so every stroke changes the picture and is stored.
        pictureEditor(bench.editor).leftColour = Rgba{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 7, 255};
        picturePointer(bench.editor, PicturePointer{PicturePhase::Down, 300 + (n++ % 50) * 8.0, 300, 0, false});
        picturePointer(bench.editor, PicturePointer{PicturePhase::Up, 300, 300, 0, false});
    }
}
BENCHMARK(BM_StoreFinishedStroke256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
