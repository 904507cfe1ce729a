/*
 * Turns pixels that the page decoded into pictures. The page writes RGBA bytes into one buffer
 * that lasts as long as the program. importedImage accepts them only when the sides are sensible
 * and the byte count matches exactly. scaledToFit can shrink the result with an alpha-weighted box
 * filter, and pictureFromImage wraps an image as a named asset holding a PNG data URL.
 */
#include "picture_import.hpp"

#include <algorithm>
#include <cmath>

#include "model/ids.hpp"

namespace marzipod {

std::vector<std::uint8_t>& importedPixels() {
    static std::vector<std::uint8_t> pixels;
    return pixels;
}

std::optional<RgbaImage> importedImage(std::int64_t width, std::int64_t height,
                                       const std::vector<std::uint8_t>& pixels) {
    // The sides are checked first, so the 64-bit product below stays far from overflow and the
    // later int casts are valid: 32768 × 32768 × 4 is about 4.3 billion.
    constexpr std::int64_t largestSide = 32768;
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide) return std::nullopt;
    // Unlike the editor's own import, extra bytes are refused here as well as missing ones.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 != pixels.size()) return std::nullopt;
    return RgbaImage{static_cast<int>(width), static_cast<int>(height), pixels};
}

RgbaImage scaledToFit(const RgbaImage& image, std::int64_t maxWidth, std::int64_t maxHeight) {
    // The tighter of the two ratios wins, and the scale is never above 1. For example, 1000 × 500
    // into 200 × 200 gives min(1, 0.2, 0.4) = 0.2.
    double scale = std::min({1.0, static_cast<double>(maxWidth) / image.width,
                             static_cast<double>(maxHeight) / image.height});
    if (scale >= 1) return image;
    // Sides are rounded to the nearest pixel and are never below 1, so 1000 × 500 becomes 200 ×
    // 100.
    int width = std::max(1, static_cast<int>(std::floor(image.width * scale + 0.5)));
    int height = std::max(1, static_cast<int>(std::floor(image.height * scale + 0.5)));
    RgbaImage out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Box filter: every source pixel counts towards the target pixel it falls
    // in; colours are weighted by alpha so that transparent pixels do not
    // darken the edges of what is left.
    std::vector<double> sums(static_cast<std::size_t>(width) * height * 5, 0.0);
    for (int y = 0; y < image.height; ++y) {
        // Integer division maps each source row to one target row: 1000 rows into 200 sends rows
        // 0–4 to row 0.
        int ty = std::min(height - 1, static_cast<int>(static_cast<std::int64_t>(y) * height / image.height));
        for (int x = 0; x < image.width; ++x) {
            int tx = std::min(width - 1, static_cast<int>(static_cast<std::int64_t>(x) * width / image.width));
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            double* s = &sums[(static_cast<std::size_t>(ty) * width + tx) * 5];
            // Each target cell sums the alpha-weighted red, green and blue, the total alpha, and
            // the pixel count.
            double a = p[3];
            s[0] += p[0] * a;
            s[1] += p[1] * a;
            s[2] += p[2] * a;
            s[3] += a;
            s[4] += 1;
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        const double* s = &sums[i * 5];
        std::uint8_t* p = &out.pixels[i * 4];
        // A cell whose pixels are all transparent keeps colour bytes of zero, from the zero-filled
        // output.
        if (s[3] > 0)
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::floor(s[c] / s[3] + 0.5));
        // Alpha is the plain mean over every covered pixel, so a cell with half transparent pixels
        // comes out about half as opaque.
        p[3] = s[4] > 0 ? static_cast<std::uint8_t>(std::floor(s[3] / s[4] + 0.5)) : 0;
    }
    return out;
}

std::string pictureNameFromFile(std::string_view fileName) {
    // Both kinds of slash end a folder, so "art\\Sunny Hills.png" gives "Sunny Hills".
    std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    std::size_t dot = fileName.rfind('.');
    // A leading dot is not taken as an extension: ".png" stays ".png". An empty name becomes
    // "Picture".
    if (dot != std::string_view::npos && dot > 0) fileName = fileName.substr(0, dot);
    return fileName.empty() ? std::string("Picture") : std::string(fileName);
}

ImageAsset pictureFromImage(const RgbaImage& image, std::string name) {
    ImageAsset picture;
    picture.id = makeId("img");
    picture.name = std::move(name);
    picture.width = image.width;
    picture.height = image.height;
    // The stored picture is a PNG data URL wrapped as shared text.
    picture.png = shareText(pngDataUrl(image));
    return picture;
}

}  // namespace marzipod
