/*
 * Paints the built-in scene pictures one pixel at a time and lists them for lookup by id. Each
 * scene function passes paintImage a lambda that receives integer pixel coordinates, samples at
 * the pixel's centre and builds the colour in layers. A base gradient comes first, then each later
 * shape either overwrites the colour or mixes into it, so whatever is tested later sits in front.
 * Texture and scatter come from hash01 and valueNoise, and each call site passes its own seed
 * number so separate effects do not line up. backgroundTable pairs every function with its id,
 * name, tags and description. builtinBackgrounds exposes that table, findBuiltinBackground
 * searches it, and makeBackground turns one entry into an image asset whose picture is keyed
 * "background:" plus the id.
 */
#include "backgrounds.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "drawing.hpp"
#include "picture_source.hpp"

namespace marzipod {

using namespace drawing;
using namespace drawing::palette;

namespace {

// Short aliases for the header's picture size. mountains uses H to measure height from the bottom
// edge, and cave uses W to mirror the left wall on the right.
constexpr int W = backgroundWidth;
constexpr int H = backgroundHeight;

// Samples shapes at the middle of a pixel, not its corner, so pixel 3 is tested at 3.5. A circle
// centred on a whole number then covers pixel centres symmetrically: at radius 11 around 22, the
// outermost centres are 11.5 and 32.5.
double centre(int v) { return v + 0.5; }

// A soft round glow: 1 at the centre, 0 from the radius out.
double glow(double x, double y, double cx, double cy, double radius) {
    // The falloff is squared: halfway to the radius t is 0.5, so the glow is 0.25.
    const double t = 1 - distance(x, y, cx, cy) / radius;
    return t > 0 ? t * t : 0;
}

// A cloud is a wide base ellipse plus two smaller puffs raised above it, one to the right and one
// to the left. Every offset and axis is multiplied by size.
bool inCloud(double x, double y, double cx, double cy, double size) {
    return inEllipse(x, y, cx, cy, 14 * size, 5 * size) ||
           inEllipse(x, y, cx + 6 * size, cy - 4 * size, 8 * size, 6 * size) ||
           inEllipse(x, y, cx - 6 * size, cy - 2 * size, 7 * size, 5 * size);
}

// A pixel becomes a star when its hash falls below density, so density sets how thinly the stars
// are scattered.
bool isStar(int x, int y, std::uint32_t seed, double density) { return hash01(x, y, seed) < density; }

// Mountains and hills: the height of the highest of the peaks over x, each
// falling away at the slope.
struct Peak {
    // height counts upwards from the picture's bottom edge, because mountains compares it with
    // each pixel's distance above that edge.
    double x, height;
};
template <std::size_t N>
double ridgeHeight(double x, const Peak (&peaks)[N], double slope) {
    double height = 0;
    for (const Peak& peak : peaks) height = std::max(height, peak.height - std::abs(x - peak.x) * slope);
    return height;
}

RgbaImage hills() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // The sky fades from sky blue at the top towards a paler blue further down.
        Rgba colour = mix(sky, mix(sky, white, 0.6), py / 90);
        colour = mix(colour, mix(yellow, white, 0.5), glow(px, py, 132, 22, 26) * 0.7);
        // A solid sun disc of radius 11 is drawn over its wider glow of radius 26.
        if (distance(px, py, 132, 22) < 11) colour = yellow;
        if (inCloud(px, py, 34, 28, 1.0) || inCloud(px, py, 96, 44, 0.8) || inCloud(px, py, 150, 58, 0.6)) {
            // Only the first cloud gets a grey underside. A pixel with py over 29 that falls
            // outside that cloud when shifted up by 2 lies in its bottom edge, and the next line
            // repaints every pixel of the other two clouds white.
            colour = py > 29 && inCloud(px, py - 2, 34, 28, 1.0) == false ? lightGrey : pureWhite;
            if (inCloud(px, py, 96, 44, 0.8) || inCloud(px, py, 150, 58, 0.6)) colour = pureWhite;
        }
        // The far hill line is a baseline at 74 bent by two waves of different lengths. Below it
        // the colour deepens to full green over 30 pixels.
        const double far = 74 + 9 * wave(px / 80 + 0.15) + 3 * wave(px / 23);
        const double near = 90 + 9 * wave(px / 60 + 0.6);
        if (py > far) colour = mix(mix(green, white, 0.35), green, (py - far) / 30);
        // The near hills overwrite the far ones. They get a 2-pixel light rim at the top, darken
        // from 10 pixels down, and show sparse flowers where the hash exceeds 0.985.
        if (py > near) {
            colour = shade(green, 0.95 + 0.1 * valueNoise(px, py, 5, 201));
            if (py < near + 2) colour = mix(green, white, 0.3);
            if (py > near + 10) colour = mix(colour, darkGreen, (py - near - 10) / 20);
            if (hash01(x, y, 202) > 0.985) colour = hash01(x, y, 203) > 0.5 ? yellow : pureWhite;
        }
        return colour;
    });
}

