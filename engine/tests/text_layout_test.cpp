/*
 * Checks drawLongText, which draws a long one-line text as several pieces. Only pieces near the
 * visible part are drawn, each at the x the whole line would give its first letter. Measured
 * widths are kept in a shared TextLayout between frames and laid out again when the text or font
 * changes. Short and right-to-left texts fall back to one call. A RecordingCanvas records the
 * fillText calls, and its monospace measure gives 6 px per byte at 10 px.
 */
#include <gtest/gtest.h>

#include "engine/recording_canvas.hpp"
#include "engine/text_layout.hpp"

namespace marzipod {
namespace {

// "w000000 w000001 w000002 ..." : `words` words of 8 bytes, 6 pixels a byte in a 10 px monospace font.
std::string wordsText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        const std::string number = std::to_string(i);
        // The number is padded to six digits, so each word is "w", six digits and a space, 8 bytes
        // in all, for up to a million words.
        text += "w" + std::string(6 - number.size(), '0') + number + " ";
    }
    return text;
}

// from and to are byte offsets into the text, and to is one past the last byte drawn.
struct Drawn {
    std::size_t from = 0, to = 0;  // the drawn bytes of the text
    std::size_t calls = 0;
};

// Draws `text` and checks that the calls are consecutive pieces of it, each
// where the whole line would have put its first letter.
Drawn drawAndCheck(RecordingCanvas& canvas, const std::string& text, const DisplayStyle& style, double x,
                   double width, double start, std::shared_ptr<TextLayout>& layout) {
    // drawLongText is called at y 30 with the caller's layout, so the layout survives between
    // calls.
    canvas.clear();
    drawLongText(canvas, style, text, x, 30, width, layout);
    const std::vector<CanvasCall> calls = canvas.of(CanvasOp::FillText);
    Drawn drawn;
    drawn.calls = calls.size();
    if (calls.empty()) return drawn;
    // The first occurrence of the first piece is taken as its position. Each later piece must then
    // follow on directly at drawn.to.
    drawn.from = text.find(calls.front().text);
    drawn.to = drawn.from;
    for (const CanvasCall& call : calls) {
        EXPECT_EQ(text.compare(drawn.to, call.text.size(), call.text), 0) << describe(call);
        // A piece's x is the line start plus 6 px for each byte before it. An example is 20 + 6 ×
        // 1000 for a piece that starts at byte 1000.
        EXPECT_DOUBLE_EQ(call.args[0], start + 6.0 * static_cast<double>(drawn.to)) << describe(call);
        EXPECT_EQ(call.args[1], 30);
        EXPECT_EQ(call.state.align, TextAlign::Left);
        EXPECT_EQ(call.state.baseline, TextBaseline::Top);
        EXPECT_EQ(call.state.font, "10px monospace");
        drawn.to += call.text.size();
    }
    return drawn;
}

TEST(LongTexts, OnlyThePiecesOnTheScreenAreDrawnWhereTheWholeLinePutsThem) {
    const std::string text = wordsText(3000);  // 24,000 bytes, 144,000 pixels
    const double total = 6.0 * static_cast<double>(text.size());
    struct Case {
        const char* name;
        TextAlign align;
        double x, width, scrolled;
        double start;  // where the line begins
    };
    // Centred in the box from 100 to 400, the line starts at 250 − total / 2. Right-aligned at
    // 640, it starts at 640 − total.
    const Case cases[] = {
        {"left", TextAlign::Left, 20, 200, 0, 20},
        {"left, the level scrolled far along", TextAlign::Left, 20, 200, 90000, 20},
        {"centred in its box", TextAlign::Center, 100, 300, 0, 250 - total / 2},
        {"right-aligned in its box", TextAlign::Right, 0, 640, 0, 640 - total},
        {"right-aligned, scrolled past its end", TextAlign::Right, 0, 640, 2000, 640 - total},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(640, 480);
        // Translating by −scrolled makes the visible world span run from scrolled to scrolled +
        // 640.
        canvas.translate(-c.scrolled, 0);
        std::shared_ptr<TextLayout> layout;
        const Drawn drawn = drawAndCheck(canvas, text, {"monospace", 10, "#fff", c.align}, c.x, c.width, c.start, layout);
        const double left = c.scrolled, right = c.scrolled + 640;
        const double firstDrawn = c.start + 6.0 * static_cast<double>(drawn.from);
        const double lastDrawn = c.start + 6.0 * static_cast<double>(drawn.to);
        // The right-aligned line ends at 640, so a view from 2000 onward shows none of it, and no
        // call may be drawn.
        if (left >= c.start + total) {
            EXPECT_EQ(drawn.calls, 0u);
            continue;
        }
        // The pieces must reach back to the left edge of the view, or to the line start if that is
        // later.
        EXPECT_LE(firstDrawn, std::max(left, c.start));
        EXPECT_GE(lastDrawn, std::min(right, c.start + total));
        // The drawn bytes may exceed one screen, 640 / 6 bytes, by less than four pieces.
        EXPECT_LT(drawn.to - drawn.from, 640 / 6 + 4 * pieceBytes) << "drawn far beyond the screen";
    }
}

