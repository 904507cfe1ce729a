// Draws every built-in picture onto contact sheets, numbered, so they can be
// looked at together: sprites, tiles, backgrounds and walls.
//
//   builtin_contact_sheet OUTPUT_FOLDER [SCALE]
//
// Writes sprites1.png, sprites2.png …, tiles.png, backgrounds.png and walls.png, and prints
// which number is which picture.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/walls.hpp"
#include "model/base64.hpp"
#include "model/png_writer.hpp"
#include "model/tests/decode_png.hpp"

using namespace marzipod;

namespace {

// One picture to draw, with the name it was listed under.
struct Labelled {
    std::string label;
    RgbaImage image;
};

// Skips the data URL prefix by its length, then decodes the Base64 and the PNG, throwing if either
// step fails so main stops at the first picture that does not decode.
RgbaImage decodeDataUrl(const std::string& url) {
    const std::string prefix = "data:image/png;base64,";
    auto png = decodeBase64(std::string_view(url).substr(prefix.size()));
    auto image = png ? decodePng(*png) : std::nullopt;
    if (!image) throw std::runtime_error("A built-in picture does not decode");
    return *image;
}

// Digits 3 × 5, one row of bits per line.
constexpr unsigned char digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Writes one fully opaque pixel; points outside the sheet are dropped, so callers may draw at or
// past the edges.
void put(RgbaImage& sheet, int x, int y, unsigned r, unsigned g, unsigned b) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    auto* p = &sheet.pixels[(static_cast<std::size_t>(y) * sheet.width + x) * 4];
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(b);
    p[3] = 255;
}

// Draws value in decimal from the 3 × 5 digit table. 4 >> col tests the leftmost of the three bits
// first, each set bit becomes a 2 × 2 yellow block, and digits sit 8 pixels apart, so each is 6 ×
// 10 with a 2-pixel gap; for 12 the 2 starts at x + 8.
void number(RgbaImage& sheet, int x, int y, int value) {
    const std::string text = std::to_string(value);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto& glyph = digits[text[k] - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (glyph[row] & (4 >> col)) {
                    // d from 0 to 3 covers the 2 × 2 block: d % 2 is the column offset and d / 2
                    // the row offset.
                    for (int d = 0; d < 4; ++d)
                        put(sheet, x + static_cast<int>(k) * 8 + col * 2 + d % 2, y + row * 2 + d / 2, 255, 255, 0);
                }
            }
        }
    }
}