RgbaImage space() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Navy darkens towards black down the picture, and noise above its threshold adds patches
        // of plum haze.
        Rgba colour = mix(navy, black, py / 110);
        colour = mix(colour, plum, 0.35 * clamp01(valueNoise(px, py, 28, 211) * 1.6 - 0.7));
        if (isStar(x, y, 212, 0.012)) colour = mix(lavender, pureWhite, hash01(x, y, 213));
        // Four brighter stars are drawn as plus signs, each arm reaching 2 pixels from the centre
        // pixel.
        for (const auto& [sx, sy] : {std::pair{25, 20}, std::pair{70, 95}, std::pair{140, 100}, std::pair{55, 40}}) {
            if ((x == sx && std::abs(y - sy) <= 2) || (y == sy && std::abs(x - sx) <= 2)) colour = pureWhite;
        }
        // A ringed planet lit from the upper left.
        const double cx = 116, cy = 42, radius = 20;
        // The ring is the band between an outer and an inner ellipse around the planet's centre.
        const bool ring = inEllipse(px, py, cx, cy, 34, 8) && !inEllipse(px, py, cx, cy, 26, 5);
        const bool planet = distance(px, py, cx, cy) < radius;
        // The upper half of the ring is painted before the planet, so the planet hides it. The
        // lower half is painted after the planet, so it passes in front.
        if (ring && py < cy) colour = mix(orange, white, 0.3);
        if (planet) {
            const double band = wave((py - cy) / 9);
            Rgba body = mix(orange, red, 0.35 + 0.25 * band);
            // The shading grows with distance from a point up and to the left of the centre,
            // divided by 1.6 radii, so the lower right of the disc turns towards dark plum.
            const double light = distance(px, py, cx - 8, cy - 8) / (radius * 1.6);
            colour = mix(mix(body, white, 0.2), shade(plum, 0.6), light);
        }
        if (ring && py >= cy) colour = mix(orange, white, 0.3);
        return colour;
    });
}

