/*
 * Casts grid rays through the scene's map of square cells and builds the 3D view's questions on
 * them: which instance is the camera, its heading, the cell just ahead, line of sight, facing, and
 * doors. castRay steps from cell to cell and stops at the first non-empty cell, unless the ray
 * passes through the slid-away part of an open door. canSee reuses castRay to test whether a wall
 * lies between two instances. Headings come from a first-person mover's angle when there is one,
 * else from the instance's 32-step direction. handleDoors clears every door's justOpened flag
 * before it opens or advances any door, so a flag left from an earlier tick does not count.
 */
#include "view3d.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "movement.hpp"
#include "utf16.hpp"

namespace marzipod {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double lookAhead = 48;  // how far ahead "in front" reaches, in level pixels

// Null for an empty id, an id no project type has, or a type whose fields are not a wall's.
const WallType* wallOf(const Scene& scene, const std::string& typeId) {
    if (typeId.empty()) return nullptr;
    const ObjectType* type = scene.project.objectTypes.find(typeId);
    return type ? fieldsOf<WallType>(*type) : nullptr;
}

bool hasFirstPersonMovement(const ObjectType& type) {
    const ActiveType* sprite = fieldsOf<ActiveType>(type);
    return sprite && std::holds_alternative<FirstPersonMovement>(sprite->movement);
}

// Null when the type has no instances left in the scene.
RuntimeInstance* firstOf(Scene& scene, const std::string& typeId) {
    InstanceList list = scene.byType(typeId);
    return list->empty() ? nullptr : list->front();
}

}  // namespace

// ---------------------------------------------------------------------------
// Rays

