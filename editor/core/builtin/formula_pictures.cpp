/*
 * Draws the built-in tile and sprite pictures from formulas. Each maker hands paintImage a lambda
 * that computes one pixel from its integer coordinates. The lambda layers gradients, fixed-seed
 * hash speckles, value noise, wave ripples and the shape tests from drawing.hpp, then lightens or
 * darkens edge rows for a bevelled look. Only coordinates and constants go in, so every call
 * returns the same pixels. The tile makers sit in the anonymous namespace and are reached only
 * through tilePicture's id lookup, while the sprite makers are public. Later ifs in a lambda
 * overwrite earlier ones, so their order decides which effect wins where they overlap.
 */
#include "formula_pictures.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "drawing.hpp"

namespace marzipod {

using namespace drawing;
using namespace drawing::palette;

namespace {

// Pixel centres, so shapes sit symmetrically in even-sized pictures.
double centre(int v) { return v + 0.5; }

// Vertical gradient from a 70 % to a 35 % white–sky mix (y / 31 takes t from 0 at the top to 1 at
// the bottom), with glints on the anti-diagonals where (x + y) % 22 is 4, 5 or 9. White specks
// appear where the hash tops 0.985. The top and left edges are lit and the bottom and right
// darker. The darker edge is set last, so corners such as (31, 0) take it.
RgbaImage icePicture() {
    return paintImage(32, 32, [](int x, int y) {
        Rgba colour = mix(mix(sky, white, 0.7), mix(sky, white, 0.35), y / 31.0);
        const int diagonal = (x + y) % 22;
        if (diagonal == 4 || diagonal == 5 || diagonal == 9) colour = mix(colour, white, 0.7);
        if (hash01(x, y, 11) > 0.985) colour = white;
        if (x == 0 || y == 0) colour = mix(colour, white, 0.8);
        if (x == 31 || y == 31) colour = mix(sky, navy, 0.3);
        return colour;
    });
}

RgbaImage sandPicture() {
    return paintImage(32, 32, [](int x, int y) {
        const Rgba base = rgb(0xf0c070);
        // wave's period of 1 becomes 8 rows through the / 8, and 2.5 × wave(x / 16) bends each
        // ripple up and down over 16 columns. Brightness therefore swings between 0.86 and 1.0 of
        // the base.
        const double ripple = wave((y + 2.5 * wave(x / 16.0)) / 8.0);
        Rgba colour = shade(base, 0.93 + 0.07 * ripple);
        // Hash above 0.9 darkens the pixel and hash below 0.08 lightens it, about a tenth of
        // pixels each way.
        const double grain = hash01(x, y, 21);
        if (grain > 0.9) colour = shade(colour, 0.8);
        else if (grain < 0.08) colour = mix(colour, white, 0.4);
        return colour;
    });
}

RgbaImage snowPicture() {
    return paintImage(32, 32, [](int x, int y) {
        // The snow edge sits near row 9, moved up to 2 rows by a wave over 13 columns, plus one
        // row for the 3-column groups the hash picks. Example with snowLine 9.6: rows 0–8 are
        // snow, row 9 is the grey rim, rows 10–11 are darkened soil and the rest is plain soil.
        const double snowLine = 9 + 2 * wave(x / 13.0 + 0.2) + (hash01(x / 3, 0, 31) > 0.5 ? 1 : 0);
        if (y < snowLine - 1) return mix(white, pureWhite, 0.5 - y / 30.0);
        if (y < snowLine) return mix(white, lightGrey, 0.6);
        Rgba soil = stoneGrain(x, y, shade(brown, 0.8), 33);
        // Hashing (x / 2, y / 2) makes the dark flecks come in 2 × 2 blocks.
        if (hash01(x / 2, y / 2, 34) > 0.93) soil = shade(soil, 0.6);
        if (y < snowLine + 2) soil = shade(soil, 0.7);
        return soil;
    });
}

RgbaImage cratePicture() {
    return paintImage(32, 32, [](int x, int y) {
        if (x == 0 || y == 0 || x == 31 || y == 31) return darkWood;
        const bool border = x < 4 || y < 4 || x > 27 || y > 27;
        // |x + y − 31| < 3 picks the anti-diagonal band where x + y is 29 to 33, running from the
        // panel's bottom-left to its top-right. Frame and brace use lighter wood than the planks
        // behind them.
        const bool brace = std::abs((x - 4) - (27 - y)) < 3 && !border;
        Rgba colour = woodGrain(x, y, border || brace ? shade(wood, 1.08) : shade(wood, 0.85), 41);
        if (!border && !brace && y % 6 == 3) colour = shade(colour, 0.75);  // plank seams
        // Where |x + y − 31| is exactly 2 lie the brace's two outer edges.
        if (brace && std::abs((x - 4) - (27 - y)) == 2) colour = shade(colour, 0.7);
        // Only panel pixels on row or column 4 pass this test, because the second condition
        // excludes the frame. They become a shadow under the frame, and the next line does the
        // same at 27.
        if ((x == 4 || y == 4) && !(x < 4 || y < 4)) colour = shade(colour, 0.65);
        if ((x == 27 || y == 27) && !(x > 27 || y > 27)) colour = shade(colour, 0.65);
        // One nail in each frame corner, at columns and rows 2 and 29.
        const bool nail = (x == 2 || x == 29) && (y == 2 || y == 29);
        if (nail) colour = lightGrey;
        return colour;
    });
}

// Rails fill columns 4–8 and 23–27. Rungs span columns 9–22 on rows where y % 8 is 3, 4 or 5,
// which gives four rungs (rows 3–5, 11–13, 19–21, 27–29), and everything else is see-through. Each
// rail's outer-left column is lit and its right column shaded, and each rung's top row is lit and
// its bottom row shaded.
RgbaImage ladderPicture() {
    return paintImage(32, 32, [](int x, int y) {
        const bool rail = (x >= 4 && x < 9) || (x >= 23 && x < 28);
        const bool rung = x >= 9 && x < 23 && (y % 8 == 3 || y % 8 == 4 || y % 8 == 5);
        if (!rail && !rung) return transparent;
        Rgba colour = woodGrain(x, y, wood, 51);
        if (rail && (x == 4 || x == 23)) colour = mix(colour, white, 0.25);
        if (rail && (x == 8 || x == 27)) colour = shade(colour, 0.6);
        if (rung && y % 8 == 5) colour = shade(colour, 0.65);
        if (rung && y % 8 == 3) colour = mix(colour, white, 0.2);
        return colour;
    });
}

// Posts at columns 7, 15, 23 and 31 stop one row short of the bottom. Between them lie 7-column
// planks, each with its own grain seed (61 + x / 8) so their streaks differ. Each plank has a lit
// top row, shaded rows 7–8 and pegs on row 2.
RgbaImage bridgePicture() {
    return paintImage(32, 10, [](int x, int y) {
        if (x % 8 == 7) return y < 9 ? shade(darkWood, 0.8) : transparent;
        if (y == 9) return transparent;
        Rgba colour = woodGrain(x, y, wood, 61 + x / 8);
        if (y == 0) colour = mix(colour, white, 0.3);
        if (y >= 7) colour = shade(colour, 0.7);
        if (y == 2 && (x % 8 == 1 || x % 8 == 5)) colour = darkGrey;  // pegs
        return colour;
    });
}

RgbaImage grassPicture() {
    return paintImage(32, 32, [](int x, int y) {
        // blade is 0, 1 or 2 per column. The grass ends at row 8, plus 2 where x % 4 == 1 and plus
        // 1 where blade is 2. Above row 2 + blade, every column not divisible by 3 is see-through,
        // so the columns divisible by 3 rise to the top as single blades.
        const int blade = static_cast<int>(hash01(x, 0, 71) * 3);
        const int grassLine = 8 + (x % 4 == 1 ? 2 : 0) + blade / 2;
        if (y < 2 + blade && x % 3 != 0) return transparent;
        if (y < grassLine) {
            // t = y / 6 passes from lightened green at the top to plain green by row 6.
            Rgba colour = mix(mix(green, white, 0.25), green, y / 6.0);
            if (hash01(x, y, 72) > 0.85) colour = darkGreen;
            return colour;
        }
        if (y < grassLine + 2) return darkGreen;
        Rgba soil = stoneGrain(x, y, brown, 73);
        const double pebble = hash01(x / 3, y / 3, 74);
        // Pebbles come in 3 × 3 cells picked by the hash, thinned by skipping pixels where (x + y)
        // % 3 is 0.
        if (pebble > 0.9 && (x + y) % 3 != 0) soil = mix(soil, lightGrey, 0.5);
        return soil;
    });
}

// Blocks in staggered rows with mortar between them: the colour of the block
// the pixel lies in, or nothing for mortar.
struct BlockCell {
    // True on each block's last column and last row, which form the mortar lines.
    bool mortar = false;
    int column = 0, row = 0;  // which block
    int u = 0, v = 0;         // position inside the block
};
// Odd rows shift by half a block to stagger the joints. u wraps through sx at the picture size,
// while column is counted from the unwrapped x + shift. Example with 16 × 8 blocks: x 10, y 12
// gives row 1, shift 8, sx 18, column 1, u 2, v 4, not mortar; x 7 on that row gives u 15, which
// is mortar.
BlockCell blockCell(int x, int y, int blockWidth, int blockHeight, int size) {
    const int row = y / blockHeight;
    const int shift = row % 2 == 1 ? blockWidth / 2 : 0;
    const int sx = (x + shift) % size;
    BlockCell cell;
    cell.row = row;
    cell.column = (x + shift) / blockWidth;
    cell.u = sx % blockWidth;
    cell.v = y % blockHeight;
    cell.mortar = cell.u == blockWidth - 1 || cell.v == blockHeight - 1;
    return cell;
}

// Each block's tone comes from hashing its column and row, 0.2 to 0.6 of the way toward dark grey.
// u 0 and v 0 are lit, and u 14 and v 9 are shaded as the last stone pixels before mortar. With
// 11-row blocks, rows 22–31 hold the third block row, with v 0 to 9.
RgbaImage stonePicture() {
    return paintImage(32, 32, [](int x, int y) {
        const BlockCell cell = blockCell(x, y, 16, 11, 32);
        if (cell.mortar) return shade(darkGrey, 0.6);
        Rgba colour = stoneGrain(x, y, mix(lightGrey, darkGrey, 0.2 + 0.4 * hash01(cell.column, cell.row, 81)), 82);
        if (cell.u == 0 || cell.v == 0) colour = mix(colour, white, 0.3);
        if (cell.u == 14 || cell.v == 9) colour = shade(colour, 0.75);
        return colour;
    });
}

// Bricks are 16 × 8 in four staggered rows. Each brick lies 35 % to 65 % of the way from red to
// brown by a hash of its column and row, and each pixel's brightness varies from 0.9 to 1.05. v 0
// is lit and v 6 is shaded as the last row above the mortar.
RgbaImage brickWallPicture() {
    return paintImage(32, 32, [](int x, int y) {
        const BlockCell cell = blockCell(x, y, 16, 8, 32);
        if (cell.mortar) return mix(lightGrey, darkGrey, 0.3);
        const Rgba base = mix(red, brown, 0.35 + 0.3 * hash01(cell.column, cell.row, 91));
        Rgba colour = shade(base, 0.9 + 0.15 * hash01(x, y, 92));
        if (cell.v == 0) colour = mix(colour, white, 0.25);
        if (cell.v == 6) colour = shade(colour, 0.75);
        return colour;
    });
}

RgbaImage dungeonFloorPicture() {
    return paintImage(32, 32, [](int x, int y) {
        // Four 16 × 16 slabs with navy grout on each slab's last row and column, and a slab tone
        // hashed from (x / 16, y / 16).
        const int u = x % 16;
        const int v = y % 16;
        if (u == 15 || v == 15) return shade(navy, 0.5);
        Rgba colour = stoneGrain(x, y, mix(darkGrey, rgb(0x83769c), 0.25 + 0.2 * hash01(x / 16, y / 16, 101)), 102);
        if (u == 0 || v == 0) colour = mix(colour, lightGrey, 0.3);
        // This shading comes before the crack. The crack in the top-right slab follows u = 3 + v /
        // 2 + max(0, v − 8): u 3 at v 0, u 7 at v 8, u 14 at v 13. It steepens in the lower half
        // and leaves the slab before v 14.
        if (u == 14 || v == 14) colour = shade(colour, 0.7);
        // A crack across one slab.
        if (x / 16 == 1 && y / 16 == 0 && std::abs(u - 3 - v / 2 - (v > 8 ? v - 8 : 0)) == 0)
            colour = shade(colour, 0.45);
        return colour;
    });
}

RgbaImage metalPicture() {
    // The whole tile is one 32-pixel riveted plate.
    return paintImage(32, 32, [](int x, int y) { return rivetedSteel(x, y, 32, 111); });
}

// A 32 × 8 plank with a lit top row and shaded rows 6–7, where row 7 is then replaced by dark
// wood. Nails sit on row 3 at columns 3 and 28.
RgbaImage ledgePicture() {
    return paintImage(32, 8, [](int x, int y) {
        Rgba colour = woodGrain(x, y, wood, 121);
        if (y == 0) colour = mix(colour, white, 0.35);
        if (y >= 6) colour = shade(colour, 0.65);
        if (y == 7) colour = darkWood;
        if (y == 3 && (x == 3 || x == 28)) colour = darkGrey;
        return colour;
    });
}

RgbaImage cloudPicture() {
    return paintImage(64, 18, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Puffs of different sizes on a flat, rounded base.
        const auto puffy = [](double x, double y) {
            return inEllipse(x, y, 13, 11.5, 9, 6) || inEllipse(x, y, 26, 8, 10, 7.8) ||
                   inEllipse(x, y, 40, 7, 9.5, 7) || inEllipse(x, y, 52, 11, 9, 6) ||
                   inRoundedRect(x, y, 4, 10, 56, 8, 4);
        };
        if (!puffy(px, py)) return transparent;
        // A pixel counts as edge when a point 1.2 pixels below, right or left of its centre falls
        // outside the cloud. Above is not tested, so the outline runs along the sides and
        // underside.
        const bool edge = !puffy(px, py + 1.2) || !puffy(px + 1.2, py) || !puffy(px - 1.2, py);
        // py / 10 fades pure white to palette white over the top ten rows. From py 13, the last
        // five rows darken toward a blue-grey; at py 15.5 that is halfway.
        Rgba colour = mix(pureWhite, white, py / 10.0);
        if (py > 13) colour = mix(white, mix(lightGrey, sky, 0.2), (py - 13) / 5.0);
        if (edge) colour = mix(lightGrey, sky, 0.3);
        return colour;
    });
}

RgbaImage waterPicture() {
    return paintImage(32, 16, [](int x, int y) {
        // The surface height swings between 0.5 and 3.5, two waves across 32 columns, and a pixel
        // is see-through when its centre is above it. Below the surface come 18 rows of depth
        // shading with 1.5 rows of foam on top. Under the foam are random sparkles and glints
        // where (x + 2y) % 16 is 0 on rows with y % 5 == 2.
        const double surface = 2 + 1.5 * wave(x / 16.0);
        if (y + 0.5 < surface) return transparent;
        Rgba colour = mix(sky, navy, (y - surface) / 18.0);
        if (y + 0.5 < surface + 1.5) colour = mix(white, sky, 0.3);
        else if (hash01(x, y, 131) > 0.96 || ((x + 2 * y) % 16 == 0 && y % 5 == 2)) colour = mix(colour, white, 0.6);
        // Every visible pixel gets alpha 176.
        return withAlpha(colour, 176);
    });
}

}  // namespace

