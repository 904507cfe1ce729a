#pragma once

// PNG files of generated pictures: plain RGBA images written without
// compression, so the encoder is small, exact and the same on every target.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

// An image of 8-bit red, green, blue and alpha (not premultiplied), rows top
// to bottom, 4 bytes per pixel, width × height × 4 bytes in all.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Checksums of the PNG format: CRC-32 guards each chunk, Adler-32 the zlib stream.
std::uint32_t crc32(std::string_view bytes);
std::uint32_t adler32(std::string_view bytes);

// The PNG file of an image: IHDR (8-bit RGBA, no interlace), one IDAT holding
// stored deflate blocks, IEND. Throws std::invalid_argument for an empty
// image or one whose pixel count does not match its size.
std::string encodePng(const RgbaImage& image);

// "data:image/png;base64," followed by the PNG in Base64: a picture's `png` field.
std::string pngDataUrl(const RgbaImage& image);

}  // namespace marzipod
