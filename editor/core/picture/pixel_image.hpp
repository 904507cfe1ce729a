#pragma once
// A picture being edited: an RGBA pixel grid and the drawing and transforming
// operations of the picture editor. Reading outside the grid gives
// transparent black and writing outside is ignored, so tools never check
// edges themselves.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/object_type.hpp"
#include "model/png_writer.hpp"

namespace marzipod {

using Rgba = std::array<std::uint8_t, 4>;  // red, green, blue, alpha
inline constexpr Rgba transparent{0, 0, 0, 0};

// Colours compare equal when both are fully transparent (whatever their
// hidden colour bytes) or when all four bytes are equal.
bool sameColour(const Rgba& a, const Rgba& b);
// "#rrggbb" (opaque), or none for anything else.
std::optional<Rgba> colourFromHex(std::string_view text);

struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> data;  // 4 bytes a pixel, rows top to bottom
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

// Making and converting
PixelImage blankImage(int width, int height);  // transparent
PixelImage fromRgba(RgbaImage image);
RgbaImage toRgba(const PixelImage& image);

// Single pixels
bool inside(const PixelImage& image, int x, int y);
Rgba get(const PixelImage& image, int x, int y);
void set(PixelImage& image, int x, int y, const Rgba& colour);

// Drawing (size is the brush's side in pixels)
void dab(PixelImage& image, int x, int y, const Rgba& colour, int size);
void line(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, int size);
void rect(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, bool filled, int size);
void ellipse(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, bool filled, int size);
// Scan-line flood fill of the 4-connected region of pixels equal to (x, y).
void fill(PixelImage& image, int x, int y, const Rgba& colour);
void replaceColour(PixelImage& image, const Rgba& from, const Rgba& to);

// Whole-picture transforms
PixelImage flipH(const PixelImage& image);
PixelImage flipV(const PixelImage& image);
PixelImage rotate90(const PixelImage& image);  // a quarter turn clockwise
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
struct Resized { PixelImage image; int dx = 0, dy = 0; };  // where the old pixels went
Resized resize(const PixelImage& image, int width, int height, Anchor anchor);
std::vector<PixelImage> slice(const PixelImage& image, int cols, int rows);  // row by row

// Areas
PixelImage crop(const PixelImage& image, int x, int y, int width, int height);  // at least 1 x 1
void clearArea(PixelImage& image, int x, int y, int width, int height);
// Copies the non-transparent pixels of `piece` with its top-left at (x, y).
void paste(PixelImage& image, const PixelImage& piece, int x, int y);

// Generated pictures
struct Rotated {
    PixelImage image;
    std::function<Point(Point)> map;  // a point of the old picture in the new one, rounded
};
Rotated rotate(const PixelImage& image, double degrees);  // counter-clockwise on screen
PixelImage scaled(const PixelImage& image, double factor);
// Both pictures centred on the larger size; an ordered dither picks `other` more often as t rises.
PixelImage morph(const PixelImage& image, const PixelImage& other, double t);

}  // namespace marzipod
