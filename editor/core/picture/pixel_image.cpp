/*
 * Keeps a picture as a row-major grid of 4-byte RGBA pixels and provides the editor's pixel-level
 * drawing and transforming operations as free functions with no shared state. Every operation
 * reads and writes through get and set, which turn out-of-range reads into transparent pixels and
 * drop out-of-range writes. Drawing builds up in layers: dab stamps a square brush, line walks
 * dabs along a path, and rect and ellipse call line or dab. Each whole-picture transform allocates
 * a fresh image and fills every destination pixel by mapping it back to one source pixel with no
 * blending, so areas with no source come out transparent.
 */
#include "pixel_image.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace marzipod {

bool sameColour(const Rgba& a, const Rgba& b) {
    // Alpha 0 on both sides makes any two colours equal, so {0,0,0,0} matches {255,0,0,0}; fill
    // and replaceColour depend on this to treat every see-through pixel as one colour.
    if (a[3] == 0 && b[3] == 0) return true;
    return a == b;
}

std::optional<Rgba> colourFromHex(std::string_view text) {
    // Only exactly seven characters starting with '#' are accepted, so a three-digit form such as
    // "#abc" is rejected.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // The text never carries alpha, so a parsed colour is always opaque.
    Rgba colour{0, 0, 0, 255};
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = text[static_cast<std::size_t>(1 + i * 2 + k)];
            // Digits may be upper or lower case; any other character gives -1 and rejects the
            // whole text. A pair such as "1A" gives 1 * 16 + 10 = 26.
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        colour[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }
    return colour;
}

PixelImage blankImage(int width, int height) {
    // Negative sizes clamp to 0, which yields an empty data vector rather than a negative
    // allocation.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Casting the width first makes the whole product std::size_t.
    return PixelImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
}

PixelImage fromRgba(RgbaImage image) { return PixelImage{image.width, image.height, std::move(image.pixels)}; }
RgbaImage toRgba(const PixelImage& image) { return RgbaImage{image.width, image.height, image.data}; }

bool inside(const PixelImage& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

// Callers must check inside first. In an 8-wide image, (3, 2) starts at byte (2 * 8 + 3) * 4 = 76.
static std::size_t offset(const PixelImage& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

Rgba get(const PixelImage& image, int x, int y) {
    if (!inside(image, x, y)) return transparent;
    const std::uint8_t* p = &image.data[offset(image, x, y)];
    return Rgba{p[0], p[1], p[2], p[3]};
}

void set(PixelImage& image, int x, int y, const Rgba& colour) {
    if (!inside(image, x, y)) return;
    std::memcpy(&image.data[offset(image, x, y)], colour.data(), 4);
}

// A size of 0 or below draws one pixel. For an even size, the extra column and row go right and
// down: size 4 at x = 10 gives left 9 and covers 9..12, while size 3 covers 9..11.
void dab(PixelImage& image, int x, int y, const Rgba& colour, int size) {
    size = std::max(size, 1);
    const int left = x - (size - 1) / 2, top = y - (size - 1) / 2;
    for (int yy = top; yy < top + size; ++yy)
        for (int xx = left; xx < left + size; ++xx) set(image, xx, yy, colour);
}

// This is the integer Bresenham walk for all octants. dy is kept negative, so one error term
// decides both axes, and a dab lands on every step, including both end points.
void line(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, int size) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        dab(image, x0, y0, colour, size);
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        // Both branches can fire on the same step, which makes a diagonal move.
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

// The corners are put in order first, so a drag in any direction gives the same box. A filled box
// ignores the brush size.
void rect(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, bool filled, int size) {
    const int left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1), bottom = std::max(y0, y1);
    if (filled) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) set(image, x, y, colour);
        return;
    }
    // The four sides share their corner pixels, which get stamped twice; this changes nothing,
    // because set overwrites rather than blends.
    line(image, left, top, right, top, colour, size);
    line(image, right, top, right, bottom, colour, size);
    line(image, right, bottom, left, bottom, colour, size);
    line(image, left, bottom, left, top, colour, size);
}

