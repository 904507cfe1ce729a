// What the map view's canvas shows, back to front: the dark ground, the
// level's floor, the blocks with the doors marked, the grid, the placed
// sprites, the arrow of the object the camera follows, the selection and
// the box being dragged. Everything is drawn at canvas pixels, so lines
// keep their widths at every zoom.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "editor/core/editor.hpp"
#include "map_view.hpp"
#include "model/model_queries.hpp"
#include "editor/core/level/view_canvas.hpp"

namespace marzipod {

namespace {

// Colours are CSS-style strings handed to the canvas; the floor colour here is used only when the
// frame sets none of its own.
const std::string groundColor = "#2a2a33";
const std::string defaultFloorColor = "#5f574f";
const std::string plainBlockColor = "#83769c";
const std::string doorColor = "#ffec27";
const std::string gridColor = "rgba(255,255,255,0.15)";
const std::string arrowColor = "#29adff";
const std::string arrowEdgeColor = "#ffffff";
const std::string selectionColor = "#29adff";
const std::string boxColor = "#ffec27";

constexpr double pi = 3.14159265358979323846;
// The door, sprite, arrow and selection lengths are in level pixels and are multiplied by the zoom
// when drawn; selectionWidth alone is passed to the canvas as it stands, so the selection outline
// keeps one width at every zoom.
constexpr double doorLineWidth = 4, doorInset = 4;
constexpr double spriteBox = 51.2;      // a sprite's picture fits a square of this side
constexpr double invisibleOpacity = 0.4;
constexpr double arrowTip = 26, arrowBase = 6, arrowWidth = 24;
constexpr double selectionSide = 60, selectionWidth = 3;

// Bundles a copy of the camera with the canvas size so the draw helpers can place and cull shapes
// without reaching back into the editor.
struct Viewport {
    LevelCamera camera;
    double width = 0, height = 0;
    // Whether a square of `side` level pixels at level (x, y) shows on the canvas.
    bool shows(double x, double y, double side) const {
        // The square's top-left corner on the canvas; it shows if any part of it overlaps the
        // canvas, so at zoom 2 a 10-pixel square whose corner sits at x = -15 still counts, since
        // -15 + 20 >= 0.
        const Point at = screenPointOf(camera, x, y);
        const double size = side * camera.zoom;
        return at.x + size >= 0 && at.y + size >= 0 && at.x <= width && at.y <= height;
    }
};

void drawBlocks(Canvas& g, const Viewport& port, const Project& project, const LevelMap& map) {
    // One block's side in canvas pixels at the current zoom.
    const double side = squareSize * port.camera.zoom;
    for (std::int64_t row = 0; row < map.rows; ++row)
        for (std::int64_t col = 0; col < map.cols; ++col) {
            // Cells are stored row by row, so square (col 2, row 1) on a map 5 columns wide is
            // index 7.
            const std::size_t index = static_cast<std::size_t>(row * map.cols + col);
            // The cell list may be shorter than rows times cols, and an empty type id marks an
            // empty square; both are skipped.
            if (index >= map.cells.size() || map.cells[index].empty()) continue;
            const double x = static_cast<double>(col) * squareSize, y = static_cast<double>(row) * squareSize;
            // Squares wholly off the canvas are skipped before any image lookup.
            if (!port.shows(x, y, squareSize)) continue;
            const Point at = screenPointOf(port.camera, x, y);
            // An unknown type id or a type that is not a block leaves `block` null, which gives a
            // plain square with no door outline.
            const ObjectType* type = project.objectTypes.find(map.cells[index]);
            const WallType* block = type ? fieldsOf<WallType>(*type) : nullptr;
            // The block's own picture is used only when the image asset exists; otherwise the
            // plain colour stands in.
            if (block && project.assets.images.contains(block->imageId)) {
                g.drawImageScaled(block->imageId, at.x, at.y, side, side);
            } else {
                g.setFill(plainBlockColor);
                g.fillRect(at.x, at.y, side, side);
            }
            if (block && block->door) {
                // The line's outer edge lies doorInset inside the square.
                const double inset = (doorInset + doorLineWidth / 2) * port.camera.zoom;
                g.setStroke(doorColor);
                g.setLineWidth(doorLineWidth * port.camera.zoom);
                g.strokeRect(at.x + inset, at.y + inset, side - 2 * inset, side - 2 * inset);
            }
        }
}

void drawGrid(Canvas& g, const Viewport& port, const LevelMap& map) {
    // The map's top-left corner on the canvas; the grid spans cols + 1 vertical and rows + 1
    // horizontal lines from there.
    const Point topLeft = screenPointOf(port.camera, 0, 0);
    const double side = squareSize * port.camera.zoom;
    const double right = topLeft.x + static_cast<double>(map.cols) * side;
    const double bottom = topLeft.y + static_cast<double>(map.rows) * side;
    // save and restore keep the grid's stroke colour and width from leaking into the sprites drawn
    // after it.
    g.save();
    g.setStroke(gridColor);
    g.setLineWidth(1);
    g.beginPath();
    // Lines in whole canvas pixels (+0.5, the middle of a pixel) stay one pixel wide.
    for (std::int64_t col = 0; col <= map.cols; ++col) {
        // For example, 12.3 rounds to 12 and becomes 12.5, so the one-pixel line covers exactly
        // one pixel column instead of smearing over two.
        const double x = std::round(topLeft.x + static_cast<double>(col) * side) + 0.5;
        g.moveTo(x, topLeft.y);
        g.lineTo(x, bottom);
    }
    for (std::int64_t row = 0; row <= map.rows; ++row) {
        const double y = std::round(topLeft.y + static_cast<double>(row) * side) + 0.5;
        g.moveTo(topLeft.x, y);
        g.lineTo(right, y);
    }
    // All the lines go into one path and are stroked once.
    g.stroke();
    g.restore();
}

// The sprites in draw order: by layer, back to front, then in the level's
// order; those on hidden layers are left out, as in the game.
std::vector<const Instance*> spritesInOrder(const Project& project, const Frame& frame) {
    const std::vector<Layer> layers = layersOf(frame);
    std::vector<std::pair<std::size_t, const Instance*>> order;
    for (const Instance& instance : frame.instances) {
        const ObjectType* type = project.objectTypes.find(instance.typeId);
        // Only sprite types are drawn; blocks appear in the map's cells instead.
        if (!type || !fieldsOf<ActiveType>(*type)) continue;
        const std::size_t layer = layerIndexOf(frame, instance.layer);
        // Visibility is checked only when the index falls inside the layer list; an index at or
        // past its end is kept and sorts after the listed layers.
        if (layer < layers.size() && !layers[layer].visible) continue;
        order.emplace_back(layer, &instance);
    }
    // A stable sort keeps the level's order within a layer: A on layer 1, B on 0 and C on 1 come
    // out as B, A, C.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Instance*> sprites;
    for (const auto& [layer, instance] : order) sprites.push_back(instance);
    return sprites;
}

void drawSprite(Canvas& g, const Viewport& port, const Project& project, const Instance& instance) {
    // Called only with instances from spritesInOrder, which found the type and checked it is a
    // sprite, so both dereferences rely on that filter.
    const ObjectType& type = *project.objectTypes.find(instance.typeId);
    const std::string* pictureId = firstPictureId(*fieldsOf<ActiveType>(type));
    const ImageAsset* picture = pictureId ? project.assets.images.find(*pictureId) : nullptr;
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    // The longer side of the picture is fitted to spriteBox: a 100×50 picture at zoom 1 gets scale
    // 0.512 and is drawn 51.2×25.6, centred on the instance's position.
    const double scale =
        spriteBox / static_cast<double>(std::max(picture->width, picture->height)) * port.camera.zoom;
    const double w = static_cast<double>(picture->width) * scale, h = static_cast<double>(picture->height) * scale;
    const Point centre = screenPointOf(port.camera, instance.x, instance.y);
    g.save();
    // Objects that start hidden are drawn faded; restore() puts the alpha back for the next
    // sprite.
    if (!type.visibleAtStart) g.setAlpha(invisibleOpacity);
    g.drawImageScaled(picture->id, centre.x - w / 2, centre.y - h / 2, w, h);
    g.restore();
}

// Which way the object the camera follows faces: its direction (32 steps,
// anticlockwise from the right) as an arrow ahead of its centre.
void drawCameraArrow(Canvas& g, const Viewport& port, const Instance& instance) {
    // Direction 8 gives a quarter turn: cos is 0 and uy is -1, so the arrow points up the canvas.
    // An instance without a direction points right.
    const double angle = static_cast<double>(instance.direction.value_or(0)) * 2 * pi / 32;
    const double ux = std::cos(angle), uy = -std::sin(angle);  // the canvas's y runs down
    const double zoom = port.camera.zoom;
    const Point centre = screenPointOf(port.camera, instance.x, instance.y);
    const Point tip{centre.x + ux * arrowTip * zoom, centre.y + uy * arrowTip * zoom};
    const Point base{centre.x + ux * arrowBase * zoom, centre.y + uy * arrowBase * zoom};
    const double half = arrowWidth / 2 * zoom;
    g.save();
    g.beginPath();
    g.moveTo(tip.x, tip.y);
    // (-uy, ux) is the unit vector at right angles to the heading, so these two points are the
    // base corners, half the arrow's width on either side of `base`.
    g.lineTo(base.x - uy * half, base.y + ux * half);
    g.lineTo(base.x + uy * half, base.y - ux * half);
    g.closePath();
    g.setFill(arrowColor);
    g.fill();
    g.setStroke(arrowEdgeColor);
    g.setLineWidth(2);
    g.stroke();
    g.restore();
}

void drawSelection(Canvas& g, const Viewport& port, const Instance& instance) {
    const Point centre = screenPointOf(port.camera, instance.x, instance.y);
    const double side = selectionSide * port.camera.zoom;
    g.save();
    g.setStroke(selectionColor);
    g.setLineWidth(selectionWidth);
    // A square of selectionSide level pixels centred on the instance's position, whatever the
    // sprite's picture size.
    g.strokeRect(centre.x - side / 2, centre.y - side / 2, side, side);
    g.restore();
}

void drawBox(Canvas& g, const Viewport& port, const BoxDrag& box) {
    const double side = squareSize * port.camera.zoom;
    // The box may have been dragged in any direction, so the top-left square is found from the
    // smaller column and row.
    const Point a = screenPointOf(port.camera, static_cast<double>(std::min(box.from.col, box.to.col)) * squareSize,
                                  static_cast<double>(std::min(box.from.row, box.to.row)) * squareSize);
    // Both end squares are included: a drag from (col 3, row 5) to (col 1, row 2) outlines 3
    // columns by 4 rows starting at (1, 2).
    const double w = static_cast<double>(std::abs(box.to.col - box.from.col) + 1) * side;
    const double h = static_cast<double>(std::abs(box.to.row - box.from.row) + 1) * side;
    g.save();
    g.setStroke(boxColor);
    g.setLineWidth(2);
    g.strokeRect(a.x, a.y, w, h);
    g.restore();
}

}  // namespace

void drawMapView(Editor& editor, Canvas& g) {
    // The view state is brought up to date before its canvas size and camera are read.
    syncMapView(editor);
    MapViewState& view = editor.mapView;
    // When clearViewCanvas reports false, nothing more is drawn, not even the floor.
    if (!clearViewCanvas(g, view.canvasWidth, view.canvasHeight, groundColor)) return;

    const Project& project = editor.store.project;
    const Frame& frame = project.frames.at(currentFrameIndex(editor.view, project));
    if (!frame.map) return;
    const LevelMap& map = *frame.map;
    const Viewport port{view.camera, view.canvasWidth, view.canvasHeight};
    const Point topLeft = screenPointOf(port.camera, 0, 0);
    // The floor covers only the map's area, so the ground colour stays visible around it.
    g.setFill(frame.floorColor.value_or(defaultFloorColor));
    g.fillRect(topLeft.x, topLeft.y, static_cast<double>(map.cols) * squareSize * port.camera.zoom,
               static_cast<double>(map.rows) * squareSize * port.camera.zoom);
    // Order matters: each layer paints over the one before, so blocks cover the floor, the grid
    // lies on the blocks and sprites lie on the grid.
    drawBlocks(g, port, project, map);
    drawGrid(g, port, map);

    const std::vector<const Instance*> sprites = spritesInOrder(project, frame);
    for (const Instance* sprite : sprites) drawSprite(g, port, project, *sprite);
    // frame.camera holds a type id, so every visible sprite of that type gets an arrow.
    if (frame.camera)
        for (const Instance* sprite : sprites)
            if (sprite->typeId == *frame.camera) drawCameraArrow(g, port, *sprite);
    // A set makes each membership test cheap. Selection squares go around any selected instance of
    // the frame, including ones spritesInOrder left out.
    const std::unordered_set<std::string> selected(editor.view.selectedInstanceIds.begin(),
                                                   editor.view.selectedInstanceIds.end());
    for (const Instance& instance : frame.instances)
        if (selected.contains(instance.id)) drawSelection(g, port, instance);
    // The box outline shows only while a BoxDrag is the current drag.
    if (const auto* box = std::get_if<BoxDrag>(&view.drag)) drawBox(g, port, *box);
}

}  // namespace marzipod
