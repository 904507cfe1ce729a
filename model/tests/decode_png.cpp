/*
 * Decodes PNG bytes held in memory into RGBA pixels with stb_image, for tests that check what the
 * PNG writer produced.
 */
#include "decode_png.hpp"

// The one translation unit of the tests that holds stb_image's code.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace marzipod {

std::optional<RgbaImage> decodePng(std::string_view png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image expand any PNG colour type to RGBA, so the copy below
    // is width × height × 4 bytes; channels receives the file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    RgbaImage image{width, height, {pixels, pixels + static_cast<std::size_t>(width) * height * 4}};
    // The pixels are already copied into the image's vector, so freeing stb_image's buffer here
    // leaves the result intact.
    stbi_image_free(pixels);
    return image;
}

}  // namespace marzipod
