// The Level tab's canvas: zoom and fit, the hit test, the pointer's drags
// (move, copy, marquee, path, pan) with their undo steps, and what is drawn.
#include <gtest/gtest.h>

#include <limits>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/shell/editor_commands.hpp"
#include "editor/core/level/level_hit_test.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/level/path_drawing.hpp"
#include "engine/recording_canvas.hpp"
#include "model/png_writer.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::placed;
using testing::spriteType;

// A sprite type whose one picture is a real PNG, opaque where `opaque` says,
// with its hot spot at the top-left corner.
void pictureSprite(Project& game, const std::string& id, int width, int height,
                   bool (*opaque)(int x, int y)) {
    // The pixels start all zero, four bytes per pixel in red, green, blue, alpha order; only red
    // and alpha are set below, so green and blue stay 0.
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The byte offset of pixel (x, y) is (y * width + x) * 4; in a 32-wide picture, pixel
            // (16, 0) starts at byte 64.
            std::uint8_t* pixel = &image.pixels[static_cast<std::size_t>((y * width + x) * 4)];
            pixel[0] = 200;
            // Alpha alone decides which pixels count as opaque, and the hit test reads it to let
            // clicks pass through the clear ones.
            pixel[3] = opaque(x, y) ? 255 : 0;
        }
    // The asset id is "img-" plus the type id; the drawing tests find a sprite's draws by that
    // text, such as "img-ghost".
    ImageAsset asset{"img-" + id, id, width, height, shareText(pngDataUrl(image))};
    game.assets.images.set(asset.id, asset);
    ObjectType type;
    type.id = id;
    type.name = id;
    ActiveType sprite;
    Animation animation;
    // A single direction "0" with a single frame, so the type has one picture and nothing to
    // animate.
    animation.directions.set("0", AnimationDirection{{AnimationFrame{asset.id, {0, 0}, {0, 0}}}});
    sprite.animations.set("stopped", animation);
    // The ActiveType variant is what makes the type a sprite and gives it a path button and a
    // picture to hit-test.
    type.fields = std::move(sprite);
    game.objectTypes.set(id, type);
}

bool solid(int, int) { return true; }
// Opaque from column 16 on, which is the right half of the 32-wide fence picture used below.
bool rightHalf(int x, int) { return x >= 16; }

Editor editorWith(Project game) {
    // Seeded before the document is shown, so every editor built here starts from the same seed.
    seedIds(21);
    Editor editor;
    showDocument(editor, std::move(game), "Level", std::nullopt);
    // The document may open with a dialog; clearing it lets the double-click test see only the
    // dialog the level opens.
    editor.view.dialog.reset();
    openLevelView(editor, 800, 600);
    // This replaces the fit that openLevelView has just made, so the tests' coordinates need no
    // conversion.
    editor.levelView.camera = LevelCamera{1, 0, 0};  // screen pixels are level pixels
    return editor;
}

// Every test here works on the project's first frame.
const Frame& level(const Editor& editor) { return editor.store.project.frames[0]; }

const Instance& instance(const Editor& editor, const std::string& id) {
    for (const Instance& placedInstance : level(editor).instances)
        if (placedInstance.id == id) return placedInstance;
    // An unknown id throws, so the test fails instead of reading past the list.
    throw std::out_of_range(id);
}

PointerEvent pointer(PointerPhase phase, double x, double y) {
    PointerEvent event;
    event.phase = phase;
    event.x = x;
    event.y = y;
    return event;
}

// Presses at `from`, moves through `path` and releases at the last point.
void drag(Editor& editor, Point from, std::vector<Point> path, bool alt = false, bool shift = false) {
    PointerEvent down = pointer(PointerPhase::Down, from.x, from.y);
    down.alt = alt;
    down.shift = shift;
    levelPointer(editor, down);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) levelPointer(editor, pointer(PointerPhase::Move, path[i].x, path[i].y));
    const Point end = path.empty() ? from : path.back();
    levelPointer(editor, pointer(PointerPhase::Up, end.x, end.y));
}

std::optional<std::string> hitAt(Editor& editor, double x, double y, double zoom) {
    // Builds the level scene, or reuses the cached one, from the store and view before
    // hit-testing, so any change to the game shows up here.
    return hitTest(levelScene(editor.levelView.scene, editor.store, editor.view), {x, y}, zoom);
}

