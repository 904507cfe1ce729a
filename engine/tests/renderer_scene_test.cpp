/*
 * Tests Renderer::draw over whole levels, through the same recording fixture. It covers the level
 * colour and background, world objects moved by scroll and shake while on-screen objects stay put,
 * blinking, hidden objects and per-object opacity. It also covers the title and fade effects,
 * canvas sizing and the pointer, and a Player rendering through a canvas given in its options.
 * imagesDrawn gathers every draw of one image id whatever the drawing op, so tests need not care
 * whether a picture was scaled or cut.
 */
#include <gtest/gtest.h>

#include "engine/player.hpp"
#include "renderer_fixture.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::DrawnLevel;
using testing::placed;
using testing::spriteType;
using testing::withKind;

// Keeps recorded order across drawImage, drawImageScaled and drawImagePart.
std::vector<CanvasCall> imagesDrawn(const RecordingCanvas& canvas, const std::string& imageId) {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.calls())
        if (call.text == imageId &&
            (call.op == CanvasOp::DrawImage || call.op == CanvasOp::DrawImageScaled || call.op == CanvasOp::DrawImagePart))
            found.push_back(call);
    return found;
}

std::vector<CanvasCall> textsDrawn(const RecordingCanvas& canvas) { return canvas.of(CanvasOp::FillText); }

// Adds the types first, then replaces the first frame's placed objects with the given list.
Project gameWith(std::vector<ObjectType> types, std::vector<Instance> placedObjects) {
    Project game = testing::emptyGame();
    for (ObjectType& type : types) addType(game, std::move(type));
    game.frames.front().instances = std::move(placedObjects);
    return game;
}

ObjectType scoreType() { return withKind("score", "Score", ScoreType{"Score: ", DisplayStyle{}, false}); }

// The sprite is moved by the 320 scroll; the score is not.
TEST(RendererScene, WorldObjectsScrollAndOnScreenObjectsStayOnTheScreen) {
    Project game = gameWith({spriteType("ball", "Ball"), scoreType()},
                            {placed("p1", "ball", 400, 100), placed("p2", "score", 10, 12)});
    game.frames.front().width = 1280;
    game.frames.front().screen = ScreenSize{640, 480};
    DrawnLevel level(game);
    level.scene->scrollX = 320;
    const RecordingCanvas& canvas = level.draw();

    const auto fills = canvas.of(CanvasOp::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(describe(fills[0]), "fillRect 0 0 640 480 fill=#1d2b53");  // the level colour, not scrolled

    const auto sprite = imagesDrawn(canvas, "img-dot");
    ASSERT_EQ(sprite.size(), 1u);
    // 400 - 8 - 320 = 72.
    EXPECT_EQ(sprite[0].screenX(), 400 - 8 - 320);  // the picture's top-left: hot spot (8, 8)
    EXPECT_EQ(sprite[0].screenY(), 100 - 8);

    const auto score = textsDrawn(canvas);
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].text, "Score: 0");
    EXPECT_EQ(score[0].screenX(), 10);
    EXPECT_EQ(score[0].screenY(), 12);
}

// A positive flashTicks hides the sprite when flashTicks % 8 is 0 to 3 and shows it when the
// remainder is 4 to 7. 12 % 8 = 4 shows it; 11 % 8 = 3 hides it. 0 shows it.
TEST(RendererScene, BlinkingHidesFourTicksAndShowsFourCountingDown) {
    DrawnLevel level(gameWith({spriteType("ball", "Ball")}, {placed("p1", "ball", 50, 50)}));
    // flashTicks -> shown while playing
    const std::pair<std::int64_t, bool> phases[] = {{8, false}, {7, true}, {6, true}, {5, true}, {4, true},
                                                    {3, false}, {2, false}, {1, false}, {0, true}, {12, true}, {11, false}};
    for (auto [ticks, shown] : phases) {
        level.inst(0).flashTicks = ticks;
        // frozen is reset each pass because the previous pass left it true.
        level.scene->frozen = false;
        EXPECT_EQ(imagesDrawn(level.draw(), "img-dot").size(), shown ? 1u : 0u) << "flashTicks " << ticks;
        level.scene->frozen = true;  // paused: shown steadily
        EXPECT_EQ(imagesDrawn(level.draw(), "img-dot").size(), 1u) << "paused, flashTicks " << ticks;
    }
}

