/*
 * Measures and cuts UTF-8 text in UTF-16 code units. decodeUtf8At reads one character at a byte
 * offset. utf16Length and utf16Slice walk the text with it, counting code points at or above
 * 0x10000 as two units and anything else, a broken byte included, as one. appendUtf8 turns a code
 * point back into bytes and is used here to write U+FFFD.
 */
#include "text_units.hpp"

#include <cstdint>

namespace marzipod {
namespace {

// Picks 1 to 4 bytes by range; for example, U+FFFD is below 0x10000 and becomes EF BF BD.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

Utf8Character decodeUtf8At(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Matches the lead byte against the patterns 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx; a
    // continuation byte, or F8 and above, gives 0. i must be below text.size().
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte or a sequence running past the end decodes as a one-byte U+FFFD, so callers
    // still move forward.
    if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
    std::uint32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (std::size_t k = 1; k < length; ++k) {
        // A byte that is not a continuation also yields a one-byte U+FFFD, so the next walk step
        // starts at the byte after the lead.
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    return {cp, length};
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character d = decodeUtf8At(text, i);
        units += d.codePoint >= 0x10000 ? 2 : 1;
        i += d.bytes;
    }
    return units;
}

std::string utf16Slice(std::string_view text, std::size_t start, std::size_t length) {
    std::string out;
    // Saturates instead of wrapping: with start 3 and length SIZE_MAX, end is SIZE_MAX, not 2.
    const std::size_t end = length > SIZE_MAX - start ? SIZE_MAX : start + length;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < text.size() && unit < end;) {
        const Utf8Character d = decodeUtf8At(text, i);
        const std::size_t width = d.codePoint >= 0x10000 ? 2 : 1;
        const bool startsInside = unit >= start;
        const bool endsInside = unit + width <= end;
        if (startsInside && endsInside) {
            // Copy valid characters byte for byte; broken ones become U+FFFD.
            if (d.codePoint == 0xFFFD && d.bytes == 1) appendUtf8(out, 0xFFFD);
            else out.append(text.substr(i, d.bytes));
        } else if (width == 2) {
            const auto inside = [&](std::size_t u) { return u >= start && u < end; };
            // For one emoji (units 0 and 1) with start 1 and length 5, unit 0 is outside and unit
            // 1 is inside, so U+FFFD is written.
            if (inside(unit) != inside(unit + 1)) appendUtf8(out, 0xFFFD);  // one half of a pair falls inside
        }
        unit += width;
        i += d.bytes;
    }
    return out;
}

}  // namespace marzipod
