#pragma once
// The 2D drawing surface the engine draws on: the browser's canvas model cut
// down to what the game needs. Every call becomes a few numbers in a command
// buffer that the page replays (tests read the same buffer back as a
// recording), so the interface only sends (pictures and off-screen
// surfaces are named by id, never handed over) and measuring text is the one
// call that answers. Each surface keeps its own drawing state, and resizing a
// surface clears it, as a browser canvas does.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/model_queries.hpp"
#include "model/word_lists.hpp"

namespace marzipod {

// Paint
struct ColorStop {
    double offset = 0;  // 0..1 along the gradient
    std::string color;
    friend bool operator==(const ColorStop&, const ColorStop&) = default;
};
struct LinearGradient {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<ColorStop> stops;
    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
};
using Paint = std::variant<std::string, LinearGradient>;  // a CSS colour, or a gradient

// Where text sits relative to its y (alignment across uses the model's TextAlign).
enum class TextBaseline { Top, Middle, Alphabetic };
enum class Cursor { Default, None };

// 0 is the visible canvas; any other id is an off-screen picture made by its first resize.
using SurfaceId = std::int32_t;
inline constexpr SurfaceId screenSurface = 0;

struct Canvas {
    virtual ~Canvas() = default;

    // A rectangle in the user's coordinates.
    struct Area {
        double x = 0, y = 0, width = 0, height = 0;
    };

    // Surfaces
    virtual Size size(SurfaceId surface = screenSurface) const = 0;  // 0 x 0 before its first resize
    virtual void resize(SurfaceId surface, std::int64_t width, std::int64_t height) = 0;  // clears its state
    virtual void target(SurfaceId surface) = 0;  // where later drawing goes
    virtual void drawSurface(SurfaceId surface, double x, double y, double width, double height) = 0;
    virtual void setCursor(Cursor cursor) = 0;  // the pointer over the visible canvas
    virtual void setSmoothing(bool smooth) = 0;  // pixel art turns it off
    // The targeted surface in the user's coordinates (as moved by translate):
    // drawing outside it is never seen.
    virtual Area visibleArea() const = 0;

    // Drawing state (of the targeted surface)
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual void setAlpha(double alpha) = 0;  // global opacity 0..1
    virtual double alpha() const = 0;
    virtual void setFill(const Paint& paint) = 0;
    virtual void setStroke(const std::string& color) = 0;
    virtual void setLineWidth(double width) = 0;
    virtual void setLineDash(const std::vector<double>& pattern) = 0;  // empty: solid
    virtual void setFont(const std::string& font) = 0;                 // a CSS font, "bold 20px sans-serif"
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void setTextBaseline(TextBaseline baseline) = 0;

    // Rectangles
    virtual void fillRect(double x, double y, double width, double height) = 0;
    virtual void strokeRect(double x, double y, double width, double height) = 0;

    // Paths
    virtual void beginPath() = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void rect(double x, double y, double width, double height) = 0;
    virtual void roundRect(double x, double y, double width, double height, double radius) = 0;
    virtual void arc(double x, double y, double radius, double startAngle, double endAngle) = 0;
    virtual void closePath() = 0;
    virtual void fill() = 0;
    virtual void stroke() = 0;
    virtual void clip() = 0;

    // Text
    virtual void fillText(const std::string& text, double x, double y) = 0;
    virtual void strokeText(const std::string& text, double x, double y) = 0;
    virtual double measureText(const std::string& text) = 0;  // width in the current font

    // Pictures (by image id)
    virtual void drawImage(const std::string& imageId, double x, double y) = 0;  // at its own size
    virtual void drawImageScaled(const std::string& imageId, double x, double y, double width, double height) = 0;
    // The part (sx, sy, sw, sh) of the picture stretched to (x, y, width, height).
    virtual void drawImagePart(const std::string& imageId, double sx, double sy, double sw, double sh, double x,
                               double y, double width, double height) = 0;
};

}  // namespace marzipod