TEST(RendererScene, HiddenObjectsAreSkippedAndEachObjectHasItsOpacity) {
    DrawnLevel level(gameWith({spriteType("ball", "Ball"), scoreType()},
                              {placed("p1", "ball", 50, 50), placed("p2", "ball", 90, 50), placed("p3", "score", 0, 0)}));
    level.inst(0).visible = false;
    level.inst(1).alpha = 0.25;
    const RecordingCanvas& canvas = level.draw();
    const auto sprites = imagesDrawn(canvas, "img-dot");
    ASSERT_EQ(sprites.size(), 1u);
    // Only the second ball remains: 90 - 8 = 82.
    EXPECT_EQ(sprites[0].args[0], 82);
    EXPECT_EQ(sprites[0].state.alpha, 0.25);
    EXPECT_EQ(textsDrawn(canvas).at(0).state.alpha, 1);  // opacity does not leak to the next object
}

TEST(RendererScene, SpritesDrawnOneAfterAnotherEachShowTheirOwnOpacity) {
    DrawnLevel level(gameWith({spriteType("ball", "Ball"), scoreType()},
                              {placed("p1", "ball", 10, 50), placed("p2", "ball", 30, 50), placed("p3", "score", 0, 0),
                               placed("p4", "ball", 50, 50), placed("p5", "ball", 70, 50)}));
    // Opacities are interleaved with the score, so a leak of one object's alpha into the next
    // would show.
    const double opacities[] = {0.5, 0.5, 1, 0.25, 1};
    for (std::size_t i = 0; i < 5; ++i) level.inst(i).alpha = opacities[i];
    const RecordingCanvas& canvas = level.draw();
    const auto sprites = imagesDrawn(canvas, "img-dot");
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0].state.alpha, 0.5);
    EXPECT_EQ(sprites[1].state.alpha, 0.5);
    EXPECT_EQ(textsDrawn(canvas).at(0).state.alpha, 1);
    EXPECT_EQ(sprites[2].state.alpha, 0.25);
    EXPECT_EQ(sprites[3].state.alpha, 1);
    // The level's own state is back as it was for whatever is drawn after the objects.
    EXPECT_EQ(canvas.states.current().alpha, 1);
}

TEST(RendererScene, ShakeMovesEveryObjectButNotTheColourOrBackground) {
    Project game = gameWith({spriteType("ball", "Ball"), scoreType()},
                            {placed("p1", "ball", 50, 50), placed("p2", "score", 10, 10)});
    game.assets.images.set("img-sky", ImageAsset{"img-sky", "Sky", 64, 64, shareText("data:image/png;base64,")});
    game.frames.front().background = BackgroundPicture{"img-sky", BackgroundMode::Stretch};
    DrawnLevel level(game);
    // One tick left at strength 14: a = 14 x 1/7 = 2, offset (round(2 sin 2.1), round(2 cos 1.7)) = (2, 0).
    level.scene->shake = ScreenShake{1, 14};
    const RecordingCanvas& canvas = level.draw();
    // The background picture and the level colour fill stay at 0.
    EXPECT_EQ(imagesDrawn(canvas, "img-sky").at(0).screenX(), 0);
    // The sprite moves to 50 - 8 + 2. The score also moves by 2 in x, to 12.
    EXPECT_EQ(imagesDrawn(canvas, "img-dot").at(0).screenX(), 42 + 2);
    EXPECT_EQ(imagesDrawn(canvas, "img-dot").at(0).screenY(), 42);
    EXPECT_EQ(textsDrawn(canvas).at(0).screenX(), 12);
    EXPECT_EQ(canvas.of(CanvasOp::FillRect).at(0).screenX(), 0);
}

// The 30 x 60 picture is drawn against a 640 x 480 screen.
TEST(RendererScene, BackgroundModes) {
    Project game = testing::emptyGame();
    game.assets.images.set("img-bg", ImageAsset{"img-bg", "Bg", 30, 60, shareText("data:image/png;base64,")});
    struct Case {
        BackgroundMode mode;
        std::size_t draws;
        std::string last;
    };
    const Case cases[] = {
        {BackgroundMode::Stretch, 1, "drawImageScaled 0 0 640 480 \"img-bg\""},
        // tiles 240 wide (30 x 480/60) from x = 0 while x < 640
        {BackgroundMode::Across, 3, "drawImageScaled 480 0 240 480 \"img-bg\""},
        // 22 columns (0 .. 630) by 8 rows (0 .. 420) at the picture's size
        {BackgroundMode::Tile, 22 * 8, "drawImage 630 420 \"img-bg\""},
    };
    for (const Case& c : cases) {
        game.frames.front().background = BackgroundPicture{"img-bg", c.mode};
        DrawnLevel level(game);
        // A new DrawnLevel is made for each mode because the copied game changes each time.
        const auto drawn = imagesDrawn(level.draw(), "img-bg");
        ASSERT_EQ(drawn.size(), c.draws) << wordOf(c.mode);
        EXPECT_EQ(describe(drawn.back()), c.last);
    }
    // A picture that has not loaded yet draws nothing.
    DrawnLevel level(game);
    // An unloaded picture gives no image draw of any kind.
    level.store.images["img-bg"].hasBitmap = false;
    EXPECT_TRUE(imagesDrawn(level.draw(), "img-bg").empty());
}

