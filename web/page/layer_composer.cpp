/*
 * Composes opaque-or-clear sprites into the layer's pixel buffer. When a picture is added, it is
 * scanned once for each row's opaque runs, and composeLayer copies only those runs into the layer.
 * A box of covered pixels is kept as pictures are composed, so clearLayer zeroes only that box.
 * resizeLayer sets the size and clears the layer. Pictures may be added at any time. Each frame
 * calls composeLayer and then clearLayer before the next frame; composing twice without a clear
 * makes the box the union of both.
 */
#include "layer_composer.hpp"

#include <algorithm>
#include <cstring>

namespace marzipod {

namespace {

// `count` pixels, two at a time: WebAssembly without SIMD moves at most eight bytes a step.
void copyPixels(std::uint32_t* into, const std::uint32_t* from, std::int32_t count) {
    // Pairs first, then one last pixel when the count is odd. For count 5, pairs are copied at 0
    // and 2, and pixel 4 is copied alone. Going through memcpy into a word avoids unaligned 64-bit
    // loads.
    std::int32_t i = 0;
    for (; i + 2 <= count; i += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, from + i, sizeof pair);
        std::memcpy(into + i, &pair, sizeof pair);
    }
    if (i < count) into[i] = from[i];
}

}  // namespace

std::int32_t addLayerPicture(LayerComposer& layer, LayerPicture picture) {
    // Any runs the caller passed in are replaced.
    picture.runs.clear();
    // rowRuns begins with 0, and each row appends its end, so row r's runs are [rowRuns[r],
    // rowRuns[r+1]), and there are height + 1 entries.
    picture.rowRuns.assign(1, 0);
    for (std::int32_t row = 0; row < picture.height; ++row) {
        const std::uint32_t* pixels = picture.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width);
        for (std::int32_t column = 0; column < picture.width;) {
            while (column < picture.width && pixels[column] >> 24 == 0) ++column;
            const std::int32_t begin = column;
            while (column < picture.width && pixels[column] >> 24 != 0) ++column;
            if (column > begin) picture.runs.push_back({begin, column});
        }
        picture.rowRuns.push_back(static_cast<std::uint32_t>(picture.runs.size()));
    }
    layer.pictures.push_back(std::move(picture));
    // The index into pictures, which is the number a LayerPlacement names.
    return static_cast<std::int32_t>(layer.pictures.size() - 1);
}

void resizeLayer(LayerComposer& layer, std::int32_t width, std::int32_t height) {
    // Negative sizes become 0. assign zeroes every pixel, so the covered box is reset to empty as
    // well.
    layer.width = std::max(0, width);
    layer.height = std::max(0, height);
    layer.pixels.assign(static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height), 0);
    layer.left = layer.top = layer.right = layer.bottom = 0;
}

void composeLayer(LayerComposer& layer, const LayerPlacement* placements, std::size_t count) {
    std::int32_t left = layer.left, top = layer.top, right = layer.right, bottom = layer.bottom;
    // An empty box starts inverted (left = width, right = 0), so the first placement's min and max
    // set it outright.
    if (right <= left) {
        left = layer.width;
        top = layer.height;
        right = bottom = 0;
    }
    const std::size_t stride = static_cast<std::size_t>(layer.width);
    for (std::size_t k = 0; k < count; ++k) {
        const LayerPlacement place = placements[k];
        if (place.picture < 0 || static_cast<std::size_t>(place.picture) >= layer.pictures.size()) continue;
        const LayerPicture& picture = layer.pictures[static_cast<std::size_t>(place.picture)];
        // In 64 bits: a place far off the layer must not wrap round onto it.
        const std::int32_t x0 = std::max(0, place.x), y0 = std::max(0, place.y);
        const auto x1 = static_cast<std::int32_t>(std::min<std::int64_t>(layer.width, std::int64_t{place.x} + picture.width));
        const auto y1 = static_cast<std::int32_t>(std::min<std::int64_t>(layer.height, std::int64_t{place.y} + picture.height));
        // A placement wholly off the layer copies nothing and does not grow the box.
        if (x0 >= x1 || y0 >= y1) continue;
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
        if (x0 == place.x && y0 == place.y && x1 - x0 == picture.width && y1 - y0 == picture.height) {
            // Wholly on the layer, as nearly every sprite is: each run as it is.
            for (std::int32_t row = 0; row < picture.height; ++row) {
                std::uint32_t* into = layer.pixels.data() + static_cast<std::size_t>(y0 + row) * stride + static_cast<std::size_t>(x0);
                const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width);
                const std::uint32_t runsEnd = picture.rowRuns[static_cast<std::size_t>(row) + 1];
                for (std::uint32_t r = picture.rowRuns[static_cast<std::size_t>(row)]; r < runsEnd; ++r)
                    copyPixels(into + picture.runs[r].begin, from + picture.runs[r].begin, picture.runs[r].end - picture.runs[r].begin);
            }
            continue;
        }
        // Across an edge: the visible columns, across the picture.
        const std::int32_t first = x0 - place.x, last = x1 - place.x;
        for (std::int32_t row = y0; row < y1; ++row) {
            const std::int32_t pictureRow = row - place.y;
            const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(pictureRow) * static_cast<std::size_t>(picture.width);
            std::uint32_t* into = layer.pixels.data() + static_cast<std::size_t>(row) * stride;
            const std::uint32_t runsEnd = picture.rowRuns[static_cast<std::size_t>(pictureRow) + 1];
            for (std::uint32_t r = picture.rowRuns[static_cast<std::size_t>(pictureRow)]; r < runsEnd; ++r) {
                const std::int32_t begin = std::max(picture.runs[r].begin, first);
                const std::int32_t end = std::min(picture.runs[r].end, last);
                if (end > begin) copyPixels(into + (place.x + begin), from + begin, end - begin);
            }
        }
    }
    // An inverted box left by covering nothing is stored as all zeros.
    if (right <= left) left = top = right = bottom = 0;  // nothing covered
    layer.left = left;
    layer.top = top;
    layer.right = right;
    layer.bottom = bottom;
}

void clearLayer(LayerComposer& layer) {
    // A layer that is empty or already cleared is left as it is.
    if (layer.right > layer.left) {
        const std::size_t stride = static_cast<std::size_t>(layer.width);
        const std::size_t n = static_cast<std::size_t>(layer.right - layer.left);
        for (std::int32_t row = layer.top; row < layer.bottom; ++row)
            std::fill_n(layer.pixels.data() + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(layer.left), n, 0u);
    }
    layer.left = layer.top = layer.right = layer.bottom = 0;
}

}  // namespace marzipod