TEST(LevelZoom, FitPicksTheLargestStepThatLeavesRoom) {
    struct Case {
        double canvasW, canvasH, levelW, levelH;
        double zoom, panX, panY;
    };
    // Each case is centred on the canvas at the chosen step: 640 x 480 at 1 in 800 x 600 leaves
    // (160, 120), panned 80 and 60; at 3, 320 x 240 becomes 960 x 720 in 1200 x 800, giving 120
    // and 40, and 4 would need 1280 wide; 10000 wide is 2500 even at 0.25, so it falls back to the
    // smallest step and only the height is centred, (600 - 120) / 2 = 240.
    const Case cases[] = {
        {800, 600, 640, 480, 1, 80, 60},
        {400, 300, 640, 480, 0.5, 40, 30},
        {1200, 800, 320, 240, 3, 120, 40},
        {800, 600, 10000, 480, 0.25, 16, 240},  // no step fits: the smallest, kept 16 px from the left
    };
    for (const Case& c : cases) {
        const LevelCamera camera = fitCamera(levelZoomScale, c.canvasW, c.canvasH, c.levelW, c.levelH);
        EXPECT_EQ(camera.zoom, c.zoom) << c.canvasW << " x " << c.canvasH;
        EXPECT_EQ(camera.panX, c.panX) << c.canvasW << " x " << c.canvasH;
        EXPECT_EQ(camera.panY, c.panY) << c.canvasW << " x " << c.canvasH;
    }
    // 8 is the top of the scale and 0.25 its bottom, so stepping past either end gives nothing.
    EXPECT_EQ(nextZoomStep(levelZoomScale, 8, +1), std::nullopt);
    EXPECT_EQ(nextZoomStep(levelZoomScale, 0.25, -1), std::nullopt);
    EXPECT_EQ(nextZoomStep(levelZoomScale, 1, +1), 1.25);
    EXPECT_EQ(nextZoomStep(levelZoomScale, 1, -1), 0.75);
    EXPECT_EQ(zoomLabel(1.25), "125%");
}

TEST(LevelView, TheWheelZoomsAboutThePointerAndPans) {
    Editor editor = editorWith(testing::ballGame());
    // At zoom 1 and pan 0, screen (200, 100) is level (200, 100); keeping it there at 1.25 needs
    // pan 200 - 250 = -50 and 100 - 125 = -25.
    levelWheel(editor, {200, 100, 0, -3, true});  // up with ⌘: in, the level point (200, 100) stays put
    EXPECT_EQ(editor.levelView.camera.zoom, 1.25);
    EXPECT_EQ(editor.levelView.camera.panX, -50);
    EXPECT_EQ(editor.levelView.camera.panY, -25);
    // Without ⌘ the wheel pans by minus its deltas: -50 - 30 = -80 and -25 - (-20) = -5.
    levelWheel(editor, {0, 0, 30, -20, false});
    EXPECT_EQ(editor.levelView.camera.panX, -80);
    EXPECT_EQ(editor.levelView.camera.panY, -5);
    // A wheel delta that is no finite number leaves the view where it is.
    EXPECT_FALSE(levelWheel(editor, {0, 0, std::numeric_limits<double>::infinity(), 0, false}).redraw);
    EXPECT_EQ(editor.levelView.camera.panX, -80);
    // Keys and the menu zoom about the canvas's centre, once per request.
    editor.levelView.camera = LevelCamera{1, 0, 0};
    // Request number 7 is handled once; the second sync sees it already handled and leaves the
    // camera alone.
    editor.view.viewRequest = ViewRequest{ZoomRequest::In, 7};
    syncLevelView(editor);
    syncLevelView(editor);
    EXPECT_EQ(editor.levelView.camera.zoom, 1.25);
    // The centre of 800 x 600 is (400, 300): 400 - 400 x 1.25 = -100 and 300 - 300 x 1.25 = -75.
    EXPECT_EQ(editor.levelView.camera.panX, -100);
    EXPECT_EQ(editor.levelView.camera.panY, -75);
}

