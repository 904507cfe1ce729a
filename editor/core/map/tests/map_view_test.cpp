// The map of a 3D level: the squares a stroke crosses, the tools' edits and
// their undo steps, the objects tool, the keys, the block settings and what
// is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/map/map_palette.hpp"
#include "editor/core/map/map_view.hpp"
#include "engine/recording_canvas.hpp"
#include "model/ids.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// The ball game with a 16 x 16 3D level, shown with screen pixels as level pixels.
struct MapEditor {
    Editor editor;
    std::string frameId, wall;

    explicit MapEditor(bool emptyMap = false) {
        seedIds(7);
        Project game = testing::ballGame();
        frameId = add3dLevel(game);
        Frame& level = game.frames.back();
        wall = level.map->cells[0];
        if (emptyMap) std::fill(level.map->cells.begin(), level.map->cells.end(), "");
        showDocument(editor, std::move(game), "Maze", std::nullopt);
        editor.view.dialog.reset();
        selectFrame(editor.view, frameId);
        openMapView(editor, 800, 600);
        editor.mapView.camera = LevelCamera{1, 0, 0};
    }

    const Frame& level() const { return editor.store.project.frames.back(); }
    const std::string& cell(std::int64_t col, std::int64_t row) const {
        return level().map->cells[static_cast<std::size_t>(row * level().map->cols + col)];
    }
    std::int64_t count(const std::string& value) const {
        return std::count(level().map->cells.begin(), level().map->cells.end(), value);
    }
    void pointer(PointerPhase phase, Point at, int button = 0, bool alt = false) {
        PointerEvent event;
        event.phase = phase;
        event.x = at.x;
        event.y = at.y;
        event.button = button;
        event.alt = alt;
        mapPointer(editor, event);
    }
    void stroke(const std::vector<Point>& points, int button = 0, bool alt = false) {
        pointer(PointerPhase::Down, points.front(), button, alt);
        for (std::size_t i = 1; i < points.size(); ++i) pointer(PointerPhase::Move, points[i], button, alt);
        pointer(PointerPhase::Up, points.back(), button, alt);
    }
};

