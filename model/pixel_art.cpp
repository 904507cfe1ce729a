/*
 * Turns pixel-art rows into RGBA images and left-facing copies of the rows. A table built at
 * compile time from the palette gives each byte an ARGB colour. Both rendering and the palette
 * lookup read that table, where zero means transparent. The templates serve rows of string_view
 * and of string alike through the public overloads.
 */
#include "pixel_art.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marzipod {

namespace {

// Every byte's colour as 0xAARRGGBB (alpha 0 for transparent characters), so
// rendering is one lookup per art pixel.
constexpr std::array<std::uint32_t, 256> argbByCharacter = [] {
    // Zero-initialised, so every character outside the palette stays 0; the alpha ORed in below
    // keeps even black ('K' → 0xff000000) apart from that transparent zero.
    std::array<std::uint32_t, 256> colours{};
    for (const PaletteEntry& entry : pixelArtPalette) {
        colours[static_cast<unsigned char>(entry.letter)] = 0xff000000u | entry.rgb;
    }
    return colours;
}();

template <typename Row>
RgbaImage render(std::span<const Row> rows, int scale) {
    if (scale < 1) {
        throw std::invalid_argument("Pixel art needs a scale of at least 1, not " + std::to_string(scale));
    }
    std::size_t longest = 0;
    for (const Row& row : rows) longest = std::max(longest, row.size());

    // Checks that width and height each fit an int and that width × height × 4 bytes stays under
    // the int maximum, dividing so that nothing overflows; for example, 20 × 100 art at scale 3
    // gives a 60 × 300 image.
    constexpr auto maxSide = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const auto blockSide = static_cast<std::size_t>(scale);
    if (longest > maxSide / blockSide || rows.size() > maxSide / blockSide ||
        (longest > 0 && rows.size() * blockSide > maxSide / 4 / (longest * blockSide))) {
        throw std::invalid_argument("Pixel art of " + std::to_string(longest) + " × " + std::to_string(rows.size()) +
                                    " at scale " + std::to_string(scale) + " is too large to draw");
    }

    RgbaImage image;
    image.width = static_cast<int>(longest * blockSide);
    image.height = static_cast<int>(rows.size() * blockSide);
    // Zero bytes are transparent RGBA, so skipped characters and the missing end of a shorter row
    // need no writing.
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);

    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (std::size_t artY = 0; artY < rows.size(); ++artY) {
        // Draw the first screen row of the block row, then copy it down.
        std::uint8_t* firstLine = image.pixels.data() + artY * blockSide * stride;
        const Row& row = rows[artY];
        for (std::size_t artX = 0; artX < row.size(); ++artX) {
            const std::uint32_t argb = argbByCharacter[static_cast<unsigned char>(row[artX])];
            if (argb == 0) continue;
            std::uint8_t* pixel = firstLine + artX * blockSide * 4;
            for (std::size_t k = 0; k < blockSide; ++k, pixel += 4) {
                // Reorders 0xAARRGGBB into R, G, B, A bytes: 'R' is 0xffff004d, stored as ff 00 4d
                // ff.
                pixel[0] = static_cast<std::uint8_t>(argb >> 16);
                pixel[1] = static_cast<std::uint8_t>(argb >> 8);
                pixel[2] = static_cast<std::uint8_t>(argb);
                pixel[3] = static_cast<std::uint8_t>(argb >> 24);
            }
        }
        // Copies the whole first line, transparent parts included, onto the other scale − 1 lines
        // of the block row.
        for (std::size_t line = 1; line < blockSide; ++line) {
            std::copy_n(firstLine, stride, firstLine + line * stride);
        }
    }
    return image;
}

template <typename Row>
std::vector<std::string> mirror(std::span<const Row> rows) {
    std::size_t longest = 0;
    for (const Row& row : rows) longest = std::max(longest, row.size());
    std::vector<std::string> mirrored;
    mirrored.reserve(rows.size());
    for (const Row& row : rows) {
        std::string padded(row);
        // Padding before reversing keeps columns aligned: with rows "RR" and "RRRR", "RR" becomes
        // "RR..", mirrored as "..RR".
        padded.resize(longest, '.');
        std::reverse(padded.begin(), padded.end());
        mirrored.push_back(std::move(padded));
    }
    return mirrored;
}

}  // namespace

std::optional<std::uint32_t> paletteColour(char letter) {
    const std::uint32_t argb = argbByCharacter[static_cast<unsigned char>(letter)];
    // Palette letters always carry alpha 0xff, so only non-palette characters read 0; the mask
    // drops the alpha to give 0xRRGGBB.
    if (argb == 0) return std::nullopt;
    return argb & 0xffffffu;
}

RgbaImage renderPixelArt(std::span<const std::string_view> rows, int scale) { return render(rows, scale); }

RgbaImage renderPixelArt(std::span<const std::string> rows, int scale) { return render(rows, scale); }

std::vector<std::string> mirrorPixelArt(std::span<const std::string_view> rows) { return mirror(rows); }

std::vector<std::string> mirrorPixelArt(std::span<const std::string> rows) { return mirror(rows); }

}  // namespace marzipod
