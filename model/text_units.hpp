#pragma once
// Texts are stored as UTF-8 but formulas count characters as UTF-16 code
// units, as text fields do: a character outside the Basic Multilingual Plane
// counts two. A cut through such a pair leaves U+FFFD in place of the half.

#include <cstddef>
#include <string>
#include <string_view>

namespace marzipod {

std::size_t utf16Length(std::string_view text);
// The code units [start, start + length) of the text, clamped to it.
std::string utf16Slice(std::string_view text, std::size_t start, std::size_t length);

}  // namespace marzipod