TEST(LongTexts, MeasuresOnlyWhatItDrawsAndOnlyOnce) {
    RecordingCanvas canvas(640, 480);
    int measured = 0;
    canvas.measure = [&measured](const std::string& font, const std::string& text) {
        ++measured;
        return monospaceMeasure(font, text);
    };
    // 130000 words of 8 bytes each make 1,040,000 bytes.
    const std::string book = wordsText(130000);  // about 1 MB
    const DisplayStyle style{"monospace", 10, "#fff", TextAlign::Left};
    std::shared_ptr<TextLayout> layout;
    // The first group, then its pieces.
    drawAndCheck(canvas, book, style, 0, 200, 0, layout);
    // The first draw measures one whole group, then each piece of that group.
    EXPECT_EQ(measured, 1 + static_cast<int>(piecesPerGroup));
    drawAndCheck(canvas, book, style, 0, 200, 0, layout);
    EXPECT_EQ(measured, 1 + static_cast<int>(piecesPerGroup)) << "the widths are kept between frames";
    // Centred, the whole line's width is measured a group at a time; then only the middle group's pieces.
    measured = 0;
    // pieceRights holds one entry per group, so its size counts the groups.
    const int groups = static_cast<int>(layout->pieceRights.size());
    // Centred in the box from 0 to 200, the line starts at 100 − 3 px per byte, which is half its
    // 6 px per byte width.
    drawAndCheck(canvas, book, {"monospace", 10, "#fff", TextAlign::Center}, 0, 200, 100 - 3.0 * static_cast<double>(book.size()), layout);
    EXPECT_LE(measured, groups + 2 * static_cast<int>(piecesPerGroup));

    // A changed text (of the same length) and a changed font are laid out again.
    std::string changed = book;
    // The text keeps its length, so only the changed content can make the layout be redone.
    changed.replace(0, 6, "CHANGE");
    drawAndCheck(canvas, changed, style, 0, 200, 0, layout);
    EXPECT_EQ(canvas.of(CanvasOp::FillText).at(0).text.substr(0, 6), "CHANGE");
    canvas.clear();
    // Only the font differs from the last draw.
    drawLongText(canvas, {"serif", 10, "#fff", TextAlign::Left}, changed, 0, 30, 200, layout);
    EXPECT_EQ(canvas.of(CanvasOp::FillText).at(0).state.font, "10px serif");
}

// Each case must come out as a single call with the whole text, keeping centre alignment at the
// box middle, 20 + 200 / 2 = 120.
TEST(LongTexts, ShortAndRightToLeftTextsAreDrawnInOneCall) {
    std::string hebrew;
    for (int i = 0; i < 600; ++i) hebrew += "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ";  // "shalom "
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"short", wordsText(200)},
        {"a right-to-left script", hebrew},
        {"a direction mark in a long text", wordsText(2000) + "\xE2\x80\x8F" + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(640, 480);
        std::shared_ptr<TextLayout> layout;
        drawLongText(canvas, {"monospace", 10, "#fff", TextAlign::Center}, c.text, 20, 30, 200, layout);
        const std::vector<CanvasCall> calls = canvas.of(CanvasOp::FillText);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].args[0], 120);
        EXPECT_EQ(calls[0].state.align, TextAlign::Center);
    }
}

}  // namespace
}  // namespace marzipod
