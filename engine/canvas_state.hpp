#pragma once
// The drawing state a canvas implementation keeps on its own side: per
// surface its size and a stack of states (save and restore), so the engine
// can ask for the opacity or measure in the current font without a round
// trip, and a recording can tell what each call looked like. What each call
// does to the state is written here once, for the canvas that makes the call
// and for the recording that reads it back from the command buffer.

#include <map>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace marzipod {

// What a browser context starts with after a resize.
struct DrawState {
    double alpha = 1;
    Paint fill = std::string("#000000");
    std::string stroke = "#000000";
    double lineWidth = 1;
    std::vector<double> dash;
    std::string font = "10px sans-serif";
    TextAlign align = TextAlign::Left;
    TextBaseline baseline = TextBaseline::Alphabetic;
    double translateX = 0, translateY = 0;
    bool smoothing = true;
    bool clipped = false;  // a clip is in force
};

struct SurfaceState {
    Size size;
    std::vector<DrawState> stack{DrawState{}};  // the last entry is the current state
};

struct CanvasStates {
    std::map<SurfaceId, SurfaceState> surfaces{{screenSurface, SurfaceState{}}};
    SurfaceId targeted = screenSurface;
    Cursor cursor = Cursor::Default;  // the pointer over the visible canvas

    DrawState& current() { return surfaces[targeted].stack.back(); }
    const DrawState& current() const;
    Size size(SurfaceId surface) const;

    // The calls that change the state, by the canvas call of the same name
    void resize(SurfaceId surface, std::int64_t width, std::int64_t height);  // a fresh state
    void target(SurfaceId surface);
    void setCursor(Cursor value) { cursor = value; }
    void setSmoothing(bool smooth) { current().smoothing = smooth; }
    void save();
    void restore();  // an unmatched restore does nothing, as in the browser
    void translate(double dx, double dy);
    void setAlpha(double alpha) { current().alpha = alpha; }
    void setFill(const Paint& paint) { current().fill = paint; }
    void setStroke(const std::string& color) { current().stroke = color; }
    void setLineWidth(double width) { current().lineWidth = width; }
    void setLineDash(const std::vector<double>& pattern) { current().dash = pattern; }
    void setFont(const std::string& font) { current().font = font; }
    void setTextAlign(TextAlign align) { current().align = align; }
    void setTextBaseline(TextBaseline baseline) { current().baseline = baseline; }
    void clip() { current().clipped = true; }
};

// The pixel size in a CSS font ("bold 18px sans-serif" gives 18); 10 without one.
double fontPixelSize(const std::string& font);

}  // namespace marzipod
