#pragma once

// Base64 (the standard alphabet with '=' padding), as used by the data URLs
// that hold every picture and sound of a game.

#include <optional>
#include <string>
#include <string_view>

namespace marzipod {

// Encodes any bytes; the result's length is always a multiple of 4.
std::string encodeBase64(std::string_view bytes);

// Decodes canonical Base64 only: length a multiple of 4, nothing outside the
// alphabet (no white space), '=' only as the last one or two characters, and
// unused bits of the last character zero. Anything else gives nullopt.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace marzipod
