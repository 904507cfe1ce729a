#pragma once
// A long line of text drawn in pieces: a text object may hold a whole book,
// and the browser shapes every character of a text it is asked to draw,
// even far beyond the screen. A long text is cut once, when it changes, into
// pieces that end at a space, taken in groups; widths are measured once,
// when first needed, a group's as a whole and its pieces' only when the
// group reaches the screen; and a frame draws only the pieces that do. (A
// centred text needs the whole line's width: a measure a group, not a piece.)
//
// The browser shapes a line word by word, so pieces cut at spaces and drawn
// side by side at their measured widths leave the pixels the whole line
// would. A text that runs right to left (or holds direction marks) is laid
// out by the browser as a whole, so it is always drawn in one call.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "model/object_type.hpp"

namespace marzipod {

// Texts shorter than this are drawn in one call: they cost the browser little.
inline constexpr std::size_t longTextBytes = 2048;
// A piece ends at the first space after this many bytes.
inline constexpr std::size_t pieceBytes = 64;
inline constexpr std::size_t piecesPerGroup = 32;

struct TextLayout {
    std::string text;  // what was laid out, in
    std::string font;  // this font
    bool whole = false;              // drawn in one call (right to left, or short)
    std::vector<std::size_t> ends;   // where each piece ends, in bytes
    std::vector<double> groupRights;  // measured so far: each group's right edge from the line's start
    // Each group's pieces' right edges from the group's start; empty until the group is drawn.
    std::vector<std::vector<double>> pieceRights;
};

// The pieces of `text` in `font`, nothing measured yet.
TextLayout layOutText(const std::string& text, const std::string& font);

// Whether the browser lays out `text` as a whole: letters of a right-to-left
// script or marks that change the direction.
bool runsRightToLeft(const std::string& text);

// A line of text in the object's style as drawStyledText draws it (top
// baseline, anchored by the alignment within a box `width` wide at x), the
// long ones piece by piece. `layout` keeps the pieces and widths between
// frames; it is made again when the text or the font changed.
void drawLongText(Canvas& g, const DisplayStyle& display, const std::string& text, double x, double y,
                  double width, std::shared_ptr<TextLayout>& layout);

}  // namespace marzipod