std::optional<RayHit> castRay(const Scene& scene, double x, double y, double dx, double dy, int maxCells) {
    // A ray without a direction would walk one way forever and measure nothing.
    if (dx == 0 && dy == 0) return std::nullopt;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Position in cell units: with 64-pixel cells, x = 100 gives px = 1.5625, which is column 1.
    const double px = x / mapCellSize, py = y / mapCellSize;
    auto c = static_cast<std::int64_t>(std::floor(px));
    auto r = static_cast<std::int64_t>(std::floor(py));
    // sx is the ray parameter one whole column costs. An axis with no motion never crosses a grid
    // line, so infinity keeps the other axis chosen on every step.
    const double sx = dx == 0 ? infinity : std::abs(1 / dx);
    const double sy = dy == 0 ? infinity : std::abs(1 / dy);
    const std::int64_t stepC = dx < 0 ? -1 : 1;
    const std::int64_t stepR = dy < 0 ? -1 : 1;
    // tx and ty are the ray parameters to the first vertical and horizontal grid lines. Example:
    // px = 1.5625 and dx = 1 give sx = 1 and tx = 2 - 1.5625 = 0.4375.
    double tx = dx < 0 ? (px - static_cast<double>(c)) * sx : (static_cast<double>(c) + 1 - px) * sx;
    double ty = dy < 0 ? (py - static_cast<double>(r)) * sy : (static_cast<double>(r) + 1 - py) * sy;

    // Each step crosses whichever grid line comes sooner; on a tie the row step is taken.
    for (int step = 0; step < maxCells; ++step) {
        int side;
        if (tx < ty) {
            tx += sx;
            c += stepC;
            side = 0;
        } else {
            ty += sy;
            r += stepR;
            side = 1;
        }
        std::string typeId = scene.cellAt(c, r);
        if (typeId.empty()) continue;

        // The parameter at the line just crossed is the value before the increment above. Times
        // mapCellSize it becomes level pixels, and it only equals the straight-line distance when
        // (dx, dy) has length 1.
        const double d = side == 0 ? tx - sx : ty - sy;
        const double along = side == 0 ? py + d * dy : px + d * dx;
        // u is the fractional position of the hit along the wall. It is flipped for these two
        // sides so that every face reads in one direction.
        double u = along - std::floor(along);
        if ((side == 0 && dx < 0) || (side == 1 && dy > 0)) u = 1 - u;

        // With a door open by the fraction `open`, the ray passes where u < open. Beyond that, u
        // is shifted so the door's picture appears slid: with open 0.25, u 0.6 hits at 0.35.
        const double open = scene.doorOpen(c, r);
        if (open > 0 && u < open) continue;  // through the part the door has slid away from
        if (open > 0) u -= open;
        return RayHit{d * mapCellSize, MapCell{c, r}, side, u, std::move(typeId)};
    }
    // No wall was met within maxCells crossings.
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The camera and headings

RuntimeInstance* cameraInstance(Scene& scene) {
    // A scene-level camera type wins over the frame's. A chosen id that no project type has falls
    // through to the search by movement below.
    const std::optional<std::string>& chosen = scene.cameraType ? scene.cameraType : scene.frame.camera;
    if (chosen && scene.project.objectTypes.contains(*chosen)) return firstOf(scene, *chosen);
    for (const auto& [typeId, type] : scene.project.objectTypes) {
        if (!hasFirstPersonMovement(type)) continue;
        // The first such type decides, even when none of its copies is left.
        return firstOf(scene, typeId);
    }
    return nullptr;
}

// Without a first-person mover, the 32 directions map to angles: dir 8 gives 8·2π/32 = π/2, which
// is north.
double cameraAngle(const RuntimeInstance& inst) {
    if (inst.mover)
        if (const auto* walker = std::get_if<FirstPersonMover>(&inst.mover->state)) return walker->angle;
    return inst.dir * 2 * pi / 32;
}

// The sine is subtracted because level y grows downward while the angle turns anticlockwise.
MapCell cellInFront(const RuntimeInstance& inst) {
    const double a = cameraAngle(inst);
    return MapCell{static_cast<std::int64_t>(std::floor((inst.x + std::cos(a) * lookAhead) / mapCellSize)),
                   static_cast<std::int64_t>(std::floor((inst.y - std::sin(a) * lookAhead) / mapCellSize))};
}

// ---------------------------------------------------------------------------
// Sight

bool canSee(const Scene& scene, const RuntimeInstance& a, const RuntimeInstance& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    // Instances less than a pixel apart always see each other; this also keeps the division below
    // from dividing by zero.
    if (d < 1) return true;
    std::optional<RayHit> hit = castRay(scene, a.x, a.y, dx / d, dy / d);
    // Visible when no wall is hit, or when the wall lies at or beyond the target, allowing one
    // pixel of slack.
    return !hit || hit->distance >= d - 1;
}

bool isFacing(const RuntimeInstance& a, const RuntimeInstance& b, double degrees) {
    // The bearing to b is taken in cameraAngle's sense, with y negated. The difference is folded
    // into 0..π: a bearing of 350° and a heading of 10° differ by 340°, which folds to 20°.
    const double towards = std::atan2(-(b.y - a.y), b.x - a.x);
    double diff = std::fmod(std::abs(towards - cameraAngle(a)), 2 * pi);
    if (diff > pi) diff = 2 * pi - diff;
    return diff <= degrees * pi / 180;
}

// ---------------------------------------------------------------------------
// Doors

bool openDoorInFront(Scene& scene, const RuntimeInstance& inst) {
    const MapCell cell = cellInFront(inst);
    return scene.openDoor(cell.column, cell.row);
}

bool doorJustOpened(const Scene& scene) {
    for (const auto& [cell, door] : scene.doors)
        if (door.justOpened) return true;
    return false;
}

void handleDoors(Scene& scene, const InputView& input, const std::string& fire1, double ms) {
    // This runs before anything below can open a door, so the flags mark only this tick's
    // openings.
    for (auto& [cell, door] : scene.doors) door.justOpened = false;
    RuntimeInstance* camera = cameraInstance(scene);
    if (camera && input.pressed(fire1)) {
        const MapCell cell = cellInFront(*camera);
        const WallType* wall = wallOf(scene, scene.cellAt(cell.column, cell.row));
        // Only the key respects the lock; the action opens locked doors too.
        if (wall && !wall->locked.value_or(false)) scene.openDoor(cell.column, cell.row);
    }
    scene.updateDoors(ms);
}

// Multiply-by-31 hash over UTF-16 code units, so the hue depends only on the type id. Example:
// "AB" gives 65·31 + 66 = 2081, and 2081 % 360 = 281.
std::string wallColor(const std::string& typeId) {
    std::uint32_t t = 0;
    for (char16_t unit : toUtf16(typeId)) t = t * 31 + unit;  // wraps modulo 2^32
    return "hsl(" + std::to_string(t % 360) + ", 35%, 45%)";
}

}  // namespace marzipod
