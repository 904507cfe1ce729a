#pragma once
// The picture editor ("Sprite editor: {name}"): one sprite's pictures by
// animation and direction, or a background tile's one picture. The editor
// keeps the shown picture decoded as a pixel grid; tools change only that
// grid while the pointer moves, and a finished operation is encoded as PNG
// once and stored as one labelled undo step. The page forwards the canvas's
// size, pointer, wheel and keys, shows what pictureEditorJson describes and
// draws the canvas from the command buffer and the surface's pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/command_buffer_canvas.hpp"
#include "picture_cache.hpp"
#include "pixel_image.hpp"

namespace marzipod {

struct Editor;

enum class PictureTool { Select, Pencil, Eraser, Line, Rect, RectFill, Ellipse, EllipseFill, Fill, Picker, Hotspot, Action };
struct PictureToolRow {
    PictureTool tool;
    const char* name;     // as the page names it
    const char* icon;
    const char* label;    // the tooltip and the undo label of its strokes
    const char* key;      // case-sensitive; "" for the point tools
};
// The drawing tools in the tool column's order, then the two point tools.
const std::vector<PictureToolRow>& pictureTools();
const PictureToolRow& toolRow(PictureTool tool);
std::optional<PictureTool> pictureToolFromName(std::string_view name);

struct PixelRect { int x = 0, y = 0, width = 0, height = 0; };

// Drags, one alternative each
struct PictureStrokeDrag {      // pencil and eraser
    Rgba colour;
    int lastX = 0, lastY = 0;
    PixelImage atPress;  // a stroke that changed nothing is not stored
};
struct PictureShapeDrag {       // line, boxes and circles: redrawn from the picture at the press
    Rgba colour;
    int startX = 0, startY = 0;
    PixelImage atPress;
};
struct PictureSelectDrag { int startX = 0, startY = 0; };
struct PictureLiftDrag {        // the selection's pixels follow the pointer
    PixelImage base;     // the picture with the selection cut out
    PixelImage piece;
    PixelRect from;
    int startX = 0, startY = 0;
    bool moved = false;
};
using PictureDrag = std::variant<std::monostate, PictureStrokeDrag, PictureShapeDrag, PictureSelectDrag, PictureLiftDrag>;

struct PictureEditorState {
    // What the user chose
    std::optional<std::string> openedTypeId;  // the object the choices below belong to
    std::string animation = "stopped";
    int direction = 0;
    int pictureIndex = 0;
    PictureTool tool = PictureTool::Pencil;
    Rgba leftColour{0xff, 0x00, 0x4d, 0xff};
    Rgba rightColour = transparent;
    int brushSize = 1;
    int zoom = 8;
    bool onionSkin = false;
    bool changeEveryPicture = true;
    std::optional<PixelRect> selection;
    int newWidth = 0, newHeight = 0;
    int across = 4, down = 1;
    bool seeThroughImport = true;
    std::string newAnimationName;

    // The shown picture, decoded
    std::optional<std::string> imageId;
    SharedText shownPng;           // the stored picture `image` was made from
    PixelImage image;              // the working grid, changed by the tools
    bool readable = false;         // false: the picture could not be decoded
    PictureDrag drag;
    std::optional<PixelImage> onion;  // the picture before, for the onion skin

    // The canvas
    double canvasWidth = 0, canvasHeight = 0;
    double scrollX = 0, scrollY = 0;
    bool fitPending = true;

