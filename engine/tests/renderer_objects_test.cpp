/*
 * Tests drawObject for the object kinds that draw their own text, shapes or pictures. levelWith
 * builds a level holding one object of a kind at (20, 30), and drawOne draws that object alone
 * onto a freshly cleared recording. Expectations compare described calls, so positions, fills and
 * fonts are checked exactly. The shared "img-heart" asset is 16 x 12, and the fixture marks it as
 * loaded until a test clears hasBitmap. The last test checks fixedDecimals, which formats
 * fractional values with a fixed number of decimals.
 */
#include <gtest/gtest.h>

#include "engine/draw_text.hpp"
#include "renderer_fixture.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::DrawnLevel;
using testing::placed;
using testing::withKind;

// A level holding one object of a kind at (x, y).
DrawnLevel levelWith(ObjectKindFields fields, double x = 20, double y = 30) {
    // Starts from testing::emptyGame. The fixture marks every stored picture as loaded, so the
    // heart draws even though its data URL carries no payload.
    Project game = testing::emptyGame();
    game.assets.images.set("img-heart", ImageAsset{"img-heart", "Heart", 16, 12, shareText("data:image/png;base64,")});
    testing::addType(game, withKind("thing", "Thing", std::move(fields)));
    game.frames.front().instances.push_back(placed("p1", "thing", x, y));
    return DrawnLevel(game);
}

// Describes the calls of one op in recorded order.
std::vector<std::string> lines(const RecordingCanvas& canvas, CanvasOp op) {
    std::vector<std::string> out;
    for (const CanvasCall& call : canvas.of(op)) out.push_back(describe(call));
    return out;
}

using Lines = std::vector<std::string>;

// One icon is drawn per life up to 10, then a "+" follows. 2.5 lives shows 3 icons, and 0 or
// negative lives show none.
TEST(RendererObjects, LivesShowUpToTenIconsThenAPlus) {
    DrawnLevel level = levelWith(LivesType{"Lives ", DisplayStyle{}, "img-heart", false});
    struct Case {
        double lives;
        std::size_t icons;
        bool plus;
    };
    for (Case c : {Case{3, 3, false}, Case{10, 10, false}, Case{12, 10, true}, Case{0, 0, false}, Case{-1, 0, false},
                   Case{2.5, 3, false}}) {
        level.globals.lives = c.lives;
        // The same level is redrawn for each case; drawOne clears the recording first.
        const RecordingCanvas& canvas = level.drawOne(0);
        EXPECT_EQ(canvas.of(CanvasOp::DrawImage).size(), c.icons) << c.lives;
        EXPECT_EQ(canvas.withText("+").size(), c.plus ? 1u : 0u) << c.lives;
    }
    level.globals.lives = 12;
    const RecordingCanvas& canvas = level.drawOne(0);
    // The second icon sits at 20 + 16 + 4 = 40.
    EXPECT_EQ(describe(canvas.of(CanvasOp::DrawImage)[1]), "drawImage 40 30 \"img-heart\"");  // 16 wide + 4 apart
    // After ten icons, the "+" sits at 20 + 10 x (16 + 4) = 220.
    EXPECT_EQ(describe(canvas.withText("+")[0]), "fillText 220 30 \"+\" fill=#ffffff font=20px monospace");

    // Without a loaded icon: the label and the number; the second player's lives for player 2.
    level.store.images["img-heart"].hasBitmap = false;
    level.globals.lives2 = 4;
    EXPECT_EQ(level.drawOne(0).of(CanvasOp::FillText).at(0).text, "Lives 12");
    // The trailing true makes the object read globals.lives2 instead of lives.
    DrawnLevel second = levelWith(LivesType{"P2 ", DisplayStyle{}, std::nullopt, true});
    second.globals.lives2 = 4;
    EXPECT_EQ(second.drawOne(0).of(CanvasOp::FillText).at(0).text, "P2 4");
}

