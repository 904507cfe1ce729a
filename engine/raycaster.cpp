/*
 * Draws a 3D level as seen from its camera object. The view is rendered first into a small
 * offscreen surface: sky and floor gradients, then one ray per column that paints a wall slice and
 * records its depth, then the sprites from far to near, each column hidden behind a nearer wall.
 * The surface is then stretched over the whole level area. The flat objects, such as score and
 * texts, are drawn on top. Without a camera object, a message replaces the view.
 */
#include "raycaster.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw_text.hpp"
#include "picture.hpp"
#include "renderer.hpp"
#include "view3d.hpp"

namespace marzipod {

namespace {

constexpr double tallestSprite = 80;     // level pixels
constexpr double spriteStretch = 1.4;    // a sprite stands taller than its picture
constexpr double darkestDistance = 768;  // level pixels at which shading is strongest
constexpr const char* missingPictureColor = "#ff77a8";

struct Eye {
    double x = 0, y = 0, angle = 0;
    const RuntimeInstance* inst = nullptr;
};

struct SpriteInView {
    const RuntimeInstance* inst = nullptr;
    // depth is the distance along the viewing direction; screenX is the column of the sprite's
    // centre.
    double depth = 0, screenX = 0;
};

void drawSkyAndFloor(Canvas& g, const Frame& frame, double w, double h) {
    const std::string ceiling = frame.ceilingColor.value_or(defaultCeilingColor);
    const std::string floor = frame.floorColor.value_or(defaultFloorColor);
    // The upper half runs from the ceiling colour to the horizon, the lower half from the horizon
    // to the floor colour.
    g.setFill(LinearGradient{0, 0, 0, h / 2, {{0, ceiling}, {1, horizonColor}}});
    g.fillRect(0, 0, w, h / 2);
    g.setFill(LinearGradient{0, h / 2, 0, h, {{0, horizonColor}, {1, floor}}});
    g.fillRect(0, h / 2, w, h / 2);
}

// Walls column by column; answers the depth of each column (infinite where no wall was hit).
std::vector<double> drawWalls(Canvas& g, const Scene& scene, const ImageStore& store, const Eye& eye, double w,
                              double h) {
    // One ray per offscreen pixel column.
    const std::int64_t columns = static_cast<std::int64_t>(w);
    std::vector<double> depth(static_cast<std::size_t>(columns), std::numeric_limits<double>::infinity());
    // The angle counts with y pointing up while level y grows downward, hence the negated sine.
    const double fx = std::cos(eye.angle), fy = -std::sin(eye.angle);
    const double px = -fy * cameraPlane, py = fx * cameraPlane;
    for (std::int64_t i = 0; i < columns; ++i) {
        const double column = static_cast<double>(i);
        // k spans the camera plane across the columns: with w = 100, column 0 gives −0.99 and
        // column 99 gives 0.99.
        const double k = 2 * (column + 0.5) / w - 1;
        std::optional<RayHit> hit = castRay(scene, eye.x, eye.y, fx + px * k, fy + py * k);
        if (!hit) continue;
        // Distances below 1 count as 1, keeping the wall height finite.
        const double d = std::max(hit->distance, 1.0);
        depth[static_cast<std::size_t>(i)] = d;
        // A wall one map cell away fills the full height h; at twice that distance it fills half.
        const double wallH = h * mapCellSize / d;
        const double top = h / 2 - wallH / 2;

        const ObjectType* type = scene.project.objectTypes.find(hit->typeId);
        const WallType* wall = type ? fieldsOf<WallType>(*type) : nullptr;
        const ImageInfo* picture = wall ? store.image(wall->imageId) : nullptr;
        if (picture && picture->hasBitmap && picture->width > 0) {
            const auto pictureW = static_cast<double>(picture->width);
            // The picture column comes from where the ray hit the wall; the clamp keeps u = 1 on
            // the last column.
            const double source = std::clamp(std::floor(hit->u * pictureW), 0.0, pictureW - 1);
            g.drawImagePart(wall->imageId, source, 0, 1, static_cast<double>(picture->height), column, top, 1, wallH);
        } else {
            g.setFill(wallColor(hit->typeId));
            g.fillRect(column, top, 1, wallH);
        }
        // At distance 384, the shade is 0.5, or 0.68 on side 1; anything below 0.02 is not drawn.
        const double shade = wallShade(d, hit->side);
        if (shade > 0.02) {
            g.setFill("rgba(0,0,0," + fixedDecimals(shade, 3) + ")");
            g.fillRect(column, top, 1, wallH);
        }
    }
    return depth;
}

std::vector<SpriteInView> spritesInView(Scene& scene, const Eye& eye, double w) {
    std::vector<SpriteInView> found;
    const double c = std::cos(eye.angle), s = std::sin(eye.angle);
    for (RuntimeInstance* inst : scene.drawOrder()) {
        // Blinking applies here even in a paused game.
        if (inst == eye.inst || inst->kind() != ObjectKind::Active || !inst->visible || blinkedOff(*inst)) continue;
        const double rx = inst->x - eye.x, ry = inst->y - eye.y;
        // The object's offset is projected onto the facing direction for depth and across it for
        // the sideways offset.
        const double depth = rx * c - ry * s;
        if (depth <= 1) continue;  // level with the eye or behind it
        const double side = rx * s + ry * c;
        // A sideways offset equal to depth × cameraPlane puts the sprite's centre at the right
        // edge, w.
        found.push_back(SpriteInView{inst, depth, w / 2 * (1 + side / depth / cameraPlane)});
    }
    // Far sprites first, so that nearer ones paint over them; the stable sort keeps the draw order
    // among equal depths.
    std::stable_sort(found.begin(), found.end(),
                     [](const SpriteInView& a, const SpriteInView& b) { return a.depth > b.depth; });
    return found;
}

void drawSprite(Canvas& g, const ImageStore& store, const SpriteInView& sprite, const std::vector<double>& depth,
                double w, double h) {
    const AnimationFrame* picture = currentPicture(*sprite.inst);
    const ImageInfo* info = picture ? store.image(picture->imageId) : nullptr;
    if (!info || info->width <= 0 || info->height <= 0) return;
    const auto pictureW = static_cast<double>(info->width), pictureH = static_cast<double>(info->height);
    // A picture 40 pixels tall stands 56 tall before scaling by distance; taller pictures are
    // capped at 80.
    const double spriteH = std::min(tallestSprite, pictureH * spriteStretch) * h / sprite.depth;
    const double spriteW = spriteH * pictureW / pictureH;
    // The sprite's bottom meets the bottom edge of a wall at the same depth.
    const double top = h / 2 + (h * mapCellSize / sprite.depth) / 2 - spriteH;  // feet on the floor line
    const double left = roundHalfUp(sprite.screenX - spriteW / 2);

    g.save();
    g.setAlpha(sprite.inst->alpha);
    // The fill is set once for every column; save and restore keep the alpha and fill from
    // reaching later drawing.
    if (!info->hasBitmap) g.setFill(std::string(missingPictureColor));
    // Columns are clipped to the surface, from 0 up to w.
    const double end = std::min(w, left + spriteW);
    for (double j = std::max(0.0, left); j < end; ++j) {
        if (depth[static_cast<std::size_t>(j)] <= sprite.depth) continue;  // a nearer wall
        if (info->hasBitmap) {
            // Each screen column maps back to a picture column, at most the last one.
            const double source = std::min(pictureW - 1, std::floor((j - left) / spriteW * pictureW));
            g.drawImagePart(picture->imageId, source, 0, 1, pictureH, j, top, 1, spriteH);
        } else {
            g.fillRect(j, top, 1, spriteH);
        }
    }
    g.restore();
}

}  // namespace

Size offscreenSize(const Frame& frame) {
    // A 640×480 level draws at 320×240; a 100×60 level gets the minimum, 64×48.
    return Size{std::max<std::int64_t>(64, frame.width / 2), std::max<std::int64_t>(48, frame.height / 2)};
}

double wallShade(double distance, int side) {
    // Distance shading is capped at 0.8, so side 1 walls reach at most 0.98.
    return std::min(0.8, distance / darkestDistance) + (side == 1 ? 0.18 : 0);
}

void Raycaster::draw(Canvas& g, Scene& scene, const Globals& globals) const {
    const Frame& frame = scene.frame;
    const Size size = offscreenSize(frame);
    const Size now = g.size(off);
    // The offscreen surface is resized only when the level's size differs from the current one.
    if (now.width != size.width || now.height != size.height) g.resize(off, size.width, size.height);
    const auto w = static_cast<double>(size.width), h = static_cast<double>(size.height);

    g.target(off);
    // Smoothing is turned off for the low-resolution view.
    g.setSmoothing(false);
    drawSkyAndFloor(g, frame, w, h);
    const RuntimeInstance* camera = cameraInstance(scene);
    if (camera) {
        const Eye eye{camera->x, camera->y, cameraAngle(*camera), camera};
        const std::vector<double> depth = drawWalls(g, scene, assets, eye, w, h);
        for (const SpriteInView& sprite : spritesInView(scene, eye, w)) drawSprite(g, assets, sprite, depth, w, h);
    }
    g.target(screenSurface);

    const auto screenW = static_cast<double>(frame.width), screenH = static_cast<double>(frame.height);
    // The half-size view is stretched to the level's full size.
    g.drawSurface(off, 0, 0, screenW, screenH);
    if (!camera) {
        g.setFill(std::string("#ffffff"));
        g.setFont("18px sans-serif");
        g.setTextAlign(TextAlign::Center);
        g.setTextBaseline(TextBaseline::Middle);
        g.fillText(noCameraMessage, screenW / 2, screenH / 2);
    }

    // Score, texts, buttons and any backdrops lie flat over the view, without blinking.
    for (RuntimeInstance* inst : scene.drawOrder()) {
        const ObjectKind kind = inst->kind();
        // Sprites and walls have already been drawn in the 3D view.
        if (!inst->visible || kind == ObjectKind::Active || kind == ObjectKind::Wall) continue;
        g.save();
        g.setAlpha(inst->alpha);
        drawObject(g, assets, *inst, scene, globals);
        g.restore();
    }
}

}  // namespace marzipod