RgbaImage underwater() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Pale blue near the surface deepens to navy at depth.
        Rgba colour = mix(mix(sky, white, 0.25), navy, py / 130);
        // Sunbeams slanting down from the surface.
        const double beam = std::fmod(px + 200 - py * 0.45, 38.0);
        if (beam < 9 && py < 95) colour = mix(colour, white, 0.22 * (1 - py / 95));
        // A light strip about 3 pixels deep, wobbling, marks the water surface.
        if (py < 3 + wave(px / 20)) colour = mix(sky, white, 0.6);
        // Bubbles rising in columns.
        struct Bubble {
            double x, y, r;
        };
        for (const Bubble& b : {Bubble{30, 62, 3}, Bubble{34, 48, 2.2}, Bubble{29, 36, 1.6}, Bubble{108, 80, 3.2},
                                Bubble{112, 64, 2.4}, Bubble{107, 50, 1.8}, Bubble{75, 30, 2.5}, Bubble{140, 40, 2}}) {
            const double d = distance(px, py, b.x, b.y);
            // Only a 1.1-pixel shell of each bubble is lightened, so the inside stays see-through,
            // with a tiny white highlight up and to the left.
            if (d < b.r && d > b.r - 1.1) colour = mix(colour, white, 0.8);
            if (distance(px, py, b.x - b.r * 0.4, b.y - b.r * 0.4) < 0.8) colour = pureWhite;
        }
        // Seaweed swaying from the sand.
        struct Weed {
            double x, top;
        };
        for (const Weed& weed :
             {Weed{14, 62}, Weed{22, 78}, Weed{52, 88}, Weed{124, 70}, Weed{134, 58}, Weed{150, 84}}) {
            // Each stalk's centre swings by a wave scaled by (110 − py) / 50, which is 0 at py 110
            // and 3.5 pixels at py 60, so the tops sway most. weed.x shifts the phase so the
            // stalks do not move together.
            const double sway = weed.x + 3.5 * wave(py / 26 + weed.x * 0.07) * (110 - py) / 50;
            // Stalks are about 4.4 pixels wide, with a lighter core 1.6 wide.
            if (py > weed.top && std::abs(px - sway) < 2.2) colour = std::abs(px - sway) < 0.8 ? green : darkGreen;
        }
        // A little fish.
        if (inEllipse(px, py, 84, 66, 7, 4) || inTriangle(px, py, 76, 66, 71, 62, 71, 70)) colour = orange;
        // A black eye of radius 1 sits near the front of the orange body and tail.
        if (distance(px, py, 88, 65) < 1) colour = black;
        // The sand is painted last, so it covers the stalks and anything else below its wavy line.
        const double floor = 108 + 3 * wave(px / 45);
        if (py > floor) colour = shade(sand, 0.85 + 0.2 * hash01(x, y, 221));
        return colour;
    });
}

RgbaImage dungeon() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Bricks are 20 by 10 in running bond: odd rows shift by 10, so the joints alternate from
        // row to row.
        const int row = y / 10;
        const int shift = row % 2 ? 10 : 0;
        const int u = (x + shift) % 20;
        const int v = y % 10;
        // The tint hashes the brick's column and row, so every pixel of one brick gets the same
        // tint.
        const Rgba stone = mix(darkGrey, navy, 0.45 + 0.25 * hash01((x + shift) / 20, row, 231));
        // A u or v of 0 marks the mortar lines.
        Rgba colour = (u == 0 || v == 0) ? shade(navy, 0.45) : shade(stone, 0.9 + 0.2 * valueNoise(px, py, 3, 232));
        if (v == 1 && u != 0) colour = mix(colour, lightGrey, 0.15);
        // From y 102 the floor replaces the wall: a dark line at 102, then the brick tint
        // darkening by 0.01 per row below it.
        if (y >= 102) colour = y == 102 ? shade(navy, 0.4) : shade(stone, 0.75 - (y - 102) * 0.01);
        // Torches with warm light around them.
        for (double tx : {40.0, 120.0}) {
            // Each torch first adds a warm glow, then draws the handle (lighter on its left half)
            // and the bracket. Last comes a flame with a yellow core and a red tip above py 40.
            colour = mix(colour, orange, 0.55 * glow(px, py, tx, 46, 48));
            if (inRect(px, py, tx - 2, 50, 4, 14)) colour = px < tx ? brown : shade(brown, 0.6);
            if (inRect(px, py, tx - 4, 50, 8, 3)) colour = darkGrey;
            const bool flame =
                inEllipse(px, py, tx, 45, 4, 6) || inTriangle(px, py, tx - 3, 42, tx + 3, 42, tx + 0.5, 33);
            if (flame) colour = inEllipse(px, py, tx, 46, 2, 3.5) ? yellow : (py < 40 ? red : orange);
        }
        return colour;
    });
}

