#pragma once
// The canvas of the browser: every call becomes numbers in one flat buffer
// (the call's code, then its arguments) and every text, colour, font and
// picture id an entry of a string table, both filled during a picture and
// handed to the page, which replays them on its own canvas. Strings are
// listed once per picture and named by their position. Measuring text is the
// one call answered at once, by a callback to the page.
//
// Layout of each call in `numbers` (s: the index of a string in `strings`):
//   resize surface w h | target surface | drawSurface surface x y w h
//   setCursor c | setSmoothing 0/1 | save | restore | translate dx dy | setAlpha a
//   setFill s | setFillGradient x0 y0 x1 y1 n (offset s) x n | setStroke s
//   setLineWidth w | setLineDash n d1 .. dn | setFont s | setTextAlign a | setTextBaseline b
//   fillRect x y w h | strokeRect x y w h | beginPath | moveTo x y | lineTo x y
//   rect x y w h | roundRect x y w h r | arc x y r a0 a1 | closePath | fill | stroke | clip
//   fillText s x y | strokeText s x y
//   drawImage s x y | drawImageScaled s x y w h | drawImagePart s sx sy sw sh x y w h

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas.hpp"
#include "canvas_op.hpp"
#include "canvas_state.hpp"

namespace marzipod {

// Width of a text in a CSS font, as the page measures it.
using TextMeasure = std::function<double(const std::string& font, const std::string& text)>;

// What a monospace font would measure: 0.6 of the font's pixel size per character.
double monospaceMeasure(const std::string& font, const std::string& text);

struct CommandBufferCanvas : Canvas {
    std::vector<double> numbers;
    std::vector<std::string> strings;
    CanvasStates states;
    TextMeasure measure = monospaceMeasure;

    explicit CommandBufferCanvas(std::int64_t width = 300, std::int64_t height = 150);

    // Starts a new picture: empties the buffer and the string table (the
    // surfaces and their states stay, as they do on the page).
    void clear();

    // Canvas
    Size size(SurfaceId surface = screenSurface) const override { return states.size(surface); }
    void resize(SurfaceId surface, std::int64_t width, std::int64_t height) override;
    void target(SurfaceId surface) override;
    void drawSurface(SurfaceId surface, double x, double y, double width, double height) override;
    void setCursor(Cursor cursor) override;
    void setSmoothing(bool smooth) override;
    Area visibleArea() const override;

    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void setAlpha(double alpha) override;
    double alpha() const override { return states.current().alpha; }
    void setFill(const Paint& paint) override;
    void setStroke(const std::string& color) override;
    void setLineWidth(double width) override;
    void setLineDash(const std::vector<double>& pattern) override;
    void setFont(const std::string& font) override;
    void setTextAlign(TextAlign align) override;
    void setTextBaseline(TextBaseline baseline) override;

    void fillRect(double x, double y, double width, double height) override;
    void strokeRect(double x, double y, double width, double height) override;

    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void rect(double x, double y, double width, double height) override;
    void roundRect(double x, double y, double width, double height, double radius) override;
    void arc(double x, double y, double radius, double startAngle, double endAngle) override;
    void closePath() override;
    void fill() override;
    void stroke() override;
    void clip() override;

    void fillText(const std::string& text, double x, double y) override;
    void strokeText(const std::string& text, double x, double y) override;
    double measureText(const std::string& text) override;

    void drawImage(const std::string& imageId, double x, double y) override;
    void drawImageScaled(const std::string& imageId, double x, double y, double width, double height) override;
    void drawImagePart(const std::string& imageId, double sx, double sy, double sw, double sh, double x, double y,
                       double width, double height) override;

private:
    std::unordered_map<std::string, std::size_t> stringIndex;
    std::size_t lastString = 0;  // index of the string named last
    double string(const std::string& text);  // its index, listing it on first use
    void put(CanvasOp op, std::initializer_list<double> args);
};

}  // namespace marzipod
