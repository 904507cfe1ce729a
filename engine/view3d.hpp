#pragma once
// The first-person maze: rays through the map of 64-pixel cells, whose eyes
// the view uses, what a sprite faces and sees, and the sliding doors. The
// raycaster draws with these, and the 3D conditions and actions ask them.

#include <cstdint>
#include <optional>
#include <string>

#include "input.hpp"
#include "scene.hpp"

namespace marzipod {

inline constexpr double mapCellSize = 64;  // level pixels a side
inline constexpr int mostCellsCrossed = 96;

struct MapCell {
    std::int64_t column = 0, row = 0;
    friend bool operator==(const MapCell&, const MapCell&) = default;
};

// Where a ray meets a wall.
struct RayHit {
    double distance = 0;  // level pixels, measured along the ray's direction
    MapCell cell;
    int side = 0;     // 0: crossed a vertical grid line (a wall facing east or west), 1: a horizontal one
    double u = 0;     // across the wall 0..1, left to right as seen; slid along for an open door
    std::string typeId;
};

// Rays
// Walks the map from a level position along (dx, dy); any non-empty cell
// stops it, except through the open part of a door.
std::optional<RayHit> castRay(const Scene& scene, double x, double y, double dx, double dy,
                              int maxCells = mostCellsCrossed);

// The camera and headings
// The sprite whose eyes the view uses: the chosen camera type's first copy,
// else the first copy of the first sprite type with first-person movement.
RuntimeInstance* cameraInstance(Scene& scene);
double cameraAngle(const RuntimeInstance& inst);  // radians, anticlockwise from east
MapCell cellInFront(const RuntimeInstance& inst);  // the cell 48 pixels ahead

// Sight (the "can see" and "is facing" conditions)
bool canSee(const Scene& scene, const RuntimeInstance& a, const RuntimeInstance& b);
bool isFacing(const RuntimeInstance& a, const RuntimeInstance& b, double degrees = 30);

// Doors
// "Open the door in front": opens the door ahead of a sprite, locked or not.
bool openDoorInFront(Scene& scene, const RuntimeInstance& inst);
// "A door starts to open": a door started opening in this tick.
bool doorJustOpened(const Scene& scene);
// Once a simulated tick: the fire-1 key opens an unlocked door in front of
// the camera, then every door moves on by `ms`.
void handleDoors(Scene& scene, const InputView& input, const std::string& fire1, double ms);

// The colour of a wall without a picture, the same for every wall of a type.
std::string wallColor(const std::string& typeId);

}  // namespace marzipod