RgbaImage city() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // The sky runs from plum to red over the top 60 pixels, from red to orange down to py 100,
        // then from orange towards yellow.
        Rgba colour = py < 60 ? mix(plum, red, py / 60) : mix(red, orange, (py - 60) / 40);
        if (py > 100) colour = mix(orange, yellow, (py - 100) / 20);
        // A large sun of radius 22 sits low, behind the skyline.
        if (distance(px, py, 80, 84) < 22) colour = mix(yellow, orange, (py - 62) / 50);
        // Far buildings, then near ones with lit windows.
        const int farColumn = (x + 5) / 13;
        const double farTop = 50 + 30 * hash01(farColumn, 0, 241);
        if (py > farTop) colour = mix(plum, navy, 0.35);
        // Near buildings stand in 18-pixel columns, with 1-pixel gaps at u 0 and u 17 and tops
        // between 62 and 96.
        const int column = x / 18;
        const int u = x % 18;
        const double top = 62 + 34 * hash01(column, 0, 242);
        if (py > top && u >= 1 && u < 17) {
            colour = shade(navy, 0.85);
            const int wx = u - 3;
            const int wy = static_cast<int>(py - top) - 4;
            // Windows are 2 wide with 2-pixel gaps (wx % 4 < 2) across 12 pixels, and 3 tall in
            // every 6 rows; for example, u 3 and 4 are glass and u 5 and 6 are wall. Whether a
            // window is lit hashes the column, the window index and the window row, so all its
            // pixels agree.
            if (wx >= 0 && wx < 12 && wx % 4 < 2 && wy >= 0 && wy % 6 < 3 &&
                hash01(column * 10 + wx / 4, wy / 6, 243) > 0.35) {
                colour = yellow;
            }
            // The left edge and the roof line are drawn after the windows, so they outline the
            // building.
            if (u == 1 || py < top + 1) colour = mix(navy, plum, 0.6);
        }
        // A dark street runs from y 114 down.
        if (y >= 114) colour = shade(navy, 0.6);
        return colour;
    });
}

RgbaImage forest() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        Rgba colour = mix(shade(navy, 0.6), mix(navy, lavender, 0.4), py / 110);
        // Stars appear only above py 70.
        if (isStar(x, y, 251, 0.01) && py < 70) colour = white;
        colour = mix(colour, lavender, 0.5 * glow(px, py, 122, 28, 30));
        // The moon is a disc of radius 13 with three darker craters.
        if (distance(px, py, 122, 28) < 13) {
            colour = mix(pureWhite, yellow, 0.25);
            if (distance(px, py, 117, 24) < 3 || distance(px, py, 126, 33) < 2.2 || distance(px, py, 127, 22) < 1.5) {
                colour = mix(lightGrey, yellow, 0.2);
            }
        }
        // Two rows of pine trees: tiers get wider towards the ground.
        const auto pine = [&](double spacing, double offset, double minHeight, double spread, std::uint32_t seed) {
            // Splits x into slots of spacing width. With spacing 20 and offset 6, px 30.5 gives
            // index 1 and centre 24. Each slot's tree is minHeight tall plus up to spread more.
            // The fmod of depth by height / 3.5 makes a sawtooth that widens each tier suddenly,
            // giving layered branches. Pixels within 1.5 of the centre and below py 98 form the
            // trunk.
            const int index = static_cast<int>(std::floor((px + offset) / spacing));
            const double cx = index * spacing - offset + spacing / 2;
            const double height = minHeight + spread * hash01(index, 0, seed);
            const double top = 104 - height;
            if (py < top) return false;
            const double depth = py - top;
            const double tier = std::fmod(depth, height / 3.5);
            const double half = depth * 0.28 + tier * 0.35;
            return std::abs(px - cx) < half || (std::abs(px - cx) < 1.5 && py > 98);
        };
        // The back row is drawn first, and the front row, with other spacing and a darker colour,
        // overwrites it.
        if (pine(20, 6, 40, 30, 252)) colour = mix(darkGreen, navy, 0.6);
        if (pine(28, 15, 30, 35, 253)) colour = shade(mix(darkGreen, navy, 0.5), 0.55);
        // The ground starts at py 104, the same line every tree stands on.
        if (py > 104) colour = shade(mix(darkGreen, navy, 0.5), 0.45 + 0.1 * hash01(x, y, 254));
        return colour;
    });
}