    std::optional<PixelImage> clipboard;  // outlives objects and pictures
    PictureCache cache;
    CommandBufferCanvas buffer{0, 0};
    std::vector<std::uint8_t> surface;  // checkerboard, onion skin and picture, one pixel per picture pixel
    std::vector<std::uint8_t> importPixels;  // filled by the page with a decoded file
};

PictureEditorState& pictureEditor(Editor& editor);

// Catching up with the game: another object resets the choices; the shown
// picture is decoded again when undo, redo or an edit changed it (the
// selection goes when the picture shown changes).
void syncPictureEditor(Editor& editor);

// The object edited: a sprite or background tile, else none.
const ObjectType* editedType(const Editor& editor);
// The pictures of the current animation and direction (none for a background tile or an empty direction).
const std::vector<AnimationFrame>* shownFrames(const Editor& editor);
const AnimationFrame* shownFrame(const Editor& editor);

// Stores the working grid as the shown picture: one undo step.
void commitPicture(Editor& editor, const std::string& label);

// Choices
void setPictureTool(Editor& editor, PictureTool tool);
void setBrushSize(Editor& editor, int size);
void swapColours(Editor& editor);
void choosePictureAnimation(Editor& editor, const std::string& name);
void choosePictureDirection(Editor& editor, int direction);
void choosePicture(Editor& editor, int index);

// Canvas and zoom
struct PictureAnswer { bool redraw = false; bool changed = false; };
void resizePictureCanvas(Editor& editor, double width, double height);
void fitPictureZoom(Editor& editor);
void zoomPicture(Editor& editor, bool in);
void scrollPicture(Editor& editor, double dx, double dy);
struct PictureLayout { double left = 0, top = 0; int zoom = 1; };  // where the picture sits on the canvas
PictureLayout pictureLayout(const Editor& editor);

// Tools (canvas pixels; button 0 left, 2 right)
enum class PicturePhase { Down, Move, Up, Cancel };
struct PicturePointer {
    PicturePhase phase = PicturePhase::Move;
    double x = 0, y = 0;
    int button = 0;
    bool alt = false;
};
PictureAnswer picturePointer(Editor& editor, const PicturePointer& event);

// Selection and the pixel clipboard
void selectWholePicture(Editor& editor);
void clearPictureSelection(Editor& editor);
void copyPixels(Editor& editor);
void cutPixels(Editor& editor);
void rubOutPixels(Editor& editor);
void pastePixels(Editor& editor);
// The keys of the picture tab; false when the key is not one of them.
struct PictureKey { std::string key; bool command = false, alt = false; };
bool pictureKey(Editor& editor, const PictureKey& key);

// Whole-picture transforms
enum class PictureTransform { FlipH, FlipV, Turn, Clear };  // Clear: every pixel transparent
void transformPicture(Editor& editor, PictureTransform transform);
void changePictureSize(Editor& editor, double width, double height);

// The strip, animations and points
void addPicture(Editor& editor, bool copyPixels);
void movePicture(Editor& editor, int by);
void deletePicture(Editor& editor);
enum class EmptyDirectionStart { Draw, Mirror, Copy };
void startEmptyDirection(Editor& editor, EmptyDirectionStart start);
// Where "Mirror the … pictures" copies from: the opposite direction for up
// and down, else the direction facing the other way across the vertical axis.
int mirrorSource(int direction);
void setHotspotToCentre(Editor& editor, bool atFeet);
void setAnimationSpeed(Editor& editor, double fps);
void setAnimationFlag(Editor& editor, const std::string& flag, bool on);  // "loop" or "followSpeed"
void addAnimationName(Editor& editor);

// "✨ Make:"
void makeDirections(Editor& editor, int count);  // 8 or 32
void flipAllPictures(Editor& editor);
void makeSpin(Editor& editor);
void makeShrink(Editor& editor);
void makeMorph(Editor& editor);

// Import: the page decodes the file into importPixels (width × height RGBA).
// Pictures wider or taller than maxImportSide are refused with the message.
inline constexpr int maxImportSide = 4096;
inline constexpr const char* pictureTooBigMessage = "That picture is too big: pictures can be at most 4096 × 4096 pixels.";
bool pictureTooBig(double width, double height);
void importPicture(Editor& editor, int width, int height, const std::string& fileName, bool sheet);

// What the page shows, and the canvas's picture
std::string pictureEditorJson(Editor& editor, const PictureAnswer& answer);
// Fills `surface` and draws the canvas into the buffer; the surface is the picture "picture-editor:surface".
void drawPictureEditor(Editor& editor);
inline constexpr const char* pictureSurfaceId = "picture-editor:surface";

}  // namespace marzipod
