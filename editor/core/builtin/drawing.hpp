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
// The pixel-art palette, so formula drawings are in colours of the same family.
namespace palette {
inline constexpr Rgba black = rgb(0x000000);
inline constexpr Rgba navy = rgb(0x1d2b53);
inline constexpr Rgba white = rgb(0xfff1e8);
inline constexpr Rgba sky = rgb(0x29adff);
inline constexpr Rgba red = rgb(0xff004d);
inline constexpr Rgba pink = rgb(0xff77a8);
inline constexpr Rgba plum = rgb(0x7e2553);
inline constexpr Rgba skin = rgb(0xffccaa);
inline constexpr Rgba orange = rgb(0xffa300);
inline constexpr Rgba brown = rgb(0xab5236);
inline constexpr Rgba yellow = rgb(0xffec27);
inline constexpr Rgba darkGrey = rgb(0x5f574f);
inline constexpr Rgba green = rgb(0x00e436);
inline constexpr Rgba lightGrey = rgb(0xc2c3c7);
inline constexpr Rgba darkGreen = rgb(0x008751);
inline constexpr Rgba lavender = rgb(0x83769c);
// In-between shades the palette lacks.
inline constexpr Rgba pureWhite = rgb(0xffffff);
inline constexpr Rgba sand = rgb(0xf0c070);
inline constexpr Rgba wood = rgb(0xb8743c);
inline constexpr Rgba darkWood = rgb(0x6e3a22);
}  // namespace palette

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
bool inRoundedRect(double x, double y, double left, double top, double width, double height, double radius);

// Textures
// Grainy wood: the base colour with streaks along x (along y when vertical).
Rgba woodGrain(int x, int y, Rgba base, std::uint32_t seed, bool vertical = false);
// Rough stone: the base colour with blotches and grain.
Rgba stoneGrain(int x, int y, Rgba base, std::uint32_t seed);
// A square steel plate of the given side with bevelled edges and a rivet in
// each corner; x and y inside the plate.
Rgba rivetedSteel(int x, int y, int side, std::uint32_t seed);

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