// A one-pixel dot gets a 16-screen-pixel box, so it is 16 level pixels wide at zoom 1 and 2 at
// zoom 8.
TEST(LevelHitTest, ATinyObjectIsSixteenScreenPixelsWide) {
    Project game = newProject("Dots");
    pictureSprite(game, "dot", 1, 1, solid);
    game.frames[0].instances = {placed("d", "dot", 100, 100)};
    Editor editor = editorWith(game);
    struct Case {
        double zoom, x, y;
        bool hit;
    };
    // The box (100, 100, 1, 1) widened about its centre (100.5, 100.5).
    const Case cases[] = {
        {1, 92.5, 92.5, true},  {1, 108.4, 100, true}, {1, 108.5, 100, false}, {1, 92.4, 100, false},
        {8, 99.5, 99.5, true},  {8, 101.4, 100, true}, {8, 101.5, 100, false}, {8, 100, 99.4, false},
    };
    // At zoom 1 the box runs from 92.5 up to but not including 108.5; at zoom 8 it runs from 99.5
    // to 101.5, so 101.5 and 99.4 miss.
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(editor, c.x, c.y, c.zoom).has_value(), c.hit) << "zoom " << c.zoom << " at " << c.x << ", " << c.y;
}

TEST(LevelHitTest, ATransparentPixelLetsTheClickThrough) {
    Project game = newProject("Layers of sprites");
    pictureSprite(game, "wall", 32, 32, solid);
    // The fence is placed after the wall and lies over it.
    pictureSprite(game, "fence", 32, 32, rightHalf);  // transparent on its left half
    game.frames[0].instances = {placed("back", "wall", 0, 0), placed("front", "fence", 0, 0)};
    Editor editor = editorWith(game);
    // At x 20 the fence is opaque, at x 5 it is clear so the wall below is hit, and at x 40 both
    // 32-pixel pictures are passed.
    EXPECT_EQ(hitAt(editor, 20, 10, 1), "front");
    EXPECT_EQ(hitAt(editor, 5, 10, 1), "back");
    EXPECT_EQ(hitAt(editor, 40, 10, 1), std::nullopt);
    // A click selects what was hit.
    drag(editor, {5, 10}, {});
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"back"});
}

TEST(LevelView, SnappingMovesEveryDraggedObjectByTheFirstOnesCorrection) {
    Project game = testing::ballGame();
    game.frames[0].instances = {placed("a", "ball", 5, 5), placed("b", "ball", 30, 5)};
    Editor editor = editorWith(game);
    // b comes first in the selection, yet the correction comes from a: its drag from (5, 5) by 12
    // gives (17, 5), which snaps to (16, 0), so both move by (11, -5), taking b from (30, 5) to
    // (41, 0).
    editor.view.selectedInstanceIds = {"b", "a"};
    drag(editor, {5, 5}, {{9, 5}, {13, 5}, {17, 5}});
    EXPECT_EQ(instance(editor, "a").x, 16);
    EXPECT_EQ(instance(editor, "a").y, 0);
    EXPECT_EQ(instance(editor, "b").x, 41);
    EXPECT_EQ(instance(editor, "b").y, 0);
    // Two entries, the one there from the start plus this drag, however many moves it had.
    EXPECT_EQ(editor.store.history.entries.size(), 2u);  // the whole drag is one step
    EXPECT_EQ(undoLabel(editor.store), "Move objects");
    EXPECT_EQ(hitAt(editor, 41, 0, 1), "b");  // the level view sees the new places
    // b's old place is empty, so the cached scene was moved along with the drag.
    EXPECT_EQ(hitAt(editor, 30, 5, 1), std::nullopt);
    // The next drag is a step of its own, here without the grid.
    editor.view.snapToGrid = false;
    editor.view.selectedInstanceIds = {"a"};
    // With snapping off the press-to-release travel, (5, 3), is kept as it is.
    drag(editor, {16, 0}, {{21, 3}});
    EXPECT_EQ(instance(editor, "a").x, 21);
    EXPECT_EQ(instance(editor, "a").y, 3);
    // One moved object gives the singular label.
    EXPECT_EQ(undoLabel(editor.store), "Move object");
    EXPECT_EQ(editor.store.history.entries.size(), 3u);
}

