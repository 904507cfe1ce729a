#include "base64.hpp"

#include <array>
#include <cstdint>

namespace marzipod {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t notInAlphabet = 0xff;

// Value of every byte as a Base64 digit, so decoding is one lookup per
// character (pictures and sounds run to megabytes).
constexpr std::array<std::uint8_t, 256> digitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(notInAlphabet);
    for (std::uint8_t digit = 0; digit < 64; ++digit) {
        values[static_cast<unsigned char>(alphabet[digit])] = digit;
    }
    return values;
}();

std::uint32_t byteAt(std::string_view bytes, std::size_t index) { return static_cast<unsigned char>(bytes[index]); }

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3) {
        const std::uint32_t group =
            byteAt(bytes, index) << 16 | byteAt(bytes, index + 1) << 8 | byteAt(bytes, index + 2);
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[group >> 12 & 63];
        *out++ = alphabet[group >> 6 & 63];
        *out++ = alphabet[group & 63];
    }
    const std::size_t remaining = bytes.size() - index;
    if (remaining == 1) {
        const std::uint32_t group = byteAt(bytes, index) << 16;
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[group >> 12 & 63];
    } else if (remaining == 2) {
        const std::uint32_t group = byteAt(bytes, index) << 16 | byteAt(bytes, index + 1) << 8;
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[group >> 12 & 63];
        out[2] = alphabet[group >> 6 & 63];
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();

    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t digitCount = text.size() - padding;

    std::string bytes(digitCount * 6 / 8, '\0');
    char* out = bytes.data();

    auto digit = [&](std::size_t index) -> std::uint32_t {
        return digitValues[static_cast<unsigned char>(text[index])];
    };

    // Whole groups of four digits. Valid digits are below 64 and the invalid
    // mark is not, so one test of the four combined catches any bad character.
    std::size_t index = 0;
    for (; index + 4 <= digitCount; index += 4) {
        const std::uint32_t d0 = digit(index), d1 = digit(index + 1), d2 = digit(index + 2), d3 = digit(index + 3);
        if ((d0 | d1 | d2 | d3) > 63) return std::nullopt;
        const std::uint32_t group = d0 << 18 | d1 << 12 | d2 << 6 | d3;
        *out++ = static_cast<char>(group >> 16);
        *out++ = static_cast<char>(group >> 8);
        *out++ = static_cast<char>(group);
    }

    // The padded last group: 2 digits give 1 byte, 3 digits give 2 bytes.
    // A lone '=' that leaves a single digit (e.g. "A===") has no meaning.
    const std::size_t tailDigits = digitCount - index;
    if (tailDigits == 1) return std::nullopt;
    if (tailDigits > 1) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < tailDigits; ++k) {
            const std::uint32_t value = digit(index + k);
            if (value == notInAlphabet) return std::nullopt;
            group |= value << (18 - 6 * k);
        }
        // Bits below the last whole byte must be zero, so one byte string has
        // exactly one text.
        const std::uint32_t unusedBits = tailDigits == 2 ? 0xffff : 0xff;
        if ((group & unusedBits) != 0) return std::nullopt;
        *out++ = static_cast<char>(group >> 16);
        if (tailDigits == 3) *out++ = static_cast<char>(group >> 8);
    }
    return bytes;
}

}  // namespace marzipod
