#include "recording_canvas.hpp"

#include "model/js_number.hpp"
#include "utf16.hpp"

namespace marzipod {

namespace {

std::string paintText(const Paint& paint) {
    if (const auto* color = std::get_if<std::string>(&paint)) return *color;
    const auto& gradient = std::get<LinearGradient>(paint);
    std::string out = "gradient(";
    for (double v : {gradient.x0, gradient.y0, gradient.x1, gradient.y1}) out += jsNumber(v) + " ";
    for (const ColorStop& stop : gradient.stops) out += jsNumber(stop.offset) + ":" + stop.color + " ";
    out.back() = ')';
    return out;
}

}  // namespace

std::string describe(const CanvasCall& call) {
    std::string out(canvasOpName(call.op));
    for (double v : call.args) out += " " + jsNumber(v);
    if (!call.text.empty()) out += " \"" + call.text + "\"";
    if (call.surface != screenSurface) out += " surface=" + jsNumber(call.surface);
    const DrawState& s = call.state;
    if (s.translateX != 0 || s.translateY != 0) out += " at=" + jsNumber(s.translateX) + "," + jsNumber(s.translateY);
    if (s.alpha != 1) out += " alpha=" + jsNumber(s.alpha);
    switch (call.op) {
        case CanvasOp::FillRect:
        case CanvasOp::Fill:
        case CanvasOp::FillText: out += " fill=" + paintText(s.fill); break;
        case CanvasOp::StrokeRect:
        case CanvasOp::Stroke:
        case CanvasOp::StrokeText: out += " stroke=" + s.stroke + " width=" + jsNumber(s.lineWidth); break;
        default: break;
    }
    if (call.op == CanvasOp::FillText || call.op == CanvasOp::StrokeText) out += " font=" + s.font;
    return out;
}

RecordingCanvas::RecordingCanvas(std::int64_t width, std::int64_t height) {
    states.resize(screenSurface, width, height);
}

std::vector<CanvasCall> RecordingCanvas::of(CanvasOp op) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls)
        if (call.op == op) found.push_back(call);
    return found;
}

std::vector<CanvasCall> RecordingCanvas::withText(const std::string& text) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls)
        if (call.text == text) found.push_back(call);
    return found;
}

std::string RecordingCanvas::dump() const {
    std::string out;
    for (const CanvasCall& call : calls) out += describe(call) + "\n";
    return out;
}

void RecordingCanvas::record(CanvasOp op, std::vector<double> args, std::string text) {
    calls.push_back(CanvasCall{op, std::move(args), std::move(text), states.targeted, states.current()});
}

// Surfaces

void RecordingCanvas::resize(SurfaceId surface, std::int64_t width, std::int64_t height) {
    states.resize(surface, width, height);
    SurfaceId was = states.targeted;
    states.targeted = surface;
    record(CanvasOp::Resize, {static_cast<double>(surface), static_cast<double>(width), static_cast<double>(height)});
    states.targeted = was;
}

void RecordingCanvas::target(SurfaceId surface) {
    states.targeted = surface;
    states.surfaces.try_emplace(surface);
    record(CanvasOp::Target, {static_cast<double>(surface)});
}

void RecordingCanvas::drawSurface(SurfaceId surface, double x, double y, double width, double height) {
    record(CanvasOp::DrawSurface, {static_cast<double>(surface), x, y, width, height});
}

void RecordingCanvas::setCursor(Cursor value) {
    cursor = value;
    record(CanvasOp::SetCursor, {static_cast<double>(value)});
}

void RecordingCanvas::setSmoothing(bool smooth) {
    states.current().smoothing = smooth;
    record(CanvasOp::SetSmoothing, {smooth ? 1.0 : 0.0});
}

// Drawing state

void RecordingCanvas::save() {
    states.save();
    record(CanvasOp::Save, {});
}

void RecordingCanvas::restore() {
    states.restore();
    record(CanvasOp::Restore, {});
}

void RecordingCanvas::translate(double dx, double dy) {
    states.current().translateX += dx;
    states.current().translateY += dy;
    record(CanvasOp::Translate, {dx, dy});
}

void RecordingCanvas::setAlpha(double alpha) {
    states.current().alpha = alpha;
    record(CanvasOp::SetAlpha, {alpha});
}