// The objects move in place while the pointer moves: only the level is drawn
// again; the release records the step and has the page catch up.
TEST(LevelView, ADragsMovesRedrawTheLevelAndItsReleaseRecordsTheStep) {
    Editor editor = editorWith(testing::ballGame());  // i1 (10, 20), i2 (100, 20), i3 (132, 20)
    editor.view.snapToGrid = false;
    editor.view.selectedInstanceIds = {"i1", "i2"};
    // The press lands on i2, so the whole selection, i2 and i1, is dragged.
    levelPointer(editor, pointer(PointerPhase::Down, 100, 20));
    for (double x : {110, 125}) {
        const LevelAnswer moved = levelPointer(editor, pointer(PointerPhase::Move, x, 20));
        EXPECT_TRUE(moved.redraw);
        // A move changes the scene but not the store yet, so only a redraw is asked for.
        EXPECT_FALSE(moved.changed);
    }
    EXPECT_EQ(instance(editor, "i2").x, 125);
    // i1 moved by the same 25 as i2: 10 + 25 = 35.
    EXPECT_EQ(hitAt(editor, 35, 20, 1), "i1");  // the level view sees the new places
    EXPECT_EQ(editor.store.history.entries.size(), 1u);
    // Only the release commits the moves as a step.
    const LevelAnswer released = levelPointer(editor, pointer(PointerPhase::Up, 125, 20));
    EXPECT_TRUE(released.changed);
    EXPECT_EQ(editor.store.history.entries.size(), 2u);
    EXPECT_EQ(undoLabel(editor.store), "Move objects");
    // Undo puts both objects back where the press found them.
    undo(editor.store);
    EXPECT_EQ(instance(editor, "i1").x, 10);
    EXPECT_EQ(instance(editor, "i2").x, 100);
    EXPECT_EQ(hitAt(editor, 100, 20, 1), "i2");
}

TEST(LevelView, AnAltDragCopiesInOneUndoStep) {
    Editor editor = editorWith(testing::ballGame());  // i1 (10, 20), i2 (100, 20), i3 (132, 20)
    editor.view.selectedInstanceIds = {"i1", "i2", "i3"};
    // The press is on i2 at x 100 and the release at x 140, so each copy is 40 to the right of its
    // original.
    drag(editor, {100, 20}, {{110, 20}, {140, 20}}, true);
    const Frame& frame = level(editor);
    ASSERT_EQ(frame.instances.size(), 6u);
    EXPECT_EQ(instance(editor, "i1").x, 10);
    EXPECT_EQ(instance(editor, "i2").x, 100);
    const double copies[] = {50, 140, 172};  // Alt leaves the grid alone
    for (std::size_t i = 0; i < 3; ++i) {
        // The copies are added after the three originals, in the selection's order.
        EXPECT_EQ(frame.instances[3 + i].x, copies[i]);
        EXPECT_EQ(frame.instances[3 + i].y, 20);
    }
    // The copies become the new selection, replacing the originals.
    EXPECT_EQ(editor.view.selectedInstanceIds,
              (std::vector<std::string>{frame.instances[3].id, frame.instances[4].id, frame.instances[5].id}));
    EXPECT_EQ(undoLabel(editor.store), "Duplicate");
    undo(editor.store);
    EXPECT_EQ(level(editor).instances.size(), 3u);
    // Nothing is left to undo, so the copy and its move made up one step.
    EXPECT_EQ(undoLabel(editor.store), std::nullopt);
}

TEST(LevelView, APressWithoutThreePixelsOfTravelOnlySelects) {
    Editor editor = editorWith(testing::ballGame());
    editor.view.selectedInstanceIds = {"i1"};
    const std::int64_t before = editor.store.changeCount;
    // The farthest travel is 2 pixels, short of the 3 a drag needs, so the press is treated as a
    // click on i2.
    drag(editor, {100, 20}, {{101, 21}, {102, 20}});
    // A plain click on an unselected object replaces the selection.
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i2"});
    EXPECT_EQ(editor.store.changeCount, before);
    EXPECT_EQ(instance(editor, "i2").x, 100);
    // Shift adds to the selection and takes away from it, and never drags.
    drag(editor, {132, 20}, {{150, 40}}, false, true);
    EXPECT_EQ(editor.view.selectedInstanceIds, (std::vector<std::string>{"i2", "i3"}));
    // A Shift click on a selected object removes it.
    drag(editor, {100, 20}, {}, false, true);
    EXPECT_EQ(editor.view.selectedInstanceIds, std::vector<std::string>{"i3"});
    EXPECT_EQ(editor.store.changeCount, before);
}