void ellipse(PixelImage& image, int x0, int y0, int x1, int y1, const Rgba& colour, bool filled, int size) {
    const int left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1), bottom = std::max(y0, y1);
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // The extra half pixel lets the curve reach the outer edge of the box's border pixels. For a
    // box from 0 to 7, cx is 3.5 and rx is 4, so pixel 0 gives ux = -0.875 and counts as inside.
    const double rx = (right - left) / 2.0 + 0.5, ry = (bottom - top) / 2.0 + 0.5;
    auto in = [&](int x, int y) {
        const double ux = (x - cx) / rx, uy = (y - cy) / ry;
        return ux * ux + uy * uy <= 1;
    };
    // Every pixel is decided from the unchanged box before any is drawn, so
    // a wide brush cannot change which pixels count as the edge.
    std::vector<std::pair<int, int>> points;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (!in(x, y)) continue;
            // An outline pixel is an inside pixel with at least one of its four neighbours outside
            // the ellipse.
            if (filled || !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1)) points.emplace_back(x, y);
        }
    for (auto [x, y] : points) {
        // A filled ellipse ignores the brush size, as filled boxes do.
        if (filled || size <= 1) set(image, x, y, colour);
        else dab(image, x, y, colour, size);
    }
}

void fill(PixelImage& image, int x, int y, const Rgba& colour) {
    if (!inside(image, x, y)) return;
    const Rgba target = get(image, x, y);
    // Without this early return, every painted pixel would still match target, and seeds would be
    // pushed again forever.
    if (sameColour(target, colour)) return;
    auto matches = [&](int px, int py) { return inside(image, px, py) && sameColour(get(image, px, py), target); };
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A seed can be coloured by another span before it is popped, and once coloured it no
        // longer matches, so it is skipped.
        if (!matches(sx, sy)) continue;
        int left = sx, right = sx;
        while (matches(left - 1, sy)) --left;
        while (matches(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) set(image, px, sy, colour);
        // One seed goes on the stack per run of matching pixels in the rows above and below, not
        // one per pixel.
        for (int ny : {sy - 1, sy + 1}) {
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool m = matches(px, ny);
                if (m && !inRun) seeds.emplace_back(px, ny);
                inRun = m;
            }
        }
    }
}

// Because sameColour is used, a fully transparent `from` replaces every alpha-0 pixel, whatever
// bytes it hides.
void replaceColour(PixelImage& image, const Rgba& from, const Rgba& to) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (sameColour(get(image, x, y), from)) set(image, x, y, to);
}

PixelImage flipH(const PixelImage& image) {
    PixelImage out = blankImage(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) set(out, image.width - 1 - x, y, get(image, x, y));
    return out;
}

PixelImage flipV(const PixelImage& image) {
    PixelImage out = blankImage(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) set(out, x, image.height - 1 - y, get(image, x, y));
    return out;
}

// The output swaps width and height. Source (x, y) goes to (height - 1 - y, x), so in an 8 x 4
// picture the top-left pixel lands at (3, 0), the new top-right.
PixelImage rotate90(const PixelImage& image) {
    PixelImage out = blankImage(image.height, image.width);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) set(out, image.height - 1 - y, x, get(image, x, y));
    return out;
}

// Column 0 keeps the old pixels at the start and column 2 at the end, while 1 centres them with
// halves rounded up. For new 12 and old 8 the offset is 2; for 9 and 8 it is 1; for 6 and 8 it is
// -1, which crops one pixel off each side.
static int anchorOffset(int newSize, int oldSize, int column) {
    if (column == 0) return 0;
    if (column == 2) return newSize - oldSize;
    return static_cast<int>(std::floor((newSize - oldSize) / 2.0 + 0.5));
}

Resized resize(const PixelImage& image, int width, int height, Anchor anchor) {
    // Anchors run row by row, so index % 3 is the horizontal choice and index / 3 the vertical
    // one; Centre (4) gives 1 and 1.
    const int index = static_cast<int>(anchor);
    Resized out{blankImage(width, height), anchorOffset(width, image.width, index % 3),
                anchorOffset(height, image.height, index / 3)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) set(out.image, x + out.dx, y + out.dy, get(image, x, y));
    return out;
}

// Piece size uses integer division, so leftover columns or rows at the right or bottom are left
// out. A 128 x 32 sheet in 4 x 1 pieces gives four 32 x 32 pictures.
std::vector<PixelImage> slice(const PixelImage& image, int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    const int w = std::max(image.width / cols, 1), h = std::max(image.height / rows, 1);
    std::vector<PixelImage> pieces;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) pieces.push_back(crop(image, col * w, row * h, w, h));
    return pieces;
}

// Width and height below 1 become 1, and source pixels outside the image come out transparent.
PixelImage crop(const PixelImage& image, int x, int y, int width, int height) {
    PixelImage out = blankImage(std::max(width, 1), std::max(height, 1));
    for (int yy = 0; yy < out.height; ++yy)
        for (int xx = 0; xx < out.width; ++xx) set(out, xx, yy, get(image, x + xx, y + yy));
    return out;
}