// A 64 × 12 capsule whose corner radius 6 is half its height, with a 1-pixel navy outline from the
// inset rectangle. Columns 0–10 and 53–63 are red caps and the middle is sky. Brightness falls
// from 1.2 at the top to about 0.77 at py 11.5. Row 3 is a highlight, and columns 11 and 52 are
// darkened joins.
RgbaImage paddlePicture() {
    return paintImage(64, 12, [](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        if (!inRoundedRect(px, py, 0, 0, 64, 12, 6)) return transparent;
        if (!inRoundedRect(px, py, 1, 1, 62, 10, 5)) return navy;
        const bool cap = px < 11 || px > 53;
        Rgba colour = cap ? red : sky;
        colour = shade(colour, 1.2 - 0.45 * py / 12);
        if (y == 3) colour = mix(colour, white, 0.55);
        if (x == 11 || x == 52) colour = shade(colour, 0.6);
        return colour;
    });
}

// A disc of radius 6 with a dark-grey rim where the centre distance is 5 to 6. Within 1.3 of (4.3,
// 4.3) sits a pure-white highlight. The rest runs from white toward light grey by distance from
// that highlight over 6.5 pixels.
RgbaImage ballPicture() {
    return paintImage(12, 12, [](int x, int y) {
        const double d = distance(centre(x), centre(y), 6, 6);
        if (d > 6) return transparent;
        if (d > 5) return darkGrey;
        const double light = distance(centre(x), centre(y), 4.3, 4.3);
        if (light < 1.3) return pureWhite;
        return mix(white, lightGrey, light / 6.5);
    });
}

