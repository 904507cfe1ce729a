/*
 * Builds a one-level test project in code and then plays it. sprite, place, block and gravity edit
 * the first frame of project and return the World so calls chain. start creates the player from
 * the project with the shared headless input and a seeded random source, and get and tick then act
 * on that player. All build calls come before start, because player stays null until start runs.
 */
#include "movement_world.hpp"

#include "test_games.hpp"

namespace marzipod::testing {

// Frame size is stored as whole numbers, so fractional widths and heights are cut off.
World::World(double width, double height) : project(emptyGame()) {
    project.frames.front().width = static_cast<std::int64_t>(width);
    project.frames.front().height = static_cast<std::int64_t>(height);
}

World& World::sprite(const std::string& typeId, Movement movement, bool gravity) {
    ObjectType type = spriteType(typeId, typeId);
    auto& fields = std::get<ActiveType>(type.fields);
    fields.movement = std::move(movement);
    if (gravity) fields.gravity = true;
    addType(project, type);
    return *this;
}

World& World::place(const std::string& typeId, double x, double y, int direction) {
    // Ids come from the current instance count, so each placement gets its own id: i-0, i-1 and so
    // on.
    Instance instance = placed("i-" + std::to_string(project.frames.front().instances.size()), typeId, x, y);
    instance.direction = direction;
    project.frames.front().instances.push_back(instance);
    return *this;
}

World& World::block(double x, double y, double w, double h, Obstacle kind) {
    QuickBackdropType fields;
    fields.width = w;
    fields.height = h;
    fields.obstacle = kind;
    // Each block gets its own type (blk-1, blk-2 and so on), which is added before the block is
    // placed.
    const std::string id = "blk-" + std::to_string(++blocks);
    addType(project, withKind(id, id, fields));
    return place(id, x, y);
}

World& World::gravity(double strength, GravityDirection direction) {
    project.frames.front().gravity = GravitySettings{strength, direction};
    return *this;
}

void World::start(double seed) {
    PlayerOptions options;
    options.input = input;
    options.rng = Rng(seed);
    player = std::make_unique<Player>(project, options);
}

RuntimeInstance& World::get(const std::string& typeId, std::size_t n) { return *scene().byType(typeId)->at(n); }

void World::tick(int count) {
    for (int i = 0; i < count; ++i) player->tick();
}

}  // namespace marzipod::testing
