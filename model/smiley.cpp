/*
 * Renders the Smiley art to an image, then to a PNG data URL.
 */
#include "smiley.hpp"

#include "pixel_art.hpp"

namespace marzipod {

RgbaImage smileyImage() { return renderPixelArt(smileyPixelArt); }

std::string smileyPngDataUrl() { return pngDataUrl(smileyImage()); }

}  // namespace marzipod