// The lambda captures the brick colour. Inside the 1-pixel outline at 0.4 brightness, each pixel
// varies from 0.94 to 1.04. Rows and columns 1–2 are lit (0.5, then 0.3 toward white) and 13–14
// shaded (0.75, then 0.6). A pixel near both kinds of side, such as (2, 13), gets both steps.
RgbaImage brickPicture(std::uint32_t hex) {
    const Rgba base = rgb(hex);
    return paintImage(48, 16, [base](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        if (!inRoundedRect(px, py, 0, 0, 48, 16, 2.5)) return transparent;
        if (!inRoundedRect(px, py, 1, 1, 46, 14, 1.5)) return shade(base, 0.4);
        Rgba colour = shade(base, 0.94 + 0.1 * hash01(x, y, 141));
        if (y <= 2 || x <= 2) colour = mix(colour, white, y <= 1 || x <= 1 ? 0.5 : 0.3);
        if (y >= 13 || x >= 45) colour = shade(colour, y >= 14 || x >= 46 ? 0.6 : 0.75);
        return colour;
    });
}

RgbaImage explosionPicture(int step) {
    static constexpr double radii[] = {6, 10, 13, 14.5};
    // step is clamped to 1–4 and used as index 0–3, so step 0 draws the first frame and step 9 the
    // last. The radius grows through 6, 10, 13 and 14.5. Value noise, seeded per frame, moves each
    // pixel's distance by up to ±2.5 so the outline differs between frames, and t is that distance
    // over the radius.
    const int index = step < 1 ? 0 : (step > 4 ? 3 : step - 1);
    const double radius = radii[index];
    return paintImage(30, 30, [index, radius](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        const double d = distance(px, py, 15, 15) + (valueNoise(px, py, 3, 151 + index) - 0.5) * 5;
        const double t = d / radius;
        // The last frame is a grey ring at alpha 200 between t 0.35 and 1, with holes wherever a
        // second noise falls below 0.4.
        if (index == 3) {
            // Smoke: a thinning grey ring with holes.
            if (t > 1 || t < 0.35 || valueNoise(px, py, 4, 155) < 0.4) return transparent;
            return withAlpha(mix(lightGrey, darkGrey, t), 200);
        }
        if (t > 1) {
            // Outside the fireball, frames 2 and 3 put sparks in a band out to 1.35 radii where
            // the hash exceeds 0.9.
            const bool spark = index > 0 && t < 1.35 && hash01(x, y, 159 + index) > 0.9;
            return spark ? (index == 1 ? yellow : orange) : transparent;
        }
        // Bands run out from the centre: a white core to t 0.35, yellow to 0.6, orange to 0.8,
        // then a red rim. Frame 3 shrinks the core to 0.15 and draws it orange, with yellow to 0.4
        // and a plum rim.
        const double core = index == 2 ? 0.15 : 0.35;
        if (index == 2 && t < core) return orange;  // burning out from the middle
        if (t < core) return white;
        if (t < core + 0.25) return yellow;
        if (t < 0.8) return orange;
        return index == 2 ? plum : red;
    });
}

