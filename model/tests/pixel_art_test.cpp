/*
 * Tests renderPixelArt, which turns rows of palette letters into an RGBA image where each letter
 * fills a scale × scale opaque block. Dots, unknown characters and the missing ends of short rows
 * stay transparent. Also tested are paletteColour, mirrorPixelArt and the built-in smiley art with
 * its PNG data URL, read back through decodeBase64 and decodePng. The helpers pixelAt and opaque
 * pack pixels as 0xRRGGBBAA so whole pixels can be compared at once.
 */
#include "../pixel_art.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../base64.hpp"
#include "../smiley.hpp"
#include "decode_png.hpp"

namespace marzipod {
namespace {

using namespace std::string_literals;

// 0xRRGGBBAA of one screen pixel.
std::uint32_t pixelAt(const RgbaImage& image, int x, int y) {
    // Pixels are stored row by row at 4 bytes each. For width 6, pixel (2, 1) starts at byte (1 ×
    // 6 + 2) × 4 = 32.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return static_cast<std::uint32_t>(image.pixels[at]) << 24 | image.pixels[at + 1] << 16 | image.pixels[at + 2] << 8 |
           image.pixels[at + 3];
}

constexpr std::uint32_t transparent = 0x00000000;

// Shifts the colour up one byte and adds full alpha. For example, 0xff004d becomes 0xff004dff.
std::uint32_t opaque(std::uint32_t rgb) { return rgb << 8 | 0xff; }

TEST(PixelArt, SizeIsTheScaleTimesTheLongestRowAndTheRowCount) {
    struct Case {
        std::vector<std::string> rows;
        int scale;
        int width, height;
    };
    // Width is the scale times the longest row, and height is the scale times the row count, empty
    // rows included. So {"", "..."} at scale 3 is 9 × 6.
    const Case cases[] = {
        {{}, 3, 0, 0},
        {{"K"}, 3, 3, 3},
        {{"KK", "K"}, 3, 6, 6},
        {{"", "..."}, 3, 9, 6},  // size counts transparent pixels too
        {{"KKKKKKKKK", "K", "K", "K", "K", "K", "K", "K"}, 2, 18, 16},
        {{"KR", "B."}, 1, 2, 2},
    };
    for (const Case& c : cases) {
        const RgbaImage image = renderPixelArt(c.rows, c.scale);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        // The buffer holds exactly 4 bytes for each pixel.
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    }
}

TEST(PixelArt, EachArtPixelFillsAScaleByScaleBlock) {
    const std::string_view art[] = {"K.B", "RYg"};
    const std::uint32_t expected[2][3] = {
        {opaque(0x000000), transparent, opaque(0x29adff)},
        {opaque(0xff004d), opaque(0xffec27), opaque(0x008751)},
    };
    for (const int scale : {1, 2, 3, 5}) {
        const RgbaImage image = renderPixelArt(art, scale);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Dividing by the scale maps each image pixel back to its art cell. At scale 3, x
                // = 7 lands in cell 2.
                ASSERT_EQ(pixelAt(image, x, y), expected[y / scale][x / scale])
                    << "scale " << scale << " at " << x << ", " << y;
            }
        }
    }
}

TEST(PixelArt, EveryPaletteLetterIsItsOwnOpaqueColour) {
    // Letters differing only in case are different colours.
    EXPECT_EQ(paletteColour('b'), 0x1d2b53u);
    EXPECT_EQ(paletteColour('B'), 0x29adffu);
    EXPECT_EQ(paletteColour('n'), 0x5f574fu);
    EXPECT_EQ(paletteColour('N'), 0xab5236u);

    std::string row;
    // One row holding every palette letter in table order.
    for (const PaletteEntry& entry : pixelArtPalette) row += entry.letter;
    const std::string_view rows[] = {row};
    const RgbaImage image = renderPixelArt(rows);
    for (std::size_t k = 0; k < pixelArtPalette.size(); ++k) {
        // Samples the middle of each letter's 3 × 3 block, using the default scale that the width
        // check below shows to be 3.
        EXPECT_EQ(pixelAt(image, static_cast<int>(k) * 3 + 1, 1), opaque(pixelArtPalette[k].rgb))
            << pixelArtPalette[k].letter;
    }
}