// The bar background is drawn first, then the filled part. The fill is value / 100 of the 120 x 14
// bar, clamped to the bar's limits.
TEST(RendererObjects, BarsFillTheirPartWithinTheLimits) {
    struct Case {
        double value;
        bool vertical;
        std::string filled;
    };
    const Case cases[] = {
        {150, false, "fillRect 20 30 120 14 fill=#00e436"},  // past the top: full
        {-5, false, "fillRect 20 30 0 14 fill=#00e436"},     // below 0: empty
        {33, false, "fillRect 20 30 40 14 fill=#00e436"},    // 39.6 rounded
        {50, true, "fillRect 20 37 120 7 fill=#00e436"},     // from the bottom
        {150, true, "fillRect 20 30 120 14 fill=#00e436"},
    };
    for (const Case& c : cases) {
        DrawnLevel level = levelWith(BarType{120, 14, 100, 100, "#00e436", "#1d2b53", c.vertical});
        level.inst(0).value = c.value;
        const RecordingCanvas& canvas = level.drawOne(0);
        EXPECT_EQ(lines(canvas, CanvasOp::FillRect), (Lines{"fillRect 20 30 120 14 fill=#1d2b53", c.filled}))
            << c.value;
        // A width-2 border is inset by 1 on each side, giving 21, 31, 118, 12.
        EXPECT_EQ(lines(canvas, CanvasOp::StrokeRect), Lines{"strokeRect 21 31 118 12 stroke=rgba(0,0,0,0.6) width=2"});
    }
    // A bar whose maximum is 0 is empty rather than broken.
    DrawnLevel level = levelWith(BarType{120, 14, 0, 0, "#00e436", "#1d2b53", std::nullopt});
    // With a maximum of 0, the fill has zero width.
    EXPECT_EQ(lines(level.drawOne(0), CanvasOp::FillRect).at(1), "fillRect 20 30 0 14 fill=#00e436");
}

// Counting down rounds up to whole seconds (4200 ms shows 0:05); counting up rounds down (4200 ms
// shows 0:04). Minutes are not wrapped into hours, so 3600000 ms shows 60:00.
TEST(RendererObjects, ClocksShowMinutesAndTwoDigitSeconds) {
    struct Case {
        double ms;
        bool countDown;
        std::string text;
    };
    for (const Case& c : {Case{75000, true, "Time 1:15"}, Case{5000, true, "Time 0:05"}, Case{4200, true, "Time 0:05"},
                          Case{4200, false, "Time 0:04"}, Case{0, true, "Time 0:00"}, Case{3600000, false, "Time 60:00"}}) {
        DrawnLevel level = levelWith(TimerDisplayType{"Time ", 60, c.countDown, DisplayStyle{}});
        level.inst(0).value = c.ms;
        EXPECT_EQ(level.drawOne(0).of(CanvasOp::FillText).at(0).text, c.text) << c.ms;
    }
}

TEST(RendererObjects, TextIsAnchoredByItsAlignmentInItsBox) {
    // A counter's box: 20 x 0.6 x (6 characters + 4) = 120 wide.
    struct Case {
        TextAlign align;
        double x;
    };
    // The anchor is the box's left edge, its centre or its right edge. With a 120-wide box that is
    // x = 20, 20 + 60 = 80 or 20 + 120 = 140.
    for (Case c : {Case{TextAlign::Left, 20}, Case{TextAlign::Center, 80}, Case{TextAlign::Right, 140}}) {
        DisplayStyle style{"serif", 20, "#ffec27", c.align};
        DrawnLevel level = levelWith(CounterType{0, -999999, 999999, "Coins ", style});
        // 2.5 is shown as "2.5", not rounded to a whole number.
        level.inst(0).value = 2.5;
        const CanvasCall text = level.drawOne(0).of(CanvasOp::FillText).at(0);
        EXPECT_EQ(describe(text), "fillText " + std::to_string(static_cast<int>(c.x)) +
                                      " 30 \"Coins 2.5\" fill=#ffec27 font=20px serif");
        EXPECT_EQ(text.state.align, c.align);
        EXPECT_EQ(text.state.baseline, TextBaseline::Top);
    }
    // A text object uses its own width.
    DrawnLevel words = levelWith(StringType{"Hello", 300, DisplayStyle{"monospace", 16, "#fff", TextAlign::Right}, {}});
    // With right alignment the text is anchored at 20 + 300 = 320.
    EXPECT_EQ(words.drawOne(0).of(CanvasOp::FillText).at(0).args[0], 320);
}

