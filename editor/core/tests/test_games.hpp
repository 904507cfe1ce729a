/*
 * Builds small games for editor tests. spriteType stores an image in the game's assets and an
 * object type whose "stopped" animation uses it, so callers can place copies of that type by id.
 * ballGame builds on a new project, changes its first frame and fills it with instances that name
 * those types.
 */
#pragma once
// Small games the editor tests start from.

#include <string>

#include "model/defaults.hpp"
#include "model/ids.hpp"
#include "model/project.hpp"

namespace marzipod::testing {

// A sprite type with one picture of its own.
inline ObjectType spriteType(Project& game, const std::string& id, const std::string& name) {
    // The id is appended to the image text so each sprite's picture data differs.
    ImageAsset image{"img-" + id, name, 8, 8, shareText("data:image/png;base64,AAAA" + id)};
    game.assets.images.set(image.id, image);
    ObjectType type;
    type.id = id;
    type.name = name;
    ActiveType active;
    active.animations.set("stopped", defaultAnimation(image, 8));
    // The type's fields hold the ActiveType that carries the animation.
    type.fields = std::move(active);
    // The type is stored in the game under its id, and a copy is returned.
    game.objectTypes.set(id, type);
    return type;
}

inline Instance placed(const std::string& id, const std::string& typeId, double x, double y) {
    Instance instance;
    instance.id = id;
    instance.typeId = typeId;
    instance.x = x;
    instance.y = y;
    return instance;
}

// One level "frame-1" with a ball and two bricks.
inline Project ballGame() {
    Project game = newProject("Ball");
    // This relies on newProject giving at least one frame.
    game.frames[0].id = "frame-1";
    spriteType(game, "ball", "Ball");
    spriteType(game, "brick", "Brick");
    // The bricks sit 32 apart at the same height as the ball.
    game.frames[0].instances = {placed("i1", "ball", 10, 20), placed("i2", "brick", 100, 20),
                                placed("i3", "brick", 132, 20)};
    return game;
}

inline EventRow eventRow(const std::string& id, std::vector<Condition> conditions, std::vector<Action> actions = {}) {
    EventRow row;
    row.id = id;
    // The optional third part of the event is left empty.
    row.body = Event{std::move(conditions), std::move(actions), std::nullopt};
    return row;
}

inline Condition condition(const std::string& id, const std::string& def) {
    Condition c;
    c.id = id;
    c.def = def;
    return c;
}

}  // namespace marzipod::testing