// Rows 290–429 are the open gap. The 14 rows on either side (276–289 and 430–443) are full-width
// lips, and elsewhere the shafts run from column 3 to 32. The outline columns and each lip's top
// and bottom rows are navy.
RgbaImage pipesPicture() {
    constexpr int gapTop = 360 - 70;
    constexpr int gapBottom = 360 + 70;
    constexpr int lipHeight = 14;
    return paintImage(36, 720, [](int x, int y) {
        if (y >= gapTop && y < gapBottom) return transparent;
        const bool lip = (y >= gapTop - lipHeight && y < gapTop) || (y >= gapBottom && y < gapBottom + lipHeight);
        const int left = lip ? 0 : 3;
        const int right = lip ? 36 : 33;
        if (x < left || x >= right) return transparent;
        if (x == left || x == right - 1) return navy;
        if (lip && (y == gapTop - lipHeight || y == gapTop - 1 || y == gapBottom || y == gapBottom + lipHeight - 1))
            return navy;
        // u goes from 0 at the left outline to 1 at the right; for example, x 10 on a shaft gives
        // 7 / 29 ≈ 0.24. Below u 0.12 the pipe is dark green. Up to 0.35 a highlight peaks at 45 %
        // white at u 0.25, and beyond that it shades to dark green at the right.
        const double u = (x - left) / static_cast<double>(right - left - 1);
        Rgba colour = green;
        if (u < 0.12) colour = darkGreen;
        else if (u < 0.35) colour = mix(green, white, 0.45 - std::abs(u - 0.25));
        else colour = mix(green, darkGreen, (u - 0.35) / 0.65);
        return colour;
    });
}

