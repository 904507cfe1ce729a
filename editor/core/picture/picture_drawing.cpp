// The picture editor's canvas: the surface (checkerboard, onion skin and
// picture, one pixel per picture pixel) drawn scaled without smoothing, and
// the grid, frame, selection and points over it. Only the part of the
// picture inside the canvas is drawn, so zoom 32 on a large picture costs
// no more than zoom 1.
#include <algorithm>
#include <cmath>

#include "editor/core/editor.hpp"
#include "picture_editor.hpp"

namespace marzipod {

namespace {

// Fills surface with one opaque RGBA pixel per picture pixel: a two-tone checker chosen by the
// parity of x+y, the onion skin over it at 30%, then the picture. Fully opaque pixels are copied
// as they are, and the rest are blended and rounded. Example: red at alpha 128 over the 0xd8 (216)
// checker, with no onion skin, gives about (236, 108, 108).
void composeSurface(PictureEditorState& state) {
    const PixelImage& image = state.image;
    state.surface.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    std::uint8_t* out = state.surface.data();
    const PixelImage* onion = state.onion ? &*state.onion : nullptr;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x, out += 4) {
            const double checker = ((x + y) & 1) ? 0xf4 : 0xd8;
            double r = checker, g = checker, b = checker;
            auto over = [&](const Rgba& c, double opacity) {
                const double a = c[3] / 255.0 * opacity;
                r += (c[0] - r) * a;
                g += (c[1] - g) * a;
                b += (c[2] - b) * a;
            };
            if (onion) over(get(*onion, x, y), 0.3);
            const std::uint8_t* p = &image.data[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (p[3] == 255) {
                out[0] = p[0], out[1] = p[1], out[2] = p[2];
            } else {
                over(Rgba{p[0], p[1], p[2], p[3]}, 1);
                out[0] = static_cast<std::uint8_t>(r + 0.5), out[1] = static_cast<std::uint8_t>(g + 0.5),
                out[2] = static_cast<std::uint8_t>(b + 0.5);
            }
            // Always opaque, since the checker is already mixed into the colour.
            out[3] = 255;
        }
}

void cross(Canvas& canvas, const PictureLayout& layout, const Point& at, const char* colour) {
    // The centre of the pixel on screen; the arms reach 8 px each way at every zoom.
    const double x = layout.left + (at.x + 0.5) * layout.zoom, y = layout.top + (at.y + 0.5) * layout.zoom;
    canvas.setStroke(colour);
    canvas.setLineWidth(2);
    canvas.beginPath();
    canvas.moveTo(x - 8, y);
    canvas.lineTo(x + 8, y);
    canvas.moveTo(x, y - 8);
    canvas.lineTo(x, y + 8);
    canvas.stroke();
}

}  // namespace

void drawPictureEditor(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    // Not synced during a drag, so the drag keeps working on the state it began with.
    if (std::holds_alternative<std::monostate>(state.drag)) syncPictureEditor(editor);
    Canvas& canvas = state.buffer;
    state.buffer.clear();
    // An unreadable or empty picture draws nothing and drops the old surface.
    if (!state.readable || state.image.width <= 0) {
        state.surface.clear();
        return;
    }
    composeSurface(state);
    const PictureLayout layout = pictureLayout(editor);
    const int z = layout.zoom, w = state.image.width, h = state.image.height;
    // The pixels that show in the canvas.
    const int x0 = std::clamp(static_cast<int>(std::floor(-layout.left / z)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(-layout.top / z)), 0, h);
    const int x1 = std::clamp(static_cast<int>(std::ceil((state.canvasWidth - layout.left) / z)), 0, w);
    const int y1 = std::clamp(static_cast<int>(std::ceil((state.canvasHeight - layout.top) / z)), 0, h);
    canvas.setSmoothing(false);
    // The source rectangle is in picture pixels and the destination is scaled by the zoom with
    // smoothing off, so pixels stay square.
    if (x1 > x0 && y1 > y0)
        canvas.drawImagePart(pictureSurfaceId, x0, y0, x1 - x0, y1 - y0, layout.left + x0 * z, layout.top + y0 * z,
                             (x1 - x0) * z, (y1 - y0) * z);
    // The grid is drawn only at zoom 8 and up, on the inner pixel edges of the visible part; the
    // +0.5 puts the 1 px lines on whole screen pixels.
    if (z >= 8) {
        canvas.setStroke("rgba(0,0,0,0.08)");
        canvas.setLineWidth(1);
        canvas.beginPath();
        for (int x = std::max(x0, 1); x < std::min(x1 + 1, w); ++x) {
            canvas.moveTo(layout.left + x * z + 0.5, layout.top + y0 * z);
            canvas.lineTo(layout.left + x * z + 0.5, layout.top + y1 * z);
        }
        for (int y = std::max(y0, 1); y < std::min(y1 + 1, h); ++y) {
            canvas.moveTo(layout.left + x0 * z, layout.top + y * z + 0.5);
            canvas.lineTo(layout.left + x1 * z, layout.top + y * z + 0.5);
        }
        canvas.stroke();
    }
    canvas.setStroke("#888");
    canvas.setLineWidth(1);
    // The frame is drawn half a pixel outside the picture so it does not cover edge pixels.
    canvas.strokeRect(layout.left - 0.5, layout.top - 0.5, w * z + 1, h * z + 1);
    if (state.selection) {
        const PixelRect& area = *state.selection;
        const double sx = layout.left + area.x * z + 0.5, sy = layout.top + area.y * z + 0.5;
        // Solid white under a 5/4 black dash, so the selection shows on both light and dark
        // pixels; the dash is reset afterwards for later strokes.
        canvas.setStroke("#ffffff");
        canvas.strokeRect(sx, sy, area.width * z - 1, area.height * z - 1);
        canvas.setLineDash({5, 4});
        canvas.setStroke("#000000");
        canvas.strokeRect(sx, sy, area.width * z - 1, area.height * z - 1);
        canvas.setLineDash({});
    }
    // The points are edited in Expert mode only; elsewhere they would look like paint.
    if (const AnimationFrame* frame = editor.view.mode == CatalogueMode::Expert ? shownFrame(editor) : nullptr) {
        cross(canvas, layout, frame->hotspot, "#00a0e0");
        cross(canvas, layout, frame->actionPoint, "#ff7a1a");
    }
}

}  // namespace marzipod
