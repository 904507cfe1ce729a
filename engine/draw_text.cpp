/*
 * Helpers that build CSS font strings and write text in an object's display style. fixedDecimals
 * prints numbers with halves rounded away from zero instead of printf's tie rule. drawStyledText
 * sets the font, colour, baseline and alignment together, then works out the anchor within the
 * object's width.
 */
#include "draw_text.hpp"

#include <cmath>
#include <cstdio>

#include "model/js_number.hpp"

namespace marzipod {

std::string fixedDecimals(double value, int decimals) {
    // Printed with many more digits than wanted (exact for the values drawn
    // here), then cut and rounded by hand: printf would round a tie to even.
    char digits[400];
    // The absolute value is printed, and the sign is added back at the end.
    std::snprintf(digits, sizeof digits, "%.60f", std::abs(value));
    std::string text = digits;
    const std::size_t point = text.find('.');
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
    // The first digit dropped decides the rounding. For example, 0.125 to 2 places sees '5' at
    // that position and becomes 0.13.
    const bool up = text[keep] >= '5';
    text.resize(keep);
    if (up) {
        std::size_t i = text.size();
        // The carry runs right to left and skips the point. For example, 9.96 to 1 place gives
        // "9.9", then "0.0" after the carry, then "10.0" once a leading '1' is inserted.
        while (i-- > 0) {
            if (text[i] == '.') continue;
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) text.insert(text.begin(), '1');
        }
    }
    if (decimals == 0) text.pop_back();  // the point
    // The minus sign is kept only if some digit is non-zero, so -0.001 to 2 places gives "0.00".
    return value < 0 && text.find_first_not_of("0.") != std::string::npos ? "-" + text : text;
}

std::string fontOf(const DisplayStyle& display, bool bold) {
    return (bold ? "bold " : "") + jsNumber(display.size) + "px " + display.font;
}

std::string boldSansFont(double size) { return "bold " + jsNumber(size) + "px sans-serif"; }

void drawStyledText(Canvas& g, const DisplayStyle& display, const std::string& text, double x, double y,
                    double width) {
    g.setFont(fontOf(display));
    g.setFill(display.color);
    g.setTextBaseline(TextBaseline::Top);
    g.setTextAlign(display.align);
    double anchor = x;
    // Center and Right anchor at the middle and right edge of the box, matching the canvas
    // alignment set above.
    switch (display.align) {
        case TextAlign::Left: anchor = x; break;
        case TextAlign::Center: anchor = x + width / 2; break;
        case TextAlign::Right: anchor = x + width; break;
    }
    g.fillText(text, anchor, y);
}

}  // namespace marzipod