RgbaImage doorPicture(bool open) {
    return paintImage(36, 48, [open](int x, int y) {
        const double px = centre(x);
        const double py = centre(y);
        // Below py 18 arch(inset) is a rectangle, and above it a circle of radius 18 − inset
        // around (18, 18), giving a half-round top. The inset narrows only the sides and the top,
        // so the 3-pixel stone frame between arch(0) and arch(3) has no bottom edge.
        const auto arch = [&](double inset) {
            return py >= 18 ? (px >= inset && px < 36 - inset && py < 48)
                            : inEllipse(px, py, 18, 18, 18 - inset, 18 - inset);
        };
        if (!arch(0)) return transparent;
        if (!arch(3)) {
            Rgba stone = stoneGrain(x, y, lightGrey, 161);
            // Mortar rows every 8 pixels on the straight part and the outer 0.8-pixel ring are
            // dark grey.
            if ((y % 8 == 0 && py >= 18) || !arch(0.8)) stone = darkGrey;
            return stone;
        }
        // Columns 3–7 inside the frame show the swung-back door, with a dark edge at column 7. The
        // rest is a black-to-navy gradient starting at py 10 and spread over 60 pixels.
        if (open) {
            // A dark doorway with the door swung back against the left post.
            if (x < 8) {
                Rgba panel = woodGrain(x, y, shade(wood, 0.8), 163);
                if (x == 7) panel = darkWood;
                return panel;
            }
            return mix(black, navy, (py - 10) / 60.0);
        }
        // Planks are 6 columns wide from x 3, each with its own grain seed. Gaps fall at x 8, 14,
        // 20, 26 and 32, and iron bands at rows 14–16 and 36–38 carry nails at x 7, 13, 19, 25 and
        // 31. The handle is drawn last, so it covers anything under it.
        Rgba colour = woodGrain(x, y, wood, 162 + (x - 3) / 6);
        if ((x - 3) % 6 == 5) colour = darkWood;                            // gaps between planks
        if ((y >= 14 && y < 17) || (y >= 36 && y < 39)) colour = darkGrey;  // iron bands
        if ((y == 15 || y == 37) && x % 6 == 1) colour = lightGrey;         // nails
        if (distance(px, py, 27, 28) < 2) colour = yellow;                  // handle
        return colour;
    });
}

// Compares id against each name in turn. Every call draws its picture afresh, and an unknown id
// throws std::invalid_argument naming it.
RgbaImage tilePicture(std::string_view id) {
    if (id == "ice") return icePicture();
    if (id == "sand") return sandPicture();
    if (id == "snow") return snowPicture();
    if (id == "crate") return cratePicture();
    if (id == "ladder") return ladderPicture();
    if (id == "bridge") return bridgePicture();
    if (id == "grass") return grassPicture();
    if (id == "stone") return stonePicture();
    if (id == "brickwall") return brickWallPicture();
    if (id == "dungeonfloor") return dungeonFloorPicture();
    if (id == "metal") return metalPicture();
    if (id == "ledge") return ledgePicture();
    if (id == "cloud") return cloudPicture();
    if (id == "water") return waterPicture();
    throw std::invalid_argument("No tile picture " + std::string(id));
}

}  // namespace marzipod
