/*
 * Tests crc32, adler32, encodePng and pngDataUrl. readChunks splits a written file back into
 * chunks and checks the signature, each length and each CRC. The IDAT data is then walked as a
 * zlib stream of stored blocks, and the result is read back with decodePng. patternImage gives
 * every pixel different channel values, so any change in byte order would show.
 */
#include "../png_writer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../base64.hpp"
#include "decode_png.hpp"

namespace marzipod {
namespace {

std::uint32_t readUint32(std::string_view bytes, std::size_t at) {
    // Reads 4 bytes big-endian, as PNG stores them. Each char is cast to unsigned char first so
    // bytes from 0x80 upward do not sign-extend.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

unsigned readByte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Pixels that differ in every channel from their neighbours, with alpha
// running through 0, partial and 255, so a swapped channel, row or column
// and any premultiplication would show.
RgbaImage patternImage(int width, int height) {
    RgbaImage image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The four channels use different formulas of x and y, truncated to 8 bits. For
            // example, alpha at x = 1, y = 3 is 7 × 37 = 259, which keeps 3.
            image.pixels.push_back(static_cast<std::uint8_t>(x * 7 + y));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 13 + x * 3));
            image.pixels.push_back(static_cast<std::uint8_t>(x ^ y));
            image.pixels.push_back(static_cast<std::uint8_t>((x + 2 * y) * 37));
        }
    }
    return image;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Splits a PNG file into its chunks, checking the signature, every length
