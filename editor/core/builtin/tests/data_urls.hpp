#pragma once
// Reads generated data URLs back for the tests: the PNG through stb_image,
// the WAV as its bytes.

#include <optional>
#include <string>
#include <string_view>

#include "model/base64.hpp"
#include "model/tests/decode_png.hpp"

namespace marzipod::testing {

// The bytes behind "{prefix}" in a data URL, or nullopt when the prefix or the
// Base64 is wrong.
inline std::optional<std::string> dataUrlBytes(std::string_view url, std::string_view prefix) {
    if (url.substr(0, prefix.size()) != prefix) return std::nullopt;
    return decodeBase64(url.substr(prefix.size()));
}

inline std::optional<RgbaImage> decodePicture(std::string_view url) {
    const auto png = dataUrlBytes(url, "data:image/png;base64,");
    if (!png) return std::nullopt;
    return decodePng(*png);
}

inline std::optional<std::string> wavBytes(std::string_view url) { return dataUrlBytes(url, "data:audio/wav;base64,"); }

}  // namespace marzipod::testing
