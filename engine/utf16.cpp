/*
 * Converts UTF-8 text to UTF-16 code units, and encodes a single code point as UTF-8 bytes.
 */
#include "utf16.hpp"

#include "model/text_units.hpp"

namespace marzipod {

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    // Each UTF-8 sequence yields no more units than it has bytes, so this reserve is never
    // exceeded.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Character character = decodeUtf8At(text, i);
        // An encoded half of a pair, or a code beyond U+10FFFF, is broken at its first byte too.
        if (!isScalarValue(character.codePoint)) {
            // Skipping one byte lets decoding resume right after the bad lead byte.
            out.push_back(u'\uFFFD');
            i += 1;
            continue;
        }
        std::uint32_t code = character.codePoint;
        i += character.bytes;
        // Example: U+1F600 less 0x10000 is 0xF600; 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600
        // & 0x3FF is 0x200, giving 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// Example: U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29,
// giving 0xA9.
std::string codePointText(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace marzipod
