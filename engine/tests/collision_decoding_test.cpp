/*
 * Checks that DecodingImageStore turns picture data URLs into per-pixel masks and leaves out
 * pictures it cannot read, and that Scene uses those masks for fine collision. Helpers draw
 * pictures from rows of characters or as a disc, store them in the project as PNG data URLs, and
 * make sprite types whose one frame shows a given picture. The Discs fixture builds its store
 * before its Scene because the scene is handed the store by reference. Its members are declared so
 * the scene is destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collision_tracker.hpp"
#include "engine/decoding_image_store.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "model/base64.hpp"
#include "model/png_writer.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::placed;

// A picture from rows of characters: '#' opaque, '+' barely visible (alpha 1), '.' clear.
RgbaImage pictureOf(const std::vector<std::string>& rows) {
    // Width comes from the first row, so every row is taken to be that long. Each character adds
    // four bytes in RGBA order with a fixed colour, and only the alpha changes: {"#+.", "..#"}
    // gives a 3 x 2 picture of 24 bytes.
    RgbaImage image;
    image.width = static_cast<int>(rows.front().size());
    image.height = static_cast<int>(rows.size());
    for (const std::string& row : rows)
        for (char c : row) {
            const std::uint8_t alpha = c == '#' ? 255 : c == '+' ? 1 : 0;
            image.pixels.insert(image.pixels.end(), {200, 40, 40, alpha});
        }
    return image;
}

// A size x size picture, opaque only in a disc around its middle, so the corners are clear.
RgbaImage disc(int size) {
    RgbaImage image{size, size, {}};
    // For size 16, middle and radius are both 7.5. The corner pixel (0, 0) has dx = dy = -7.5, and
    // 112.5 > 56.25, so it stays clear; (7, 7), with dx = dy = -0.5, is opaque.
    const double middle = (size - 1) / 2.0, radius = size / 2.0 - 0.5;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - middle, dy = y - middle;
            const bool inside = dx * dx + dy * dy <= radius * radius;
            image.pixels.insert(image.pixels.end(), {255, 255, 0, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    return image;
}

// A negative width or height means the picture's own size; a given size lets the stored size
// differ from what is drawn.
void addPicture(Project& project, const std::string& id, const RgbaImage& image, std::int64_t width = -1,
                std::int64_t height = -1) {
    project.assets.images.set(id, ImageAsset{id, id, width < 0 ? image.width : width,
                                             height < 0 ? image.height : height, shareText(pngDataUrl(image))});
}

// One animation, "stopped", has one direction "0" holding one frame that shows imageId, with both
// points at (0, 0); fine sets whether the sprite asks for pixel-level collision.
ObjectType spriteDrawnWith(const std::string& id, const std::string& imageId, bool fine) {
    ActiveType sprite;
    Animation stopped;
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{imageId, Point{0, 0}, Point{0, 0}}}});
    sprite.animations.set("stopped", stopped);
    sprite.fineCollision = fine;
    return ObjectType{id, id, true, sprite};
}

std::string maskText(const ImageInfo& info) {
    std::string text;
    for (std::int64_t r = 0; r < info.height; ++r) {
        // The mask is row-major, so cell (r, c) is at r * width + c. Each row ends in a newline,
        // so a 3 x 2 mask reads like "##.\n..#\n".
        for (std::int64_t c = 0; c < info.width; ++c) text += (*info.mask)[static_cast<std::size_t>(r * info.width + c)] ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(DecodingImageStore, MaskIsSolidWhereAlphaIsAboveZero) {
    Project project = emptyGame();
    project.assets.images.clear();
    // '+' has alpha 1, just above zero, so it shows as solid next to '#'.
    addPicture(project, "img-a", pictureOf({"#+.", "..#"}));
    DecodingImageStore store(project);
    const ImageInfo* info = store.image("img-a");
    ASSERT_TRUE(info);
    EXPECT_TRUE(store.failed.empty());
    EXPECT_TRUE(info->hasBitmap);
    EXPECT_EQ(info->width, 3);
    EXPECT_EQ(info->height, 2);
    EXPECT_EQ(maskText(*info), "##.\n..#\n");
}

TEST(DecodingImageStore, PictureIsLaidAtTheTopLeftOfItsStoredSize) {
    Project project = emptyGame();
    project.assets.images.clear();
    // Stored larger than drawn: the rest is clear. Stored smaller: the rest is cut off.
    addPicture(project, "img-big", pictureOf({"##", "##"}), 3, 3);
    // Only the first two cells of the first row survive the 2 x 1 slot, leaving "#.".
    addPicture(project, "img-small", pictureOf({"#.#", ".#.", "#.#"}), 2, 1);
    DecodingImageStore store(project);
    ASSERT_TRUE(store.image("img-big") && store.image("img-small"));
    EXPECT_EQ(maskText(*store.image("img-big")), "##.\n##.\n...\n");
    EXPECT_EQ(maskText(*store.image("img-small")), "#.\n");
}

TEST(DecodingImageStore, PicturesThatCannotBeDecodedAreLeftOutAndTheRestLoad) {
    Project project = emptyGame();
    project.assets.images.clear();
    const std::string notAPicture = "data:image/png;base64," + encodeBase64("this is not a PNG file");
    const std::string png = pngDataUrl(pictureOf({"#"}));
    // Drops the 22 characters of "data:image/png;base64," to reach the base64, keeps the first 40
    // decoded bytes and re-encodes them, so the data starts right but stops short.
    const std::string truncated = encodeBase64(decodeBase64(png.substr(22)).value().substr(0, 40));
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"img-text", notAPicture},
        {"img-badbase64", "data:image/png;base64,@@@@"},
        {"img-noscheme", png.substr(5)},
        {"img-truncated", "data:image/png;base64," + truncated},
        {"img-empty", ""},
    };
    for (const auto& [id, url] : broken) project.assets.images.set(id, ImageAsset{id, id, 1, 1, shareText(url)});
    addPicture(project, "img-good", pictureOf({"#"}));
    // A valid PNG whose stored size is 100000 x 100000 is still listed as failed.
    project.assets.images.set("img-huge", ImageAsset{"img-huge", "huge", 100000, 100000, shareText(png)});
    // No text at all.
    project.assets.images.set("img-missing", ImageAsset{"img-missing", "missing", 1, 1, nullptr});

    DecodingImageStore store(project);
    EXPECT_TRUE(store.image("img-good"));
    // The failed ids come out in the same order the assets were set in.
    EXPECT_EQ(store.failed, (std::vector<std::string>{"img-text", "img-badbase64", "img-noscheme", "img-truncated",
                                                      "img-empty", "img-huge", "img-missing"}));
    for (const std::string& id : store.failed) EXPECT_FALSE(store.image(id)) << id;
    // Failures do not hold back ready().
    EXPECT_TRUE(store.ready());
}

TEST(DecodingImageStore, ReadsGifToo) {
    // The smallest GIF: one transparent pixel.
    const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00,
                                 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                                 0x44, 0x01, 0x00, 0x3b};
    // decodePicture takes the file's raw bytes, not a data URL. Pixels are RGBA, so index 3 is the
    // first pixel's alpha.
    auto picture = decodePicture(std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1);
    EXPECT_EQ(picture->height, 1);
    EXPECT_EQ(picture->pixels[3], 0);  // transparent
}

// Two discs whose boxes overlap only in their clear corners.
struct Discs {
    Project project = emptyGame();
    // The scene reads pictures through this store, so replacing the store means rebuilding the
    // scene too.
    std::unique_ptr<ImageStore> store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;

    // "3d" is the only view value that changes the frame, switching it to first person.
    Discs(bool fineA, bool fineB, bool decoded, const std::string& view = "2d") {
        addPicture(project, "img-disc", disc(16));
        addType(project, spriteDrawnWith("obj-a", "img-disc", fineA));
        addType(project, spriteDrawnWith("obj-b", "img-disc", fineB));
        Frame& frame = project.frames.front();
        if (view == "3d") frame.view = LevelView::FirstPerson;
        // The same 16 x 16 disc sits at (0, 0) and (13, 13). The centres are 13√2 ≈ 18.4 apart
        // against a 15-pixel sum of radii, so the two pictures share only the 3-pixel overlap of
        // their boxes' clear corners.
        frame.instances = {placed("a", "obj-a", 0, 0), placed("b", "obj-b", 13, 13)};
        // NullImageStore decodes nothing, standing for a run without pictures.
        if (decoded)
            store = std::make_unique<DecodingImageStore>(project);
        else
            store = std::make_unique<NullImageStore>(project);
        scene = std::make_unique<Scene>(project, frame, 0, *store, rng);
    }
    // The two instances are taken in placement order: a, then b.
    bool touching() { return scene->touching(*scene->instances[0], *scene->instances[1]); }
};

TEST(FineCollision, DecodedPicturesDecideWhenBothSpritesAskForIt) {
    struct Case {
        const char* what;
        bool fineA, fineB, decoded;
        bool touch;
    };
    // Fine collision needs both sprites to ask for it and the pictures to be decoded. Without
    // either, the overlapping boxes decide, and the pair touches.
    const std::vector<Case> cases = {
        {"clear corners only", true, true, true, false},
        {"one sprite tests by box", true, false, true, true},
        {"the other tests by box", false, true, true, true},
        {"pictures not decoded (headless)", true, true, false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Discs(c.fineA, c.fineB, c.decoded).touching(), c.touch) << c.what;

    Discs closer(true, true, true);
    // Moving b to (8, 8) brings the centres to 8√2 ≈ 11.3 apart, under 15.
    closer.scene->instances[1]->x = 8;  // now the discs themselves overlap
    closer.scene->instances[1]->y = 8;
    EXPECT_TRUE(closer.touching());
}

TEST(FineCollision, UndecodablePictureFallsBackToTheBox) {
    Discs discs(true, true, true);
    // "data:," carries no picture, so this asset lands among the store's failures.
    discs.project.assets.images.set("img-broken", ImageAsset{"img-broken", "x", 16, 16, shareText("data:,")});
    // The store and then the scene are rebuilt, so the scene works from a store that holds the new
    // asset.
    discs.store = std::make_unique<DecodingImageStore>(discs.project);
    discs.scene = std::make_unique<Scene>(discs.project, discs.project.frames.front(), 0, *discs.store, discs.rng);
    ActiveType& sprite = *fieldsOf<ActiveType>(*discs.project.objectTypes.find("obj-b"));
    // obj-b now draws the undecodable picture. With one mask missing, the boxes decide, and they
    // overlap.
    sprite.animations.find("stopped")->directions.find("0")->frames[0].imageId = "img-broken";
    EXPECT_TRUE(discs.touching());
}

TEST(FineCollision, FirstPersonLevelsUseBoxesOnly) {
    // Both sprites ask for fine collision over decoded pictures, yet the first-person view makes
    // the boxes decide.
    Discs discs(true, true, true, "3d");
    // 32 x 32 boxes around the positions: (0, 0) and (13, 13) overlap.
    EXPECT_TRUE(discs.touching());
}

TEST(FineCollision, TrackerSeesTheSameAnswer) {
    Discs discs(true, true, true);
    CollisionTracker tracker(*discs.scene);
    // Only the clear corners meet, so there is no collision yet.
    EXPECT_FALSE(tracker.newCollision(*discs.scene->instances[0], *discs.scene->instances[1]));
    // Closes the tick, so the next question is judged against a tick without contact.
    tracker.endTick();
    discs.scene->instances[1]->x = 6;
    discs.scene->instances[1]->y = 6;
    // At (6, 6) the discs overlap, and after a tick apart the contact counts as new.
    EXPECT_TRUE(tracker.newCollision(*discs.scene->instances[0], *discs.scene->instances[1]));
}

}  // namespace
}  // namespace marzipod
