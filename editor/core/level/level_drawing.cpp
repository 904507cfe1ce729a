// What the level view's canvas shows, back to front: the grey ground, the
// level as the game shows it at its first moment, and the editor's marks
// over it (the level's edge, the screen's starting view, the grid, the
// selection, paths and the marquee). The level is drawn at its own pixels
// into a surface of its own and scaled onto the canvas, so pixel art stays
// sharp at every zoom while the marks keep their widths in canvas pixels.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "editor/core/editor.hpp"
#include "engine/direction_math.hpp"
#include "engine/picture.hpp"
#include "engine/renderer.hpp"
#include "level_picture.hpp"
#include "level_view.hpp"
#include "view_canvas.hpp"

namespace marzipod {

namespace {

constexpr SurfaceId levelSurface = 1;
constexpr SurfaceId draggedSurface = 2;

// Objects hidden at the start still show, faintly, so they can be found.
constexpr double invisibleOpacity = 0.35;

const std::string groundColor = "#8c8c8c";
const std::string edgeColor = "rgba(0,0,0,0.5)";
const std::string screenBoxColor = "rgba(255,236,39,0.9)";
const std::string screenLabel = "Screen";
const std::string screenLabelFont = "bold 12px sans-serif";
const std::string gridColor = "rgba(255,255,255,0.08)";
const std::string selectionColor = "#29adff";
const std::string pathColor = "#ff77a8";
const std::string newPathColor = "#ffec27";
const std::string marqueeFill = "rgba(41,173,255,0.15)";
const std::vector<double> screenBoxDash{8, 5};
const std::vector<double> pathDash{6, 4};
constexpr double minimumGridPixels = 6;

// A level up to this many pixels is drawn whole, so that panning and zooming
// show the same surface; a larger one only where the canvas shows it.
constexpr double wholeLevelPixels = 2048.0 * 2048.0;

struct Visible {
    double x0, y0, x1, y1;  // whole level pixels
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The part of the level drawn into its surface.
Visible surfacePart(const LevelCamera& camera, const Frame& frame, double width, double height) {
    const auto levelW = static_cast<double>(frame.width), levelH = static_cast<double>(frame.height);
    if (levelW * levelH <= wholeLevelPixels) return {0, 0, levelW, levelH};
    return {std::max(0.0, std::floor(-camera.panX / camera.zoom)), std::max(0.0, std::floor(-camera.panY / camera.zoom)),
            std::min(levelW, std::ceil((width - camera.panX) / camera.zoom)),
            std::min(levelH, std::ceil((height - camera.panY) / camera.zoom))};
}

bool outside(const Rect& box, const Visible& part) {
    return box.right() < part.x0 || box.bottom() < part.y0 || box.x > part.x1 || box.y > part.y1;
}

// Objects hidden at the start: faint in the level view, left out of pictures.
enum class Hidden { Faint, LeftOut };

// Which objects a drawing of the level shows: all, or during a drag those
// dragged or all the others.
using DraggedSet = std::unordered_set<const RuntimeInstance*>;
enum class Objects { All, NotDragged, DraggedOnly };

// The level's colour, background picture and objects in draw order, as
// the game draws them at its first moment, with the editor's sample content.
// The dragged objects alone go on a clear surface, without the level's ground.
void drawLevel(Canvas& g, const LevelScene& level, const Visible& part, Hidden hidden = Hidden::Faint,
               Objects objects = Objects::All, const DraggedSet* dragged = nullptr) {
    const Scene& scene = *level.scene;
    const Frame& frame = level.frame();
    g.save();
    g.translate(-part.x0, -part.y0);
    if (objects != Objects::DraggedOnly) {
        g.setFill(frame.backgroundColor);
        g.fillRect(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
        drawBackground(g, frame, scene.assets);
    }
    double shownAlpha = g.alpha();
    for (const RuntimeInstance* inst : level.order) {
        if (!inst->visible && hidden == Hidden::LeftOut) continue;
        if (objects != Objects::All && dragged->contains(inst) != (objects == Objects::DraggedOnly)) continue;
        const double alpha = inst->visible ? inst->alpha : inst->alpha * invisibleOpacity;
        const ObjectKind kind = inst->kind();
        if (kind == ObjectKind::Active || kind == ObjectKind::Backdrop) {
            // Pictures are the crowd: those wholly outside the canvas are left out.
            if (outside(scene.bounds(*inst), part)) continue;
        }
        if (kind == ObjectKind::Active) {
            // As the game draws a sprite, without saving the state for each one.
            const AnimationFrame* picture = currentPicture(*inst);
            if (!picture || !scene.assets.image(picture->imageId)) continue;
            if (alpha != shownAlpha) {
                g.setAlpha(alpha);
                shownAlpha = alpha;
            }
            g.drawImage(picture->imageId, roundHalfUp(inst->x - picture->hotspot.x),
                        roundHalfUp(inst->y - picture->hotspot.y));
            continue;
        }
        g.save();
        g.setAlpha(alpha);
        drawObject(g, scene.assets, *inst, scene, *level.globals, true);
        g.restore();
    }
    g.restore();
}

Rect onScreen(const LevelCamera& camera, const Rect& box) {
    const Point corner = screenPointOf(camera, box.x, box.y);
    return {corner.x, corner.y, box.w * camera.zoom, box.h * camera.zoom};
}

void drawEdge(Canvas& g, const LevelCamera& camera, const Frame& frame) {
    g.save();
    g.setStroke(edgeColor);
    g.setLineWidth(1);
    g.strokeRect(camera.panX - 0.5, camera.panY - 0.5, static_cast<double>(frame.width) * camera.zoom + 1,
                 static_cast<double>(frame.height) * camera.zoom + 1);
    g.restore();
}

// Where the screen starts in a level larger than it.
void drawScreenBox(Canvas& g, const LevelCamera& camera, const Scene& scene) {
    if (!scene.scrolls()) return;
    const Rect box = onScreen(camera, {scene.scrollX, scene.scrollY, static_cast<double>(scene.screen.width),
                                       static_cast<double>(scene.screen.height)});
    g.save();
    g.setStroke(screenBoxColor);
    g.setLineWidth(2);
    g.setLineDash(screenBoxDash);
    g.strokeRect(box.x, box.y, box.w, box.h);
    g.setLineDash({});
    g.setFill(screenBoxColor);
    g.setFont(screenLabelFont);
    g.setTextAlign(TextAlign::Left);
    g.setTextBaseline(TextBaseline::Alphabetic);
    g.fillText(screenLabel, box.x, box.y - 5);
    g.restore();
}

void drawGrid(Canvas& g, const LevelCamera& camera, const Frame& frame, const ViewState& view, double width,
              double height) {
    const auto grid = static_cast<double>(view.gridSize);
    if (!view.snapToGrid || grid <= 0 || grid * camera.zoom < minimumGridPixels) return;
    const auto levelW = static_cast<double>(frame.width), levelH = static_cast<double>(frame.height);
    const double top = std::max(0.0, camera.panY), bottom = std::min(height, camera.panY + levelH * camera.zoom);
    const double left = std::max(0.0, camera.panX), right = std::min(width, camera.panX + levelW * camera.zoom);
    if (bottom <= top || right <= left) return;
    g.save();
    g.setStroke(gridColor);
    g.setLineWidth(1);
    g.beginPath();
    // Lines in whole canvas pixels (+0.5, the middle of a pixel) stay one pixel wide.
    const double firstColumn = std::max(1.0, std::ceil(-camera.panX / (grid * camera.zoom)));
    for (double x = firstColumn * grid; x < levelW; x += grid) {
        const double at = std::round(camera.panX + x * camera.zoom) + 0.5;
        if (at > width) break;
        g.moveTo(at, top);
        g.lineTo(at, bottom);
    }
    const double firstRow = std::max(1.0, std::ceil(-camera.panY / (grid * camera.zoom)));
    for (double y = firstRow * grid; y < levelH; y += grid) {
        const double at = std::round(camera.panY + y * camera.zoom) + 0.5;
        if (at > height) break;
        g.moveTo(left, at);
        g.lineTo(right, at);
    }
    g.stroke();
    g.restore();
}

void drawSelection(Canvas& g, const LevelCamera& camera, const LevelScene& level,
                   const std::unordered_set<std::string_view>& selected) {
    if (selected.empty()) return;
    g.save();
    g.setStroke(selectionColor);
    g.setLineWidth(2);
    for (const RuntimeInstance* inst : level.order) {
        if (!inst->placedId || !selected.contains(*inst->placedId)) continue;
        const Rect box = onScreen(camera, level.scene->bounds(*inst));
        // The frame's inner edge lies 2 pixels outside the box, clear of the picture.
        g.strokeRect(std::round(box.x) - 3, std::round(box.y) - 3, std::round(box.w) + 6, std::round(box.h) + 6);
    }
    g.restore();
}

void drawPathLine(Canvas& g, const LevelCamera& camera, const std::vector<Point>& points, const std::string& color) {
    if (points.empty()) return;
    g.save();
    g.setStroke(color);
    g.setLineWidth(2);
    g.setLineDash(pathDash);
    g.beginPath();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point at = screenPointOf(camera, points[i].x, points[i].y);
        if (i == 0) g.moveTo(at.x, at.y);
        else g.lineTo(at.x, at.y);
    }
    g.stroke();
    g.setFill(color);
    for (const Point& point : points) {
        const Point at = screenPointOf(camera, point.x, point.y);
        g.fillRect(at.x - 2, at.y - 2, 4, 4);
    }
    g.restore();
}

// The paths of selected sprites that follow one, from the sprite through its nodes.
void drawPaths(Canvas& g, const LevelCamera& camera, const LevelScene& level,
               const std::unordered_set<std::string_view>& selected) {
    for (const RuntimeInstance* inst : level.order) {
        if (!inst->placedId || !selected.contains(*inst->placedId)) continue;
        const auto* sprite = fieldsOf<ActiveType>(*inst->type);
        const auto* path = sprite ? std::get_if<PathMovement>(&sprite->movement) : nullptr;
        if (!path) continue;
        std::vector<Point> points{{inst->x, inst->y}};
        for (const PathNode& node : path->nodes) points.push_back({inst->x + node.x, inst->y + node.y});
        drawPathLine(g, camera, points, pathColor);
    }
}

void drawMarquee(Canvas& g, const LevelCamera& camera, const MarqueeDrag& marquee) {
    const Point a = screenPointOf(camera, marquee.start.x, marquee.start.y);
    const Point b = screenPointOf(camera, marquee.end.x, marquee.end.y);
    const double x = std::round(std::min(a.x, b.x)), y = std::round(std::min(a.y, b.y));
    const double w = std::round(std::abs(b.x - a.x)), h = std::round(std::abs(b.y - a.y));
    g.save();
    g.setFill(marqueeFill);
    g.fillRect(x, y, w, h);
    g.setStroke(selectionColor);
    g.setLineWidth(1);
    g.strokeRect(x + 0.5, y + 0.5, w, h);
    g.restore();
}

// Where a sprite's picture lands in the level, as drawLevel draws it; none
// for an object drawn some other way.
std::optional<Rect> pictureBox(const Scene& scene, const RuntimeInstance& inst) {
    if (inst.kind() != ObjectKind::Active) return std::nullopt;
    const AnimationFrame* picture = currentPicture(inst);
    const ImageInfo* image = picture ? scene.assets.image(picture->imageId) : nullptr;
    if (!image) return Rect{inst.x, inst.y, 0, 0};  // nothing drawn
    return Rect{roundHalfUp(inst.x - picture->hotspot.x), roundHalfUp(inst.y - picture->hotspot.y),
                static_cast<double>(image->width), static_cast<double>(image->height)};
}

Rect joined(const Rect& a, const Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// The dragged objects' surface may be larger than the level's, not without end.
constexpr double largestDraggedPixels = 2 * wholeLevelPixels;

// Draws the level's two surfaces for a drag (see DragSurfacesKey). Drawing
// over is associative, so the dragged objects drawn on a clear surface and
// that laid over the rest show what drawing them over the rest would; this
// holds while nothing drawn over them reaches them, and for sprites only
// (their pictures' boxes are known).
DragSurfacesKey drawDragSurfaces(Canvas& g, const LevelScene& level, const MoveDrag& drag,
                                 const LevelSurfaceKey& wanted, const Visible& part) {
    DragSurfacesKey key{wanted, drag.mergeKey, drag.moves, drag.offset, {}, {}, true};
    const Scene& scene = *level.scene;
    const std::unordered_set<std::string_view> ids(drag.ids.begin(), drag.ids.end());
    DraggedSet dragged;
    bool overDragged = false;
    for (const RuntimeInstance* inst : level.order) {
        const bool isDragged = inst->placedId && ids.contains(*inst->placedId);
        if (!isDragged && !overDragged) continue;
        const std::optional<Rect> box = pictureBox(scene, *inst);
        if (!box) {
            key.usable = false;
            return key;
        }
        if (isDragged) {
            dragged.insert(inst);
            key.dragged = joined(key.dragged, *box);
            overDragged = true;
        } else if (box->w > 0 && box->h > 0) {
            key.above.push_back(*box);
        }
    }
    key.dragged.w = std::max(1.0, key.dragged.w);
    key.dragged.h = std::max(1.0, key.dragged.h);
    if (dragged.empty() || key.dragged.w * key.dragged.h > largestDraggedPixels) {
        key.usable = false;
        return key;
    }
    const auto partW = static_cast<std::int64_t>(part.x1 - part.x0);
    const auto partH = static_cast<std::int64_t>(part.y1 - part.y0);
    g.resize(levelSurface, partW, partH);
    g.target(levelSurface);
    g.setSmoothing(false);
    drawLevel(g, level, part, Hidden::Faint, Objects::NotDragged, &dragged);
    g.resize(draggedSurface, static_cast<std::int64_t>(key.dragged.w), static_cast<std::int64_t>(key.dragged.h));
    g.target(draggedSurface);
    g.setSmoothing(false);
    drawLevel(g, level, {key.dragged.x, key.dragged.y, key.dragged.right(), key.dragged.bottom()}, Hidden::Faint,
              Objects::DraggedOnly, &dragged);
    g.target(screenSurface);
    return key;
}

// Where the dragged objects' surface is now, level pixels.
Rect draggedNow(const DragSurfacesKey& key, const MoveDrag& drag) {
    return {key.dragged.x + drag.offset.x - key.offset.x, key.dragged.y + drag.offset.y - key.offset.y, key.dragged.w,
            key.dragged.h};
}

bool sameButChangeCount(LevelSurfaceKey a, const LevelSurfaceKey& b) {
    a.changeCount = b.changeCount;
    return a == b;
}

// Whether the level is shown during a drag from its two surfaces, drawing
// them when the drag has none yet; false when this drag cannot be shown that
// way (the level is then drawn whole).
bool showsDragSurfaces(LevelViewState& view, Canvas& g, const LevelScene& level, const LevelSurfaceKey& wanted,
                       const Visible& part) {
    const auto* drag = std::get_if<MoveDrag>(&view.drag);
    if (!drag || !drag->moving || drag->ids.empty()) {
        view.dragSurfaces.reset();
        return false;
    }
    std::optional<DragSurfacesKey>& key = view.dragSurfaces;
    // Only the drag's own moves may have changed the game since the surfaces were drawn.
    const bool current = key && key->mergeKey == drag->mergeKey && sameButChangeCount(key->level, wanted) &&
                         wanted.changeCount - key->level.changeCount == drag->moves - key->moves;
    if (!current) {
        view.levelSurface.reset();
        key = drawDragSurfaces(g, level, *drag, wanted, part);
    }
    if (!key->usable) return false;
    for (const Rect& box : key->above)
        if (overlap(box, draggedNow(*key, *drag))) {
            key->usable = false;
            return false;
        }
    return true;
}

// The dragged objects' surface over the level's, cut off at the level's
// edge as the level's surface cuts them. Past the edges of the part drawn
// the canvas ends anyway; a clip costs, so only when the level's edge cuts.
void drawDraggedSurface(Canvas& g, const LevelViewState& view, const Frame& frame, const Visible& part) {
    const LevelCamera& camera = view.camera;
    const Point corner = screenPointOf(camera, part.x0, part.y0);
    const Rect moved = draggedNow(*view.dragSurfaces, std::get<MoveDrag>(view.drag));
    const Point at = screenPointOf(camera, moved.x, moved.y);
    const bool inside = moved.x >= 0 && moved.y >= 0 && moved.right() <= static_cast<double>(frame.width) &&
                        moved.bottom() <= static_cast<double>(frame.height);
    if (!inside) {
        g.save();
        g.beginPath();
        g.rect(corner.x, corner.y, (part.x1 - part.x0) * camera.zoom, (part.y1 - part.y0) * camera.zoom);
        g.clip();
    }
    g.drawSurface(draggedSurface, at.x, at.y, moved.w * camera.zoom, moved.h * camera.zoom);
    if (!inside) g.restore();
}

}  // namespace

void drawLevelView(Editor& editor, Canvas& g) {
    syncLevelView(editor);
    LevelViewState& view = editor.levelView;
    if (!clearViewCanvas(g, view.canvasWidth, view.canvasHeight, groundColor)) return;

    const Frame& frame = editor.store.project.frames.at(currentFrameIndex(editor.view, editor.store.project));
    if (frame.view == LevelView::FirstPerson) return;  // the map editor shows these
    LevelScene& level = levelScene(view.scene, editor.store, editor.view);
    showAnimationStep(level, editor.view.animateInEditor ? view.animationStep : 0);
    const LevelCamera& camera = view.camera;

    const Visible part = surfacePart(camera, frame, view.canvasWidth, view.canvasHeight);
    if (!part.empty()) {
        const auto partW = static_cast<std::int64_t>(part.x1 - part.x0);
        const auto partH = static_cast<std::int64_t>(part.y1 - part.y0);
        const Size surface = g.size(levelSurface);
        const LevelSurfaceKey wanted{&editor.store.project, editor.store.changeCount, frame.id, level.shownStep,
                                     part.x0, part.y0, part.x1, part.y1};
        const bool dragging = showsDragSurfaces(view, g, level, wanted, part);
        if (!dragging && (view.levelSurface != wanted || surface.width != partW || surface.height != partH)) {
            view.levelSurface.reset();  // until it is drawn
            if (surface.width != partW || surface.height != partH) g.resize(levelSurface, partW, partH);
            g.target(levelSurface);
            g.setSmoothing(false);
            drawLevel(g, level, part);
            g.target(screenSurface);
            view.levelSurface = wanted;
        }
        const Point corner = screenPointOf(camera, part.x0, part.y0);
        g.drawSurface(levelSurface, corner.x, corner.y, static_cast<double>(partW) * camera.zoom,
                      static_cast<double>(partH) * camera.zoom);
        if (dragging) drawDraggedSurface(g, view, frame, part);
    }

    drawEdge(g, camera, frame);
    drawScreenBox(g, camera, *level.scene);
    drawGrid(g, camera, frame, editor.view, view.canvasWidth, view.canvasHeight);
    const std::unordered_set<std::string_view> selected(editor.view.selectedInstanceIds.begin(),
                                                        editor.view.selectedInstanceIds.end());
    drawSelection(g, camera, level, selected);
    drawPaths(g, camera, level, selected);
    if (const auto* path = std::get_if<PathDrag>(&view.drag)) drawPathLine(g, camera, path->points, newPathColor);
    if (const auto* marquee = std::get_if<MarqueeDrag>(&view.drag)) drawMarquee(g, camera, *marquee);
}

void forgetLevelSurface(Editor& editor) {
    editor.levelView.levelSurface.reset();
    editor.levelView.dragSurfaces.reset();
}

StartScreen startScreen(const LevelScene& level) {
    const Scene& scene = *level.scene;
    const Frame& frame = level.frame();
    if (!scene.scrolls())
        return {0, 0, static_cast<std::int64_t>(frame.width), static_cast<std::int64_t>(frame.height)};
    return {scene.scrollX, scene.scrollY, static_cast<std::int64_t>(std::min<double>(scene.screen.width, frame.width)),
            static_cast<std::int64_t>(std::min<double>(scene.screen.height, frame.height))};
}

void drawStartScreen(Canvas& g, const LevelScene& level) {
    const StartScreen shown = startScreen(level);
    drawLevel(g, level,
              {shown.x, shown.y, shown.x + static_cast<double>(shown.width), shown.y + static_cast<double>(shown.height)},
              Hidden::LeftOut);
}

}  // namespace marzipod