TEST(LevelView, TheMarqueeSelectsWhatItTouches) {
    Editor editor = editorWith(testing::ballGame());  // boxes (6, 16), (96, 16), (128, 16), 8 x 8
    editor.view.selectedInstanceIds = {"i1"};
    // The marquee spans x 90 to 130 and y 0 to 30: it covers part of i2 (96 to 104) and reaches
    // i3's edge (128 to 136), and replaces the selection.
    drag(editor, {90, 0}, {{120, 30}, {130, 30}});
    EXPECT_EQ(editor.view.selectedInstanceIds, (std::vector<std::string>{"i2", "i3"}));
    // (0, 0) to (7, 17) overlaps i1's box from (6, 16) by one pixel each way; Shift appends i1
    // after what was selected.
    drag(editor, {0, 0}, {{7, 17}}, false, true);  // Shift adds
    EXPECT_EQ(editor.view.selectedInstanceIds, (std::vector<std::string>{"i2", "i3", "i1"}));
    drag(editor, {300, 300}, {});  // a click on nothing selects nothing
    EXPECT_TRUE(editor.view.selectedInstanceIds.empty());
}

TEST(LevelView, LockedLayersCannotBeHitMarqueeSelectedOrSelectedAll) {
    Project game = testing::ballGame();
    // Only the second layer, "top", has its last flag set.
    game.frames[0].layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"top", "Top", true, true}};
    game.frames[0].instances[1].layer = "top";  // i2, locked
    Editor editor = editorWith(game);
    EXPECT_EQ(hitAt(editor, 100, 20, 1), std::nullopt);
    // A marquee over all three objects leaves out i2.
    drag(editor, {0, 0}, {{200, 40}});
    EXPECT_EQ(editor.view.selectedInstanceIds, (std::vector<std::string>{"i1", "i3"}));
    editor.view.selectedInstanceIds.clear();
    selectAll(editor);
    EXPECT_EQ(editor.view.selectedInstanceIds, (std::vector<std::string>{"i1", "i3"}));
    // Still drawn: every ball and brick is in the picture.
    RecordingCanvas canvas;
    drawLevelView(editor, canvas);
    // Both bricks, i2 on the locked layer and i3, are drawn.
    EXPECT_EQ(canvas.withText("img-brick").size(), 2u);
    // A selected object on a locked layer stays put when the others are dragged.
    editor.view.selectedInstanceIds = {"i1", "i2"};
    // The press is on i1, and i2, though selected, is skipped because its layer is locked.
    drag(editor, {10, 20}, {{30, 20}});
    EXPECT_EQ(instance(editor, "i1").x, 32);  // 10 + 20, snapped
    EXPECT_EQ(instance(editor, "i2").x, 100);
}

TEST(LevelView, DrawingAPathWithThePointer) {
    struct Case {
        const char* what;
        std::vector<Point> points;  // the press first, then the moves
        std::vector<PathNode> nodes;
    };
    // In the second case the points skipped are (15, 20), 5 from the start, and (35, 25), about
    // 7.07 from (30, 20); the kept points (10, 20), (30, 20) and (30, 40) become nodes relative to
    // the first: (0, 0), (20, 0) and (20, 20).
    const Case cases[] = {
        {"a click is no path", {{10, 20}}, {}},
        {"points closer than 12 pixels are skipped", {{10, 20}, {15, 20}, {30, 20}, {35, 25}, {30, 40}},
         {{0, 0, 25}, {20, 0, 25}, {20, 20, 25}}},
    };
    for (const Case& c : cases) {
        Editor editor = editorWith(testing::ballGame());
        // Drawing mode is set on the view directly, without the path button.
        editor.view.pathDrawingInstanceId = "i1";
        EXPECT_EQ(levelCursor(editor), LevelCursor::Crosshair) << c.what;
        drag(editor, c.points.front(), {c.points.begin() + 1, c.points.end()});
        // Drawing mode ends with the release, whether or not a path came of it.
        EXPECT_EQ(editor.view.pathDrawingInstanceId, std::nullopt) << c.what;
        // The path is stored in the ball type's movement, not on the placed instance.
        const auto& movement = fieldsOf<ActiveType>(*editor.store.project.objectTypes.find("ball"))->movement;
        const auto* path = std::get_if<PathMovement>(&movement);
        if (c.nodes.empty()) {
            EXPECT_EQ(path, nullptr) << c.what;
            // A click draws nothing and records no step.
            EXPECT_EQ(editor.store.history.entries.size(), 1u) << c.what;
            continue;
        }
        ASSERT_NE(path, nullptr) << c.what;
        ASSERT_EQ(path->nodes.size(), c.nodes.size()) << c.what;
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_EQ(path->nodes[i].x, c.nodes[i].x) << c.what << " node " << i;
            EXPECT_EQ(path->nodes[i].y, c.nodes[i].y) << c.what << " node " << i;
            EXPECT_EQ(path->nodes[i].speed, c.nodes[i].speed) << c.what << " node " << i;
        }
        EXPECT_TRUE(path->loop);
        EXPECT_EQ(undoLabel(editor.store), "Draw a path");
        EXPECT_EQ(editor.view.toast, "Path drawn with 3 points. Press Play to watch it.");
    }
}

