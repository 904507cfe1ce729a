#include "text_layout.hpp"

#include <algorithm>

#include "draw_text.hpp"

namespace marzipod {

namespace {

// What the canvas turns into a space, and where a piece may end.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Code points whose presence makes the browser order the line as a whole.
bool turnsDirection(char32_t code) {
    return (code >= 0x0590 && code <= 0x08FF)      // Hebrew, Arabic, Syriac, Thaana, N'Ko, ...
           || (code >= 0xFB1D && code <= 0xFDFF)   // Hebrew and Arabic presentation forms
           || (code >= 0xFE70 && code <= 0xFEFF)
           || (code >= 0x10800 && code <= 0x10FFF) // historic right-to-left scripts
           || (code >= 0x1E800 && code <= 0x1EFFF)
           || code == 0x200E || code == 0x200F     // direction marks, embeddings and isolates
           || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// A glyph may reach a little beyond its piece's measured width (slanted or
// wide letters), so pieces just off the screen are drawn too.
double overhang(const DisplayStyle& display) { return 2 * display.size + 4; }

// Piece i's right edge, measuring the pieces up to it that were not measured yet.
double rightOf(Canvas& g, TextLayout& layout, std::size_t i) {
    while (layout.rights.size() <= i) {
        const std::size_t k = layout.rights.size();
        const std::size_t begin = k == 0 ? 0 : layout.ends[k - 1];
        const double left = k == 0 ? 0 : layout.rights.back();
        layout.rights.push_back(left + g.measureText(layout.text.substr(begin, layout.ends[k] - begin)));
    }
    return layout.rights[i];
}

}  // namespace

bool runsRightToLeft(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Malformed bytes are read as far as they go: they are never right to left.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
        int k = 1;
        for (; k < length && i + static_cast<std::size_t>(k) < n && (bytes[i + k] & 0xC0) == 0x80; ++k)
            code = (code << 6) | (bytes[i + k] & 0x3F);
        if (k == length && length > 1 && turnsDirection(code)) return true;
        i += static_cast<std::size_t>(k);
    }
    return false;
}

TextLayout layOutText(const std::string& text, const std::string& font) {
    TextLayout layout{text, font, text.size() < longTextBytes || runsRightToLeft(text), {}, {}};
    if (layout.whole) return layout;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 - begin >= pieceBytes && isSpace(text[i])) {
            layout.ends.push_back(i + 1);
            begin = i + 1;
        }
    }
    if (begin < text.size()) layout.ends.push_back(text.size());
    return layout;
}

void drawLongText(Canvas& g, const DisplayStyle& display, const std::string& text, double x, double y,
                  double width, std::shared_ptr<TextLayout>& layout) {
    if (text.size() < longTextBytes) {
        drawStyledText(g, display, text, x, y, width);
        return;
    }
    const std::string font = fontOf(display);
    // A changed text gets a layout of its own: copies of the object may still share the old one.
    if (!layout || layout->font != font || layout->text != text)
        layout = std::make_shared<TextLayout>(layOutText(text, font));
    if (layout->whole) {
        drawStyledText(g, display, text, x, y, width);
        return;
    }
    TextLayout& pieces = *layout;
    g.setFont(font);
    g.setFill(display.color);
    g.setTextBaseline(TextBaseline::Top);
    g.setTextAlign(TextAlign::Left);
    const std::size_t count = pieces.ends.size();
    // Where the line starts, as the canvas would anchor it as a whole.
    double start = x;
    switch (display.align) {
        case TextAlign::Left: break;
        case TextAlign::Center: start = x + width / 2 - rightOf(g, pieces, count - 1) / 2; break;
        case TextAlign::Right: start = x + width - rightOf(g, pieces, count - 1); break;
    }
    const Canvas::Area area = g.visibleArea();
    const double from = area.x - overhang(display) - start, to = area.x + area.width + overhang(display) - start;
    // The first piece reaching the screen: among those measured, found by halves.
    std::size_t i = static_cast<std::size_t>(
        std::upper_bound(pieces.rights.begin(), pieces.rights.end(), from) - pieces.rights.begin());
    for (; i < count && rightOf(g, pieces, i) <= from; ++i) {
    }
    for (; i < count; ++i) {
        const double left = i == 0 ? 0 : pieces.rights[i - 1];
        if (left >= to) break;
        const std::size_t begin = i == 0 ? 0 : pieces.ends[i - 1];
        g.fillText(pieces.text.substr(begin, pieces.ends[i] - begin), start + left, y);
        rightOf(g, pieces, i);
    }
}

}  // namespace marzipod
