#include "png_writer.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base64.hpp"

namespace marzipod {

namespace {

constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void appendUint32(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// Appends length, type, data and the CRC-32 of type and data.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out += type;
    out += data;
    // Summed where they lie in the file, so the data is not copied again.
    appendUint32(out, crc32(std::string_view(out).substr(typeStart)));
}

// A stored deflate block holds at most this many bytes (its length is 16 bits).
constexpr std::size_t maxStoredBlock = 65535;

// The zlib stream around raw data: header, 5 bytes per stored block, Adler-32.
std::size_t zlibStoredSize(std::size_t rawSize) {
    const std::size_t blockCount = std::max<std::size_t>(1, (rawSize + maxStoredBlock - 1) / maxStoredBlock);
    return 2 + rawSize + 5 * blockCount + 4;
}

// zlib stream of stored (uncompressed) deflate blocks. Header 0x78 0x01:
// deflate with a 32K window, no preset dictionary, fastest level; 0x7801 is a
// multiple of 31 as the header check requires.
std::string zlibStored(std::string_view raw) {
    std::string stream;
    stream.reserve(zlibStoredSize(raw.size()));
    stream += '\x78';
    stream += '\x01';
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(maxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // BFINAL in bit 0, BTYPE 00 (stored) in bits 1-2; the rest of the byte
        // is padding up to the byte boundary where LEN and NLEN begin.
        stream += static_cast<char>(last ? 1 : 0);
        stream += static_cast<char>(length & 0xff);
        stream += static_cast<char>(length >> 8);
        stream += static_cast<char>(~length & 0xff);
        stream += static_cast<char>((~length >> 8) & 0xff);
        stream.append(raw.substr(offset, length));
        offset += length;
    } while (offset < raw.size());
    appendUint32(stream, adler32(raw));
    return stream;
}

// PNG chunks hold at most 2^31 - 1 bytes, and the pixels go in one chunk.
constexpr std::size_t maxChunkLength = 0x7fffffff;

void checkImage(const RgbaImage& image) {
    const std::string size = std::to_string(image.width) + " × " + std::to_string(image.height);
    if (image.width < 1 || image.height < 1) {
        throw std::invalid_argument("A PNG picture needs a width and height of at least 1 pixel, not " + size);
    }
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // Checked step by step so nothing overflows where size_t is 32 bits.
    const bool fits = width <= (maxChunkLength - 1) / 4 && height <= maxChunkLength / (1 + 4 * width) &&
                      zlibStoredSize(height * (1 + 4 * width)) <= maxChunkLength;
    if (!fits) {
        throw std::invalid_argument("A picture of " + size + " pixels is too large for a PNG file");
    }
    if (image.pixels.size() != 4 * width * height) {
        throw std::invalid_argument("An RGBA picture of " + size + " pixels needs " +
                                    std::to_string(4 * width * height) + " bytes, not " +
                                    std::to_string(image.pixels.size()));
    }
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc = crcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

std::uint32_t adler32(std::string_view bytes) {
    // Sums are reduced only every 5552 bytes: the most that cannot overflow
    // 32 bits before the modulo.
    constexpr std::uint32_t modulus = 65521;
    constexpr std::size_t run = 5552;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t start = 0; start < bytes.size(); start += run) {
        const std::size_t end = std::min(bytes.size(), start + run);
        for (std::size_t i = start; i < end; ++i) {
            a += static_cast<unsigned char>(bytes[i]);
            b += a;
        }
        a %= modulus;
        b %= modulus;
    }
    return b << 16 | a;
}

std::string encodePng(const RgbaImage& image) {
    checkImage(image);
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);

    // Every row starts with filter type 0 (none).
    const std::size_t rowBytes = 4 * width;
    std::string raw;
    raw.reserve(height * (1 + rowBytes));
    for (std::size_t y = 0; y < height; ++y) {
        raw += '\0';
        const auto* row = image.pixels.data() + y * rowBytes;
        raw.append(reinterpret_cast<const char*>(row), rowBytes);
    }
    const std::string idat = zlibStored(raw);

    std::string header;
    appendUint32(header, static_cast<std::uint32_t>(image.width));
    appendUint32(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';  // bit depth
    header += '\x06';  // colour type: RGBA
    header += '\x00';  // compression: deflate
    header += '\x00';  // filter method: adaptive (only filter 0 is used)
    header += '\x00';  // no interlace

    std::string png;
    png.reserve(8 + 25 + 12 + idat.size() + 12);
    png += "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", idat);
    appendChunk(png, "IEND", {});
    return png;
}

std::string pngDataUrl(const RgbaImage& image) { return "data:image/png;base64," + encodeBase64(encodePng(image)); }

}  // namespace marzipod