RgbaImage desert() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        Rgba colour = mix(sky, mix(yellow, white, 0.6), py / 85);
        // Sun glow and disc in the upper left.
        colour = mix(colour, mix(yellow, white, 0.3), glow(px, py, 32, 26, 34));
        if (distance(px, py, 32, 26) < 12) colour = yellow;
        const double far = 80 + 5 * wave(px / 95 + 0.3);
        const double near = 96 + 8 * wave(px / 70 + 0.1);
        // The far dunes are a flat pale colour, and the near dunes are textured by the hash.
        if (py > far) colour = mix(sand, white, 0.25);
        if (py > near) {
            colour = shade(sand, 0.9 + 0.15 * hash01(x, y, 261));
            // Comparing the wave a little further along with the wave here finds where the dune
            // line's wave is falling. The top 10 pixels of the near dune are shaded darker there.
            if (wave(px / 70 + 0.1 + 0.05) < wave(px / 70 + 0.1) && py < near + 10) colour = shade(colour, 0.88);
        }
        // Two cactuses with arms.
        const auto cactus = [&](double cx, double base, double size) {
            // The trunk is 6 × size wide and 40 × size tall with round ends. Each arm is an
            // upright rounded piece plus a bar joining it to the trunk, and the right arm is set
            // higher than the left.
            const double trunk = 3 * size;
            const bool body = inRoundedRect(px, py, cx - trunk, base - 40 * size, 2 * trunk, 40 * size, trunk);
            const bool leftArm =
                inRoundedRect(px, py, cx - 11 * size, base - 30 * size, 5 * size, 14 * size, 2.5 * size) ||
                inRect(px, py, cx - 11 * size, base - 20 * size, 10 * size, 4 * size);
            const bool rightArm =
                inRoundedRect(px, py, cx + 6 * size, base - 36 * size, 5 * size, 14 * size, 2.5 * size) ||
                inRect(px, py, cx + 1 * size, base - 26 * size, 10 * size, 4 * size);
            return body || leftArm || rightArm;
        };
        if (cactus(122, 104, 1.0) || cactus(44, 110, 0.6)) {
            // Every third pixel column is dark, giving vertical stripes.
            colour = std::fmod(px, 3.0) < 1 ? darkGreen : green;
        }
        return colour;
    });
}

RgbaImage mountains() {
    // static constexpr lets the capture-less lambda use the arrays, and ridgeHeight deduces their
    // sizes from them.
    static constexpr Peak far[] = {{18, 72}, {68, 92}, {128, 80}, {168, 66}};
    static constexpr Peak near[] = {{40, 58}, {104, 68}, {150, 50}};
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        const double up = H - py;  // height above the bottom edge
        Rgba colour = mix(mix(sky, navy, 0.15), mix(sky, white, 0.65), py / 90);
        const double farHeight = ridgeHeight(px, far, 1.15);
        if (up < farHeight) {
            colour = mix(lavender, lightGrey, 0.3);
            // Snow caps cover about 12 pixels below the far ridge, and only for pixels more than
            // 55 above the bottom.
            if (farHeight - up < 12 + 3 * wave(px / 9) && up > 55) colour = white;
        }
        const double nearHeight = ridgeHeight(px, near, 1.35);
        if (up < nearHeight) {
            // If the ridge is lower one pixel to the left, the slope here rises to the right and
            // gets full light; the other slopes get 0.75.
            const double slopeLight = ridgeHeight(px - 1, near, 1.35) < nearHeight ? 1.0 : 0.75;
            colour = shade(mix(darkGrey, lavender, 0.4), slopeLight);
            if (nearHeight - up < 10 + 2 * wave(px / 7) && up > 42) colour = shade(white, slopeLight < 1 ? 0.88 : 1.0);
        }
        // A snowfield lies in front, with a wavy top edge near py 110.
        if (py > 110 - 2 * wave(px / 50)) colour = shade(white, 0.92 + 0.08 * hash01(x, y, 271));
        return colour;
    });
}

