/*
 * Pixel helpers for making built-in pictures. It blends 8-bit RGBA colours and turns a seeded
 * integer hash into values in [0,1) and smooth value noise. It tests points against ellipses,
 * triangles, rectangles and rounded rectangles, and combines these into wood, stone and
 * riveted-steel textures. Each result depends only on its arguments and seed, so the same pixel
 * always gets the same colour. channel is where doubles become bytes.
 */
#include "drawing.hpp"

#include <cmath>

namespace marzipod::drawing {

namespace {

// Clamps to 0–255, then rounds half up: 254.6 gives 255, 127.5 gives 128 and -3 gives 0.
std::uint8_t channel(double value) {
    if (value <= 0) return 0;
    if (value >= 255) return 255;
    return static_cast<std::uint8_t>(value + 0.5);
}

// Computes 3t²−2t³, which maps 0 to 0, 0.5 to 0.5 and 1 to 1. Its slope is zero at both ends, so
// neighbouring noise cells join without creases.
double smoothStep(double t) { return t * t * (3 - 2 * t); }

}  // namespace

// Interpolates each channel, alpha included, after clamping t. For example, from 0 to 200 at
// t=0.25 gives 50.
Rgba mix(Rgba a, Rgba b, double t) {
    t = clamp01(t);
    return Rgba{channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t),
                channel(a.a + (b.a - a.a) * t)};
}

// Scales only the colour channels and leaves alpha as is. A factor above 1 brightens, capped at
// 255.
Rgba shade(Rgba colour, double factor) {
    return Rgba{channel(colour.r * factor), channel(colour.g * factor), channel(colour.b * factor), colour.a};
}

// Source-over compositing with straight alpha. The shortcuts skip the division: an opaque top or a
// clear bottom returns top, and a clear top returns bottom. For example, top alpha 128 over an
// opaque bottom gives outA 1 and channels about halfway between the two colours.
Rgba over(Rgba top, Rgba bottom) {
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    const double ta = top.a / 255.0;
    const double ba = bottom.a / 255.0;
    const double outA = ta + ba * (1 - ta);
    // Dividing by outA turns the blended sum back into straight colour. outA is above zero here
    // because top.a is not 0.
    auto blend = [&](std::uint8_t t, std::uint8_t b) { return channel((t * ta + b * ba * (1 - ta)) / outA); };
    return Rgba{blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b), channel(outA * 255)};
}

Rgba withAlpha(Rgba colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// Mixes x, y and seed with multiplies, a rotate and xor-shifts. Negative coordinates wrap through
// the unsigned cast, so they still hash.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9e3779b1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Keeps the top 24 bits and divides by 2^24, giving a value in [0,1).
double hash01(int x, int y, std::uint32_t seed) { return (hash(x, y, seed) >> 8) / 16777216.0; }

// Hashes the four corners of the grid cell holding the point and blends them with smoothStep
// weights. For example, cell 4 and x=6 give gx 1.5, ix 1 and tx 0.5. floor keeps negative
// coordinates in the correct cell.
double valueNoise(double x, double y, double cell, std::uint32_t seed) {
    const double gx = x / cell;
    const double gy = y / cell;
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smoothStep(gx - fx);
    const double ty = smoothStep(gy - fy);
    const double top = hash01(ix, iy, seed) + (hash01(ix + 1, iy, seed) - hash01(ix, iy, seed)) * tx;
    const double bottom = hash01(ix, iy + 1, seed) + (hash01(ix + 1, iy + 1, seed) - hash01(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

double wave(double t) {
    double f = t - std::floor(t);
    // Two parabolas: up over the first half, down over the second.
    if (f < 0.5) return 16 * f * (0.5 - f);
    f -= 0.5;
    return -16 * f * (0.5 - f);
}

double distance(double x, double y, double cx, double cy) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

// rx and ry must be non-zero, since they divide. Points on the boundary count as inside.
bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// The point is inside or on an edge when the three edge cross products do not disagree in sign, so
// either winding works.
bool inTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
    const double d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
    const double d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
    const double d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The range is half-open, so rectangles placed edge to edge share no pixels.
bool inRect(double x, double y, double left, double top, double width, double height) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

bool inRoundedRect(double x, double y, double left, double top, double width, double height, double radius) {
    if (!inRect(x, y, left, top, width, height)) return false;
    // Clamps the point into the rectangle shrunk by radius on each side. Only points near a corner
    // then end up farther than radius from that nearest point.
    const double cx = x < left + radius ? left + radius : (x > left + width - radius ? left + width - radius : x);
    const double cy = y < top + radius ? top + radius : (y > top + height - radius ? top + height - radius : y);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

Rgba woodGrain(int x, int y, Rgba base, std::uint32_t seed, bool vertical) {
    // Noise stretched along one axis makes streaks. With vertical set, x varies fast and y slowly,
    // so the streaks run up and down. The shade factor ranges from about 0.82 to 1.18, and seed+1
    // gives a separate fine speckle.
    const double streak = vertical ? valueNoise(x * 2.0, y * 0.25, 2, seed) : valueNoise(x * 0.25, y * 2.0, 2, seed);
    return shade(base, 0.82 + 0.3 * streak + 0.06 * hash01(x, y, seed + 1));
}

Rgba stoneGrain(int x, int y, Rgba base, std::uint32_t seed) {
    // The shade factor ranges from about 0.85 to 1.15: coarse 4-pixel noise plus fine per-pixel
    // speckle.
    return shade(base, 0.85 + 0.2 * valueNoise(x, y, 4, seed) + 0.1 * hash01(x, y, seed + 7));
}

Rgba rivetedSteel(int x, int y, int side, std::uint32_t seed) {
    using namespace palette;
    const int last = side - 1;
    // Darkens gradually from top to bottom. The per-row hash on the next line ignores x, so every
    // pixel in a row shifts alike.
    Rgba colour = mix(lightGrey, darkGrey, 0.15 + 0.35 * y / static_cast<double>(side));
    colour = shade(colour, 0.95 + 0.08 * hash01(0, y, seed));  // brushed lines
    if (x == 0 || y == 0) colour = mix(colour, white, 0.6);
    else if (x == last || y == last) colour = shade(darkGrey, 0.7);
    else if (x == 1 || y == 1) colour = mix(colour, white, 0.3);
    else if (x == last - 1 || y == last - 1) colour = shade(colour, 0.75);
    // Places rivet centres 4 pixels in from each edge. Rivets are drawn last, so they cover the
    // bevel.
    for (int rx : {4, last - 4}) {
        for (int ry : {4, last - 4}) {
            const double d = distance(x + 0.5, y + 0.5, rx + 0.5, ry + 0.5);
            // Within 2.3 pixels of a centre, the up-left core is white, the inner ring light grey
            // and the outer ring dark grey.
            if (d < 2.3) colour = d < 1.2 && x <= rx && y <= ry ? white : (d < 1.6 ? lightGrey : darkGrey);
        }
    }
    return colour;
}

}  // namespace marzipod::drawing
