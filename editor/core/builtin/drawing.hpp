#pragma once
// Per-pixel drawing for the formula-drawn built-in pictures: every pixel is a
// function of its position and a fixed-seed hash, so a picture comes out the
// same every time and on every target. Only + − × ÷ and sqrt are used (all
// exactly rounded), never sin or pow, whose last bits differ between libraries.

#include <cstdint>

#include "model/png_writer.hpp"

namespace marzipod::drawing {

// Colours
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
inline constexpr Rgba transparent{0, 0, 0, 0};
// 0xRRGGBB, fully opaque unless alpha is given.
constexpr Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return Rgba{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
              static_cast<std::uint8_t>(hex), alpha};
}
// From a to b by t (0 to 1, clamped), alpha included.
Rgba mix(Rgba a, Rgba b, double t);
// Brightness scaled by factor (above 1 lightens), alpha kept.
Rgba shade(Rgba colour, double factor);
// Paints top over bottom by top's alpha.
Rgba over(Rgba top, Rgba bottom);
Rgba withAlpha(Rgba colour, std::uint8_t alpha);

// Fixed-seed hash: a well-mixed 32-bit number for a position and seed, and
// the same as a number from 0 (inclusive) to 1 (exclusive).
std::uint32_t hash(int x, int y, std::uint32_t seed);
double hash01(int x, int y, std::uint32_t seed);
// Smooth value noise from 0 to 1 with features about `cell` pixels across.
double valueNoise(double x, double y, double cell, std::uint32_t seed);

// Shapes
double clamp01(double t);
// A smooth periodic wave from −1 to 1 with period 1 (a sine look-alike made of
// two parabolas).
double wave(double t);
// Distance from (x, y) to (cx, cy).
double distance(double x, double y, double cx, double cy);
// Whether (x, y) is inside the ellipse centred on (cx, cy) with radii rx, ry.
bool inEllipse(double x, double y, double cx, double cy, double rx, double ry);
// Whether (x, y) is inside the triangle a, b, c (any winding).
bool inTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy);
// Whether (x, y) is inside the rectangle [left, left + width) × [top, top + height).
bool inRect(double x, double y, double left, double top, double width, double height);
// As inRect with corners rounded to the radius.
bool inRoundedRect(double x, double y, double left, double top, double width, double height,
                   double radius);

// A picture whose every pixel is paint(x, y), x and y the pixel's integer
// coordinates.
template <typename Paint>
RgbaImage paintImage(int width, int height, Paint paint) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint8_t* out = image.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, out += 4) {
      const Rgba colour = paint(x, y);
      out[0] = colour.r;
      out[1] = colour.g;
      out[2] = colour.b;
      out[3] = colour.a;
    }
  }
  return image;
}

}  // namespace marzipod::drawing
