/*
 * Builds first-person test levels: mazeGame turns rows of text into a level map using three wall
 * types that all draw "img-wall", plus a hero type with first-person movement. placeIn adds an
 * instance of any type to the first level, with a direction.
 */
#include "maze_games.hpp"

#include "test_games.hpp"

namespace marzipod::testing {

Project mazeGame(const std::vector<std::string>& rows) {
    Project project = emptyGame();
    project.assets.images.set("img-wall", ImageAsset{"img-wall", "Bricks", 64, 64, shareText("data:image/png;base64,")});
    addType(project, withKind("wall", "Wall", WallType{"img-wall", false, std::nullopt}));
    addType(project, withKind("door", "Door", WallType{"img-wall", true, std::nullopt}));
    addType(project, withKind("locked", "Locked door", WallType{"img-wall", true, true}));
    ObjectType hero = spriteType("hero", "Hero");
    // std::get throws std::bad_variant_access if the sprite type's fields are not ActiveType.
    std::get<ActiveType>(hero.fields).movement = FirstPersonMovement{};
    addType(project, hero);

    Frame& frame = project.frames.front();
    frame.view = LevelView::FirstPerson;
    LevelMap map;
    map.rows = static_cast<std::int64_t>(rows.size());
    // The width comes from the first row only, and cells are pushed row after row, so every row
    // must be that same length for the map to line up.
    map.cols = static_cast<std::int64_t>(rows.front().size());
    for (const std::string& row : rows)
        for (char cell : row)
            map.cells.push_back(cell == '#' ? "wall" : cell == 'D' ? "door" : cell == 'L' ? "locked" : "");
    frame.map = map;
    return project;
}

void placeIn(Project& project, const std::string& typeId, double x, double y, std::int64_t direction) {
    Frame& frame = project.frames.front();
    // Ids count up from the number already placed: the first call gives "placed-1", the next
    // "placed-2".
    Instance instance = placed("placed-" + std::to_string(frame.instances.size() + 1), typeId, x, y);
    instance.direction = direction;
    frame.instances.push_back(instance);
}

}  // namespace marzipod::testing
