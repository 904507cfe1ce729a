#pragma once
// The pixels of the page's sprite layer (web/page/sprite_layer.ts), composed
// in WebAssembly: a crowd of thousands of small sprites puts some million
// pixels a frame, which a loop here does several times faster than the
// page's script. The layer lies in the module's memory, where the page
// reads it as the image it hands to the canvas.
//
// Only pictures whose every pixel is fully opaque or fully clear take part
// (the page decides, once per picture), so a sprite's pixel either replaces
// the layer's or leaves it alone.

#include <cstdint>
#include <vector>

namespace marzipod {

// A row's stretch of opaque pixels: [begin, end) across the picture.
struct OpaqueRun {
    std::int32_t begin = 0, end = 0;
};

// A picture that takes part in the layer: its pixels are RGBA bytes read as
// little-endian words, so the alpha is the top byte.
struct LayerPicture {
    std::int32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    // Found when it is added: each row's opaque stretches, which are copied
    // as they are (a ball's row is one stretch), rows one after another.
    std::vector<OpaqueRun> runs;
    std::vector<std::uint32_t> rowRuns;  // where each row's runs start in `runs`, and the end
};

// Where a picture goes: the picture's number (its order of adding) and the
// top-left corner on the layer, in layer pixels.
struct LayerPlacement {
    std::int32_t picture = 0, x = 0, y = 0;
};

struct LayerComposer {
    std::vector<LayerPicture> pictures;
    std::int32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // width x height, clear where no sprite is
    // The covered part: [left, right) x [top, bottom); empty when right <= left.
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Adds a picture (its runs are found here); gives its number.
std::int32_t addLayerPicture(LayerComposer& layer, LayerPicture picture);
// Makes the layer this size and clear.
void resizeLayer(LayerComposer& layer, std::int32_t width, std::int32_t height);
// Puts the pictures at their places, each over what is there, in order;
// pictures outside the layer, or unknown, are left out.
void composeLayer(LayerComposer& layer, const LayerPlacement* placements, std::size_t count);
// Clears the covered part, for the next run.
void clearLayer(LayerComposer& layer);

}  // namespace marzipod