TEST(RendererScene, TitleFadesOutAndTheFadeCoversTheScreen) {
    struct Size {
        double width, font;
    };
    // The font size is width / 12, rounded down and capped at 56. 480 gives 40, and 640 gives
    // 53.3, drawn as 53.
    for (Size s : {Size{480, 40}, Size{640, 53}, Size{1200, 56}, Size{2000, 56}})
        EXPECT_EQ(titleFontSize(s.width), s.font) << s.width;
    // Opacity stays at 1 up to tick 90, then falls linearly to 0 at tick 120. Tick 105 gives 0.5
    // and tick 119 gives 1/30.
    for (auto [tick, opacity] : {std::pair{0, 1.0}, {90, 1.0}, {105, 0.5}, {119, 1.0 / 30}, {120, 0.0}, {500, 0.0}})
        EXPECT_DOUBLE_EQ(titleOpacity(tick), opacity) << tick;

    Project game = testing::emptyGame();
    game.frames.front().width = 480;
    game.frames.front().height = 360;
    DrawnLevel level(game);
    level.scene->tickIndex = 105;
    // Effects holds the fade darkness first and the optional title second.
    const RecordingCanvas& canvas = level.draw(Effects{1.5, "Cave"});
    const auto title = canvas.withText("Cave");
    ASSERT_EQ(title.size(), 2u);
    // The title is stroked and then filled, both centred on the screen.
    EXPECT_EQ(describe(title[0]), "strokeText 240 180 \"Cave\" alpha=0.5 stroke=rgba(0,0,0,0.75) width=6 font=bold 40px sans-serif");
    EXPECT_EQ(describe(title[1]), "fillText 240 180 \"Cave\" alpha=0.5 fill=#ffffff font=bold 40px sans-serif");
    EXPECT_EQ(title[1].state.align, TextAlign::Center);
    EXPECT_EQ(title[1].state.baseline, TextBaseline::Middle);
    EXPECT_EQ(describe(canvas.of(CanvasOp::FillRect).back()), "fillRect 0 0 480 360 fill=#000");  // dark 1.5 drawn as 1

    const RecordingCanvas& clear = level.draw(Effects{0.25, std::nullopt});
    EXPECT_EQ(describe(clear.of(CanvasOp::FillRect).back()), "fillRect 0 0 480 360 alpha=0.25 fill=#000");
    // Without a title, only the fade is drawn, at its alpha of 0.25.
    EXPECT_TRUE(clear.of(CanvasOp::FillText).empty());
}

TEST(RendererScene, CanvasTakesTheScreenSizeOnceAndHidesThePointerOnRequest) {
    Project game = testing::emptyGame();
    game.frames.front().width = 1000;
    game.frames.front().screen = ScreenSize{400, 300};
    DrawnLevel level(game);
    level.draw();
    // Surface 0 takes the screen size, not the level's width of 1000.
    EXPECT_EQ(describe(level.canvas.of(CanvasOp::Resize).at(0)), "resize 0 400 300");
    EXPECT_EQ(level.canvas.states.cursor, Cursor::Default);
    EXPECT_FALSE(level.canvas.states.current().smoothing);
    level.scene->hidePointer = true;
    level.draw();
    // No resize is recorded on the second draw, but the cursor still changes.
    EXPECT_TRUE(level.canvas.of(CanvasOp::Resize).empty());
    EXPECT_EQ(level.canvas.states.cursor, Cursor::None);
}

TEST(RendererScene, ThePlayerDrawsThroughItsCanvas) {
    Project game = gameWith({spriteType("ball", "Ball")}, {placed("p1", "ball", 50, 50)});
    game.frames.front().showName = true;
    game.frames.front().name = "Meadow";
    RecordingCanvas canvas;
    PlayerOptions options;
    options.canvas = &canvas;
    options.rng = Rng(1);
    Player player(game, std::move(options));
    // The Player is ticked once before it renders.
    player.tick();
    player.render();
    EXPECT_EQ(canvas.size().width, 640);
    // A level name shown with showName is drawn twice, matching the title's stroke and fill.
    EXPECT_EQ(canvas.withText("Meadow").size(), 2u);
    // The headless store has no bitmaps, so the sprite is not drawn, but its level is.
    EXPECT_EQ(describe(canvas.of(CanvasOp::FillRect).at(0)), "fillRect 0 0 640 480 fill=#1d2b53");
}

}  // namespace
}  // namespace marzipod
