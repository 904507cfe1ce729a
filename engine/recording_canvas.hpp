#pragma once
// A canvas that draws nothing and remembers every call as data, with the
// drawing state it was made in, for tests to read. Text is measured as a
// monospace font would be: 0.6 of the font's pixel size per character.

#include <string>
#include <vector>

#include "canvas.hpp"
#include "canvas_op.hpp"
#include "canvas_state.hpp"

namespace marzipod {

struct CanvasCall {
    CanvasOp op;
    std::vector<double> args;  // the call's numbers in the order of its parameters
    std::string text;          // its text, picture id, colour or font
    SurfaceId surface = screenSurface;
    DrawState state;  // the targeted surface's state just after the call

    // Where a point of the call lands on its surface (translation applied).
    double screenX(std::size_t arg = 0) const { return args.at(arg) + state.translateX; }
    double screenY(std::size_t arg = 1) const { return args.at(arg) + state.translateY; }
};

// A one-line description ("fillRect 0 0 640 480 fill=#1d2b53"), for failure messages.
std::string describe(const CanvasCall& call);

struct RecordingCanvas : Canvas {
    std::vector<CanvasCall> calls;
    CanvasStates states;
    Cursor cursor = Cursor::Default;

    explicit RecordingCanvas(std::int64_t width = 300, std::int64_t height = 150);

    // Reading the record
    std::vector<CanvasCall> of(CanvasOp op) const;        // the calls of one kind, in order
    std::vector<CanvasCall> withText(const std::string& text) const;  // calls whose text is this
    std::string dump() const;                            // every call, one a line
    void clear() { calls.clear(); }

    // Canvas
    Size size(SurfaceId surface = screenSurface) const override { return states.size(surface); }
    void resize(SurfaceId surface, std::int64_t width, std::int64_t height) override;
    void target(SurfaceId surface) override;
    void drawSurface(SurfaceId surface, double x, double y, double width, double height) override;
    void setCursor(Cursor value) override;
    void setSmoothing(bool smooth) override;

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
    void record(CanvasOp op, std::vector<double> args, std::string text = {});
};

}  // namespace marzipod