TEST(LevelView, ThePathButtonStartsDrawingForAPlacedSpriteOnly) {
    Editor editor = editorWith(testing::ballGame());
    // A quick backdrop is no sprite, so it gets no path button and drawing cannot start for it.
    editor.store.project.objectTypes.set("block", ObjectType{"block", "Block", true, QuickBackdropType{}});
    editor.store.project.frames[0].instances.push_back(placed("b1", "block", 50, 50));
    EXPECT_EQ(pathButtonFor(editor.store.project, editor.view, "b1"), std::nullopt);
    // An id that is not placed in the level gets no button either.
    EXPECT_EQ(pathButtonFor(editor.store.project, editor.view, "gone"), std::nullopt);
    EXPECT_FALSE(startPathDrawing(editor.store.project, editor.view, "b1"));
    EXPECT_EQ(pathButtonFor(editor.store.project, editor.view, "i1")->label, "\u270f\ufe0f Draw the path with the mouse");
    EXPECT_TRUE(startPathDrawing(editor.store.project, editor.view, "i1"));
    EXPECT_EQ(editor.view.pathDrawingInstanceId, "i1");
    EXPECT_EQ(editor.view.toast, "Now drag in the level to draw the path, starting anywhere.");
    // While drawing, the button changes its label and reports that it is drawing.
    auto button = pathButtonFor(editor.store.project, editor.view, "i1");
    EXPECT_TRUE(button->drawing);
    EXPECT_EQ(button->label, "Drag in the level\u2026");
}

TEST(LevelView, DoubleClicksOpenThePictureEditorOrAddAnObjectThere) {
    Editor editor = editorWith(testing::ballGame());
    // A double click on i1 opens the picture editor for its type.
    levelPointer(editor, pointer(PointerPhase::DoubleClick, 10, 20));
    EXPECT_EQ(editor.view.tab, EditorTab::Picture);
    EXPECT_EQ(editor.view.pictureTypeId, "ball");
    // On empty ground the insert dialog opens with the point rounded to whole pixels: 300.4
    // becomes 300 and 200.6 becomes 201.
    levelPointer(editor, pointer(PointerPhase::DoubleClick, 300.4, 200.6));
    ASSERT_TRUE(editor.view.dialog.has_value());
    EXPECT_EQ(editor.view.dialog->kind, "insert");
    EXPECT_EQ(editor.view.dialog->fields, R"({"at":{"x":300,"y":201}})");
}

TEST(LevelView, SpaceOrTheMiddleButtonPans) {
    Editor editor = editorWith(testing::ballGame());
    levelSpace(editor, true);
    EXPECT_EQ(levelCursor(editor), LevelCursor::Grab);
    // With Space held a press pans, even on an object.
    levelPointer(editor, pointer(PointerPhase::Down, 10, 20));  // on the ball, yet no selection
    EXPECT_EQ(levelCursor(editor), LevelCursor::Grabbing);
    levelPointer(editor, pointer(PointerPhase::Up, 40, 60));
    // The pan follows the pointer's travel from (10, 20) to (40, 60).
    EXPECT_EQ(editor.levelView.camera.panX, 30);
    EXPECT_EQ(editor.levelView.camera.panY, 40);
    EXPECT_TRUE(editor.view.selectedInstanceIds.empty());
    levelSpace(editor, false);
    PointerEvent middle = pointer(PointerPhase::Down, 0, 0);
    // Button 1 is the middle button, which pans without Space.
    middle.button = 1;
    levelPointer(editor, middle);
    levelPointer(editor, pointer(PointerPhase::Cancel, 0, 0));  // a cancelled pointer ends the drag as it was
    EXPECT_EQ(editor.levelView.camera.panX, 30);
    EXPECT_FALSE(levelDragging(editor));
}

