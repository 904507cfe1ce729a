#include "command_buffer_canvas.hpp"

#include <cmath>
#include <optional>

#include "utf16.hpp"

namespace marzipod {

double monospaceMeasure(const std::string& font, const std::string& text) {
    return static_cast<double>(toUtf16(text).size()) * fontPixelSize(font) * 0.6;
}

CommandBufferCanvas::CommandBufferCanvas(std::int64_t width, std::int64_t height) {
    states.resize(screenSurface, width, height);
}

void CommandBufferCanvas::clear() {
    numbers.clear();
    strings.clear();
    stringIndex.clear();
}

double CommandBufferCanvas::string(const std::string& text) {
    // A crowd names the same picture sprite after sprite: the last string is checked first.
    if (lastString < strings.size() && strings[lastString] == text) return static_cast<double>(lastString);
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

void CommandBufferCanvas::target(SurfaceId surface) {
    states.targeted = surface;
    states.surfaces.try_emplace(surface);
    put(CanvasOp::Target, {static_cast<double>(surface)});
}

void CommandBufferCanvas::drawSurface(SurfaceId surface, double x, double y, double width, double height) {
    put(CanvasOp::DrawSurface, {static_cast<double>(surface), x, y, width, height});
}

void CommandBufferCanvas::setCursor(Cursor cursor) { put(CanvasOp::SetCursor, {static_cast<double>(cursor)}); }

void CommandBufferCanvas::setSmoothing(bool smooth) {
    states.current().smoothing = smooth;
    put(CanvasOp::SetSmoothing, {smooth ? 1.0 : 0.0});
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
    states.current().translateX += dx;
    states.current().translateY += dy;
    put(CanvasOp::Translate, {dx, dy});
}

void CommandBufferCanvas::setAlpha(double alpha) {
    states.current().alpha = alpha;
    put(CanvasOp::SetAlpha, {alpha});
}

void CommandBufferCanvas::setFill(const Paint& paint) {
    states.current().fill = paint;
    if (const auto* color = std::get_if<std::string>(&paint)) {
        put(CanvasOp::SetFill, {string(*color)});
        return;
    }
    const auto& gradient = std::get<LinearGradient>(paint);
    put(CanvasOp::SetFillGradient, {gradient.x0, gradient.y0, gradient.x1, gradient.y1,
                                    static_cast<double>(gradient.stops.size())});
    for (const ColorStop& stop : gradient.stops) {
        numbers.push_back(stop.offset);
        numbers.push_back(string(stop.color));
    }
}

void CommandBufferCanvas::setStroke(const std::string& color) {
    states.current().stroke = color;
    put(CanvasOp::SetStroke, {string(color)});
}

void CommandBufferCanvas::setLineWidth(double width) {
    states.current().lineWidth = width;
    put(CanvasOp::SetLineWidth, {width});
}

void CommandBufferCanvas::setLineDash(const std::vector<double>& pattern) {
    states.current().dash = pattern;
    put(CanvasOp::SetLineDash, {static_cast<double>(pattern.size())});
    numbers.insert(numbers.end(), pattern.begin(), pattern.end());
}

void CommandBufferCanvas::setFont(const std::string& font) {
    states.current().font = font;
    put(CanvasOp::SetFont, {string(font)});
}

void CommandBufferCanvas::setTextAlign(TextAlign align) {
    states.current().align = align;
    put(CanvasOp::SetTextAlign, {static_cast<double>(align)});
}

void CommandBufferCanvas::setTextBaseline(TextBaseline baseline) {
    states.current().baseline = baseline;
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
void CommandBufferCanvas::clip() {
    states.current().clipped = true;
    put(CanvasOp::Clip, {});
}

// Text

void CommandBufferCanvas::fillText(const std::string& text, double x, double y) {
    put(CanvasOp::FillText, {string(text), x, y});
}
void CommandBufferCanvas::strokeText(const std::string& text, double x, double y) {
    put(CanvasOp::StrokeText, {string(text), x, y});
}
double CommandBufferCanvas::measureText(const std::string& text) { return measure(states.current().font, text); }

// Pictures

void CommandBufferCanvas::drawImage(const std::string& imageId, double x, double y) {
    put(CanvasOp::DrawImage, {string(imageId), x, y});
}
void CommandBufferCanvas::drawImageScaled(const std::string& imageId, double x, double y, double w, double h) {
    put(CanvasOp::DrawImageScaled, {string(imageId), x, y, w, h});
}
void CommandBufferCanvas::drawImagePart(const std::string& imageId, double sx, double sy, double sw, double sh,
                                        double x, double y, double w, double h) {
    put(CanvasOp::DrawImagePart, {string(imageId), sx, sy, sw, sh, x, y, w, h});
}

// ---------------------------------------------------------------------------
// Replaying

namespace {

constexpr std::size_t mostSurfaces = 1 << 16;
constexpr std::size_t largestSide = 1 << 16;  // pixels; more is no canvas a browser makes

struct Reader {
    const std::vector<double>& numbers;
    const std::vector<std::string>& strings;
    std::size_t at = 0;
    bool failed = false;

    double number() {
        if (at >= numbers.size()) {
            failed = true;
            return 0;
        }
        return numbers[at++];
    }
    // A count or an index: a whole number from 0 up to `limit`.
    std::size_t whole(std::size_t limit) {
        const double value = number();
        if (!(value >= 0 && value < static_cast<double>(limit) && value == std::floor(value))) {
            failed = true;
            return 0;
        }
        return static_cast<std::size_t>(value);
    }
    const std::string& text() {
        static const std::string none;
        const std::size_t index = whole(strings.size());
        return failed ? none : strings[index];
    }
    // Numbers left in the buffer: no count may ask for more.
    std::size_t left() const { return numbers.size() - at; }
};

template <typename Enum>
Enum enumOf(Reader& in, std::size_t count) {
    return static_cast<Enum>(in.whole(count));
}

}  // namespace

bool replayCommands(const std::vector<double>& numbers, const std::vector<std::string>& strings, Canvas& g) {
    Reader in{numbers, strings};
    constexpr std::size_t opCount = canvasOpNames.size();
    while (in.at < numbers.size()) {
        const auto op = enumOf<CanvasOp>(in, opCount);
        if (in.failed) return false;
        // Arguments are read before the call is made, so a damaged call plays nothing.
        auto n = [&] { return in.number(); };
        switch (op) {
            case CanvasOp::Resize: {
                const auto surface = static_cast<SurfaceId>(in.whole(mostSurfaces));
                const auto w = static_cast<std::int64_t>(in.whole(largestSide));
                const auto h = static_cast<std::int64_t>(in.whole(largestSide));
                if (in.failed) return false;
                g.resize(surface, w, h);
                break;
            }
            case CanvasOp::Target: {
                const auto surface = static_cast<SurfaceId>(in.whole(mostSurfaces));
                if (in.failed) return false;
                g.target(surface);
                break;
            }
            case CanvasOp::DrawSurface: {
                const auto surface = static_cast<SurfaceId>(in.whole(mostSurfaces));
                const double x = n(), y = n(), w = n(), h = n();
                if (in.failed) return false;
                g.drawSurface(surface, x, y, w, h);
                break;
            }
            case CanvasOp::SetCursor: {
                const auto cursor = enumOf<Cursor>(in, 2);
                if (in.failed) return false;
                g.setCursor(cursor);
                break;
            }
            case CanvasOp::SetSmoothing: {
                const double smooth = n();
                if (in.failed) return false;
                g.setSmoothing(smooth != 0);
                break;
            }
            case CanvasOp::Save: g.save(); break;
            case CanvasOp::Restore: g.restore(); break;
            case CanvasOp::Translate: {
                const double dx = n(), dy = n();
                if (in.failed) return false;
                g.translate(dx, dy);
                break;
            }
            case CanvasOp::SetAlpha: {
                const double alpha = n();
                if (in.failed) return false;
                g.setAlpha(alpha);
                break;
            }
            case CanvasOp::SetFill: {
                const std::string& color = in.text();
                if (in.failed) return false;
                g.setFill(color);
                break;
            }
            case CanvasOp::SetFillGradient: {
                LinearGradient gradient;
                gradient.x0 = n();
                gradient.y0 = n();
                gradient.x1 = n();
                gradient.y1 = n();
                const std::size_t count = in.whole(in.left() / 2 + 1);
                for (std::size_t i = 0; i < count && !in.failed; ++i) {
                    const double offset = n();
                    gradient.stops.push_back(ColorStop{offset, in.text()});
                }
                if (in.failed) return false;
                g.setFill(gradient);
                break;
            }
            case CanvasOp::SetStroke: {
                const std::string& color = in.text();
                if (in.failed) return false;
                g.setStroke(color);
                break;
            }
            case CanvasOp::SetLineWidth: {
                const double width = n();
                if (in.failed) return false;
                g.setLineWidth(width);
                break;
            }
            case CanvasOp::SetLineDash: {
                const std::size_t count = in.whole(in.left() + 1);
                std::vector<double> pattern;
                for (std::size_t i = 0; i < count && !in.failed; ++i) pattern.push_back(n());
                if (in.failed) return false;
                g.setLineDash(pattern);
                break;
            }
            case CanvasOp::SetFont: {
                const std::string& font = in.text();
                if (in.failed) return false;
                g.setFont(font);
                break;
            }
            case CanvasOp::SetTextAlign: {
                const auto align = enumOf<TextAlign>(in, 3);
                if (in.failed) return false;
                g.setTextAlign(align);
                break;
            }
            case CanvasOp::SetTextBaseline: {
                const auto baseline = enumOf<TextBaseline>(in, 3);
                if (in.failed) return false;
                g.setTextBaseline(baseline);
                break;
            }
            case CanvasOp::FillRect:
            case CanvasOp::StrokeRect:
            case CanvasOp::Rect: {
                const double x = n(), y = n(), w = n(), h = n();
                if (in.failed) return false;
                if (op == CanvasOp::FillRect) g.fillRect(x, y, w, h);
                else if (op == CanvasOp::StrokeRect) g.strokeRect(x, y, w, h);
                else g.rect(x, y, w, h);
                break;
            }
            case CanvasOp::BeginPath: g.beginPath(); break;
            case CanvasOp::MoveTo:
            case CanvasOp::LineTo: {
                const double x = n(), y = n();
                if (in.failed) return false;
                if (op == CanvasOp::MoveTo) g.moveTo(x, y);
                else g.lineTo(x, y);
                break;
            }
            case CanvasOp::RoundRect: {
                const double x = n(), y = n(), w = n(), h = n(), r = n();
                if (in.failed) return false;
                g.roundRect(x, y, w, h, r);
                break;
            }
            case CanvasOp::Arc: {
                const double x = n(), y = n(), r = n(), start = n(), end = n();
                if (in.failed) return false;
                g.arc(x, y, r, start, end);
                break;
            }
            case CanvasOp::ClosePath: g.closePath(); break;
            case CanvasOp::Fill: g.fill(); break;
            case CanvasOp::Stroke: g.stroke(); break;
            case CanvasOp::Clip: g.clip(); break;
            case CanvasOp::FillText:
            case CanvasOp::StrokeText: {
                const std::string& text = in.text();
                const double x = n(), y = n();
                if (in.failed) return false;
                if (op == CanvasOp::FillText) g.fillText(text, x, y);
                else g.strokeText(text, x, y);
                break;
            }
            case CanvasOp::MeasureText: return false;  // answered at once, never buffered
            case CanvasOp::DrawImage: {
                const std::string& imageId = in.text();
                const double x = n(), y = n();
                if (in.failed) return false;
                g.drawImage(imageId, x, y);
                break;
            }
            case CanvasOp::DrawImageScaled: {
                const std::string& imageId = in.text();
                const double x = n(), y = n(), w = n(), h = n();
                if (in.failed) return false;
                g.drawImageScaled(imageId, x, y, w, h);
                break;
            }
            case CanvasOp::DrawImagePart: {
                const std::string& imageId = in.text();
                const double sx = n(), sy = n(), sw = n(), sh = n(), x = n(), y = n(), w = n(), h = n();
                if (in.failed) return false;
                g.drawImagePart(imageId, sx, sy, sw, sh, x, y, w, h);
                break;
            }
        }
    }
    return true;
}

}  // namespace marzipod
