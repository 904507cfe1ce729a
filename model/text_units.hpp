#pragma once
// Texts are stored as UTF-8 but formulas count characters as UTF-16 code
// units, as text fields do: a character outside the Basic Multilingual Plane
// counts two. A cut through such a pair leaves U+FFFD in place of the half.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marzipod {

// One character of UTF-8 text: its code point and how many bytes it takes.
// A broken sequence decodes as U+FFFD, one byte long.
struct Utf8Character {
    std::uint32_t codePoint;
    std::size_t bytes;
};
Utf8Character decodeUtf8At(std::string_view text, std::size_t at);
// Whether text may hold this code point: not half of a UTF-16 pair, not beyond U+10FFFF.
inline bool isScalarValue(std::uint32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

std::size_t utf16Length(std::string_view text);
// The code units [start, start + length) of the text, clamped to it.
std::string utf16Slice(std::string_view text, std::size_t start, std::size_t length);

}  // namespace marzipod
