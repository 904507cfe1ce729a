// Operations on 3D levels and their maps of squares.
#include <algorithm>
#include <cmath>

#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/walls.hpp"
#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

LevelMap& mapOf(Project& project, std::string_view frameId) {
    Frame& frame = frameById(project, frameId);
    // Plain levels have no map, so every map edit throws here for them.
    if (!frame.map) throw EditError("That level has no map.");
    return *frame.map;
}

std::int64_t mapSide(double value) {
    // A non-finite side falls back to the smallest size.
    if (!std::isfinite(value)) return 8;
    // Rounds to the nearest whole and clamps to 8..64: 100 gives 64, 3 gives 8, 10.4 gives 10.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(value + 0.5)), 8, 64);
}

}  // namespace

std::string add3dLevel(Project& project, std::int64_t cols, std::int64_t rows) {
    std::string wallId = ensureWallType(project, "stone");  // the built-in "Grey Stone"


    // The number in the name counts only the first-person levels already there.
    std::int64_t count3d = std::count_if(project.frames.begin(), project.frames.end(),
                                         [](const Frame& f) { return f.view == LevelView::FirstPerson; });
    Frame frame = newFrame(uniqueFrameName(project, "3D Level " + std::to_string(count3d + 1)));
    frame.width = 640;
    frame.height = 400;
    frame.backgroundColor = "#111018";
    frame.view = LevelView::FirstPerson;
    LevelMap map;
    map.cols = cols;
    map.rows = rows;
    // Cells are row-major at r * cols + c, all open ("") at first.
    map.cells.assign(static_cast<std::size_t>(cols * rows), "");
    // Only the border becomes wall: an 8 by 8 map gets 64 - 36 = 28 wall cells.
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c)
            if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1)
                map.cells[static_cast<std::size_t>(r * cols + c)] = wallId;
    frame.map = std::move(map);
    frame.floorColor = "#5f574f";
    frame.ceilingColor = "#3d3a52";
    frame.gravity = GravitySettings{0, GravityDirection::Off};

    std::optional<std::string> walkerId;
    // The first type found with first-person movement becomes the walker.
    for (const auto& [id, type] : project.objectTypes)
        if (const auto* active = fieldsOf<ActiveType>(type))
            if (movementKind(active->movement) == MovementKind::FirstPerson) {
                walkerId = id;
                break;
            }
    if (!walkerId) {
        // With none, a new type is built from the built-in hero item.
        NewObjectType hero = makeBuiltinItem("hero");
        // Each key is copied before its record moves: set takes both by value,
        // and the order in which arguments are made is not fixed.
        for (ImageAsset& image : hero.images) {
            std::string imageId = image.id;
            // An image whose id is already in the game is left as it is and not replaced.
            if (!project.assets.images.contains(imageId)) project.assets.images.set(imageId, std::move(image));
        }
        hero.type.name = uniqueTypeName(project, "Player");
        if (auto* active = fieldsOf<ActiveType>(hero.type)) active->movement = FirstPersonMovement{40, 50, true};
        walkerId = hero.type.id;
        project.objectTypes.set(*walkerId, std::move(hero.type));
    }
    Instance walker;
    walker.id = makeId("inst");
    walker.typeId = *walkerId;
    walker.x = 160;
    walker.y = 160;
    frame.instances.push_back(std::move(walker));
    // The camera follows the walker's type, not the instance.
    frame.camera = *walkerId;
    std::string id = frame.id;
    // Unlike addLevel, a 3D level is always appended at the end.
    project.frames.push_back(std::move(frame));
    return id;
}

void paintCells(Project& project, std::string_view frameId, const std::vector<std::int64_t>& indices,
                std::string_view value) {
    LevelMap& map = mapOf(project, frameId);
    // Indices outside the map are skipped; repeats just write the same value again.
    for (std::int64_t index : indices)
        if (index >= 0 && index < static_cast<std::int64_t>(map.cells.size()))
            map.cells[static_cast<std::size_t>(index)] = std::string(value);
}

// Flood fill over the four neighbours that hold the start value; returns how many cells changed.
std::int64_t fillCells(Project& project, std::string_view frameId, std::int64_t index, std::string_view value) {
    LevelMap& map = mapOf(project, frameId);
    if (index < 0 || index >= static_cast<std::int64_t>(map.cells.size())) return 0;
    const std::string start = map.cells[static_cast<std::size_t>(index)];
    // Besides saving work, this stops an endless loop: if value equalled start, filled cells would
    // still match and be pushed again forever.
    if (start == value) return 0;
    std::int64_t changed = 0;
    std::vector<std::int64_t> pending{index};
    while (!pending.empty()) {
        std::int64_t at = pending.back();
        pending.pop_back();
        std::string& cell = map.cells[static_cast<std::size_t>(at)];
        // A cell can be pushed more than once; any copy after the first finds it already changed
        // and is skipped.
        if (cell != start) continue;
        cell = std::string(value);
        ++changed;
        // Row and column guard the edges so a fill never wraps: with 8 columns, index 7 is column
        // 7 and does not push 8, the start of the next row.
        std::int64_t r = at / map.cols, c = at % map.cols;
        if (c > 0) pending.push_back(at - 1);
        if (c < map.cols - 1) pending.push_back(at + 1);
        if (r > 0) pending.push_back(at - map.cols);
        if (r < map.rows - 1) pending.push_back(at + map.cols);
    }
    return changed;
}

void resizeMap(Project& project, std::string_view frameId, double cols, double rows) {
    LevelMap& map = mapOf(project, frameId);
    std::int64_t newCols = mapSide(cols), newRows = mapSide(rows);
    // The new cells start as empty strings, meaning open squares.
    std::vector<std::string> cells(static_cast<std::size_t>(newCols * newRows));
    // Only the overlapping top-left part is moved across, each cell re-indexed: on 8 by 8 to 64 by
    // 8, old 31 (row 3, column 7) becomes 3 * 64 + 7 = 199.
    for (std::int64_t r = 0; r < std::min(newRows, map.rows); ++r)
        for (std::int64_t c = 0; c < std::min(newCols, map.cols); ++c)
            cells[static_cast<std::size_t>(r * newCols + c)] =
                std::move(map.cells[static_cast<std::size_t>(r * map.cols + c)]);
    map.cols = newCols;
    map.rows = newRows;
    map.cells = std::move(cells);
}

}  // namespace marzipod
