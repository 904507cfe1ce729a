#pragma once
// Small pieces shared by the drawing files: numbers written into CSS strings, and text in an on-screen object's style.

#include <string>

#include "canvas.hpp"
#include "direction_math.hpp"  // roundHalfUp
#include "model/object_type.hpp"

namespace marzipod {

// A non-negative number with exactly `decimals` digits after the point, halves up.
std::string fixedDecimals(double value, int decimals);

// "{size}px {font}", with "bold " in front when asked.
std::string fontOf(const DisplayStyle& display, bool bold = false);
// "bold {size}px sans-serif", the font of buttons and titles.
std::string boldSansFont(double size);
// A line of text in the object's style, top baseline, anchored by its
// alignment within a box `width` wide starting at x.
void drawStyledText(Canvas& g, const DisplayStyle& display, const std::string& text, double x, double y,
                    double width);

}  // namespace marzipod