RgbaImage castle() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Bricks are 24 by 14, with odd rows shifted by 12.
        const int row = y / 14;
        const int shift = row % 2 ? 12 : 0;
        const int u = (x + shift) % 24;
        const int v = y % 14;
        Rgba colour = (u == 0 || v == 0)
                          ? darkGrey
                          : shade(mix(lightGrey, darkGrey, 0.35 + 0.3 * hash01((x + shift) / 24, row, 281)),
                                  0.92 + 0.12 * valueNoise(px, py, 3, 282));
        // Tall arched windows with the sky behind them.
        for (double wx : {38.0, 122.0}) {
            // A window is a rectangle from y 30 downwards with an ellipse on top as its arch.
            // inset shrinks both shapes, so window(0) paints a dark frame and window(2) paints the
            // glass inside it.
            const auto window = [&](double inset) {
                return (inRect(px, py, wx - 10 + inset, 30, 20 - 2 * inset, 52 - inset)) ||
                       inEllipse(px, py, wx, 30, 10 - inset, 12 - inset);
            };
            if (window(0)) colour = darkGrey;
            if (window(2)) {
                colour = mix(mix(sky, white, 0.3), sky, (py - 18) / 60);
                // Frame bars cross the glass down the window's centre line and along y 52.
                if (std::abs(px - wx) < 1 || std::abs(py - 52) < 1) colour = shade(darkGrey, 0.7);
            }
        }
        // Red banners with gold trim and a notch at the bottom.
        for (double bx : {80.0, 8.0, 152.0}) {
            // The middle banner is wider and longer than the two side ones.
            const double half = bx == 80 ? 10 : 7;
            const double bottom = bx == 80 ? 78 : 66;
            // A triangle cut from the bottom of the cloth makes the notch.
            const bool cloth = inRect(px, py, bx - half, 14, 2 * half, bottom - 14) &&
                               !inTriangle(px, py, bx - half, bottom, bx + half, bottom, bx, bottom - half * 0.8);
            if (cloth) {
                // A 1.5-pixel yellow trim runs down each side, and two triangles meeting at y 40
                // form a yellow diamond.
                colour = std::abs(px - bx) > half - 1.5 ? yellow : red;
                if (inTriangle(px, py, bx, 30, bx - half * 0.5, 40, bx + half * 0.5, 40) ||
                    inTriangle(px, py, bx, 50, bx - half * 0.5, 40, bx + half * 0.5, 40)) {
                    colour = yellow;
                }
            }
            // The brown rod each banner hangs from.
            if (inRect(px, py, bx - half - 2, 12, 2 * half + 4, 2)) colour = brown;
        }
        if (py > 100) {
            // The floor below py 100 is a checker of 16-by-6 tiles, with a red carpet 48 pixels
            // wide down the middle.
            colour = ((x / 16 + (y - 100) / 6) % 2) ? shade(brown, 0.55) : shade(brown, 0.7);
            if (std::abs(px - 80) < 24) colour = shade(red, 0.75);
        }
        return colour;
    });
}