TEST(RendererObjects, TextBoxShowsPlaceholderUntilFocusedThenTheBlinkingCaret) {
    DrawnLevel level = levelWith(TextInputType{200, "Your name", 12, DisplayStyle{}});
    // Box height 20 x 1.7 = 34.
    const RecordingCanvas& idle = level.drawOne(0);
    EXPECT_EQ(lines(idle, CanvasOp::FillText), Lines{"fillText 28 47 \"Your name\" fill=#9e9e9e font=20px monospace"});
    EXPECT_EQ(lines(idle, CanvasOp::StrokeRect), Lines{"strokeRect 21 31 198 32 stroke=#5f574f width=2"});
    EXPECT_EQ(idle.of(CanvasOp::FillRect).size(), 1u);  // the white box, no caret
    // Text is clipped to the box so long input does not spill out.
    EXPECT_TRUE(idle.of(CanvasOp::FillText)[0].state.clipped);

    level.scene->focused = &level.inst(0);
    // The caret shows when tickIndex % 60 is below 32, so tick 31 shows it and tick 32 hides it.
    level.scene->tickIndex = 31;  // caret on for ticks 0..31 of every 60
    const RecordingCanvas& focused = level.drawOne(0);
    EXPECT_TRUE(focused.of(CanvasOp::FillText).empty());
    EXPECT_EQ(lines(focused, CanvasOp::StrokeRect), Lines{"strokeRect 21 31 198 32 stroke=#29adff width=2"});
    // With no text the caret is at x = 29, 2 wide and 24 high, centred vertically: 30 + (34 - 24)
    // / 2 = 35.
    EXPECT_EQ(lines(focused, CanvasOp::FillRect).back(), "fillRect 29 35 2 24 fill=#ffffff");
    level.scene->tickIndex = 32;
    EXPECT_EQ(level.drawOne(0).of(CanvasOp::FillRect).size(), 1u);
    // The editor shows the placeholder whatever the focus.
    EXPECT_EQ(level.drawOne(0, true).of(CanvasOp::FillText).at(0).text, "Your name");

    // Typed text, with the caret after it (monospace measure: 3 x 12 = 36).
    level.scene->tickIndex = 60;
    level.inst(0).text = "Ada";
    const RecordingCanvas& typed = level.drawOne(0);
    EXPECT_EQ(lines(typed, CanvasOp::FillText), Lines{"fillText 28 47 \"Ada\" fill=#ffffff font=20px monospace"});
    // The caret moves past the measured text: 29 + 36 = 65.
    EXPECT_EQ(lines(typed, CanvasOp::FillRect).back(), "fillRect 65 35 2 24 fill=#ffffff");
}

TEST(RendererObjects, QuizRowsColourTheAnswerOnceChosen) {
    // The correct answer index (1) counts from 0, so "4" is correct. The instance value counts
    // chosen rows from 1, and 0 means nothing chosen.
    QuizType quiz{"2 + 2?", {"3", "4", "5"}, 1, 300, "#29adff", DisplayStyle{}};
    DrawnLevel level = levelWith(quiz, 0, 0);
    auto rowFills = [&](const RecordingCanvas& canvas) {
        Lines fills;
        for (const CanvasCall& call : canvas.of(CanvasOp::Fill)) fills.push_back(std::get<std::string>(call.state.fill));
        return fills;
    };
    const RecordingCanvas& open = level.drawOne(0);
    EXPECT_EQ(rowFills(open), (Lines{"#29adff", "#29adff", "#29adff"}));
    // Answer rows are 40 apart, with text at 60, 100 and 140. Each 34-high row is centred on its
    // text: 140 - 17 = 123.
    EXPECT_EQ(lines(open, CanvasOp::RoundRect).at(2), "roundRect 0 123 300 34 6");  // row height 40
    EXPECT_EQ(lines(open, CanvasOp::FillText),
              (Lines{"fillText 0 20 \"2 + 2?\" fill=#ffffff font=bold 20px monospace",
                     "fillText 10 60 \"A. 3\" fill=#ffffff font=20px monospace",
                     "fillText 10 100 \"B. 4\" fill=#ffffff font=20px monospace",
                     "fillText 10 140 \"C. 5\" fill=#ffffff font=20px monospace"}));
    // Once a choice is made, the correct row takes #00b543 and a wrong chosen row takes #ff004d.
    // The other rows keep the quiz colour.
    level.inst(0).value = 3;  // chose "5"
    EXPECT_EQ(rowFills(level.drawOne(0)), (Lines{"#29adff", "#00b543", "#ff004d"}));
    level.inst(0).value = 2;  // chose right
    EXPECT_EQ(rowFills(level.drawOne(0)), (Lines{"#29adff", "#00b543", "#29adff"}));
}

