#pragma once
// A small level built in code for the movement tests: sprites with a given
// movement (16 x 16 boxes around their position), blocks of each obstacle
// kind, and a headless player stepped tick by tick with held keys.

#include <memory>
#include <string>

#include "engine/player.hpp"
#include "model/project.hpp"

namespace marzipod::testing {

struct World {
    Project project;
    std::shared_ptr<HeadlessInput> input = std::make_shared<HeadlessInput>();
    std::unique_ptr<Player> player;
    int blocks = 0;

    World(double width = 640, double height = 480);

    // Building (before start)
    World& sprite(const std::string& typeId, Movement movement, bool gravity = false);
    World& place(const std::string& typeId, double x, double y, int direction = 0);
    // A quick backdrop covering (x, y, w, h).
    World& block(double x, double y, double w, double h, Obstacle kind = Obstacle::Obstacle);
    World& gravity(double strength, GravityDirection direction);
    void start(double seed = 1);

    // Playing
    Scene& scene() { return *player->scene; }
    RuntimeInstance& get(const std::string& typeId, std::size_t n = 0);
    void tick(int count = 1);
    void hold(const std::string& key) { input->press(key); }
    void release(const std::string& key) { input->release(key); }
};

}  // namespace marzipod::testing