TEST(MapSquares, AStrokeCrossesEverySquareOnItsWay) {
    struct Case {
        Point from, to;
        std::vector<Square> squares;
    };
    const Case cases[] = {
        {{10, 10}, {20, 30}, {{0, 0}}},
        {{10, 10}, {300, 100}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {{300, 100}, {10, 10}, {{4, 1}, {3, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {{-10, 5}, {70, 5}, {{-1, 0}, {0, 0}, {1, 0}}},
        {{5, 200}, {5, 10}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Square> crossed = squaresCrossed(c.from, c.to);
        ASSERT_EQ(crossed.size(), c.squares.size()) << c.from.x << "," << c.from.y;
        for (std::size_t i = 0; i < crossed.size(); ++i) {
            EXPECT_EQ(crossed[i].col, c.squares[i].col) << i;
            EXPECT_EQ(crossed[i].row, c.squares[i].row) << i;
        }
    }
    // A position from far outside any map is bad input: its two ends, not a walk of billions.
    EXPECT_EQ(squaresCrossed({0, 0}, {1e300, -1e300}).size(), 2u);
}

TEST(MapView, AStrokeIsOneUndoStepAndLeavesNoGaps) {
    // Ten squares along row 2, one pointer move per square.
    MapEditor map;
    std::vector<Point> points;
    for (int col = 1; col <= 10; ++col) points.push_back({col * 64.0 + 20, 2 * 64.0 + 20});
    map.stroke(points);
    for (int col = 1; col <= 10; ++col) EXPECT_EQ(map.cell(col, 2), map.wall) << col;
    EXPECT_EQ(undoLabel(map.editor.store), "Paint blocks");
    undo(map.editor.store);
    for (int col = 1; col <= 10; ++col) EXPECT_EQ(map.cell(col, 2), "") << col;

    // A fast diagonal stroke, reported as one far move, paints every square it crosses.
    MapEditor fast;
    const Point from{74, 74}, to{74 + 64 * 9 + 30, 74 + 64 * 4};
    fast.stroke({from, to});
    const std::vector<Square> crossed = squaresCrossed(from, to);
    for (const Square& square : crossed) EXPECT_EQ(fast.cell(square.col, square.row), fast.wall) << square.col;
    EXPECT_EQ(fast.count(fast.wall), 60 + static_cast<std::int64_t>(crossed.size()));

    // Right-click rubs out whatever the tool; the squares already empty are skipped.
    fast.stroke({{10, 10}, {10, 300}}, 2);
    for (int row = 0; row <= 4; ++row) EXPECT_EQ(fast.cell(0, row), "") << row;
    EXPECT_EQ(undoLabel(fast.editor.store), "Rub out blocks");
}

TEST(MapView, FillingWithTheSameBlockEmptiesTheRegion) {
    MapEditor map;
    map.editor.view.mapTool = MapTool::Fill;
    map.stroke({{100, 100}});  // the empty inside becomes stone: the whole map is
    EXPECT_EQ(map.count(map.wall), 256);
    map.stroke({{100, 100}});  // the same block again: the whole region empties
    EXPECT_EQ(map.count(""), 256);
    EXPECT_EQ(undoLabel(map.editor.store), "Fill blocks");
    undo(map.editor.store);
    EXPECT_EQ(map.count(map.wall), 256);
}

TEST(MapView, ABoxAtTheMapsEdgeIsClippedToTheMap) {
    struct Case {
        bool filled;
        std::int64_t painted;
        bool corner;  // square (15, 15), inside the box but on no border of it
    };
    for (const Case& c : {Case{true, 16, true}, Case{false, 7, false}}) {
        MapEditor map(true);
        map.editor.view.mapTool = MapTool::Rect;
        setBoxFilled(map.editor, c.filled);
        // From square (12, 12) to square (20, 20), far past the map's last square 15.
        map.stroke({{12 * 64 + 5, 12 * 64 + 5}, {20 * 64 + 5, 20 * 64 + 5}});
        EXPECT_EQ(map.count(map.wall), c.painted) << c.filled;
        EXPECT_EQ(map.cell(15, 12), map.wall) << c.filled;
        EXPECT_EQ(map.cell(12, 15), map.wall) << c.filled;
        EXPECT_EQ(map.cell(15, 15) == map.wall, c.corner) << c.filled;
        EXPECT_EQ(undoLabel(map.editor.store), "Box of blocks");
    }
}

TEST(MapView, TheObjectsToolPlacesMovesAndTurns) {
    MapEditor map;
    chooseSprite(map.editor.view, "ball");
    map.stroke({{100, 150}});  // square (1, 2)
    const Instance& placed = map.level().instances.back();
    EXPECT_EQ(placed.typeId, "ball");
    EXPECT_EQ(placed.x, 96);
    EXPECT_EQ(placed.y, 160);
    EXPECT_EQ(map.editor.view.selectedInstanceIds, std::vector<std::string>{placed.id});
    EXPECT_EQ(undoLabel(map.editor.store), "Place object");
    const std::string id = placed.id;

    struct Move {
        bool alt;
        Point to;
    };
    for (const Move& move : {Move{false, {224, 224}}, Move{true, {201, 230}}}) {
        map.stroke({{110, 170}, {150, 200}, {200.6, 230.2}}, 0, move.alt);  // pressed 25.6 px from its centre at most
        const Instance& moved = *std::find_if(map.level().instances.begin(), map.level().instances.end(),
                                              [&](const Instance& i) { return i.id == id; });
        EXPECT_EQ(moved.x, move.to.x) << move.alt;
        EXPECT_EQ(moved.y, move.to.y) << move.alt;
        EXPECT_EQ(undoLabel(map.editor.store), "Move object");
        undo(map.editor.store);  // the whole drag is one step
        EXPECT_EQ(map.level().instances.back().x, 96) << move.alt;
    }

    // R: a quarter turn anticlockwise (+8), Shift+R clockwise (+24), modulo 32.
    struct Turn {
        std::int64_t start;
        bool shift;
        std::int64_t after;
    };
    for (const Turn& turn : {Turn{0, false, 8}, Turn{0, true, 24}, Turn{28, false, 4}, Turn{8, true, 0}}) {
        patchInstance(map.editor.store.project, map.frameId, id, R"({"direction":)" + std::to_string(turn.start) + "}");
        EXPECT_TRUE(mapKey(map.editor, "KeyR", turn.shift).handled);
        EXPECT_EQ(map.level().instances.back().direction, turn.after) << turn.start << turn.shift;
        EXPECT_EQ(undoLabel(map.editor.store), "Turn");
    }
    // The letters choose the tools.
    EXPECT_TRUE(mapKey(map.editor, "KeyG", false).handled);
    EXPECT_EQ(map.editor.view.mapTool, MapTool::Fill);
}

TEST(MapView, BlockSettings) {
    MapEditor map;
    // "Player" is the walker's name already.
    EXPECT_TRUE(renameBlock(map.editor, "  player "));
    EXPECT_EQ(map.editor.store.project.objectTypes.find(map.wall)->name, "player 2");
    EXPECT_EQ(undoLabel(map.editor.store), "Rename block");
    EXPECT_FALSE(renameBlock(map.editor, "   "));
    EXPECT_FALSE(renameBlock(map.editor, "player 2"));

    auto block = [&] { return *fieldsOf<WallType>(*map.editor.store.project.objectTypes.find(map.wall)); };
    EXPECT_FALSE(setBlockLocked(map.editor, true));  // walls have no lock
    EXPECT_TRUE(setBlockDoor(map.editor, true));
    EXPECT_TRUE(setBlockLocked(map.editor, true));
    EXPECT_TRUE(block().door);
    EXPECT_EQ(block().locked, true);
    EXPECT_EQ(blockSwatches(map.editor).front().text, "player 2 \U0001f6aa \U0001f512");
    EXPECT_TRUE(setBlockDoor(map.editor, false));
    EXPECT_FALSE(block().door);
    EXPECT_EQ(block().locked, std::nullopt);
    EXPECT_EQ(undoLabel(map.editor.store), "Make a wall");
}

TEST(MapView, ZoomAndFit) {
    struct Case {
        double width, height;
        std::int64_t cols, rows;
        LevelCamera fitted;
    };
    const Case cases[] = {
        {800, 600, 16, 16, {0.5, 144, 44}},     // room 0.547
        {1100, 1100, 16, 16, {1, 38, 38}},      // room 1.035, map 1024 px
        {265, 462, 20, 15, {0.15, 37, 159}},  // the 3D sample beside its palette at 960 × 600
        {200, 200, 64, 64, {0.1, 20, 20}},      // nothing fits: the smallest step, kept off the edge
    };
    for (const Case& c : cases) {
        LevelMap map{c.cols, c.rows, {}};
        const LevelCamera camera = fitMapCamera(c.width, c.height, map);
        EXPECT_EQ(camera.zoom, c.fitted.zoom) << c.width;
        EXPECT_EQ(camera.panX, c.fitted.panX) << c.width;
        EXPECT_EQ(camera.panY, c.fitted.panY) << c.width;
    }
    EXPECT_EQ(nextZoomStep(mapZoomScale, 1, +1), 1.25);
    EXPECT_EQ(nextZoomStep(mapZoomScale, 0.5, -1), 0.33);
    EXPECT_EQ(nextZoomStep(mapZoomScale, 0.1, -1), std::nullopt);
    EXPECT_EQ(nextZoomStep(mapZoomScale, 2, +1), std::nullopt);
}

TEST(MapView, AZoomRequestGoesToTheViewShowingOnly) {
    MapEditor map;
    Editor& editor = map.editor;
    editor.view.viewRequest = ViewRequest{ZoomRequest::In, 1};  // ⌘+ over the map
    syncMapView(editor);
    EXPECT_EQ(editor.mapView.camera.zoom, 1.25);
    // The 2D level opens fitted, without that zoom step.
    selectFrame(editor.view, editor.store.project.frames[0].id);
    openLevelView(editor, 800, 600);
    EXPECT_EQ(editor.levelView.camera.zoom, 1);
    // And back: ⌘− over the level is not carried out on the map.
    editor.view.viewRequest = ViewRequest{ZoomRequest::Out, 2};
    syncLevelView(editor);
    selectFrame(editor.view, map.frameId);
    openMapView(editor, 800, 600);
    EXPECT_EQ(editor.mapView.camera.zoom, 0.5);
    // A request made while neither showed (a menu item on another tab) waits for the view that opens.
    editor.view.viewRequest = ViewRequest{ZoomRequest::In, 3};
    openMapView(editor, 800, 600);
    EXPECT_EQ(editor.mapView.camera.zoom, 0.67);
}

TEST(MapView, DrawsTheBlocksDoorsAndTheCamerasArrow) {
    MapEditor map;
    setBlockDoor(map.editor, true);
    resizeMapView(map.editor, 1100, 1100);  // the whole map shows
    RecordingCanvas canvas;
    drawMapView(map.editor, canvas);
    // 60 stone squares (no picture in this game: plain squares), each outlined as a door.
    EXPECT_EQ(canvas.withText("#ffec27").size(), 60u);
    const auto fills = canvas.of(CanvasOp::Fill);
    ASSERT_EQ(fills.size(), 1u);  // the arrow on the walker
    EXPECT_EQ(std::get<std::string>(fills[0].state.fill), "#29adff");
}

}  // namespace
}  // namespace marzipod
