#include "level_picture.hpp"

#include <algorithm>
#include <cmath>

#include "level_scene.hpp"
#include "model/model_queries.hpp"
#include "editor/core/shell/object_icon.hpp"

namespace marzipod {

namespace {

constexpr SurfaceId levelSurface = 1;

const std::string pictureGround = "#000000";
const std::string mapFloor = "#5f574f";  // as the map view shows a floor without a colour of its own
const std::string mapWall = "#83769c";   // and a block without a picture

// Mixes serial numbers into one number; any change of any of them changes it.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

struct Fit {
    double x, y, width, height;
};

// The level scaled to fit the picture, centred.
Fit fitted(double levelWidth, double levelHeight, double width, double height) {
    const double scale = std::min(width / levelWidth, height / levelHeight);
    const double w = levelWidth * scale, h = levelHeight * scale;
    return {std::round((width - w) / 2), std::round((height - h) / 2), w, h};
}

// A 3D level seen from above: its squares, walls as their blocks' pictures.
void drawMap(Canvas& g, const Project& project, const Frame& frame, std::int64_t width, std::int64_t height) {
    const LevelMap& map = *frame.map;
    if (map.cols <= 0 || map.rows <= 0) return;
    const Fit box = fitted(static_cast<double>(map.cols), static_cast<double>(map.rows), static_cast<double>(width),
                           static_cast<double>(height));
    const double cell = box.width / static_cast<double>(map.cols);
    g.setFill(frame.floorColor.value_or(mapFloor));
    g.fillRect(box.x, box.y, box.width, box.height);
    for (std::int64_t r = 0; r < map.rows; ++r)
        for (std::int64_t c = 0; c < map.cols; ++c) {
            const auto index = static_cast<std::size_t>(r * map.cols + c);
            if (index >= map.cells.size() || map.cells[index].empty()) continue;
            const double x = box.x + static_cast<double>(c) * cell, y = box.y + static_cast<double>(r) * cell;
            const ObjectType* wall = project.objectTypes.find(map.cells[index]);
            const ObjectIcon icon = wall ? objectIcon(project, *wall) : ObjectIcon{};
            if (icon.look == ObjectIcon::Look::Picture) {
                g.drawImageScaled(icon.value, x, y, cell, cell);
            } else {
                g.setFill(icon.look == ObjectIcon::Look::Swatch ? icon.value : mapWall);
                g.fillRect(x, y, cell, cell);
            }
        }
}

}  // namespace

std::string levelPictureKey(const DocumentStore& store, std::string_view frameId) {
    const ProjectSnapshot& snapshot = currentSnapshot(store.history);
    std::uint64_t game = mix(0, snapshot.fields->serial);
    for (const auto& type : snapshot.objectTypes) game = mix(game, type->serial);
    for (const auto& image : snapshot.images) game = mix(game, image->serial);
    for (const auto& frame : snapshot.frames)
        if (frame->fields->value.id == frameId) return std::to_string(frame->serial) + "." + std::to_string(game);
    return "";
}

void drawLevelPicture(Canvas& g, const Project& project, std::size_t frameIndex, const ImageStore& images,
                      std::int64_t width, std::int64_t height) {
    g.resize(screenSurface, width, height);
    g.target(screenSurface);
    g.setSmoothing(false);
    g.setFill(pictureGround);
    g.fillRect(0, 0, static_cast<double>(width), static_cast<double>(height));
    const Frame& frame = project.frames.at(frameIndex);
    if (frame.view == LevelView::FirstPerson) {
        if (frame.map) drawMap(g, project, frame, width, height);
        return;
    }
    if (frame.width <= 0 || frame.height <= 0) return;

    LevelScene level;
    level.project = &project;
    level.frameId = frame.id;
    level.scene = std::make_unique<Scene>(project, frame, frameIndex, images, level.rng);
    level.globals = std::make_unique<Globals>(project);
    level.order = level.scene->drawOrder();
    level.layers = layersOf(frame);

    // Drawn at its own pixels and scaled as a whole, so pixel art keeps hard
    // edges. The surface is sized afresh every time: each picture may be
    // replayed on a page canvas of its own, which knows no earlier size.
    const StartScreen shown = startScreen(level);
    g.resize(levelSurface, shown.width, shown.height);
    g.target(levelSurface);
    g.setSmoothing(false);
    drawStartScreen(g, level);
    g.target(screenSurface);
    const Fit box = fitted(static_cast<double>(shown.width), static_cast<double>(shown.height),
                           static_cast<double>(width), static_cast<double>(height));
    g.drawSurface(levelSurface, box.x, box.y, box.width, box.height);
}

bool drawCardPicture(Canvas& g, const Project& project, EditorImageStore& images, std::string_view frameId) {
    for (std::size_t i = 0; i < project.frames.size(); ++i) {
        if (project.frames[i].id != frameId) continue;
        images.update(project);
        drawLevelPicture(g, project, i, images, cardPictureWidth, cardPictureHeight);
        return true;
    }
    return false;
}

void drawThumbnail(Canvas& g, const Project& sample, const ImageStore& images) {
    if (sample.frames.empty()) return;
    const Frame& first = sample.frames.front();
    const bool fullLevel = first.view != LevelView::FirstPerson && !first.screen;
    // A 3D level's map, and a scrolling level, get the size of the game's screen.
    const double width = static_cast<double>(fullLevel ? first.width : first.screen ? first.screen->width : sample.settings.width);
    const double height = static_cast<double>(fullLevel ? first.height : first.screen ? first.screen->height : sample.settings.height);
    drawLevelPicture(g, sample, 0, images, std::max<std::int64_t>(1, std::llround(width * thumbnailScale)),
                     std::max<std::int64_t>(1, std::llround(height * thumbnailScale)));
}

}  // namespace marzipod
