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

std::size_t pieceBegin(const TextLayout& layout, std::size_t piece) { return piece == 0 ? 0 : layout.ends[piece - 1]; }
std::string pieceText(const TextLayout& layout, std::size_t first, std::size_t last) {
    const std::size_t begin = pieceBegin(layout, first);
    return layout.text.substr(begin, layout.ends[last - 1] - begin);
}
std::size_t groupEnd(const TextLayout& layout, std::size_t group) {
    return std::min((group + 1) * piecesPerGroup, layout.ends.size());
}

// The group's right edge, measuring the groups up to it that were not measured yet.
double groupRight(Canvas& g, TextLayout& layout, std::size_t group) {
    while (layout.groupRights.size() <= group) {
        const std::size_t k = layout.groupRights.size();
        const double left = k == 0 ? 0 : layout.groupRights.back();
        layout.groupRights.push_back(left + g.measureText(pieceText(layout, k * piecesPerGroup, groupEnd(layout, k))));
    }
    return layout.groupRights[group];
}

// The group's pieces' right edges from its start, measured the first time.
const std::vector<double>& pieceRights(Canvas& g, TextLayout& layout, std::size_t group) {
    std::vector<double>& rights = layout.pieceRights[group];
    if (rights.empty()) {
        double right = 0;
        for (std::size_t piece = group * piecesPerGroup; piece < groupEnd(layout, group); ++piece)
            rights.push_back(right += g.measureText(pieceText(layout, piece, piece + 1)));
    }
    return rights;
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
    TextLayout layout{text, font, text.size() < longTextBytes || runsRightToLeft(text), {}, {}, {}};
    if (layout.whole) return layout;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 - begin >= pieceBytes && isSpace(text[i])) {
            layout.ends.push_back(i + 1);
            begin = i + 1;
        }
    }
    if (begin < text.size()) layout.ends.push_back(text.size());
    layout.pieceRights.resize((layout.ends.size() + piecesPerGroup - 1) / piecesPerGroup);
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
    const std::size_t groups = pieces.pieceRights.size();
    // Where the line starts, as the canvas would anchor it as a whole.
    double start = x;
    switch (display.align) {
        case TextAlign::Left: break;
        case TextAlign::Center: start = x + width / 2 - groupRight(g, pieces, groups - 1) / 2; break;
        case TextAlign::Right: start = x + width - groupRight(g, pieces, groups - 1); break;
    }
    const Canvas::Area area = g.visibleArea();
    const double from = area.x - overhang(display) - start, to = area.x + area.width + overhang(display) - start;
    // The first group reaching the screen: among those measured, found by halves.
    std::size_t group = static_cast<std::size_t>(
        std::upper_bound(pieces.groupRights.begin(), pieces.groupRights.end(), from) - pieces.groupRights.begin());
    while (group < groups && groupRight(g, pieces, group) <= from) ++group;
    for (; group < groups; ++group) {
        const double groupLeft = group == 0 ? 0 : pieces.groupRights[group - 1];
        if (groupLeft >= to) break;
        const std::vector<double>& rights = pieceRights(g, pieces, group);
        for (std::size_t k = 0; k < rights.size(); ++k) {
            const double left = groupLeft + (k == 0 ? 0 : rights[k - 1]);
            if (left >= to) break;
            if (groupLeft + rights[k] <= from) continue;
            const std::size_t piece = group * piecesPerGroup + k;
            g.fillText(pieceText(pieces, piece, piece + 1), start + left, y);
        }
        groupRight(g, pieces, group);  // the next group starts there
    }
}

}  // namespace marzipod