TEST(RendererObjects, HighScoreTableRowsWithSamplesInTheEditor) {
    // The table shows 4 rows under the heading. Rows are 26 apart, and any missing entry shows
    // "---".
    DrawnLevel level = levelWith(HiscoresType{4, DisplayStyle{}}, 0, 0);
    level.globals.hiscores = {{"ZOE", 1200}};
    // Row height 26; the box is 20 x 0.62 x 22 = 272.8 wide.
    EXPECT_EQ(lines(level.drawOne(0), CanvasOp::FillText),
              (Lines{"fillText 0 0 \"High scores\" fill=#ffffff font=bold 20px monospace",
                     "fillText 0 26 \"1. ZOE\" fill=#ffffff font=20px monospace",
                     "fillText 272.8 26 \"1200\" fill=#ffffff font=20px monospace",
                     "fillText 0 52 \"2. ---\" fill=#ffffff font=20px monospace",
                     "fillText 0 78 \"3. ---\" fill=#ffffff font=20px monospace",
                     "fillText 0 104 \"4. ---\" fill=#ffffff font=20px monospace"}));
    // In the editor preview, real scores are shown when there are any.
    EXPECT_EQ(level.drawOne(0, true).of(CanvasOp::FillText).at(1).text, "1. ZOE");  // real rows win
    level.globals.hiscores.clear();
    // With no scores, the editor preview shows sample names and scores. A score sits after its
    // name, so row 3's name is at index 5, and row 4 still shows "---".
    const auto preview = level.drawOne(0, true).of(CanvasOp::FillText);
    EXPECT_EQ(preview.at(1).text, "1. FINN");
    EXPECT_EQ(preview.at(2).text, "500");
    EXPECT_EQ(preview.at(5).text, "3. PIP");
    EXPECT_EQ(preview.at(7).text, "4. ---");
    // Outside the editor an empty table shows dashes, not samples.
    EXPECT_EQ(level.drawOne(0).of(CanvasOp::FillText).at(1).text, "1. ---");
}

TEST(RendererObjects, ButtonsPlainCheckBoxAndPicture) {
    ButtonType button{"Go", 120, 40, "#ff004d", "#ffffff", std::nullopt, std::nullopt};
    DrawnLevel plain = levelWith(button);
    const RecordingCanvas& drawn = plain.drawOne(0);
    // The rounded rectangle has radius 8.
    EXPECT_EQ(lines(drawn, CanvasOp::RoundRect), Lines{"roundRect 20 30 120 40 8"});
    // The shadow strip is inset 8 on each side and 3 high at the bottom: x = 28, width 120 - 16 =
    // 104, y = 30 + 40 - 3 = 67.
    EXPECT_EQ(lines(drawn, CanvasOp::FillRect), Lines{"fillRect 28 67 104 3 fill=rgba(0,0,0,0.25)"});
    EXPECT_EQ(lines(drawn, CanvasOp::FillText), Lines{"fillText 80 50 \"Go\" fill=#ffffff font=bold 20px sans-serif"});
    // This draws straight through drawObject, so the canvas alpha of 0.5 set before it is kept.
    plain.inst(0).paused = true;  // greyed out at 0.4 of the current opacity
    plain.canvas.clear();
    plain.canvas.setAlpha(0.5);
    drawObject(plain.canvas, plain.store, plain.inst(0), *plain.scene, plain.globals);
    // A paused button draws at 0.4 of the current alpha: 0.5 x 0.4 = 0.2.
    EXPECT_DOUBLE_EQ(plain.canvas.of(CanvasOp::FillText).at(0).state.alpha, 0.2);
    // The canvas alpha is restored after the object is drawn.
    EXPECT_EQ(plain.canvas.alpha(), 0.5);

    button.checkbox = true;
    DrawnLevel box = levelWith(button);
    // Side 28, centred in the 40 high button.
    EXPECT_EQ(lines(box.drawOne(0), CanvasOp::StrokeRect), Lines{"strokeRect 21.5 37.5 25 25 stroke=#ff004d width=3"});
    EXPECT_TRUE(box.drawOne(0).of(CanvasOp::LineTo).empty());
    box.inst(0).value = 1;
    // A value of 1 draws the tick as two line segments.
    EXPECT_EQ(box.drawOne(0).of(CanvasOp::LineTo).size(), 2u);  // the tick
    // With a check box, the label is placed after the box at x = 56 instead of centred.
    EXPECT_EQ(lines(box.drawOne(0), CanvasOp::FillText),
              Lines{"fillText 56 50 \"Go\" fill=#ffffff font=bold 20px sans-serif"});

    button.checkbox.reset();
    button.imageId = "img-heart";
    DrawnLevel picture = levelWith(button);
    // A picture button scales its image to the button's size and draws no label.
    EXPECT_EQ(lines(picture.drawOne(0), CanvasOp::DrawImageScaled), Lines{"drawImageScaled 20 30 120 40 \"img-heart\""});
    EXPECT_TRUE(picture.drawOne(0).of(CanvasOp::FillText).empty());
}

