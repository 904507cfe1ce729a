/*
 * Tests the first-person view. Each test builds a small maze, places a "hero" sprite as the camera
 * with other objects, draws one frame through DrawnLevel and checks the recorded canvas calls. The
 * helpers filter that recording in three ways: by op and surface, by wall strips cut from
 * "img-wall", and by the screen columns where "img-dot" sprite slices land. Surface 1 is the
 * off-screen picture that the view is drawn into before drawSurface scales it onto the screen.
 * Some tests also call the pure helpers wallShade and offscreenSize directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/view3d.hpp"
#include "maze_games.hpp"
#include "renderer_fixture.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::DrawnLevel;
using testing::mazeGame;
using testing::placeIn;

using Lines = std::vector<std::string>;

// Turns each call into its describe() text, so a whole sequence compares in one EXPECT_EQ and
// prints readably when it fails.
Lines lines(const std::vector<CanvasCall>& calls) {
    Lines out;
    for (const CanvasCall& call : calls) out.push_back(describe(call));
    return out;
}

// Keeps the recorded order, so expectations can list the calls on one surface in sequence.
std::vector<CanvasCall> onSurface(const RecordingCanvas& canvas, CanvasOp op, SurfaceId surface) {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.of(op))
        if (call.surface == surface) found.push_back(call);
    return found;
}

// Picks the textured wall strips. A full view expects one strip per off-screen column.
std::vector<CanvasCall> wallColumns(const RecordingCanvas& canvas) {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.of(CanvasOp::DrawImagePart))
        if (call.text == "img-wall") found.push_back(call);
    return found;
}

// The columns of the off-screen picture where a sprite's picture was drawn.
std::vector<double> spriteColumns(const RecordingCanvas& canvas) {
    std::vector<double> columns;
    for (const CanvasCall& call : canvas.of(CanvasOp::DrawImagePart))
        if (call.text == "img-dot") columns.push_back(call.args[4]);
    return columns;
}

// With no first-person sprite, the off-screen picture still gets sky and floor as two vertical
// gradients meeting at half its height (120). The floor gradient ends in the level's floorColor.
// That picture is scaled 2x onto the 640 x 480 screen. The message is centred on the screen, and
// the on-screen score is still drawn.
TEST(Raycaster, WithoutACameraShowsSkyFloorTheMessageAndOnScreenObjects) {
    Project game = mazeGame({"#####", "#...#", "#...#", "#####"});
    testing::addType(game, testing::withKind("score", "Score", ScoreType{"Score: ", DisplayStyle{}, false}));
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "score", 8, 8);
    placeIn(game, "guard", 96, 96);
    game.frames.front().floorColor = "#008751";
    DrawnLevel level(game);
    const RecordingCanvas& canvas = level.draw();

    // The second recorded resize is the off-screen picture; the first belongs to the main canvas.
    EXPECT_EQ(describe(canvas.of(CanvasOp::Resize).at(1)), "resize 1 320 240 surface=1");
    EXPECT_EQ(lines(onSurface(canvas, CanvasOp::FillRect, 1)),
              (Lines{"fillRect 0 0 320 120 surface=1 fill=gradient(0 0 0 120 0:#3d3a52 1:#111018)",
                     "fillRect 0 120 320 120 surface=1 fill=gradient(0 120 0 240 0:#111018 1:#008751)"}));
    EXPECT_EQ(describe(canvas.of(CanvasOp::DrawSurface).at(0)), "drawSurface 1 0 0 640 480");
    // With smoothing off, the 2x upscale keeps hard pixel edges.
    EXPECT_FALSE(canvas.of(CanvasOp::DrawSurface).at(0).state.smoothing);
    EXPECT_EQ(lines(canvas.of(CanvasOp::FillText)),
              (Lines{"fillText 320 240 \"Give a sprite \u201cFirst-person\u201d movement to look through its eyes\" "
                     "fill=#ffffff font=18px sans-serif",
                     "fillText 8 8 \"Score: 0\" fill=#ffffff font=20px monospace"}));
    EXPECT_TRUE(canvas.of(CanvasOp::DrawImage).empty());  // sprites are never drawn flat
}

// A room with a wall column at x = 192 .. 256 and a wall above (128, 128).
const std::vector<std::string> eastWall{
    "######",
    "#.##.#",
    "#..#.#",
    "#..#.#",
    "######",
};

// Height is 240 x 64 / distance. From x = 128 the wall is 64 away, giving 240 high with top 0.
// From x = 64 it is 128 away, giving 120 high with top (240 - 120) / 2 = 60. Every column of the
// straight wall gets the same height, so the distance used is the perpendicular one, not the ray
// length.
TEST(Raycaster, WallHeightFollowsDistance) {
    // A wall all along x = 192, seen from the middle of the room's height.
    const std::vector<std::string> longWall{"######", "#..#.#", "#..#.#", "#..#.#", "#..#.#", "######"};
    struct Case {
        double cameraX;
        double height, top;
    };
    for (Case c : {Case{128, 240, 0}, Case{64, 120, 60}}) {
        Project game = mazeGame(longWall);
        // Direction 0 faces east, toward the wall at x = 192.
        placeIn(game, "hero", c.cameraX, 192, 0);
        DrawnLevel level(game);
        const auto walls = wallColumns(level.draw());
        ASSERT_EQ(walls.size(), 320u) << c.cameraX;
        for (const CanvasCall& wall : walls) {
            // Strip i lands in off-screen column i and is one pixel wide.
            EXPECT_EQ(wall.args[4], &wall - walls.data());
            EXPECT_EQ(wall.args[5], c.top);
            EXPECT_EQ(wall.args[6], 1);
            EXPECT_EQ(wall.args[7], c.height);
            EXPECT_EQ(wall.surface, 1);
        }
    }
    // Each column takes the one column of the 64 x 64 picture where its ray met the wall:
    // the eye is level with the seam between two cells of the wall.
    Project game = mazeGame(longWall);
    placeIn(game, "hero", 128, 192, 0);
    DrawnLevel level(game);
    const auto walls = wallColumns(level.draw());
    EXPECT_EQ(walls.at(0).args[0], 21);  // 42 pixels up the cell above the seam: u = 0.34
    // The two middle columns fall on either side of the seam, so one takes the texture's last
    // column (63) and the next starts again at 0.
    EXPECT_EQ(walls.at(159).args[0], 63);
    EXPECT_EQ(walls.at(160).args[0], 0);
    // 63 - 21 = 42: the last column sits as far below the seam as column 0 sits above it.
    EXPECT_EQ(walls.at(319).args[0], 42);
}

TEST(Raycaster, WallsFacingNorthOrSouthAreDarker) {
    // wallShade is distance / 768, plus 0.18 for side 1. A distance of 64 gives 0.0833, or 0.2633
    // on side 1. A distance of 5000 would give 6.5, and is capped at 0.8.
    EXPECT_DOUBLE_EQ(wallShade(64, 0), 64.0 / 768);
    EXPECT_DOUBLE_EQ(wallShade(64, 1), 64.0 / 768 + 0.18);
    EXPECT_DOUBLE_EQ(wallShade(5000, 0), 0.8);

    // The same distance (64) to the wall east and to the wall north of (128, 192).
    auto centreShade = [](std::int64_t direction) {
        Project game = mazeGame(eastWall);
        placeIn(game, "hero", 128, 192, direction);
        DrawnLevel level(game);
        const RecordingCanvas& canvas = level.draw();
        std::vector<CanvasCall> column;
        for (const CanvasCall& call : canvas.of(CanvasOp::FillRect))
            if (call.args[0] == 160 && call.surface == 1) column.push_back(call);
        return column.empty() ? std::string() : std::get<std::string>(column.back().state.fill);
    };
    // 0.0833 prints with three decimals as 0.083. Facing the north wall (direction 8) adds 0.18,
    // giving 0.263.
    EXPECT_EQ(centreShade(0), "rgba(0,0,0,0.083)");
    EXPECT_EQ(centreShade(8), "rgba(0,0,0,0.263)");
}

TEST(Raycaster, WallsWithoutAPictureTakeTheirTypeColour) {
    Project game = mazeGame(eastWall);
    placeIn(game, "hero", 128, 192, 0);
    DrawnLevel level(game);
    // Without a loaded wall picture, each column becomes a flat fill in the wall type's colour
    // instead of a drawImagePart.
    level.store.images["img-wall"].hasBitmap = false;
    const RecordingCanvas& canvas = level.draw();
    EXPECT_TRUE(wallColumns(canvas).empty());
    EXPECT_EQ(lines(canvas.withText("hsl(42, 35%, 45%)")).size(), 320u);
}

// An open room; a pillar at (5, 1) hangs 4 pixels above the line of sight from (96, 132) eastwards.
const std::vector<std::string> pillarRoom{
    "##########",
    "#....#...#",
    "#........#",
    "#........#",
    "##########",
};

TEST(Raycaster, SpritesStandOnTheFloorAndHideBehindNearerWalls) {
    Project game = mazeGame(pillarRoom);
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "hero", 96, 132, 0);
    placeIn(game, "guard", 416, 132);  // 320 ahead
    placeIn(game, "guard", 97, 132);   // level with the eye
    placeIn(game, "guard", 40, 132);   // behind
    DrawnLevel level(game);

    // 16 x 16 picture: 22.4 high at 240/320 = 16.8 pixels, 16.8 wide, left = 160 - 8.4 rounded = 152,
    // columns 152 .. 168; the pillar covers the rays of columns up to 156.
    const RecordingCanvas& canvas = level.draw();
    // Only the far guard contributes columns. The guard one pixel ahead and the one behind the
    // camera add none.
    std::vector<double> expected;
    for (double j = 157; j <= 168; ++j) expected.push_back(j);
    EXPECT_EQ(spriteColumns(canvas), expected);
    const CanvasCall first = canvas.withText("img-dot").at(0);
    // Source column 4 comes from (157 - 152) x 16 / 16.8 = 4.76, cut to 4. The feet land at 127.2
    // + 16.8 = 144, which is 120 plus half of a 64-high wall at distance 320 (48 / 2 = 24).
    EXPECT_EQ(describe(first), "drawImagePart 4 0 1 16 157 127.2 1 16.8 \"img-dot\" surface=1");  // feet on the floor line

    // Without the pillar every column shows.
    Project open = game;
    // Clears the pillar cell. The map is row-major and 10 wide, so cell (5, 1) is index 1 x 10 +
    // 5.
    open.frames.front().map->cells[1 * 10 + 5] = "";
    DrawnLevel clear(open);
    EXPECT_EQ(spriteColumns(clear.draw()).front(), 152);
    // All 17 columns, 152 through 168, are drawn once nothing blocks them.
    EXPECT_EQ(spriteColumns(clear.canvas).size(), 17u);
}

TEST(Raycaster, SpritesFarthestFirstAtTheirOpacityBlinkingAndMissingPictures) {
    Project game = mazeGame(pillarRoom);
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "hero", 96, 160, 0);
    placeIn(game, "guard", 256, 160);  // near
    placeIn(game, "guard", 416, 160);  // far
    DrawnLevel level(game);
    // Instance 0 is the hero, 1 is the near guard and 2 is the far guard.
    level.inst(1).alpha = 0.5;
    const auto drawn = level.draw().withText("img-dot");
    ASSERT_FALSE(drawn.empty());
    // Sprites are drawn farthest first, so the nearer one is painted over the farther.
    EXPECT_EQ(drawn.front().state.alpha, 1);  // the far one first
    EXPECT_EQ(drawn.back().state.alpha, 0.5);

    // In this view a blink phase hides the far guard even while the scene is frozen, whereas the
    // flat view shows paused sprites steadily.
    level.inst(2).flashTicks = 3;  // blinked off, paused or not
    level.scene->frozen = true;
    for (const CanvasCall& call : level.draw().withText("img-dot")) EXPECT_EQ(call.state.alpha, 0.5);

    // Without a loaded picture, each sprite column becomes a fillRect in #ff77a8. The near guard
    // covers well over 20 columns.
    level.store.images["img-dot"].hasBitmap = false;
    const RecordingCanvas& pink = level.draw();
    EXPECT_TRUE(pink.withText("img-dot").empty());
    std::size_t pinkColumns = 0;
    for (const CanvasCall& call : pink.of(CanvasOp::FillRect))
        if (call.state.fill == Paint{std::string("#ff77a8")}) ++pinkColumns;
    EXPECT_GT(pinkColumns, 20u);
}

TEST(Raycaster, TheOffScreenPictureIsHalfTheScreenAtLeast64By48AndResizedOnlyOnChange) {
    Frame frame;
    // The size is half the screen, rounded down, raised to at least 64 x 48. 101 x 75 halves to 50
    // x 37, which is raised to 64 x 48. 1281 x 721 halves to 640.5 x 360.5, which becomes 640 x
    // 360.
    for (auto [w, h, ow, oh] : {std::tuple{640, 480, 320, 240}, {101, 75, 64, 48}, {1281, 721, 640, 360}}) {
        frame.width = w;
        frame.height = h;
        EXPECT_EQ(offscreenSize(frame).width, ow);
        EXPECT_EQ(offscreenSize(frame).height, oh);
    }
    Project game = mazeGame(eastWall);
    placeIn(game, "hero", 128, 192, 0);
    DrawnLevel level(game);
    level.draw();
    // The second draw records no resize, because the off-screen size has not changed since the
    // first.
    EXPECT_EQ(level.draw().of(CanvasOp::Resize).size(), 0u);
}

}  // namespace
}  // namespace marzipod