// Pictures in rows, each row as tall as its tallest picture (the pipes are
// cut to their middle 240 pixels), each picture numbered above it.
void writeSheet(const std::string& path, const std::vector<Labelled>& pictures, std::size_t first, int scale,
                int perRow) {
    // A first pass sizes the sheet. count pictures are drawn from first on, in rows rounded up, so
    // 35 pictures at 8 per row take 5 rows. rowTop[r] is the top of row r, and each row is its
    // tallest scaled picture plus 20, room for the 10-pixel-high number and gaps; the width is the
    // widest row, counting 10 per picture.
    constexpr int maxShown = 240;
    const int count = static_cast<int>(pictures.size() - first);
    const int rows = (count + perRow - 1) / perRow;
    std::vector<int> rowTop(rows + 1, 0);
    int width = 0;
    for (int row = 0; row < rows; ++row) {
        int tallest = 0;
        int across = 0;
        for (int k = row * perRow; k < std::min(count, (row + 1) * perRow); ++k) {
            const RgbaImage& image = pictures[first + k].image;
            tallest = std::max(tallest, std::min(image.height, maxShown) * scale);
            across += image.width * scale + 10;
        }
        width = std::max(width, across);
        rowTop[row + 1] = rowTop[row] + tallest + 20;
    }
    // Every pixel gets the dark backdrop before any picture goes on.
    RgbaImage sheet{width, rowTop[rows], {}};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) put(sheet, x, y, 40, 40, 48);
    }
    int left = 4;
    for (int k = 0; k < count; ++k) {
        if (k % perRow == 0) left = 4;
        // The number sits 2 below the row top and the picture 14 below it, clear of the 10-pixel
        // digits.
        const int top = rowTop[k / perRow] + 2;
        number(sheet, left, top, static_cast<int>(first + k));
        const RgbaImage& image = pictures[first + k].image;
        const int shown = std::min(image.height, maxShown);
        // Pictures taller than 240 keep only their middle rows: the 720-high pipes skip 240 rows
        // and show rows 240 to 479.
        const int skip = (image.height - shown) / 2;
        for (int y = 0; y < shown * scale; ++y) {
            for (int x = 0; x < image.width * scale; ++x) {
                // Each sheet pixel reads source pixel (x / scale, y / scale + skip), enlarging by
                // plain repetition.
                const auto* p =
                    &image.pixels[(static_cast<std::size_t>(y / scale + skip) * image.width + x / scale) * 4];
                const unsigned checker = ((x / 6 + y / 6) % 2) ? 200 : 160;  // shows see-through parts
                const unsigned a = p[3];
                // Blends the picture over a checkerboard of 6-pixel squares by its alpha: a = 255
                // keeps the colour, a = 0 shows the grey 200 or 160.
                put(sheet, left + x, top + 14 + y, (p[0] * a + checker * (255 - a)) / 255,
                    (p[1] * a + checker * (255 - a)) / 255, (p[2] * a + checker * (255 - a)) / 255);
            }
        }
        // Moves on by the same width plus 10 that the first pass counted.
        left += image.width * scale + 10;
    }
    std::ofstream(path, std::ios::binary) << encodePng(sheet);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: builtin_contact_sheet OUTPUT_FOLDER [SCALE]\n";
        return 2;
    }
    const std::string folder = argv[1];
    // SCALE defaults to 3 and is at least 1; atoi gives 0 for text that is not a number, which
    // becomes 1.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<Labelled> sprites;
    std::vector<Labelled> tiles;
    for (const BuiltinItem& item : builtinItems()) {
        NewObjectType made = item.make();
        // Items in the tiles category go to the tiles sheet and all others to sprites; each frame
        // is its own numbered picture, and the printed index matches the number drawn on its
        // sheet.
        auto& list = item.category == tilesCategory ? tiles : sprites;
        for (const ImageAsset& image : made.images) {
            std::cout << (&list == &tiles ? "tile " : "sprite ") << list.size() << ": " << item.id << " / "
                      << image.name << "\n";
            list.push_back({image.name, decodeDataUrl(*image.png)});
        }
    }
    std::vector<Labelled> backgrounds;
    for (const BuiltinBackground& background : builtinBackgrounds()) {
        std::cout << "background " << backgrounds.size() << ": " << background.id << "\n";
        backgrounds.push_back({std::string(background.name), decodeDataUrl(*makeBackground(background.id).png)});
    }
    std::vector<Labelled> walls;
    for (const BuiltinWall& wall : builtinWalls()) {
        std::cout << "wall " << walls.size() << ": " << wall.id << "\n";
        walls.push_back({std::string(wall.name), decodeDataUrl(*makeWall(wall.id).image.png)});
    }
    // Sprites on pages of 32, so each page is big enough to see the pixels.
    for (std::size_t first = 0, page = 1; first < sprites.size(); first += 32, ++page) {
        // part holds every sprite up to the end of this page, and first tells writeSheet where the
        // page begins, so numbers continue across pages; 70 sprites would give pages of 32, 32 and
        // 6.
        std::vector<Labelled> part(sprites.begin(), sprites.begin() + std::min(sprites.size(), first + 32));
        writeSheet(folder + "/sprites" + std::to_string(page) + ".png", part, first, scale, 8);
    }
    writeSheet(folder + "/tiles.png", tiles, 0, scale, 7);
    // Backgrounds are always drawn at scale 2, whatever SCALE was given.
    writeSheet(folder + "/backgrounds.png", backgrounds, 0, 2, 3);
    writeSheet(folder + "/walls.png", walls, 0, scale, 5);
    return 0;
}