TEST(RendererObjects, BlocksSpritesBackdropsAndSpawnerMarks) {
    DrawnLevel solid = levelWith(QuickBackdropType{100, 20, Obstacle::None, SolidFill{"#83769c"}});
    EXPECT_EQ(lines(solid.drawOne(0), CanvasOp::FillRect), Lines{"fillRect 20 30 100 20 fill=#83769c"});
    DrawnLevel down = levelWith(QuickBackdropType{100, 20, Obstacle::None, GradientFill{"#000", "#fff", true}});
    // A vertical gradient runs from the top edge to the bottom edge; a horizontal one runs left to
    // right across the 100 width.
    EXPECT_EQ(lines(down.drawOne(0), CanvasOp::FillRect),
              Lines{"fillRect 20 30 100 20 fill=gradient(20 30 20 50 0:#000 1:#fff)"});
    DrawnLevel across = levelWith(QuickBackdropType{100, 20, Obstacle::None, GradientFill{"#000", "#fff", false}});
    EXPECT_EQ(lines(across.drawOne(0), CanvasOp::FillRect),
              Lines{"fillRect 20 30 100 20 fill=gradient(20 30 120 30 0:#000 1:#fff)"});

    DrawnLevel backdrop = levelWith(BackdropType{"img-heart", Obstacle::None}, 10.4, 20.6);
    // The backdrop's position is rounded: 10.4 to 10 and 20.6 to 21.
    EXPECT_EQ(lines(backdrop.drawOne(0), CanvasOp::DrawImage), Lines{"drawImage 10 21 \"img-heart\""});

    DrawnLevel spawner = levelWith(SpawnerType{});
    // A spawner draws nothing in play. In the editor it is marked with a dashed circle of radius
    // 11, then a solid 6-pixel cross.
    EXPECT_TRUE(spawner.drawOne(0).calls().empty());
    const RecordingCanvas& mark = spawner.drawOne(0, true);
    EXPECT_EQ(lines(mark, CanvasOp::Arc), Lines{"arc 20 30 11 0 6.283185307179586"});
    EXPECT_EQ(mark.of(CanvasOp::Stroke).at(0).state.dash, (std::vector<double>{4, 3}));
    // The dash is cleared after the circle, so the cross strokes solid.
    EXPECT_TRUE(mark.of(CanvasOp::Stroke).at(1).state.dash.empty());
    EXPECT_EQ(lines(mark, CanvasOp::LineTo), (Lines{"lineTo 26 30", "lineTo 20 36"}));
    EXPECT_EQ(describe(mark.of(CanvasOp::Stroke).at(0)), "stroke stroke=#ff77a8 width=2");

    DrawnLevel wall = levelWith(WallType{"img-heart", false, std::nullopt});
    // A wall type draws nothing here, even in the editor preview.
    EXPECT_TRUE(wall.drawOne(0, true).calls().empty());
}

TEST(RendererObjects, FixedDecimalsRoundHalvesUp) {
    // Halves round up at the third decimal: 0.0625 gives 0.063 and 0.9995 carries to 1.000.
    const std::pair<double, const char*> cases[] = {
        {0.0625, "0.063"}, {0.083333, "0.083"}, {0.2633, "0.263"}, {0.9995, "1.000"}, {0.98, "0.980"}, {0, "0.000"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(fixedDecimals(value, 3), text) << value;
}

}  // namespace
}  // namespace marzipod
