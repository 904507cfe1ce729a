/*
 * Checks composeLayer against a plain reference that draws each placed picture in turn, skipping
 * unknown pictures, clear pixels and anything off the layer. Each case also checks the bounds of
 * what was placed, and checks that clearLayer empties the layer before the next case reuses it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "web/page/layer_composer.hpp"

namespace marzipod {
namespace {

constexpr std::uint32_t clear = 0;
// Every colour made here is fully opaque, so only `clear`, with alpha 0, counts as a hole.
std::uint32_t colour(std::uint32_t n) { return 0xFF000000u | n; }

// A width x height picture whose pixel (x, y) is clear where `holed` says so, else colour(tag, x, y).
LayerPicture picture(std::int32_t width, std::int32_t height, std::uint32_t tag, bool (*holed)(int, int)) {
    LayerPicture made{width, height, {}, {}, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) made.pixels.push_back(holed(x, y) ? clear : colour(tag << 16 | static_cast<std::uint32_t>(y) << 8 | static_cast<std::uint32_t>(x)));
    return made;
}

// What drawing each picture over the last, pixel by pixel, leaves.
std::vector<std::uint32_t> drawnOneByOne(const LayerComposer& layer, const std::vector<LayerPlacement>& placements) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layer.width * layer.height), clear);
    for (const LayerPlacement& place : placements) {
        // Placements that name no added picture are skipped, like the third case's pictures 7 and
        // -1.
        if (place.picture < 0 || place.picture >= static_cast<std::int32_t>(layer.pictures.size())) continue;
        const LayerPicture& p = layer.pictures[static_cast<std::size_t>(place.picture)];
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int lx = place.x + x, ly = place.y + y;
                const std::uint32_t pixel = p.pixels[static_cast<std::size_t>(y * p.width + x)];
                // Only pixels with a nonzero alpha byte overwrite, and only inside the layer.
                if (lx >= 0 && ly >= 0 && lx < layer.width && ly < layer.height && pixel >> 24)
                    pixels[static_cast<std::size_t>(ly * layer.width + lx)] = pixel;
            }
    }
    return pixels;
}

TEST(LayerComposer, LeavesWhatDrawingEachPictureInTurnLeaves) {
    LayerComposer layer;
    resizeLayer(layer, 40, 30);
    const std::int32_t solid = addLayerPicture(layer, picture(7, 5, 1, [](int, int) { return false; }));
    const std::int32_t ball = addLayerPicture(layer, picture(12, 12, 2, [](int x, int y) {
        // Clear outside a circle of radius 6 about the centre of the 12 × 12 square.
        return (x - 5.5) * (x - 5.5) + (y - 5.5) * (y - 5.5) > 36;
    }));
    const std::int32_t striped = addLayerPicture(layer, picture(9, 4, 3, [](int x, int y) { return (x + y) % 3 == 0; }));
    const std::int32_t empty = addLayerPicture(layer, picture(3, 3, 4, [](int, int) { return true; }));
    struct Case {
        const char* name;
        std::vector<LayerPlacement> placements;
        std::int32_t left, top, right, bottom;
    };
    // Bounds end exclusively on the right and at the bottom: in the first case the ball at x 5, 12
    // wide, reaches right 17 and, from y 4, bottom 16. In the third case the all-clear picture
    // still sets the bounds 5, 5 to 8, 8, while pictures wholly outside the layer add nothing. In
    // the second case the bounds are clipped to the layer.
    const Case cases[] = {
        {"overlapping inside", {{solid, 2, 3}, {ball, 5, 4}, {striped, 6, 6}, {solid, 8, 7}}, 2, 3, 17, 16},
        {"off every edge", {{ball, -6, -5}, {ball, 34, 25}, {striped, -4, 28}, {solid, 36, -2}}, 0, 0, 40, 30},
        {"wholly outside, unknown, clear", {{ball, -12, 0}, {solid, 40, 3}, {7, 1, 1}, {-1, 1, 1}, {empty, 5, 5}}, 5, 5, 8, 8},
        {"nothing", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same layer is composed for every case, which relies on the clearLayer at the end of
        // the case before.
        composeLayer(layer, c.placements.data(), c.placements.size());
        EXPECT_EQ(layer.pixels, drawnOneByOne(layer, c.placements));
        EXPECT_EQ((std::vector<std::int32_t>{layer.left, layer.top, layer.right, layer.bottom}),
                  (std::vector<std::int32_t>{c.left, c.top, c.right, c.bottom}));
        clearLayer(layer);
        EXPECT_EQ(layer.pixels, std::vector<std::uint32_t>(40 * 30, clear)) << "cleared for the next run";
    }
}

}  // namespace
}  // namespace marzipod
