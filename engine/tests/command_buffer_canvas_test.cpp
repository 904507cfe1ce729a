/*
 * Tests the command-buffer canvas, which stores each canvas call as numbers plus an index into a
 * string table so the calls can be decoded back later. RecordingCanvas records calls through that
 * buffer and formats them with dump(), adding the draw state that applies to each call;
 * decodeCommands reads a buffer into CanvasCall entries and updates a CanvasStates as it goes. The
 * tests check that every call reads back with its arguments and state, that a string appears once
 * per picture, that text measurement goes to a callback, and that a damaged buffer stops decoding
 * at the last whole call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/command_buffer_canvas.hpp"
#include "maze_games.hpp"
#include "renderer_fixture.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::DrawnLevel;
using testing::placed;
using testing::withKind;

// Formats decoded calls with describe(), one per line, so they can be compared as text in the same
// form the dump() expectations use.
std::string dumpOf(const std::vector<CanvasCall>& calls) {
    std::string out;
    for (const CanvasCall& call : calls) out += describe(call) + "\n";
    return out;
}

// Every call the canvas has, drawn into the buffer and read back from it.
TEST(CommandBufferCanvas, EveryCallReadsBackAsItWasMade) {
    RecordingCanvas canvas(640, 480);
    // Surface 2 is sized before it is targeted, and each call made while it is the target is
    // dumped with surface=2.
    canvas.resize(2, 32, 16);
    canvas.target(2);
    // Smoothing is kept per surface: it is off here for surface 2 only, and the check further down
    // finds the screen's fillRect still smoothed.
    canvas.setSmoothing(false);
    canvas.fillRect(1, 2, 3, 4);
    // Switching back to the screen dumps as "target 0", and later lines drop the surface=2 note.
    canvas.target(screenSurface);
    canvas.drawSurface(2, 5, 6, 64, 32);
    canvas.setCursor(Cursor::None);
    // Everything set between this save and the restore below (translation, alpha, fill, stroke,
    // width, dash, clip) is dropped by the restore, so the dump lines after it lose their at= and
    // alpha= notes and text is drawn with fill #000000.
    canvas.save();
    canvas.translate(10, 20);
    canvas.setAlpha(0.5);
    // A gradient fill is buffered as setFillGradient: the line, each stop's offset, and a string
    // form that later appears as the fill= note.
    canvas.setFill(LinearGradient{0, 0, 0, 100, {{0, "#000"}, {1, "#fff"}}});
    canvas.fillRect(0, 0, 8, 8);
    canvas.setStroke("#ff004d");
    canvas.setLineWidth(3);
    canvas.setLineDash({4, 2});
    canvas.strokeRect(1, 1, 6, 6);
    canvas.beginPath();
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 5);
    canvas.rect(1, 2, 3, 4);
    canvas.roundRect(1, 2, 3, 4, 2);
    canvas.arc(5, 5, 2, 0, 3.5);
    canvas.closePath();
    canvas.setFill("#29adff");
    canvas.fill();
    canvas.stroke();
    canvas.clip();
    canvas.restore();
    canvas.setFont("bold 20px sans-serif");
    canvas.setTextAlign(TextAlign::Center);
    canvas.setTextBaseline(TextBaseline::Middle);
    // measureText gets its answer directly and is not buffered, so it has no line in the dump
    // below.
    EXPECT_EQ(canvas.measureText("Hi"), 24);  // answered at once: nothing to read back
    canvas.fillText("Hi", 7, 8);
    canvas.strokeText("Ho", 7, 9);
    canvas.drawImage("img-ball", 1, 2);
    canvas.drawImageScaled("img-ball", 1, 2, 3, 4);
    canvas.drawImagePart("img-ball", 0, 0, 8, 8, 1, 2, 16, 16);

    // Each line gives the call and its arguments, then the state that bears on it: fill= on fills,
    // stroke= and width= on strokes, font= on text, at= while a translation is in force, alpha=
    // while alpha is set.
    EXPECT_EQ(canvas.dump(),
              "resize 2 32 16 surface=2\n"
              "target 2 surface=2\n"
              "setSmoothing 0 surface=2\n"
              "fillRect 1 2 3 4 surface=2 fill=#000000\n"
              "target 0\n"
              "drawSurface 2 5 6 64 32\n"
              "setCursor 1\n"
              "save\n"
              "translate 10 20 at=10,20\n"
              "setAlpha 0.5 at=10,20 alpha=0.5\n"
              "setFillGradient 0 0 0 100 0 1 \"gradient(0 0 0 100 0:#000 1:#fff)\" at=10,20 alpha=0.5\n"
              "fillRect 0 0 8 8 at=10,20 alpha=0.5 fill=gradient(0 0 0 100 0:#000 1:#fff)\n"
              "setStroke \"#ff004d\" at=10,20 alpha=0.5\n"
              "setLineWidth 3 at=10,20 alpha=0.5\n"
              "setLineDash 4 2 at=10,20 alpha=0.5\n"
              "strokeRect 1 1 6 6 at=10,20 alpha=0.5 stroke=#ff004d width=3\n"
              "beginPath at=10,20 alpha=0.5\n"
              "moveTo 0 0 at=10,20 alpha=0.5\n"
              "lineTo 5 5 at=10,20 alpha=0.5\n"
              "rect 1 2 3 4 at=10,20 alpha=0.5\n"
              "roundRect 1 2 3 4 2 at=10,20 alpha=0.5\n"
              "arc 5 5 2 0 3.5 at=10,20 alpha=0.5\n"
              "closePath at=10,20 alpha=0.5\n"
              "setFill \"#29adff\" at=10,20 alpha=0.5\n"
              "fill at=10,20 alpha=0.5 fill=#29adff\n"
              "stroke at=10,20 alpha=0.5 stroke=#ff004d width=3\n"
              "clip at=10,20 alpha=0.5\n"
              "restore\n"
              "setFont \"bold 20px sans-serif\"\n"
              "setTextAlign 1 \"center\"\n"
              "setTextBaseline 1\n"
              "fillText 7 8 \"Hi\" fill=#000000 font=bold 20px sans-serif\n"
              "strokeText 7 9 \"Ho\" stroke=#000000 width=1 font=bold 20px sans-serif\n"
              "drawImage 1 2 \"img-ball\"\n"
              "drawImageScaled 1 2 3 4 \"img-ball\"\n"
              "drawImagePart 0 0 8 8 1 2 16 16 \"img-ball\"\n");

    // The state the description leaves out.
    EXPECT_FALSE(canvas.of(CanvasOp::FillRect).at(0).state.smoothing);
    // Index 1 is the fillRect drawn on the screen, whose smoothing was never turned off.
    EXPECT_TRUE(canvas.of(CanvasOp::FillRect).at(1).state.smoothing);  // each surface its own
    EXPECT_EQ(canvas.of(CanvasOp::StrokeRect).at(0).state.dash, (std::vector<double>{4, 2}));
    // The clip call itself is recorded as clipped, but the text after restore is not (checked
    // next).
    EXPECT_TRUE(canvas.of(CanvasOp::Clip).at(0).state.clipped);
    const DrawState text = canvas.of(CanvasOp::FillText).at(0).state;
    EXPECT_FALSE(text.clipped);
    EXPECT_TRUE(text.dash.empty());
    EXPECT_EQ(text.align, TextAlign::Center);
    EXPECT_EQ(text.baseline, TextBaseline::Middle);
    // The cursor is kept once in canvas.states, not in each call's state.
    EXPECT_EQ(canvas.states.cursor, Cursor::None);

    // A new picture starts from the state the last one left.
    canvas.translate(3, 4);
    // clear() empties the recording but keeps the state: the translate(3, 4) made before it shows
    // as at=3,4 on the next call, and the bold font survives too.
    canvas.clear();
    canvas.fillText("Go", 0, 0);
    EXPECT_EQ(canvas.dump(), "fillText 0 0 \"Go\" at=3,4 fill=#000000 font=bold 20px sans-serif\n");
}

// Draws a maze with a wall picture seen many times, once through the renderer into a bare
// CommandBufferCanvas, to check that the string table holds each string only once.
TEST(CommandBufferCanvas, ListsEachStringOncePerPicture) {
    Project game = testing::mazeGame({"######", "#..#.#", "#..#.#", "#....#", "######"});
    testing::addType(game, testing::spriteType("guard", "Guard"));
    testing::placeIn(game, "hero", 96, 160, 0);
    testing::placeIn(game, "guard", 260, 220);
    DrawnLevel level(game);
    CommandBufferCanvas buffer;
    Renderer{buffer, level.store, std::nullopt}.draw(*level.scene, level.globals);
    EXPECT_EQ(std::count(buffer.strings.begin(), buffer.strings.end(), "img-wall"), 1);
    // A separate recorded draw of the same level has more than one call carrying "img-wall", so
    // the single table entry is shared by several calls.
    EXPECT_GT(level.draw().withText("img-wall").size(), 1u);
    // clear() empties both the numbers and the string table.
    buffer.clear();
    EXPECT_TRUE(buffer.numbers.empty());
    EXPECT_TRUE(buffer.strings.empty());
    EXPECT_EQ(buffer.size(1).width, 320);  // surfaces outlive the picture, as on the page
}

TEST(CommandBufferCanvas, MeasuresTextThroughThePage) {
    Project game = testing::emptyGame();
    testing::addType(game, withKind("name", "Name", TextInputType{200, "Your name", 12, DisplayStyle{}}));
    game.frames.front().instances.push_back(placed("p1", "name", 210, 140));
    DrawnLevel level(game);
    // The box is given the focus so that its drawing includes the caret that the last fillRect
    // checks.
    level.scene->focused = level.scene->instances[0].get();
    level.inst(0).text = "Ada";
    std::vector<std::string> asked;
    // Replaces text measurement with a callback that logs each font and text and answers 50, so
    // the caret position depends on this answer alone.
    level.canvas.measure = [&](const std::string& font, const std::string& text) {
        asked.push_back(font + "|" + text);
        return 50.0;
    };
    const RecordingCanvas& canvas = level.drawOne(0);
    // The box's text is measured once, in the font "20px monospace".
    EXPECT_EQ(asked, std::vector<std::string>{"20px monospace|Ada"});
    // The caret after the measured text: x 210 + 8 + 50 + 1.
    EXPECT_EQ(describe(canvas.of(CanvasOp::FillRect).back()), "fillRect 269 145 2 24 fill=#ffffff");
}

// Checks that decoding a buffer with one bad number stops at the start of the call holding it,
// keeping the calls decoded before it.
TEST(CommandBufferCanvas, ADamagedBufferStopsTheReadingCleanly) {
    CommandBufferCanvas buffer;
    // fillRect takes five numbers: its code and four arguments.
    buffer.fillRect(1, 2, 3, 4);  // numbers 0 to 4
    // fillText takes four numbers; the case that changes index 6 treats that number as the text's
    // index into the string table.
    buffer.fillText("Hi", 5, 6);  // 5 to 8
    // setLineDash is its code, a count at index 10, then the two dash lengths at 11 and 12.
    buffer.setLineDash({4, 3});   // 9 to 12
    const std::vector<double> good = buffer.numbers;
    const std::vector<std::string> strings = buffer.strings;

    struct Case {
        const char* name;
        std::vector<double> numbers;
        // read is the index where decoding stops, which is where the damaged call begins; calls is
        // how many whole calls come before it.
        std::size_t read;  // numbers before the damaged call
        std::size_t calls;
    };
    // Copies the good buffer and overwrites one number, so each case is damaged in only one place.
    auto with = [&](std::size_t index, double value) {
        std::vector<double> numbers = good;
        numbers.at(index) = value;
        return numbers;
    };
    // Counts past the end: index 10 set to 3 needs three dash lengths, but only two numbers
    // follow. The cut case drops the last three numbers, leaving setLineDash with only its code at
    // index 9.
    const Case cases[] = {
        {"an unknown code", with(0, 200), 0, 0},
        {"a code that is not whole", with(0, 0.5), 0, 0},
        {"a string outside the table", with(6, 7), 5, 1},
        {"a negative count", with(10, -1), 9, 2},
        {"a count past the end", with(10, 3), 9, 2},
        {"cut inside a call", std::vector<double>(good.begin(), good.end() - 3), 9, 2},
        {"a measure code", with(5, static_cast<double>(CanvasOp::MeasureText)), 5, 1},
    };
    for (const Case& c : cases) {
        CanvasStates states;
        std::vector<CanvasCall> calls;
        EXPECT_EQ(decodeCommands(c.numbers, strings, states, calls), c.read) << c.name;
        EXPECT_EQ(calls.size(), c.calls) << c.name;
    }
    CanvasStates states;
    std::vector<CanvasCall> calls;
    // An undamaged buffer is read to its end, so the returned index equals its size.
    EXPECT_EQ(decodeCommands(good, strings, states, calls), good.size());
    // With fresh states, the decoded calls show the default fill #000000 and the font "10px
    // sans-serif".
    EXPECT_EQ(dumpOf(calls), "fillRect 1 2 3 4 fill=#000000\nfillText 5 6 \"Hi\" fill=#000000 font=10px sans-serif\nsetLineDash 4 3\n");
    // Decoding updates the states it is given, so the dash set by the last call is still current.
    EXPECT_EQ(states.current().dash, (std::vector<double>{4, 3}));

    // A recording whose own buffer cannot be read back says so rather than show part of it.
    RecordingCanvas canvas;
    canvas.fillRect(1, 2, 3, 4);
    // 200 is the same unknown code as in the first damaged case; calls() then throws logic_error
    // instead of returning the calls before it.
    canvas.numbers.push_back(200);
    EXPECT_THROW(canvas.calls(), std::logic_error);
}

}  // namespace
}  // namespace marzipod