void clearArea(PixelImage& image, int x, int y, int width, int height) {
    for (int yy = y; yy < y + height; ++yy)
        for (int xx = x; xx < x + width; ++xx) set(image, xx, yy, transparent);
}

void paste(PixelImage& image, const PixelImage& piece, int x, int y) {
    for (int yy = 0; yy < piece.height; ++yy)
        for (int xx = 0; xx < piece.width; ++xx) {
            const Rgba colour = get(piece, xx, yy);
            // Only alpha 0 leaves the pixel underneath. Partly transparent pixels replace it
            // outright, with no blending.
            if (colour[3] > 0) set(image, x + xx, y + yy, colour);
        }
}

Rotated rotate(const PixelImage& image, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // The new size is the bounding box of the turned picture: at 45 degrees an 8 x 8 picture needs
    // 8 * 0.7071 * 2 ≈ 11.31, so 12 x 12.
    const double w = image.width, h = image.height;
    // Rounding away the tiny errors of cos and sin keeps quarter turns exact.
    auto size = [](double v) { return std::max(1, static_cast<int>(std::ceil(v - 1e-9))); };
    const int nw = size(std::abs(w * c) + std::abs(h * s)), nh = size(std::abs(w * s) + std::abs(h * c));
    PixelImage out = blankImage(nw, nh);
    // Turning about the centres of both grids keeps the picture centred in its larger box.
    const double ocx = w / 2, ocy = h / 2, ncx = nw / 2.0, ncy = nh / 2.0;
    // On screen y points down, so a counter-clockwise turn by a maps (u, v)
    // to (u cos a + v sin a, −u sin a + v cos a); its inverse takes new pixels back.
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            // Each new pixel is sampled at its centre and turned back into the old picture.
            // Flooring picks the one source pixel it falls in (nearest neighbour), and misses
            // outside read as transparent.
            const double u = x + 0.5 - ncx, v = y + 0.5 - ncy;
            const double ox = u * c - v * s + ocx, oy = u * s + v * c + ocy;
            set(out, x, y, get(image, static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy))));
        }
    // map is the forward turn of a pixel centre, shifted back by half a pixel and rounded. The
    // lambda captures by value, so it stays valid after rotate returns.
    auto map = [=](Point p) {
        const double u = p.x + 0.5 - ocx, v = p.y + 0.5 - ocy;
        const double nx = u * c + v * s + ncx - 0.5, ny = -u * s + v * c + ncy - 0.5;
        return Point{std::floor(nx + 0.5), std::floor(ny + 0.5)};
    };
    return Rotated{std::move(out), map};
}

PixelImage scaled(const PixelImage& image, double factor) {
    // Sizes round to nearest and are at least 1.
    const int w = std::max(1, static_cast<int>(std::floor(image.width * factor + 0.5)));
    const int h = std::max(1, static_cast<int>(std::floor(image.height * factor + 0.5)));
    PixelImage out = blankImage(w, h);
    // Each output pixel copies floor(x / factor) from the source: at factor 2 an 8-wide picture
    // becomes 16 wide, and output x = 5 reads source x = 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set(out, x, y, get(image, static_cast<int>(std::floor(x / factor)), static_cast<int>(std::floor(y / factor))));
    return out;
}

PixelImage morph(const PixelImage& image, const PixelImage& other, double t) {
    static constexpr std::array<int, 16> dither{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const int w = std::max(image.width, other.width), h = std::max(image.height, other.height);
    // Offsets round down, so a 7-wide picture in a 10-wide result starts at x = 1.
    const int ax = (w - image.width) / 2, ay = (h - image.height) / 2;
    const int bx = (w - other.width) / 2, by = (h - other.height) / 2;
    PixelImage out = blankImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The cell at (x % 4, y % 4) holds e, and the pixel comes from `other` once t passes
            // (e + 0.5) / 16. At t = 0 no pixel switches and at t = 1 every one does, while t =
            // 0.5 switches the eight cells with e up to 7.
            const bool fromOther = t > (dither[static_cast<std::size_t>((y % 4) * 4 + x % 4)] + 0.5) / 16;
            set(out, x, y, fromOther ? get(other, x - bx, y - by) : get(image, x - ax, y - ay));
        }
    return out;
}

}  // namespace marzipod