TEST(LevelDrawing, TheLevelAndTheEditorsMarks) {
    Project game = testing::ballGame();
    // The level is twice as wide as its screen, so the screen's outline and "Screen" label mark
    // only part of it.
    game.frames[0].width = 1280;
    game.frames[0].screen = ScreenSize{640, 480};
    ObjectType hidden = spriteType(game, "ghost", "Ghost");
    // A type hidden at start is still drawn, faded.
    hidden.visibleAtStart = false;
    game.objectTypes.set("ghost", hidden);
    game.frames[0].instances.push_back(placed("g", "ghost", 50, 50));
    Editor editor = editorWith(game);
    editor.view.selectedInstanceIds = {"i2"};
    RecordingCanvas canvas;
    drawLevelView(editor, canvas);
    const auto fills = canvas.of(CanvasOp::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(std::get<std::string>(fills.front().state.fill), "#8c8c8c");  // the ground first
    const auto surfaces = canvas.of(CanvasOp::DrawSurface);
    ASSERT_EQ(surfaces.size(), 1u);
    // The level surface is shown whole, 1280 x 480, from the top-left.
    EXPECT_EQ(surfaces[0].args, (std::vector<double>{1, 0, 0, 1280, 480}));  // the whole level
    const auto ghost = canvas.withText("img-ghost");
    ASSERT_EQ(ghost.size(), 1u);
    EXPECT_DOUBLE_EQ(ghost[0].state.alpha, 0.35);
    EXPECT_EQ(canvas.withText("Screen").size(), 1u);
    bool selectionFrame = false;
    for (const CanvasCall& call : canvas.of(CanvasOp::StrokeRect))
        if (call.state.stroke == "#29adff" && call.args == std::vector<double>{93, 13, 14, 14}) selectionFrame = true;
    EXPECT_TRUE(selectionFrame) << canvas.dump();
}

TEST(LevelDrawing, AnimateShowsTheStoppedAnimationsPictures) {
    Project game = testing::ballGame();
    ObjectType ball = *game.objectTypes.find("ball");
    auto& frames = fieldsOf<ActiveType>(ball)->animations.find("stopped")->directions.find("0")->frames;
    // The copied frame keeps the first one's offsets and gets a different picture.
    frames.push_back(frames.front());
    frames.back().imageId = "img-brick";  // a second picture
    game.objectTypes.set("ball", ball);
    game.frames[0].instances = {placed("i1", "ball", 10, 20)};
    Editor editor = editorWith(game);
    auto shown = [&] {
        RecordingCanvas canvas;
        drawLevelView(editor, canvas);
        return canvas.of(CanvasOp::DrawImage).at(0).text;
    };
    // Animate is off until the view's switch is on.
    EXPECT_FALSE(levelAnimates(editor));
    EXPECT_FALSE(levelAnimate(editor).redraw);
    editor.view.animateInEditor = true;
    Editor still = editorWith(testing::ballGame());  // one picture each: nothing to animate
    still.view.animateInEditor = true;
    // An editor whose sprites have one picture each has nothing to animate, so a step asks for no
    // redraw.
    EXPECT_FALSE(levelAnimate(still).redraw);
    EXPECT_TRUE(levelAnimates(editor));
    EXPECT_EQ(shown(), "img-ball");
    // Step 1 of a two-frame animation shows frame 1 % 2 = 1, the brick; step 2 is back to the
    // ball.
    EXPECT_TRUE(levelAnimate(editor).redraw);
    EXPECT_EQ(shown(), "img-brick");
    levelAnimate(editor);
    EXPECT_EQ(shown(), "img-ball");
    levelPointer(editor, pointer(PointerPhase::Down, 10, 20));
    // The press starts a drag, and animation pauses until it ends.
    EXPECT_FALSE(levelAnimates(editor));  // still during a drag
    levelPointer(editor, pointer(PointerPhase::Up, 10, 20));
    // The release ends the drag, so this step counts: step 3 would show the brick.
    levelAnimate(editor);
    editor.view.animateInEditor = false;
    // With Animate off the first picture is shown again, whatever the step.
    EXPECT_EQ(shown(), "img-ball");
}

TEST(LevelDrawing, ADragShowsTheLevelAndTheDraggedObjectsFromTwoKeptSurfaces) {
    Editor editor = editorWith(testing::ballGame());  // i1 (10, 20) under i2 (100, 20) and i3 (132, 20)
    editor.view.snapToGrid = false;
    RecordingCanvas canvas;
    auto frameAt = [&](PointerPhase phase, double x) {
        levelPointer(editor, pointer(phase, x, 20));
        canvas.clear();
        drawLevelView(editor, canvas);
    };
    // The bricks over the ball: the first frame draws both surfaces, the next only shows them.
    editor.view.selectedInstanceIds = {"i2", "i3"};
    levelPointer(editor, pointer(PointerPhase::Down, 100, 20));
    frameAt(PointerPhase::Move, 110);
    // The first frame draws i1 onto the level surface and i2 and i3 onto the dragged objects'
    // surface, three pictures in all, then shows both surfaces.
    EXPECT_EQ(canvas.of(CanvasOp::DrawImage).size(), 3u);
    ASSERT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 2u);
    // The second argument of the dragged surface's draw is its x on the screen.
    const double shownAt = canvas.of(CanvasOp::DrawSurface)[1].args[1];
    frameAt(PointerPhase::Move, 130);
    EXPECT_TRUE(canvas.of(CanvasOp::DrawImage).empty());
    ASSERT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 2u);
    // Moving from 110 to 130 only moves the kept surface by 20; nothing is redrawn.
    EXPECT_EQ(canvas.of(CanvasOp::DrawSurface)[1].args[1], shownAt + 20);
    frameAt(PointerPhase::Up, 130);  // the level whole again
    EXPECT_EQ(canvas.of(CanvasOp::DrawImage).size(), 3u);
    // After the release the level is drawn whole onto one surface again.
    EXPECT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 1u);

    // The ball under the bricks: where it reaches one, the level is drawn whole.
    editor.view.selectedInstanceIds = {"i1"};
    levelPointer(editor, pointer(PointerPhase::Down, 10, 20));
    // At 40 the ball touches no brick and can still be shown from its own surface.
    frameAt(PointerPhase::Move, 40);
    EXPECT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 2u);
    // At 130 the ball reaches i3 at 132, which is drawn above it, so a separate surface cannot
    // keep the order and the level is drawn whole.
    frameAt(PointerPhase::Move, 130);
    EXPECT_EQ(canvas.of(CanvasOp::DrawImage).size(), 3u);
    EXPECT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 1u);
}

