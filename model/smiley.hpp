#pragma once

// The Smiley: the picture every new sprite starts with.

#include <array>
#include <string>
#include <string_view>

#include "png_writer.hpp"

namespace marzipod {

// A round yellow face with two eyes and a smile, 12 × 11 art pixels.
// clang-format off
inline constexpr std::array<std::string_view, 11> smileyPixelArt = {
    "...KKKKKK...",
    ".KKYYYYYYKK.",
    ".KYWYYYYYYK.",
    "KYWYKYYKYYYK",
    "KYYYKYYKYYYK",
    "KYYYYYYYYYYK",
    "KYKYYYYYYKYK",
    "KYYKYYYYKYOK",
    ".KYYKKKKYOK.",
    ".KKOYYYYOKK.",
    "...KKKKKK...",
};
// clang-format on

// The Smiley drawn at the built-in scale: 36 × 33 pixels.
RgbaImage smileyImage();

// The Smiley as a PNG data URL, ready for a new picture.
std::string smileyPngDataUrl();

}  // namespace marzipod