TEST(PixelArt, DotsUnknownCharactersAndMissingRowEndsAreTransparent) {
    // Unknown: lower-case forms of upper-case-only letters, other letters,
    // punctuation, a zero byte and a byte above 127 (a signed char).
    const std::string unknown = "kwyXZ #*0\0\xff"s;
    EXPECT_EQ(paletteColour('.'), std::nullopt);
    for (const char character : unknown) {
        // The character is cast to int so that a failing byte prints as a number.
        EXPECT_EQ(paletteColour(character), std::nullopt) << static_cast<int>(character);
    }

    const std::vector<std::string> rows = {"K" + unknown, ".", "K"};
    const RgbaImage image = renderPixelArt(rows);
    ASSERT_EQ(image.width, 3 * static_cast<int>(rows[0].size()));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Only the K cells are black: x below 3 in row 0 (y 0–2) and row 2 (y 6–8). The
            // unknown letters, the dot and the missing ends of the short rows are all transparent.
            const bool black = x < 3 && (y < 3 || y >= 6);
            ASSERT_EQ(pixelAt(image, x, y), black ? opaque(0) : transparent) << x << ", " << y;
        }
    }
}

TEST(PixelArt, RefusesAScaleBelowOneOrASizeTooLargeToAddress) {
    const std::string_view rows[] = {"KK"};
    // A scale of 0 or below is refused with invalid_argument.
    EXPECT_THROW(renderPixelArt(rows, 0), std::invalid_argument);
    EXPECT_THROW(renderPixelArt(rows, -3), std::invalid_argument);
    const std::string wide(100000, 'K');
    const std::string_view wideRows[] = {wide};
    // 100 000 letters × 30 000 is 3 × 10^9 pixels wide, more than an int can hold.
    EXPECT_THROW(renderPixelArt(wideRows, 30000), std::invalid_argument);
    const std::vector<std::string_view> tall(100000, "KKKKKKKKKK");
    // 10 letters × 1000 by 100 000 rows × 1000 is 10 000 × 100 000 000 pixels, which is also
    // refused.
    EXPECT_THROW(renderPixelArt(tall, 1000), std::invalid_argument);
}

TEST(PixelArt, MirrorReversesRowsIntoTheExactMirrorImage) {
    const std::string_view rows[] = {"KRB", "Y", "", ".gG"};
    const std::vector<std::string> mirrored = mirrorPixelArt(rows);
    // Short rows are padded with dots to the longest row's length and then reversed, so "Y"
    // becomes "..Y" and "" becomes "...".
    EXPECT_EQ(mirrored, (std::vector<std::string>{"BRK", "..Y", "...", "Gg."}));

    // Drawn, the copy is the drawing flipped left to right, short rows included.
    const RgbaImage image = renderPixelArt(rows);
    const RgbaImage flipped = renderPixelArt(mirrored);
    ASSERT_EQ(flipped.width, image.width);
    ASSERT_EQ(flipped.height, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Each pixel at x in the flipped image equals the original pixel at width − 1 − x.
            ASSERT_EQ(pixelAt(flipped, x, y), pixelAt(image, image.width - 1 - x, y)) << x << ", " << y;
        }
    }

    const std::vector<std::string> back = mirrorPixelArt(mirrored);
    // Mirroring twice returns the padded rows, not the short originals: "Y" comes back as "Y..".
    EXPECT_EQ(back, (std::vector<std::string>{"KRB", "Y..", "...", ".gG"}));
}

TEST(Smiley, ArtIsTwelveByElevenInPaletteLetters) {
    for (const std::string_view row : smileyPixelArt) {
        // Each row is 12 letters, which at scale 3 gives the 36-pixel width checked below, while
        // 11 rows give 33 pixels of height.
        EXPECT_EQ(row.size(), 12u) << row;
        for (const char character : row) {
            EXPECT_TRUE(character == '.' || paletteColour(character)) << "'" << character << "' in " << row;
        }
    }
}

TEST(Smiley, DataUrlDecodesToARoundYellowFace) {
    const std::string url = smileyPngDataUrl();
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(url.substr(0, prefix.size()), prefix);
    const std::optional<std::string> png = decodeBase64(url.substr(prefix.size()));
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbaImage> image = decodePng(*png);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 36);
    ASSERT_EQ(image->height, 33);
    // The PNG decodes to exactly the pixels of smileyImage, so encoding the smiley loses nothing.
    EXPECT_TRUE(image->pixels == smileyImage().pixels);

    const std::uint32_t yellow = opaque(0xffec27);
    const std::uint32_t black = opaque(0x000000);
    struct Point {
        int x, y;
        std::uint32_t colour;
    };
    // The corners must be transparent, with yellow points across the middle and black points for
    // the eyes, the smile and the outline.
    const Point points[] = {
        {0, 0, transparent}, {35, 0, transparent}, {0, 32, transparent}, {35, 32, transparent},
        {18, 16, yellow},    {9, 16, yellow},      {27, 16, yellow},  // middle of the face
        {13, 10, black},     {22, 13, black},                         // the eyes
        {16, 25, black},     {20, 25, black},                         // the bottom of the smile
        {16, 1, black},      {1, 16, black},       {34, 16, black},   // the outline
    };
    for (const Point& point : points) {
        EXPECT_EQ(pixelAt(*image, point.x, point.y), point.colour) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace marzipod
