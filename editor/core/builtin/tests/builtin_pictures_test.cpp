/*
 * Checks the built-in item pictures and background scenes by decoding each PNG data URL back into
 * RGBA pixels and examining them. The size table is matched against builtinItems(): the counts
 * must be equal and every item id must be found in it, so an item added without a row fails the
 * first test. Alpha is measured through countAlpha, which looks only at every fourth byte, and
 * alphaAt, which reads one pixel; both expect tightly packed row-major RGBA. Further tests check
 * mirrored left frames, shapes that games depend on, the ten 160 × 120 scenes and the error for an
 * unknown background id.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data_urls.hpp"
#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/walls.hpp"

namespace marzipod {
namespace {

using testing::decodePicture;

// Expected width and height in pixels of one item's pictures.
struct Size {
    int width, height;
};

// Every item's picture size, as the cards promise it.
const std::map<std::string, Size> itemPictureSizes = {
    {"paddle", {64, 12}},      {"ball", {12, 12}},         {"brick-red", {48, 16}},    {"brick-blue", {48, 16}},
    {"brick-green", {48, 16}}, {"brick-yellow", {48, 16}}, {"hero", {36, 39}},         {"slime", {42, 27}},
    {"coin", {30, 27}},        {"star", {33, 27}},         {"heart", {27, 24}},        {"flag", {36, 42}},
    {"girl", {36, 39}},        {"topdown-hero", {36, 39}}, {"bat", {42, 21}},          {"ghost", {36, 33}},
    {"spikes", {72, 21}},      {"ship", {39, 36}},         {"blob", {36, 27}},         {"saucer", {42, 18}},
    {"laser", {6, 18}},        {"explosion", {30, 30}},    {"bird", {36, 21}},         {"pipes", {36, 720}},
    {"key", {36, 15}},         {"door", {36, 48}},         {"gem", {30, 24}},          {"torch", {15, 30}},
    {"knight", {36, 39}},      {"wizard", {36, 39}},       {"robot", {36, 39}},        {"astronaut", {36, 36}},
    {"cat", {42, 27}},         {"frog", {36, 24}},         {"fish", {39, 21}},         {"bee", {36, 21}},
    {"zombie", {36, 36}},      {"skeleton", {36, 36}},     {"spider", {42, 27}},       {"snake", {42, 21}},
    {"drone", {36, 21}},       {"lava", {48, 15}},         {"chest", {42, 24}},        {"potion", {24, 30}},
    {"sword", {15, 36}},       {"shield", {30, 30}},       {"bomb", {30, 30}},         {"crystal", {24, 27}},
    {"car", {42, 24}},         {"rocket", {24, 36}},       {"asteroid", {36, 30}},     {"satellite", {42, 15}},
    {"tree", {42, 42}},        {"bush", {36, 18}},         {"rock", {30, 21}},         {"sign", {36, 33}},
    {"mushroom", {30, 27}},    {"ice", {32, 32}},          {"sand", {32, 32}},         {"snow", {32, 32}},
    {"crate", {32, 32}},       {"ladder", {32, 32}},       {"bridge", {32, 10}},       {"grass", {32, 32}},
    {"stone", {32, 32}},       {"brickwall", {32, 32}},    {"dungeonfloor", {32, 32}}, {"metal", {32, 32}},
    {"ledge", {32, 8}},        {"cloud", {64, 18}},        {"water", {32, 16}},
};

// Alpha byte of pixel (x, y) at offset (y × width + x) × 4 + 3; for (18, 360) in the 36-wide pipes
// that is (360 × 36 + 18) × 4 + 3 = 51915. y is widened before multiplying so tall pictures stay
// within size_t, and callers must keep x and y inside the picture.
std::uint8_t alphaAt(const RgbaImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// Opaque pixels, see-through pixels and pixels in between.
struct AlphaCounts {
    int opaque = 0, clear = 0, partial = 0;
};
// Starts at index 3 and steps by 4 so only alpha bytes are read, putting each into one bucket: 255
// is opaque, 0 is clear, anything else partial. An empty image gives three zeros.
AlphaCounts countAlpha(const RgbaImage& image) {
    AlphaCounts counts;
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i];
        (alpha == 255 ? counts.opaque : alpha == 0 ? counts.clear : counts.partial)++;
    }
    return counts;
}

// Each image of each item is checked twice, once for the size it declares and once for the size
// its PNG really decodes to, so a stale width or height on the asset is caught.
TEST(BuiltinPictures, EveryItemPictureDecodesAtItsStatedSize) {
    ASSERT_EQ(itemPictureSizes.size(), builtinItems().size());
    for (const BuiltinItem& item : builtinItems()) {
        // Failures below are labelled with the item id, and the inner trace adds the image name,
        // since one item can have several frames.
        SCOPED_TRACE(std::string(item.id));
        const auto expected = itemPictureSizes.find(std::string(item.id));
        ASSERT_NE(expected, itemPictureSizes.end());
        for (const ImageAsset& image : item.make().images) {
            SCOPED_TRACE(image.name);
            EXPECT_EQ(image.width, expected->second.width);
            EXPECT_EQ(image.height, expected->second.height);
            const auto decoded = decodePicture(*image.png);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->width, expected->second.width);
            EXPECT_EQ(decoded->height, expected->second.height);
            // Something is drawn, and sprites are not solid rectangles.
            const AlphaCounts alpha = countAlpha(*decoded);
            // More than an eighth of the pixels must be at least partly opaque; for a 32 × 32 tile
            // that is more than 1024 / 8 = 128 pixels.
            EXPECT_GT(alpha.opaque + alpha.partial, decoded->width * decoded->height / 8);
        }
    }
}

// images[0] is taken as the right-facing frame and images[1] as the left one. Every channel at (x,
// y) on the right must equal the one at (width − 1 − x, y) on the left, so with width 36 column 0
// pairs with column 35; both frames must share a size, which the first test checks.
TEST(BuiltinPictures, LeftPicturesAreMirrorImages) {
    const NewObjectType hero = makeBuiltinItem("hero");
    const auto right = decodePicture(*hero.images[0].png);
    const auto left = decodePicture(*hero.images[1].png);
    ASSERT_TRUE(right && left);
    // Keeps a left-right symmetric picture from passing as its own mirror.
    EXPECT_NE(right->pixels, left->pixels);
    for (int y = 0; y < right->height; ++y) {
        for (int x = 0; x < right->width; ++x) {
            for (int c = 0; c < 4; ++c) {
                ASSERT_EQ(right->pixels[(y * right->width + x) * 4 + c],
                          left->pixels[(y * left->width + (left->width - 1 - x)) * 4 + c])
                    << x << "," << y;
            }
        }
    }
}

TEST(BuiltinPictures, ShapesThatGamesRelyOn) {
    // The pipes leave a 140-pixel gap centred at y 360, with pipe just outside it.
    const auto pipes = decodePicture(*makeBuiltinItem("pipes").images[0].png);
    ASSERT_TRUE(pipes);
    // Rows 290 to 429 are the 140 rows from 360 − 70 up to 360 + 70, and every column in them must
    // be fully clear.
    for (int y = 290; y < 430; ++y) {
        for (int x = 0; x < 36; ++x) ASSERT_EQ(alphaAt(*pipes, x, y), 0) << x << "," << y;
    }
    // Column 18, the middle of the 36-wide picture, must be fully opaque on the first and last
    // rows and on the rows just above and below the gap.
    for (int y : {0, 289, 430, 719}) EXPECT_EQ(alphaAt(*pipes, 18, y), 255) << y;
    // Water is partly see-through; solid ground tiles are fully opaque.
    const auto water = decodePicture(*makeBuiltinItem("water").images[0].png);
    // More than 200 partial pixels out of the water tile's 32 × 16 = 512.
    EXPECT_GT(countAlpha(*water).partial, 200);
    for (const char* id : {"grass", "stone", "brickwall", "metal", "ice", "sand", "crate"}) {
        const auto tile = decodePicture(*makeBuiltinItem(id).images[0].png);
        // These tiles are 32 × 32, so a bound of 32 × 32 = 1024 demands every pixel be opaque;
        // grass may have 4 rows of 32 = 128 pixels that are not.
        const AlphaCounts alpha = countAlpha(*tile);
        // Grass has blades standing up against the sky, so a few clear pixels at the top.
        EXPECT_GE(alpha.opaque, id == std::string("grass") ? 32 * 28 : 32 * 32) << id;
    }
    // The explosion grows and then turns to smoke.
    int lastOpaque = 0;
    // Frames 0, 1 and 2 must each have strictly more fully opaque pixels than the frame before;
    // lastOpaque starts at 0, so frame 0 needs only one.
    for (int step = 0; step < 3; ++step) {
        const auto frame = decodePicture(*makeBuiltinItem("explosion").images[step].png);
        const int opaque = countAlpha(*frame).opaque;
        EXPECT_GT(opaque, lastOpaque) << step;
        lastOpaque = opaque;
    }
}

// Backgrounds must come in exactly this order. Each makeBackground call returns a new asset id but
// the same shared PNG object, so the picture is made once and reused, and every pixel of each
// scene must be fully opaque.
TEST(BuiltinBackgrounds, AreTenScenesOf160By120) {
    const char* ids[] = {"hills",  "space",  "underwater", "dungeon", "city",
                         "forest", "desert", "mountains",  "castle",  "cave"};
    ASSERT_EQ(builtinBackgrounds().size(), std::size(ids));
    std::set<std::string> pngs;
    for (std::size_t k = 0; k < std::size(ids); ++k) {
        const BuiltinBackground& background = builtinBackgrounds()[k];
        SCOPED_TRACE(ids[k]);
        EXPECT_EQ(background.id, ids[k]);
        const ImageAsset first = makeBackground(ids[k]);
        const ImageAsset second = makeBackground(ids[k]);
        EXPECT_NE(first.id, second.id);
        EXPECT_EQ(first.png.get(), second.png.get());
        EXPECT_EQ(first.name, background.name);
        EXPECT_EQ(first.width, 160);
        EXPECT_EQ(first.height, 120);
        const auto decoded = decodePicture(*first.png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 160);
        EXPECT_EQ(decoded->height, 120);
        EXPECT_EQ(countAlpha(*decoded).opaque, 160 * 120);
        // The data URL text is inserted, not the pointer, so two scenes with identical pictures
        // collapse into one entry and the size check below fails.
        pngs.insert(*first.png);
    }
    EXPECT_EQ(pngs.size(), std::size(ids)) << "every scene is its own picture";
    const BuiltinBackground* space = findBuiltinBackground("space");
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->name, "Starry space");
    EXPECT_EQ(space->tags, (std::vector<std::string_view>{"stars", "night", "shooter"}));
    EXPECT_EQ(space->description, "Deep space with stars and a far-off planet.");
    EXPECT_EQ(backgroundsCategory, "Scenes");
}

// makeBackground must throw std::invalid_argument with the id in the message; reaching FAIL()
// means nothing was thrown, and an exception of another type escapes the catch and fails the test
// too.
TEST(BuiltinBackgrounds, UnknownIdsFailClearly) {
    try {
        makeBackground("moon");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No background moon");
    }
}

}  // namespace
}  // namespace marzipod
