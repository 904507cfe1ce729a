#include <gtest/gtest.h>

#include <algorithm>

#include "engine/command_buffer_canvas.hpp"
#include "maze_games.hpp"
#include "renderer_fixture.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::DrawnLevel;
using testing::placed;
using testing::withKind;

// Every call but text measurement, which the buffer answers at once instead of recording.
std::string drawnCalls(const RecordingCanvas& canvas) {
    std::string out;
    for (const CanvasCall& call : canvas.calls)
        if (call.op != CanvasOp::MeasureText) out += describe(call) + "\n";
    return out;
}

// Draws a level both ways: straight onto a recording canvas, and into a
// buffer that is then replayed onto another.
void expectSameReplay(DrawnLevel& level, const Effects& effects = {}) {
    CommandBufferCanvas buffer;
    Renderer{buffer, level.store, std::nullopt}.draw(*level.scene, level.globals, effects);
    RecordingCanvas replayed;
    ASSERT_TRUE(replayCommands(buffer.numbers, buffer.strings, replayed));
    const std::string direct = drawnCalls(level.draw(effects));
    EXPECT_GT(direct.size(), 100u);
    EXPECT_EQ(drawnCalls(replayed), direct);
}

Project everyKind() {
    Project game = testing::emptyGame();
    game.assets.images.set("img-sky", ImageAsset{"img-sky", "Sky", 64, 64, shareText("data:image/png;base64,")});
    game.frames.front().background = BackgroundPicture{"img-sky", BackgroundMode::Tile};
    game.frames.front().width = 900;
    game.frames.front().screen = ScreenSize{640, 480};
    using testing::addType;
    addType(game, testing::spriteType("ball", "Ball"));
    addType(game, withKind("block", "Block", QuickBackdropType{100, 20, Obstacle::None, GradientFill{"#000", "#fff", true}}));
    addType(game, withKind("score", "Score", ScoreType{"Score ", DisplayStyle{}, false}));
    addType(game, withKind("lives", "Lives", LivesType{"", DisplayStyle{}, "img-dot", false}));
    addType(game, withKind("bar", "Bar", BarType{120, 14, 100, 60, "#00e436", "#1d2b53", std::nullopt}));
    addType(game, withKind("go", "Go", ButtonType{"Go", 120, 40, "#ff004d", "#fff", true, std::nullopt}));
    addType(game, withKind("name", "Name", TextInputType{200, "Your name", 12, DisplayStyle{}}));
    addType(game, withKind("quiz", "Quiz", QuizType{"Yes?", {"Yes", "No"}, 0, 300, "#29adff", DisplayStyle{}}));
    addType(game, withKind("best", "Best", HiscoresType{3, DisplayStyle{}}));
    addType(game, withKind("clock", "Clock", TimerDisplayType{"T ", 30, true, DisplayStyle{}}));
    int n = 0;
    for (const char* type : {"ball", "block", "score", "lives", "bar", "go", "name", "quiz", "best", "clock"}) {
        ++n;
        game.frames.front().instances.push_back(placed("p" + std::to_string(n), type, 30.0 * n, 20.0 * n));
    }
    return game;
}

TEST(CommandBufferCanvas, ReplaysExactlyWhatWasDrawn) {
    DrawnLevel level(everyKind());
    level.scene->scrollX = 100;
    level.scene->shake = ScreenShake{5, 6};
    level.scene->focused = level.scene->instances[6].get();
    level.inst(6).text = "Ada";
    level.globals.lives = 3;
    expectSameReplay(level, Effects{0.5, "Every kind"});
}

TEST(CommandBufferCanvas, ReplaysTheFirstPersonView) {
    Project game = testing::mazeGame({"######", "#..#.#", "#..#.#", "#....#", "######"});
    testing::addType(game, testing::spriteType("guard", "Guard"));
    testing::placeIn(game, "hero", 96, 160, 0);
    testing::placeIn(game, "guard", 260, 220);
    DrawnLevel level(game);
    expectSameReplay(level);

    // Each string is listed once a picture, however often it is used.
    CommandBufferCanvas buffer;
    Renderer{buffer, level.store, std::nullopt}.draw(*level.scene, level.globals);
    EXPECT_EQ(std::count(buffer.strings.begin(), buffer.strings.end(), "img-wall"), 1);
    buffer.clear();
    EXPECT_TRUE(buffer.numbers.empty());
    EXPECT_TRUE(buffer.strings.empty());
    EXPECT_EQ(buffer.size(1).width, 320);  // surfaces outlive the picture, as on the page
}

TEST(CommandBufferCanvas, MeasuresTextThroughThePage) {
    DrawnLevel level(everyKind());
    level.scene->focused = level.scene->instances[6].get();
    level.inst(6).text = "Ada";
    CommandBufferCanvas buffer;
    std::vector<std::string> asked;
    buffer.measure = [&](const std::string& font, const std::string& text) {
        asked.push_back(font + "|" + text);
        return 50.0;
    };
    drawObject(buffer, level.store, level.inst(6), *level.scene, level.globals);
    EXPECT_EQ(asked, std::vector<std::string>{"20px monospace|Ada"});
    RecordingCanvas replayed;
    ASSERT_TRUE(replayCommands(buffer.numbers, buffer.strings, replayed));
    // The caret after the measured text: x 210 + 8 + 50 + 1.
    EXPECT_EQ(describe(replayed.of(CanvasOp::FillRect).back()), "fillRect 269 145 2 24 fill=#ffffff");
}

TEST(CommandBufferCanvas, ADamagedBufferStopsTheReplayCleanly) {
    CommandBufferCanvas buffer;
    buffer.fillRect(1, 2, 3, 4);
    buffer.fillText("Hi", 5, 6);
    buffer.setLineDash({4, 3});
    const std::vector<double> good = buffer.numbers;
    const std::vector<std::string> strings = buffer.strings;

    struct Case {
        const char* name;
        std::vector<double> numbers;
        std::size_t playedCalls;
    };
    auto with = [&](std::size_t index, double value) {
        std::vector<double> numbers = good;
        numbers.at(index) = value;
        return numbers;
    };
    const Case cases[] = {
        {"an unknown code", with(0, 200), 0},
        {"a code that is not whole", with(0, 0.5), 0},
        {"a string outside the table", with(6, 7), 1},
        {"a negative count", with(9, -1), 2},
        {"a count past the end", with(9, 3), 2},
        {"cut inside a call", std::vector<double>(good.begin(), good.end() - 3), 2},
        {"a measure code", with(5, static_cast<double>(CanvasOp::MeasureText)), 1},
    };
    for (const Case& c : cases) {
        RecordingCanvas replayed;
        EXPECT_FALSE(replayCommands(c.numbers, strings, replayed)) << c.name;
        EXPECT_EQ(replayed.calls.size(), c.playedCalls) << c.name;
    }
    RecordingCanvas replayed;
    EXPECT_TRUE(replayCommands(good, strings, replayed));
    EXPECT_EQ(replayed.dump(), "fillRect 1 2 3 4 fill=#000000\nfillText 5 6 \"Hi\" fill=#000000 font=10px sans-serif\nsetLineDash 4 3\n");
}

}  // namespace
}  // namespace marzipod