// and every CRC-32 on the way.
std::vector<Chunk> readChunks(std::string_view png) {
    std::vector<Chunk> chunks;
    // The length 8 is passed explicitly because the signature bytes hold a zero-free but non-text
    // sequence.
    EXPECT_EQ(png.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
    std::size_t at = 8;
    while (at < png.size()) {
        // Each chunk carries 12 bytes around its data: 4 for the length, 4 for the type and 4 for
        // the CRC.
        if (at + 12 > png.size()) {
            ADD_FAILURE() << "truncated chunk at byte " << at;
            break;
        }
        const std::uint32_t length = readUint32(png, at);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "chunk at byte " << at << " runs past the end";
            break;
        }
        Chunk chunk{std::string(png.substr(at + 4, 4)), std::string(png.substr(at + 8, length))};
        // The CRC covers the type and the data but not the length.
        EXPECT_EQ(readUint32(png, at + 8 + length), crc32(png.substr(at + 4, 4 + length))) << "CRC of " << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

TEST(Checksums, MatchKnownValues) {
    const std::string manyOnes(100000, '\xff');  // long enough to need the sums reduced many times
    // Empty input gives the starting values: 0 for CRC-32 and 1 for Adler-32.
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(crc32(manyOnes), 0x68C6CEC4u);
    EXPECT_EQ(adler32(""), 1u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
    EXPECT_EQ(adler32(manyOnes), 0x149A302Cu);
}

TEST(EncodePng, WritesTheExactBytesOfAOnePixelPicture) {
    // Built independently: each field of the file spelled out.
    const unsigned char expected[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a,                          // signature
        0x00, 0x00, 0x00, 0x0d, 'I',  'H',  'D',  'R',                           // IHDR, 13 bytes
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,                          // 1 × 1
        0x08, 0x06, 0x00, 0x00, 0x00,                                            // 8-bit RGBA, no interlace
        0x1f, 0x15, 0xc4, 0x89,                                                  // CRC
        0x00, 0x00, 0x00, 0x10, 'I',  'D',  'A',  'T',                           // IDAT, 16 bytes
        0x78, 0x01,                                                              // zlib header
        0x01, 0x05, 0x00, 0xfa, 0xff,                                            // final stored block of 5
        0x00, 0x12, 0x34, 0x56, 0x78,                                            // filter 0, the pixel
        0x02, 0x0d, 0x01, 0x15,                                                  // Adler-32
        0xb2, 0x64, 0x1e, 0xc4,                                                  // CRC
        0x00, 0x00, 0x00, 0x00, 'I',  'E',  'N',  'D',  0xae, 0x42, 0x60, 0x82,  // IEND
    };
    // One pixel makes IDAT 16 bytes: 2 for the zlib header, 5 for the block header, 5 raw bytes
    // (filter plus RGBA) and 4 for Adler-32.
    const std::string png = encodePng({1, 1, {0x12, 0x34, 0x56, 0x78}});
    EXPECT_EQ(png, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(EncodePng, SplitsTheRawDataIntoStoredBlocksAndDecodesBack) {
    struct Case {
        int width, height;
        std::vector<std::size_t> blockLengths;
    };
    // A row of 64 pixels is 257 raw bytes and 255 × 257 = 65,535: one full
    // block exactly, then two, with no empty block after them.
    const Case cases[] = {
        {3, 2, {26}},
        {64, 255, {65535}},
        {64, 510, {65535, 65535}},
        {300, 120, {65535, 65535, 13050}},
    };
    // For 300 × 120, a row is 1 + 1200 = 1201 bytes. That gives 144 120 bytes in all, which is 65
    // 535 × 2 + 13 050.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height));
        const RgbaImage image = patternImage(c.width, c.height);
        const std::string png = encodePng(image);

        const std::vector<Chunk> chunks = readChunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(readUint32(chunks[0].data, 0), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(readUint32(chunks[0].data, 4), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        EXPECT_EQ(chunks[2].data, "");

        // Walk the zlib stream: header, the blocks, the checksum of the raw rows.
        const std::string& stream = chunks[1].data;
        // The smallest possible stream is the 2-byte header plus the 4-byte checksum.
        ASSERT_GE(stream.size(), 6u);
        EXPECT_EQ(readByte(stream, 0), 0x78u);
        EXPECT_EQ(readByte(stream, 1), 0x01u);
        std::string raw;
        std::size_t at = 2;
        std::vector<std::size_t> blockLengths;
        // Each stored block starts with a byte whose bit 0 is BFINAL and whose type bits are zero.
        // LEN and its complement NLEN follow, each two bytes little-endian. The walk stops at the
        // final block or when the stream runs out.
        for (bool final = false; !final && at + 5 <= stream.size();) {
            const unsigned header = readByte(stream, at);
            final = (header & 1) != 0;
            EXPECT_EQ(header & ~1u, 0u) << "a stored block's header holds only BFINAL";
            const std::size_t length = readByte(stream, at + 1) | readByte(stream, at + 2) << 8;
            const std::size_t inverse = readByte(stream, at + 3) | readByte(stream, at + 4) << 8;
            EXPECT_EQ(inverse, length ^ 0xffffu);
            ASSERT_LE(at + 5 + length, stream.size());
            raw += stream.substr(at + 5, length);
            blockLengths.push_back(length);
            at += 5 + length;
        }
        EXPECT_EQ(blockLengths, c.blockLengths);
        // After the final block exactly 4 bytes must remain: the big-endian Adler-32 of the raw
        // row bytes.
        ASSERT_EQ(at + 4, stream.size());
        EXPECT_EQ(readUint32(stream, at), adler32(raw));

        const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(c.width);
        ASSERT_EQ(raw.size(), rowBytes * c.height);
        for (int y = 0; y < c.height; ++y) {
            // Each row starts with filter byte 0, so the rows are stored unfiltered.
            ASSERT_EQ(raw[y * rowBytes], '\0') << "filter byte of row " << y;
        }

        const std::optional<RgbaImage> decoded = decodePng(png);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, c.width);
        EXPECT_EQ(decoded->height, c.height);
        // The pixels read back byte for byte, so no channel is swapped or premultiplied.
        EXPECT_TRUE(decoded->pixels == image.pixels);
    }
}

TEST(EncodePng, RefusesImagesItCannotWrite) {
    // Refused inputs are sizes of zero or below, pixel buffers of the wrong length (a 2 × 2 image
    // needs 16 bytes, not 15 or 17) and sizes too large to fit in one chunk. For example, 100 000
    // × 100 000 × 4 is 4 × 10^10 bytes.
    const RgbaImage bad[] = {
        {0, 0, {}},
        {0, 5, {}},
        {5, 0, {}},
        {-1, -4, std::vector<std::uint8_t>(16)},
        {2, 2, std::vector<std::uint8_t>(15)},
        {2, 2, std::vector<std::uint8_t>(17)},
        // Too large for one chunk: refused before anything is allocated.
        {100000, 100000, {}},
        {0x7fffffff, 1, {}},
        {1, 0x7fffffff, {}},
    };
    for (const RgbaImage& image : bad) {
        EXPECT_THROW(encodePng(image), std::invalid_argument) << image.width << " × " << image.height;
    }
}

TEST(PngDataUrl, IsTheBase64OfThePng) {
    const RgbaImage image = patternImage(5, 4);
    const std::string url = pngDataUrl(image);
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(url.substr(0, prefix.size()), prefix);
    // The URL is the PNG prefix followed by the base64 of exactly the bytes encodePng writes.
    EXPECT_EQ(decodeBase64(url.substr(prefix.size())), encodePng(image));
}

}  // namespace
}  // namespace marzipod
