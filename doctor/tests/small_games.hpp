#pragma once
// Small games for the doctor's tests: one level (or more), a few objects
// placed by name, and events written as rows.

#include <string>

#include "editor/core/samples/sample_rules.hpp"
#include "model/defaults.hpp"
#include "model/project.hpp"

namespace marzipod::testing {

struct SmallGame {
    Project project = [] {
        Project game = newProject("Small");
        game.frames = {newFrame("Level 1", "level-1")};
        return game;
    }();

    Frame& level(std::size_t index = 0) { return project.frames.at(index); }
    Frame& addLevel(std::string name) {
        project.frames.push_back(newFrame(name, "level-" + std::to_string(project.frames.size() + 1)));
        return project.frames.back();
    }

    // A new type of the kind, named; its id is its name in lower case.
    ObjectType& type(ObjectKind kind, const std::string& name) {
        NewObjectType made = *newObjectType(kind);
        made.type.id = "obj-" + name;
        made.type.name = name;
        for (ImageAsset& image : made.images) project.assets.images.set(image.id, image);
        return project.objectTypes.set(made.type.id, made.type);
    }
    ObjectType& sprite(const std::string& name, Movement movement = StaticMovement{}) {
        ObjectType& made = type(ObjectKind::Active, name);
        std::get<ActiveType>(made.fields).movement = std::move(movement);
        return made;
    }
    Instance& place(const std::string& name, double x, double y, std::size_t index = 0) {
        Instance instance;
        instance.id = "inst-" + std::to_string(level(index).instances.size() + 1) + "-" + name;
        instance.typeId = "obj-" + name;
        instance.x = x;
        instance.y = y;
        return level(index).instances.emplace_back(std::move(instance));
    }
    void event(std::vector<Condition> conditions, std::vector<Action> actions, std::size_t index = 0) {
        EventRow row;
        row.id = "ev-" + std::to_string(level(index).events.size() + 1);
        row.body = Event{std::move(conditions), std::move(actions), std::nullopt};
        level(index).events.push_back(std::move(row));
    }
    // The player steers something, so levels listen.
    void steered() {
        sprite("Paddle", EightDirectionsMovement{});
        place("Paddle", 320, 440);
    }
};

inline std::string id(const std::string& name) { return "obj-" + name; }

}  // namespace marzipod::testing
