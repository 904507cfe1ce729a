/*
 * Reads a command buffer back into a list of calls, for tests that check what the page would
 * replay. `decodeCommands` walks the numbers with a `Reader`. `readCall` takes each call's
 * arguments from the `layouts` table, or from counts for the gradient and the dash, and `apply`
 * plays its state changes onto a `CanvasStates`, so every call carries the state in force just
 * after it. `RecordingCanvas` decodes lazily, going on from `decodedUpTo` with `decodedStates`, so
 * a repeated read decodes only numbers added since. `describe` and `paintText` turn a call into
 * one line of text.
 */
#include "recording_canvas.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include "model/js_number.hpp"

namespace marzipod {

namespace {

// A colour stays as it is; a gradient becomes its four coordinates and its stops, e.g. "gradient(0
// 0 10 0 0:#000 1:#fff)".
std::string paintText(const Paint& paint) {
    if (const auto* color = std::get_if<std::string>(&paint)) return *color;
    const auto& gradient = std::get<LinearGradient>(paint);
    std::string out = "gradient(";
    for (double v : {gradient.x0, gradient.y0, gradient.x1, gradient.y1}) out += jsNumber(v) + " ";
    for (const ColorStop& stop : gradient.stops) out += jsNumber(stop.offset) + ":" + stop.color + " ";
    // The four coordinates always leave a trailing space, so there is always a last character to
    // turn into the closing parenthesis.
    out.back() = ')';
    return out;
}

}  // namespace

// The op's name, then its numbers and quoted text. The surface, translation and alpha are added
// only when they differ from the screen, 0,0 and 1, so common calls stay short.
std::string describe(const CanvasCall& call) {
    std::string out(canvasOpName(call.op));
    for (double v : call.args) out += " " + jsNumber(v);
    if (!call.text.empty()) out += " \"" + call.text + "\"";
    if (call.surface != screenSurface) out += " surface=" + jsNumber(call.surface);
    const DrawState& s = call.state;
    if (s.translateX != 0 || s.translateY != 0) out += " at=" + jsNumber(s.translateX) + "," + jsNumber(s.translateY);
    if (s.alpha != 1) out += " alpha=" + jsNumber(s.alpha);
    // Only the calls that paint show the paint they use; calls that set state show it in their own
    // numbers or text.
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

// ---------------------------------------------------------------------------
// Reading the buffer back

namespace {

// Surface ids and pixel sides stay under this: more is no canvas a browser makes.
constexpr std::size_t canvasBound = 1 << 16;

// How a call with a fixed layout follows its code (command_buffer_canvas.hpp):
// a string index or not, then its numbers, of which the first `wholes` are
// whole numbers under `below` (a surface, a size or an enumeration). The
// gradient and the dash carry counts and are read on their own; measuring is
// answered at once, never buffered.
struct Layout {
    CanvasOp op;
    bool text = false;
    std::size_t numbers = 0;
    std::size_t wholes = 0;
    std::size_t below = 0;
};

// Indexed by call code; entries leave out the fields that are zero. For example, Resize reads
// three whole numbers (surface, width, height), each under 65536. DrawSurface reads five numbers,
// of which only the first (the surface) must be whole. SetCursor's single number must be 0 or 1.
constexpr auto layouts = [] {
    using enum CanvasOp;
    return std::array<Layout, canvasOpNames.size()>{{
        {Resize, false, 3, 3, canvasBound},
        {Target, false, 1, 1, canvasBound},
        {DrawSurface, false, 5, 1, canvasBound},
        {SetCursor, false, 1, 1, 2},
        {SetSmoothing, false, 1},
        {Save},
        {Restore},
        {Translate, false, 2},
        {SetAlpha, false, 1},
        {SetFill, true},
        {SetFillGradient},
        {SetStroke, true},
        {SetLineWidth, false, 1},
        {SetLineDash},
        {SetFont, true},
        {SetTextAlign, false, 1, 1, 3},
        {SetTextBaseline, false, 1, 1, 3},
        {FillRect, false, 4},
        {StrokeRect, false, 4},
        {BeginPath},
        {MoveTo, false, 2},
        {LineTo, false, 2},
        {Rect, false, 4},
        {RoundRect, false, 5},
        {Arc, false, 5},
        {ClosePath},
        {Fill},
        {Stroke},
        {Clip},
        {FillText, true, 2},
        {StrokeText, true, 2},
        {MeasureText},
        {DrawImage, true, 2},
        {DrawImageScaled, true, 4},
        {DrawImagePart, true, 8},
    }};
}();
// `readCall` looks a layout up by the code's value, so entry i must describe code i.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (static_cast<std::size_t>(layouts[i].op) != i) return false;
    return true;
}
static_assert(inOrder(), "one layout per call code, in the order of the codes");

// A cursor over the buffer. `failed` is never cleared, and a failed read returns 0 or an empty
// string, so a caller can read a whole call and check once at the end.
struct Reader {
    std::span<const double> numbers;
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
    // A count, an id or an index: a whole number from 0 up to `limit`.
    std::size_t whole(std::size_t limit) {
        const double value = number();
        // Written as a negation so that NaN fails too. With a limit of 3, the values 0, 1 and 2
        // pass, while 3, -1 and 2.5 fail.
        if (!(value >= 0 && value < static_cast<double>(limit) && value == std::floor(value))) {
            failed = true;
            return 0;
        }
        return static_cast<std::size_t>(value);
    }
    std::string text() {
        const std::size_t index = whole(strings.size());
        // Does not index the table after a failure, because `index` is then 0 and the table may be
        // empty.
        return failed ? std::string() : strings[index];
    }
    // Numbers left in the buffer: no count may ask for more.
    std::size_t left() const { return numbers.size() - at; }
};

// The call's arguments as the canvas was handed them; the gradient's colours
// go to `gradient`, as they have no place among the numbers.
CanvasCall readCall(Reader& in, CanvasOp op, LinearGradient& gradient) {
    CanvasCall call;
    call.op = op;
    switch (op) {
        case CanvasOp::SetFillGradient: {
            gradient.x0 = in.number();
            gradient.y0 = in.number();
            gradient.x1 = in.number();
            gradient.y1 = in.number();
            // Each stop takes two numbers (an offset and a string index), so a count above half of
            // what is left cannot be met. The +1 is there because `whole` excludes its limit: with
            // 6 numbers left, counts 0 to 3 pass.
            const std::size_t count = in.whole(in.left() / 2 + 1);
            for (std::size_t i = 0; i < count && !in.failed; ++i) {
                const double offset = in.number();
                gradient.stops.push_back(ColorStop{offset, in.text()});
            }
            // The record keeps the coordinates and then the offsets as numbers, and the whole
            // paint as its text, so `withText` can find a gradient by its description.
            call.args = {gradient.x0, gradient.y0, gradient.x1, gradient.y1};
            for (const ColorStop& stop : gradient.stops) call.args.push_back(stop.offset);
            call.text = paintText(gradient);
            break;
        }
        case CanvasOp::SetLineDash: {
            // One number per dash entry, so the count may be at most what is left.
            const std::size_t count = in.whole(in.left() + 1);
            for (std::size_t i = 0; i < count && !in.failed; ++i) call.args.push_back(in.number());
            break;
        }
        default: {
            const Layout& layout = layouts[static_cast<std::size_t>(op)];
            // In a fixed layout, the string index comes before the numbers.
            if (layout.text) call.text = in.text();
            for (std::size_t i = 0; i < layout.numbers; ++i)
                call.args.push_back(i < layout.wholes ? static_cast<double>(in.whole(layout.below)) : in.number());
        }
    }
    return call;
}

// What the call does to the drawing state; the rest draw and leave it.
void apply(CanvasStates& states, CanvasCall& call, const LinearGradient& gradient) {
    // The indexes into `a` rely on `readCall` having pushed every number of the layout;
    // `decodeCommands` calls this only for calls that read without failing.
    const std::vector<double>& a = call.args;
    switch (call.op) {
        case CanvasOp::Resize:
            states.resize(static_cast<SurfaceId>(a[0]), static_cast<std::int64_t>(a[1]), static_cast<std::int64_t>(a[2]));
            break;
        case CanvasOp::Target: states.target(static_cast<SurfaceId>(a[0])); break;
        case CanvasOp::SetCursor: states.setCursor(static_cast<Cursor>(a[0])); break;
        case CanvasOp::SetSmoothing: states.setSmoothing(a[0] != 0); break;
        case CanvasOp::Save: states.save(); break;
        case CanvasOp::Restore: states.restore(); break;
        case CanvasOp::Translate: states.translate(a[0], a[1]); break;
        case CanvasOp::SetAlpha: states.setAlpha(a[0]); break;
        case CanvasOp::SetFill: states.setFill(call.text); break;
        case CanvasOp::SetFillGradient: states.setFill(gradient); break;
        case CanvasOp::SetStroke: states.setStroke(call.text); break;
        case CanvasOp::SetLineWidth: states.setLineWidth(a[0]); break;
        case CanvasOp::SetLineDash: states.setLineDash(a); break;
        case CanvasOp::SetFont: states.setFont(call.text); break;
        case CanvasOp::SetTextAlign: {
            const auto align = static_cast<TextAlign>(a[0]);
            states.setTextAlign(align);
            // The alignment is stored as a number; its word is set as the call's text so that
            // `describe` and `withText` show it.
            call.text = std::string(wordOf(align));
            break;
        }
        case CanvasOp::SetTextBaseline: states.setTextBaseline(static_cast<TextBaseline>(a[0])); break;
        case CanvasOp::Clip: states.clip(); break;
        default: break;
    }
}

}  // namespace

std::size_t decodeCommands(std::span<const double> numbers, const std::vector<std::string>& strings,
                           CanvasStates& states, std::vector<CanvasCall>& calls) {
    Reader in{numbers, strings};
    std::size_t read = 0;
    // Stops at the first call that cannot be read. The numbers from that call on are left out of
    // the returned count.
    while (in.at < numbers.size()) {
        const auto op = static_cast<CanvasOp>(in.whole(canvasOpNames.size()));
        // Measuring is never buffered, so its code ends reading just as an unknown code does.
        if (in.failed || op == CanvasOp::MeasureText) break;
        LinearGradient gradient;
        CanvasCall call = readCall(in, op, gradient);
        if (in.failed) break;  // a damaged call changes nothing
        apply(states, call, gradient);
        // A resize is told on the surface it makes afresh, whichever is targeted.
        call.surface = op == CanvasOp::Resize ? static_cast<SurfaceId>(call.args[0]) : states.targeted;
        // The back of the surface's stack is its state just after the call was applied.
        call.state = states.surfaces[call.surface].stack.back();
        calls.push_back(std::move(call));
        // Advances only past complete calls, so a call cut short by the end of the buffer is not
        // counted.
        read = in.at;
    }
    return read;
}

// ---------------------------------------------------------------------------
// The recording

RecordingCanvas::RecordingCanvas(std::int64_t width, std::int64_t height)
    : CommandBufferCanvas(width, height), decodedStates(states) {}

// Decodes only the numbers added since the last read, carrying on from the states that the earlier
// part left.
const std::vector<CanvasCall>& RecordingCanvas::calls() const {
    if (decodedUpTo < numbers.size()) {
        decodedUpTo += decodeCommands(std::span(numbers).subspan(decodedUpTo), strings, decodedStates, decoded);
        // Throws when some numbers are left that cannot be read.
        if (decodedUpTo < numbers.size())
            throw std::logic_error("the command buffer cannot be read back from its number " +
                                   std::to_string(decodedUpTo) + " on");
    }
    return decoded;
}

// Copies of the matching calls, in recorded order; reading may decode pending numbers first.
std::vector<CanvasCall> RecordingCanvas::of(CanvasOp op) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls())
        if (call.op == op) found.push_back(call);
    return found;
}

std::vector<CanvasCall> RecordingCanvas::withText(const std::string& text) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls())
        if (call.text == text) found.push_back(call);
    return found;
}

// One line per call from `describe`; empty when nothing has been drawn since the last clear.
std::string RecordingCanvas::dump() const {
    std::string out;
    for (const CanvasCall& call : calls()) out += describe(call) + "\n";
    return out;
}

void RecordingCanvas::clear() {
    calls();  // the next picture's states start where this one leaves them
    CommandBufferCanvas::clear();
    // With the record emptied and the count reset, the next read decodes the new buffer from its
    // start, while `decodedStates` keeps the surfaces as the last picture left them.
    decoded.clear();
    decodedUpTo = 0;
}

}  // namespace marzipod
