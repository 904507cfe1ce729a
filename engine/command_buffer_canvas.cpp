/*
 * Records canvas calls as a flat list of numbers plus a string table, and keeps a local copy of
 * the drawing state. That copy answers size, alpha, visible area and text width without the page.
 * Each state-changing method updates `states` first, then appends its op code and arguments
 * through put. Any string argument becomes its index from string. clear starts a new picture but
 * leaves surfaces and states untouched.
 */
#include "command_buffer_canvas.hpp"

#include "utf16.hpp"

namespace marzipod {

// This counts UTF-16 code units, so a multi-byte UTF-8 character counts once and a surrogate pair
// counts twice. For example, 5 characters in a font of pixel size 20 measure 5 * 20 * 0.6 = 60.
double monospaceMeasure(const std::string& font, const std::string& text) {
    return static_cast<double>(toUtf16(text).size()) * fontPixelSize(font) * 0.6;
}

CommandBufferCanvas::CommandBufferCanvas(std::int64_t width, std::int64_t height) {
    // Only the local state learns the initial size; no Resize call is recorded.
    states.resize(screenSurface, width, height);
}

// lastString is left as it was. Once the table is empty, string() rejects it by comparing it
// against strings.size(), and afterwards it still compares the text, so a stale index is never
// returned wrongly.
void CommandBufferCanvas::clear() {
    numbers.clear();
    strings.clear();
    stringIndex.clear();
}

double CommandBufferCanvas::string(const std::string& text) {
    // A crowd names the same picture sprite after sprite: the last string is checked first.
    if (lastString < strings.size() && strings[lastString] == text) return static_cast<double>(lastString);
    // try_emplace inserts only new text, mapped to strings.size(), which push_back then fills. For
    // example, with 3 strings listed, a new font gets index 3.
    auto [found, added] = stringIndex.try_emplace(text, strings.size());
    if (added) strings.push_back(text);
    lastString = found->second;
    return static_cast<double>(found->second);
}

void CommandBufferCanvas::put(CanvasOp op, std::initializer_list<double> args) {
    numbers.push_back(static_cast<double>(op));
    numbers.insert(numbers.end(), args);
}

// Surfaces

void CommandBufferCanvas::resize(SurfaceId surface, std::int64_t width, std::int64_t height) {
    states.resize(surface, width, height);
    put(CanvasOp::Resize, {static_cast<double>(surface), static_cast<double>(width), static_cast<double>(height)});
}

// The local target must change first, because size and visibleArea read the targeted surface.
void CommandBufferCanvas::target(SurfaceId surface) {
    states.target(surface);
    put(CanvasOp::Target, {static_cast<double>(surface)});
}

void CommandBufferCanvas::drawSurface(SurfaceId surface, double x, double y, double width, double height) {
    put(CanvasOp::DrawSurface, {static_cast<double>(surface), x, y, width, height});
}

void CommandBufferCanvas::setCursor(Cursor cursor) {
    states.setCursor(cursor);
    put(CanvasOp::SetCursor, {static_cast<double>(cursor)});
}

void CommandBufferCanvas::setSmoothing(bool smooth) {
    states.setSmoothing(smooth);
    put(CanvasOp::SetSmoothing, {smooth ? 1.0 : 0.0});
}

// The visible area is the targeted surface's full size, offset by the negated translation. For
// example, after translate(100, 0) it starts at x = -100.
Canvas::Area CommandBufferCanvas::visibleArea() const {
    const Size surface = states.size(states.targeted);
    const DrawState& state = states.current();
    return {-state.translateX, -state.translateY, static_cast<double>(surface.width),
            static_cast<double>(surface.height)};
}

// Drawing state

void CommandBufferCanvas::save() {
    states.save();
    put(CanvasOp::Save, {});
}

void CommandBufferCanvas::restore() {
    states.restore();
    put(CanvasOp::Restore, {});
}

void CommandBufferCanvas::translate(double dx, double dy) {
    states.translate(dx, dy);
    put(CanvasOp::Translate, {dx, dy});
}

void CommandBufferCanvas::setAlpha(double alpha) {
    states.setAlpha(alpha);
    put(CanvasOp::SetAlpha, {alpha});
}

void CommandBufferCanvas::setFill(const Paint& paint) {
    states.setFill(paint);
    if (const auto* color = std::get_if<std::string>(&paint)) {
        put(CanvasOp::SetFill, {string(*color)});
        return;
    }
    const auto& gradient = std::get<LinearGradient>(paint);
    put(CanvasOp::SetFillGradient, {gradient.x0, gradient.y0, gradient.x1, gradient.y1,
                                    static_cast<double>(gradient.stops.size())});
    // Each stop adds an offset, then a string index. With two stops, four numbers follow the count
    // 2.
    for (const ColorStop& stop : gradient.stops) {
        numbers.push_back(stop.offset);
        numbers.push_back(string(stop.color));
    }
}

void CommandBufferCanvas::setStroke(const std::string& color) {
    states.setStroke(color);
    put(CanvasOp::SetStroke, {string(color)});
}

void CommandBufferCanvas::setLineWidth(double width) {
    states.setLineWidth(width);
    put(CanvasOp::SetLineWidth, {width});
}

void CommandBufferCanvas::setLineDash(const std::vector<double>& pattern) {
    states.setLineDash(pattern);
    put(CanvasOp::SetLineDash, {static_cast<double>(pattern.size())});
    // The dash values go after the count, outside put, because their number varies.
    numbers.insert(numbers.end(), pattern.begin(), pattern.end());
}

void CommandBufferCanvas::setFont(const std::string& font) {
    states.setFont(font);
    put(CanvasOp::SetFont, {string(font)});
}

void CommandBufferCanvas::setTextAlign(TextAlign align) {
    states.setTextAlign(align);
    put(CanvasOp::SetTextAlign, {static_cast<double>(align)});
}

void CommandBufferCanvas::setTextBaseline(TextBaseline baseline) {
    states.setTextBaseline(baseline);
    put(CanvasOp::SetTextBaseline, {static_cast<double>(baseline)});
}

// Rectangles and paths

void CommandBufferCanvas::fillRect(double x, double y, double w, double h) { put(CanvasOp::FillRect, {x, y, w, h}); }
void CommandBufferCanvas::strokeRect(double x, double y, double w, double h) { put(CanvasOp::StrokeRect, {x, y, w, h}); }
void CommandBufferCanvas::beginPath() { put(CanvasOp::BeginPath, {}); }
void CommandBufferCanvas::moveTo(double x, double y) { put(CanvasOp::MoveTo, {x, y}); }
void CommandBufferCanvas::lineTo(double x, double y) { put(CanvasOp::LineTo, {x, y}); }
void CommandBufferCanvas::rect(double x, double y, double w, double h) { put(CanvasOp::Rect, {x, y, w, h}); }
void CommandBufferCanvas::roundRect(double x, double y, double w, double h, double r) {
    put(CanvasOp::RoundRect, {x, y, w, h, r});
}
void CommandBufferCanvas::arc(double x, double y, double r, double start, double end) {
    put(CanvasOp::Arc, {x, y, r, start, end});
}
void CommandBufferCanvas::closePath() { put(CanvasOp::ClosePath, {}); }
void CommandBufferCanvas::fill() { put(CanvasOp::Fill, {}); }
void CommandBufferCanvas::stroke() { put(CanvasOp::Stroke, {}); }
// Unlike fill and stroke, clip also updates the local state, since on a canvas the clip is part of
// what save and restore bring back.
void CommandBufferCanvas::clip() {
    states.clip();
    put(CanvasOp::Clip, {});
}

// Text

void CommandBufferCanvas::fillText(const std::string& text, double x, double y) {
    put(CanvasOp::FillText, {string(text), x, y});
}
void CommandBufferCanvas::strokeText(const std::string& text, double x, double y) {
    put(CanvasOp::StrokeText, {string(text), x, y});
}
// Answered at once from the local state's font, and nothing is recorded. A font set on the page in
// any other way is not seen here.
double CommandBufferCanvas::measureText(const std::string& text) { return measure(states.current().font, text); }

// Pictures

void CommandBufferCanvas::drawImage(const std::string& imageId, double x, double y) {
    // Pictures are named by string index, so many sprites sharing one picture list its id once.
    put(CanvasOp::DrawImage, {string(imageId), x, y});
}
void CommandBufferCanvas::drawImageScaled(const std::string& imageId, double x, double y, double w, double h) {
    put(CanvasOp::DrawImageScaled, {string(imageId), x, y, w, h});
}
void CommandBufferCanvas::drawImagePart(const std::string& imageId, double sx, double sy, double sw, double sh,
                                        double x, double y, double w, double h) {
    put(CanvasOp::DrawImagePart, {string(imageId), sx, sy, sw, sh, x, y, w, h});
}

}  // namespace marzipod
