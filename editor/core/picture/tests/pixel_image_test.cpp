/*
 * Checks the pixel-picture functions by drawing small pictures and comparing them as text. art()
 * builds a picture from rows of letters, and show() turns one back into the same letters, one line
 * per row. Each test draws or transforms a picture and compares the show() text, or reads single
 * pixels with get(). Many tests loop over tables of cases, so a failing case prints its name or
 * index.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "editor/core/picture/pixel_image.hpp"

namespace marzipod {
namespace {

// Opaque colours that show() turns back into letters; any other opaque colour prints '?'.
constexpr Rgba red{255, 0, 77, 255}, blue{41, 173, 255, 255}, white{255, 255, 255, 255};

// A picture drawn from rows of characters: '.' transparent, 'r' red, 'b' blue, 'w' white.
PixelImage art(std::initializer_list<const char*> rows) {
    // Width comes from the first row and height from the number of rows, so every row should be as
    // long as the first; set() drops anything written past the edge.
    PixelImage image = blankImage(static_cast<int>(std::strlen(*rows.begin())), static_cast<int>(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            set(image, x, y, row[x] == 'r' ? red : row[x] == 'b' ? blue : row[x] == 'w' ? white : transparent);
        ++y;
    }
    return image;
}

std::string show(const PixelImage& image) {
    std::string out;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba c = get(image, x, y);
            // Any pixel with alpha 0 prints '.', whatever its colour bytes, so hidden bytes never
            // show in the text.
            out += c[3] == 0 ? '.' : c == red ? 'r' : c == blue ? 'b' : c == white ? 'w' : '?';
        }
        out += '\n';
    }
    return out;
}

TEST(PixelImage, ColoursAreEqualWhenBothAreSeeThroughOrAllBytesMatch) {
    struct Case { Rgba a, b; bool same; };
    // Two alpha-0 colours count as equal even when their other bytes differ. Alpha 1 against alpha
    // 0 is unequal, and so are opaque colours whose alpha differs by one.
    const Case cases[]{
        {{1, 2, 3, 0}, {9, 8, 7, 0}, true},
        {{1, 2, 3, 255}, {1, 2, 3, 255}, true},
        {{1, 2, 3, 255}, {1, 2, 3, 254}, false},
        {{1, 2, 3, 1}, {9, 8, 7, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(sameColour(c.a, c.b), c.same);
}

TEST(PixelImage, OutsideReadsSeeThroughAndWritesNothing) {
    PixelImage image = blankImage(2, 2);
    set(image, -1, 0, red);
    set(image, 2, 1, red);
    // Both writes, at x = -1 and at x = 2, fall outside the 2×2 picture, so it stays blank.
    EXPECT_EQ(show(image), "..\n..\n");
    EXPECT_EQ(get(image, 5, 5), transparent);
}

TEST(PixelImage, DrawingTable) {
    struct Case { const char* name; std::function<void(PixelImage&)> draw; const char* expected; };
    // A 3 px dab covers x-1..x+1, so at (0,0) only the 2×2 part inside the picture shows. A 4 px
    // dab covers x-1..x+2, so at (2,2) it covers columns and rows 1..3. rect() takes two corners
    // in either order: (3,3) and (0,1) outline columns 0..3 and rows 1..3. An ellipse whose
    // corners are the same point draws that one pixel.
    const Case cases[]{
        {"3 px dab at the corner keeps only what is inside", [](PixelImage& i) { dab(i, 0, 0, red, 3); },
         "rr..\nrr..\n....\n....\n"},
        {"4 px dab starts one up and left", [](PixelImage& i) { dab(i, 2, 2, red, 4); }, "....\n.rrr\n.rrr\n.rrr\n"},
        {"line dabs every point", [](PixelImage& i) { line(i, 0, 0, 3, 1, red, 1); }, "rr..\n..rr\n....\n....\n"},
        {"box outline", [](PixelImage& i) { rect(i, 3, 3, 0, 1, red, false, 1); }, "....\nrrrr\nr..r\nrrrr\n"},
        {"filled box", [](PixelImage& i) { rect(i, 1, 1, 2, 2, red, true, 1); }, "....\n.rr.\n.rr.\n....\n"},
        {"circle over one pixel draws it", [](PixelImage& i) { ellipse(i, 2, 1, 2, 1, red, false, 1); },
         "....\n..r.\n....\n....\n"},
        {"filled circle", [](PixelImage& i) { ellipse(i, 0, 0, 3, 3, red, true, 1); }, ".rr.\nrrrr\nrrrr\n.rr.\n"},
        {"circle outline", [](PixelImage& i) { ellipse(i, 0, 0, 3, 3, red, false, 1); }, ".rr.\nr..r\nr..r\n.rr.\n"},
    };
    for (const Case& c : cases) {
        PixelImage image = blankImage(4, 4);
        c.draw(image);
        EXPECT_EQ(show(image), c.expected) << c.name;
    }
}

TEST(PixelImage, FillStopsAtOtherColoursAndTreatsAllSeeThroughAsOne) {
    PixelImage image = art({"..b.", "..b.", "bbb.", "...."});
    set(image, 0, 0, Rgba{10, 20, 30, 0});  // hidden colour bytes differ
    fill(image, 1, 1, red);
    EXPECT_EQ(show(image), "rrb.\nrrb.\nbbb.\n....\n");
    // Starting at (3,3), the see-through right column and bottom row fill, and the blue wall stops
    // the fill.
    fill(image, 3, 3, white);
    EXPECT_EQ(show(image), "rrbw\nrrbw\nbbbw\nwwww\n");
    const PixelImage before = image;
    fill(image, 0, 0, red);  // already that colour: nothing happens
    EXPECT_EQ(image, before);
}

TEST(PixelImage, ReplaceColourFlipsAndQuarterTurnOfANonSquarePicture) {
    const PixelImage image = art({"rb.", "..w"});
    EXPECT_EQ(show(flipH(image)), ".br\nw..\n");
    EXPECT_EQ(show(flipV(image)), "..w\nrb.\n");
    const PixelImage turned = rotate90(image);
    EXPECT_EQ(turned.width, 2);
    EXPECT_EQ(turned.height, 3);
    // rotate90 carries (x, y) to (height-1-y, x): r at (0,0) goes to (1,0), and w at (2,1) goes to
    // (0,2).
    EXPECT_EQ(show(turned), ".r\n.b\nw.\n");
    PixelImage replaced = image;
    // Only the blue pixel matches, so only it turns see-through.
    replaceColour(replaced, blue, transparent);
    EXPECT_EQ(show(replaced), "r..\n..w\n");
}

TEST(PixelImage, ResizeAboutEachAnchor) {
    struct Case { Anchor anchor; int dx, dy; };
    // dx and dy are where the old top-left pixel lands. Growing 2 pixels to 4 gives an offset of
    // 0, 1 or 2 on each axis, depending on the side the anchor holds.
    const Case cases[]{
        {Anchor::TopLeft, 0, 0}, {Anchor::Top, 1, 0},    {Anchor::TopRight, 2, 0},
        {Anchor::Left, 0, 1},    {Anchor::Centre, 1, 1}, {Anchor::Right, 2, 1},
        {Anchor::BottomLeft, 0, 2}, {Anchor::Bottom, 1, 2}, {Anchor::BottomRight, 2, 2},
    };
    const PixelImage image = art({"rb", "wr"});
    for (const Case& c : cases) {
        Resized grown = resize(image, 4, 4, c.anchor);
        EXPECT_EQ(grown.dx, c.dx);
        EXPECT_EQ(grown.dy, c.dy);
        // These checks find the original r at (0,0), r at (1,1) and w at (0,1), each moved by the
        // anchor's offset.
        EXPECT_EQ(get(grown.image, c.dx, c.dy), red);
        EXPECT_EQ(get(grown.image, c.dx + 1, c.dy + 1), red);
        EXPECT_EQ(get(grown.image, c.dx, c.dy + 1), white);
    }
    // Shrinking about the centre loses the edges; odd differences round halves up.
    Resized trimmed = resize(art({"rbw", "bwr", "wrb"}), 1, 1, Anchor::Centre);
    EXPECT_EQ(trimmed.dx, -1);
    EXPECT_EQ(show(trimmed.image), "w\n");
    EXPECT_EQ(resize(image, 3, 3, Anchor::Centre).dx, 1);  // (3 - 2) / 2 = 0.5 rounds up
}

TEST(PixelImage, SliceASheetFourAcross) {
    PixelImage sheet = blankImage(128, 32);
    // Marker x = piece × 33 puts the mark for piece p at local x = p inside its 32-wide piece.
    for (int piece = 0; piece < 4; ++piece) set(sheet, piece * 32 + piece, 5, red);
    const std::vector<PixelImage> pieces = slice(sheet, 4, 1);
    ASSERT_EQ(pieces.size(), 4u);
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_EQ(pieces[piece].width, 32);
        EXPECT_EQ(pieces[piece].height, 32);
        EXPECT_EQ(get(pieces[piece], piece, 5), red) << piece;
    }
}

TEST(PixelImage, CropClearAndPasteKeepTheDrawingUnderHoles) {
    PixelImage drawing = art({"bbb", "bbb", "bbb"});
    // The pasted picture's transparent pixels leave the blue beneath them unchanged.
    paste(drawing, art({"r.", ".r"}), 1, 1);
    EXPECT_EQ(show(drawing), "bbb\nbrb\nbbr\n");
    EXPECT_EQ(show(crop(drawing, 1, 1, 2, 2)), "rb\nbr\n");
    EXPECT_EQ(show(crop(drawing, 0, 0, 0, -3)), "b\n");  // at least one pixel
    // The result clears only the two top-left pixels, so this is an area 2 wide and 1 high
    // starting at the corner.
    clearArea(drawing, 0, 0, 2, 1);
    EXPECT_EQ(show(drawing), "..b\nbrb\nbbr\n");
}

TEST(PixelImage, RotateTurnsCounterClockwiseAndCarriesPoints) {
    const PixelImage image = art({"r..", "...", "..."});  // top-left
    Rotated quarter = rotate(image, 90);
    EXPECT_EQ(show(quarter.image), "...\n...\nr..\n");  // top-left turns to bottom-left
    // map() carries a point of the source picture to where it lands after the turn: (0,0) goes to
    // (0,2).
    const Point moved = quarter.map(Point{0, 0});
    EXPECT_EQ(moved.x, 0);
    EXPECT_EQ(moved.y, 2);
    Rotated eighth = rotate(blankImage(10, 10), 45);
    EXPECT_EQ(eighth.image.width, 15);  // ⌈10 cos 45° + 10 sin 45°⌉
    // A quarter turn swaps the sides, so the 4×2 picture comes out 2 wide.
    EXPECT_EQ(rotate(blankImage(4, 2), 90).image.width, 2);
}

TEST(PixelImage, ScaledAndMorphEndpoints) {
    // A factor of 2 repeats each pixel as a 2×2 block.
    EXPECT_EQ(show(scaled(art({"rb", "wr"}), 2)), "rrbb\nrrbb\nwwrr\nwwrr\n");
    // A width of 2 × 0.1 = 0.2 still gives a picture one pixel wide.
    EXPECT_EQ(scaled(art({"rb"}), 0.1).width, 1);
    const PixelImage small = art({"rr", "rr"});
    const PixelImage large = art({"bbbb", "bbbb", "bbbb", "bbbb"});
    // At 0, the small picture sits centred on a canvas the size of the large one, with the rest
    // see-through.
    EXPECT_EQ(show(morph(small, large, 0)), "....\n.rr.\n.rr.\n....\n");
    EXPECT_EQ(morph(small, large, 1), large);
    // Half way, half the pixels come from each picture.
    const PixelImage half = morph(large, art({"wwww", "wwww", "wwww", "wwww"}), 0.5);
    int white = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) white += get(half, x, y) == Rgba{255, 255, 255, 255};
    // All 16 pixels are either blue or white, and exactly 8 of them are white.
    EXPECT_EQ(white, 8);
}

}  // namespace
}  // namespace marzipod
