// The engine's one copy of the stb_image decoder, kept private to this file
// (static functions) so that a program linking another copy gets no clash.

#include <climits>

#include "decoding_image_store.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS (1 << 15)
#include <stb/stb_image.h>

namespace marzipod {

std::optional<RgbaImage> decodePicture(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Look at the size before decoding, so a huge picture is refused without allocating it.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > maxPicturePixels)
        return std::nullopt;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    RgbaImage picture{width, height, {pixels, pixels + static_cast<std::size_t>(width) * height * 4}};
    stbi_image_free(pixels);
    return picture;
}

}  // namespace marzipod
