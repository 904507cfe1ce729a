#pragma once
// The Level tab's map of a 3D level: where the map sits in the canvas, what
// the pointer does with each tool, the tools' keys and what the canvas
// shows. The page forwards its canvas's size and the raw pointer, wheel and
// key events and gets back whether to draw again and whether the editor's
// state changed; it draws what drawMapView puts in the command buffer.
// Never saved; leaving the tab discards it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/command_buffer_canvas.hpp"
#include "editor/core/level/level_view.hpp"  // LevelCamera, PointerEvent, WheelEvent, LevelAnswer
#include "map_squares.hpp"

namespace marzipod {

struct Editor;

// Down to a tenth, so a big map fits a narrow window beside its palette and panel.
inline constexpr std::array<double, 13> mapZoomSteps{0.1, 0.125, 0.15, 0.2, 0.25, 0.33, 0.5, 0.67, 0.75, 1, 1.25, 1.5, 2};
inline constexpr double mapMargin = 20;  // the fitted map keeps this far from the canvas's top-left
inline constexpr ZoomScale mapZoomScale{mapZoomSteps, mapMargin};

// The largest step at which the map fits the canvas with 20 pixels to spare
// on each side (the smallest step when none does), centred but never closer than 20
// pixels to the canvas's top-left.
LevelCamera fitMapCamera(double canvasWidth, double canvasHeight, const LevelMap& map);

// Drags, one alternative each (PanDrag with the camera)
// The pencil or the eraser: every square the pointer crosses gets `value`.
struct StrokeDrag {
    std::string frameId;
    std::string value;  // a block's type id, or "" to rub out
    Point last;         // level pixels
    std::string mergeKey;
};
struct BoxDrag {
    std::string frameId;
    Square from, to;
};
// A placed sprite dragged from square to square.
struct SpriteDrag {
    std::string frameId, instanceId;
    double startX = 0, startY = 0;  // the press, canvas pixels
    std::string mergeKey;
    bool moving = false;  // the pointer has gone the threshold
};
using MapDrag = std::variant<std::monostate, PanDrag, StrokeDrag, BoxDrag, SpriteDrag>;

struct MapViewState {
    LevelCamera camera{1, mapMargin, mapMargin};
    double canvasWidth = 0, canvasHeight = 0;  // 0 until the page measures the canvas
    std::optional<std::string> shownFrameId;   // the level the camera was fitted to
    MapDrag drag;
    bool filled = false;  // the box tool's "Filled"

    // Kept while the tab comes and goes
    std::int64_t handledRequest = 0;  // the last zoom request (`viewRequest.n`) carried out
    std::int64_t strokeCount = 0;     // numbers the strokes' merge keys
    CommandBufferCanvas buffer{0, 0};  // what the page replays
};

// The canvas
LevelAnswer openMapView(Editor& editor, double width, double height);
LevelAnswer resizeMapView(Editor& editor, double width, double height);
// Catches up with the editor: another level is fitted (ending any drag) and
// a new zoom request from the keys or the menus is carried out.
LevelAnswer syncMapView(Editor& editor);
// The toolbar's − + and Fit, about the canvas centre.
LevelAnswer mapZoom(Editor& editor, ZoomRequest request);
LevelAnswer mapWheel(Editor& editor, const WheelEvent& event);
LevelAnswer setBoxFilled(Editor& editor, bool filled);

// Pointer and keys
LevelAnswer mapPointer(Editor& editor, const PointerEvent& event);
// B, E, U, G, V choose a tool; R turns the selected objects a quarter
// anticlockwise ("Turn"), Shift+R clockwise. The page sends keys pressed
// outside text fields without ⌘ or Control; `handled` keys lose their default.
struct MapKeyAnswer {
    bool handled = false;
    LevelAnswer answer;
};
MapKeyAnswer mapKey(Editor& editor, std::string_view code, bool shift);
// Ends a drag without its release: a stroke or a moved sprite keeps what it did.
void dropMapDrag(Editor& editor);

// The placed sprite under a level position: the front-most whose position
// is within 25.6 level pixels in both x and y (none on hidden or locked layers).
std::optional<std::string> spriteAt(const Project& project, const Frame& frame, Point at);

// The canvas's picture.
void drawMapView(Editor& editor, Canvas& canvas);

}  // namespace marzipod