RgbaImage cave() {
    return paintImage(W, H, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Open cave in the middle, rock all around, stalactites from the top.
        const double column = std::floor(px / 14);
        const double tipDepth = 10 + 24 * hash01(static_cast<int>(column), 0, 291);
        const double within = std::abs(px - (column * 14 + 7)) / 7;
        const double ceiling = 8 + tipDepth * (1 - within);
        // The floor waves around py 100, and the side walls are 10 ± 8 deep, mirrored on the right
        // using W.
        const double floor = 100 + 6 * wave(px / 37) + 3 * wave(px / 11);
        const double sides = 10 + 8 * wave(py / 40);
        const bool rock = py < ceiling || py > floor || px < sides || px > W - sides;
        // Rock and open cave use different noise scales and seeds.
        Rgba colour = rock ? shade(mix(brown, darkGrey, 0.6), 0.55 + 0.35 * valueNoise(px, py, 6, 292))
                           : mix(shade(navy, 0.5), black, 0.4 + 0.3 * valueNoise(px, py, 20, 293));
        // Crystals that light up the rock around them.
        struct Crystal {
            double x, base, height;
            Rgba colour;
        };
        for (const Crystal& c : {Crystal{34, 102, 20, pink}, Crystal{42, 103, 13, pink}, Crystal{27, 104, 10, lavender},
                                 Crystal{118, 101, 22, sky}, Crystal{127, 103, 14, sky}, Crystal{80, 104, 9, pink}}) {
            // Each crystal first tints its surroundings with a glow centred halfway up, of radius
            // 1.4 times its height, before its own shape is drawn.
            colour = mix(colour, c.colour, 0.45 * glow(px, py, c.x, c.base - c.height / 2, c.height * 1.4));
            const double half = c.height * 0.22;
            // A tall upward spike plus a short point 2 pixels below the base; the left half is
            // drawn lighter.
            if (inTriangle(px, py, c.x - half, c.base, c.x + half, c.base, c.x, c.base - c.height) ||
                inTriangle(px, py, c.x - half, c.base, c.x + half, c.base, c.x, c.base + 2)) {
                colour = px < c.x ? mix(c.colour, white, 0.55) : c.colour;
            }
        }
        return colour;
    });
}

// clang-format off
const std::vector<BuiltinBackground> backgroundTable = {
    {"hills", "Sunny hills", {"sky", "grass", "day", "platformer"}, "Blue sky, clouds and green hills.", hills},
    {"space", "Starry space", {"stars", "night", "shooter"}, "Deep space with stars and a far-off planet.", space},
    {"underwater", "Underwater", {"sea", "water", "fish"}, "Sunbeams, seaweed and bubbles.", underwater},
    {"dungeon", "Dungeon", {"castle", "maze", "stone", "dark"}, "Dark stone bricks lit by torches.", dungeon},
    {"city", "Sunset city", {"town", "buildings", "evening"}, "Tall buildings against an orange sky.", city},
    {"forest", "Night forest", {"trees", "night", "moon"}, "Pine trees under the moon.", forest},
    {"desert", "Desert", {"sand", "hot", "day", "cactus"}, "Sand dunes, cactuses and a blazing sun.", desert},
    {"mountains", "Snowy mountains", {"snow", "winter", "cold", "day"}, "Tall peaks with snowy tops.", mountains},
    {"castle", "Castle hall", {"castle", "indoors", "banner", "knight"}, "Stone walls, tall windows and red banners.",
     castle},
    {"cave", "Cave", {"underground", "dark", "rocks", "crystal"}, "A dark cave with glowing crystals.", cave},
};
// clang-format on

}  // namespace

// Views backgroundTable itself, so the order is the table's order and the span stays valid for the
// whole program.
std::span<const BuiltinBackground> builtinBackgrounds() { return backgroundTable; }

// A linear search by exact id: the first matching entry is returned.
const BuiltinBackground* findBuiltinBackground(std::string_view id) {
    for (const BuiltinBackground& background : backgroundTable) {
        if (background.id == id) return &background;
    }
    return nullptr;
}

ImageAsset makeBackground(std::string_view id) {
    const BuiltinBackground* background = findBuiltinBackground(id);
    // An unknown id throws here instead of producing an empty image.
    if (background == nullptr) throw std::invalid_argument("No background " + std::string(id));
    // The picture is keyed "background:" plus the id, for example "background:hills", and the
    // table's draw function paints it.
    return newImage(std::string(background->name), formulaPicture("background:" + std::string(id), background->draw));
}

}  // namespace marzipod