void RecordingCanvas::setFill(const Paint& paint) {
    states.current().fill = paint;
    if (const auto* color = std::get_if<std::string>(&paint)) {
        record(CanvasOp::SetFill, {}, *color);
        return;
    }
    const auto& gradient = std::get<LinearGradient>(paint);
    std::vector<double> args{gradient.x0, gradient.y0, gradient.x1, gradient.y1};
    for (const ColorStop& stop : gradient.stops) args.push_back(stop.offset);
    record(CanvasOp::SetFillGradient, std::move(args), paintText(paint));
}

void RecordingCanvas::setStroke(const std::string& color) {
    states.current().stroke = color;
    record(CanvasOp::SetStroke, {}, color);
}

void RecordingCanvas::setLineWidth(double width) {
    states.current().lineWidth = width;
    record(CanvasOp::SetLineWidth, {width});
}

void RecordingCanvas::setLineDash(const std::vector<double>& pattern) {
    states.current().dash = pattern;
    record(CanvasOp::SetLineDash, pattern);
}

void RecordingCanvas::setFont(const std::string& font) {
    states.current().font = font;
    record(CanvasOp::SetFont, {}, font);
}

void RecordingCanvas::setTextAlign(TextAlign align) {
    states.current().align = align;
    record(CanvasOp::SetTextAlign, {static_cast<double>(align)}, std::string(wordOf(align)));
}

void RecordingCanvas::setTextBaseline(TextBaseline baseline) {
    states.current().baseline = baseline;
    record(CanvasOp::SetTextBaseline, {static_cast<double>(baseline)});
}

// Rectangles and paths

void RecordingCanvas::fillRect(double x, double y, double w, double h) { record(CanvasOp::FillRect, {x, y, w, h}); }
void RecordingCanvas::strokeRect(double x, double y, double w, double h) { record(CanvasOp::StrokeRect, {x, y, w, h}); }
void RecordingCanvas::beginPath() { record(CanvasOp::BeginPath, {}); }
void RecordingCanvas::moveTo(double x, double y) { record(CanvasOp::MoveTo, {x, y}); }
void RecordingCanvas::lineTo(double x, double y) { record(CanvasOp::LineTo, {x, y}); }
void RecordingCanvas::rect(double x, double y, double w, double h) { record(CanvasOp::Rect, {x, y, w, h}); }
void RecordingCanvas::roundRect(double x, double y, double w, double h, double r) {
    record(CanvasOp::RoundRect, {x, y, w, h, r});
}
void RecordingCanvas::arc(double x, double y, double r, double start, double end) {
    record(CanvasOp::Arc, {x, y, r, start, end});
}
void RecordingCanvas::closePath() { record(CanvasOp::ClosePath, {}); }
void RecordingCanvas::fill() { record(CanvasOp::Fill, {}); }
void RecordingCanvas::stroke() { record(CanvasOp::Stroke, {}); }
void RecordingCanvas::clip() {
    states.current().clipped = true;
    record(CanvasOp::Clip, {});
}

// Text

void RecordingCanvas::fillText(const std::string& text, double x, double y) { record(CanvasOp::FillText, {x, y}, text); }
void RecordingCanvas::strokeText(const std::string& text, double x, double y) {
    record(CanvasOp::StrokeText, {x, y}, text);
}

double RecordingCanvas::measureText(const std::string& text) {
    const double width = static_cast<double>(toUtf16(text).size()) * fontPixelSize(states.current().font) * 0.6;
    record(CanvasOp::MeasureText, {width}, text);
    return width;
}

// Pictures

void RecordingCanvas::drawImage(const std::string& imageId, double x, double y) {
    record(CanvasOp::DrawImage, {x, y}, imageId);
}
void RecordingCanvas::drawImageScaled(const std::string& imageId, double x, double y, double w, double h) {
    record(CanvasOp::DrawImageScaled, {x, y, w, h}, imageId);
}
void RecordingCanvas::drawImagePart(const std::string& imageId, double sx, double sy, double sw, double sh, double x,
                                    double y, double w, double h) {
    record(CanvasOp::DrawImagePart, {sx, sy, sw, sh, x, y, w, h}, imageId);
}

}  // namespace marzipod
