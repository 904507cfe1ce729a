#pragma once
// The Level tab's 2D view of a level: where the level sits in the canvas,
// what the pointer is doing and what the canvas shows. The page forwards
// its canvas's size and the raw pointer, wheel and Space key events (canvas
// pixels, buttons, modifiers) and gets back whether to draw again and
// whether the editor's state changed; it draws what drawLevelView puts in
// the command buffer. Never saved; leaving the tab discards it.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/command_buffer_canvas.hpp"
#include "engine/rect.hpp"
#include "level_scene.hpp"
#include "level_zoom.hpp"
#include "move_drag.hpp"
#include "path_drawing.hpp"

namespace marzipod {

struct Editor;

// Drags, one alternative each (PanDrag with the camera)
struct MarqueeDrag {
    Point start, end;  // level pixels
    bool adding = false;  // Shift at the press: the hits join the selection
};
using LevelDrag = std::variant<std::monostate, PanDrag, PathDrag, MarqueeDrag, MoveDrag>;

// What the page's surface of the level holds: which part of which level,
// drawn from which state of the game at which animation step. Drawing the
// level is most of a picture's work, so a picture in which only the view or
// the editor's marks changed shows that surface again.
struct LevelSurfaceKey {
    const Project* project = nullptr;
    std::int64_t changeCount = -1;
    std::string frameId;
    std::int64_t step = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // level pixels
    friend bool operator==(const LevelSurfaceKey&, const LevelSurfaceKey&) = default;
};

// While objects are dragged the page keeps two surfaces, drawn at the drag's
// first frame: the level without the dragged objects (in the level's
// surface) and the dragged objects alone, which every later frame shows at
// the drag's offset. Nothing else of the level changes during the drag, so
// no frame of it draws the level again.
struct DragSurfacesKey {
    LevelSurfaceKey level;            // changeCount: the game's when drawn
    std::string mergeKey;             // the drag
    std::int64_t moves = 0;           // the drag's moves when drawn
    Point offset;                     // the drag's offset when drawn
    Rect dragged;                     // what the dragged objects' surface covers, level pixels
    std::vector<Rect> above;          // pictures drawn over the dragged objects, which they must not reach
    bool usable = true;               // false: this drag draws the whole level every frame
};

struct LevelViewState {
    LevelCamera camera;
    double canvasWidth = 0, canvasHeight = 0;  // 0 until the page measures the canvas
    std::optional<std::string> shownFrameId;   // the level the camera was fitted to
    LevelDrag drag;
    std::optional<Point> pointer;  // the pointer over the canvas, canvas pixels
    bool spaceHeld = false;
    std::int64_t animationStep = 0;

    // Kept while the tab comes and goes
    std::int64_t handledRequest = 0;  // the last zoom request (`viewRequest.n`) carried out
    std::int64_t dragCount = 0;       // numbers the drags' merge keys
    LevelSceneCache scene;
    CommandBufferCanvas buffer{0, 0};  // what the page replays
    std::optional<LevelSurfaceKey> levelSurface;
    std::optional<DragSurfacesKey> dragSurfaces;
};

// What an event did: whether the canvas needs drawing again and whether the
// editor's state (the game or the view state) changed.
struct LevelAnswer {
    bool redraw = false;
    bool changed = false;
};

// The canvas
// The tab shows a canvas of this size: a fresh view, fitted to the level.
LevelAnswer openLevelView(Editor& editor, double width, double height);
// The canvas changed size; the first measurement fits the level.
LevelAnswer resizeLevelView(Editor& editor, double width, double height);
// Catches up with the editor: another level is fitted (ending any drag) and a
// new zoom request from the keys or the menus is carried out.
LevelAnswer syncLevelView(Editor& editor);
// A zoom request from the keys or the menus that neither of the Level tab's
// views has carried out, marked carried out for both: the view showing does
// it, so the other, opened later, does not zoom again. A request made while
// neither view shows waits for the one that opens.
std::optional<ZoomRequest> takeZoomRequest(Editor& editor);

// Pointer, wheel and keys
enum class PointerPhase { Down, Move, Up, Cancel, Leave, DoubleClick };
enum class PointerButton { Left = 0, Middle = 1, Right = 2 };
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    double x = 0, y = 0;  // canvas pixels
    int button = 0;       // the DOM's numbering: 0 left, 1 middle, 2 right
    bool shift = false, alt = false, command = false;  // command: ⌘ or Control
};
LevelAnswer levelPointer(Editor& editor, const PointerEvent& event);
struct WheelEvent {
    double x = 0, y = 0;    // canvas pixels
    double dx = 0, dy = 0;  // the wheel's deltas in pixels
    bool command = false;   // ⌘ or Control: zoom
};
LevelAnswer levelWheel(Editor& editor, const WheelEvent& event);
// Space held (outside text fields) turns the pointer into a grab hand.
LevelAnswer levelSpace(Editor& editor, bool held);
// The toolbar's − + and Fit: about the canvas centre.
LevelAnswer levelZoom(Editor& editor, ZoomRequest request);
// Ends a drag without its release, when another level shows or the view
// closes: a moved object stays where it is and its undo step is sealed.
void dropLevelDrag(Editor& editor);
// The next picture of the sprites' animations (12 a second, with Animate on, outside drags).
LevelAnswer levelAnimate(Editor& editor);

// What the page shows
enum class LevelCursor { Default, Grab, Grabbing, Crosshair };
LevelCursor levelCursor(const Editor& editor);
const char* cursorName(LevelCursor cursor);  // the CSS cursor
// The level pixel under the pointer (rounded down), while it is over the level.
std::optional<Point> pointerReadout(const Editor& editor);
bool levelDragging(const Editor& editor);
// Whether the page should show the next animation picture 12 times a second.
bool levelAnimates(const Editor& editor);

// The canvas's picture: the level at tick 0 and the editor's marks over it.
// The level itself is drawn again only when it changed, or when the canvas
// does not hold it yet.
void drawLevelView(Editor& editor, Canvas& canvas);
// The page has new pictures to show: the next picture draws the level afresh.
void forgetLevelSurface(Editor& editor);

}  // namespace marzipod
