#pragma once
// A long line of text drawn in pieces: a text object may hold a whole book,
// and the browser shapes every character of a text it is asked to draw,
// even far beyond the screen. A long text is cut once, when it changes, into
// pieces that end at a space; each piece's width is measured once, when
// first needed; and a frame draws only the pieces that reach the screen.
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

struct TextLayout {
    std::string text;  // what was laid out, in
    std::string font;  // this font
    bool whole = false;              // drawn in one call (right to left, or short)
    std::vector<std::size_t> ends;   // where each piece ends, in bytes
    std::vector<double> rights;      // measured so far: piece i's right edge from the line's start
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
