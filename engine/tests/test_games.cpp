/*
 * Builds small projects for the engine tests. emptyGame gives a one-level game whose frame id is
 * "frame-1" and adds the 16 × 16 "img-dot" image. spriteType, withKind and placed make types and
 * placements that addType or the frame's instance list then take in.
 */
#include "test_games.hpp"

#include "model/defaults.hpp"

namespace marzipod::testing {

Project emptyGame() {
    Project project = newProject("Test game");
    project.frames.front().id = "frame-1";
    project.assets.images.set("img-dot", ImageAsset{"img-dot", "Dot", 16, 16, shareText("data:image/png;base64,")});
    return project;
}

ObjectType spriteType(const std::string& id, const std::string& name) {
    ActiveType sprite;
    Animation stopped;
    // One "stopped" animation with one direction, "0", whose only frame draws img-dot with its hot
    // spot at (8, 8).
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img-dot", Point{8, 8}, Point{16, 8}}}});
    sprite.animations.set("stopped", stopped);
    sprite.movement = StaticMovement{};
    return ObjectType{id, name, true, sprite};
}

ObjectType withKind(const std::string& id, const std::string& name, ObjectKindFields fields) {
    return ObjectType{id, name, true, std::move(fields)};
}

void addType(Project& project, ObjectType type) {
    // The id is copied first because type is moved into the call, and reading type.id in the same
    // call could see an emptied string.
    std::string id = type.id;
    project.objectTypes.set(id, std::move(type));
}

// Every field other than id, type and position keeps the Instance default, so the layer is left
// unset.
Instance placed(const std::string& id, const std::string& typeId, double x, double y) {
    Instance instance;
    instance.id = id;
    instance.typeId = typeId;
    instance.x = x;
    instance.y = y;
    return instance;
}

}  // namespace marzipod::testing