TEST(LevelDrawing, TheLevelIsDrawnAgainOnlyWhenItChanged) {
    Editor editor = editorWith(testing::ballGame());
    RecordingCanvas canvas;
    auto levelDrawn = [&] {
        canvas.clear();
        drawLevelView(editor, canvas);
        EXPECT_EQ(canvas.of(CanvasOp::DrawSurface).size(), 1u);  // shown either way
        return !canvas.of(CanvasOp::DrawImage).empty();
    };
    // The first draw fills the level surface; the second only shows it.
    EXPECT_TRUE(levelDrawn());
    EXPECT_FALSE(levelDrawn());
    // Panning and selection change neither the game nor the pictures, so the kept level surface is
    // shown as it is.
    levelWheel(editor, {0, 0, 30, 10, false});  // the view moves
    editor.view.selectedInstanceIds = {"i2"};   // the marks change
    EXPECT_FALSE(levelDrawn());
    // A nudge changes the game, so the level is drawn again.
    nudge(editor, 1, 0);  // the game changes
    EXPECT_TRUE(levelDrawn());
    forgetLevelSurface(editor);  // the page has new pictures
    EXPECT_TRUE(levelDrawn());
    RecordingCanvas other;  // a canvas that holds nothing yet
    drawLevelView(editor, other);
    EXPECT_FALSE(other.of(CanvasOp::DrawImage).empty());

    // A level too large to draw whole is drawn where the canvas shows it.
    Project large = testing::ballGame();
    large.frames[0].width = 4000;
    large.frames[0].height = 2000;
    Editor far = editorWith(large);
    // At zoom 2 with pan (-100, -40), only a part of the 4000 x 2000 level is visible.
    far.levelView.camera = LevelCamera{2, -100, -40};
    RecordingCanvas shown;
    drawLevelView(far, shown);
    // The level surface covers the canvas, 800 x 600 from its top-left.
    EXPECT_EQ(shown.of(CanvasOp::DrawSurface).at(0).args, (std::vector<double>{1, 0, 0, 800, 600}));
    // The surface is sized to the level pixels the canvas shows, 800 / 2 by 600 / 2 = 400 x 300.
    EXPECT_EQ(shown.of(CanvasOp::Resize).back().args, (std::vector<double>{1, 400, 300}));
}

}  // namespace
}  // namespace marzipod
