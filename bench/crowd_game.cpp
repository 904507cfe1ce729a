/*
 * Builds the crowd game and starts a Player on it. makeCrowdGame makes one 8 x 8 yellow picture as
 * a PNG data URL, one ball type and `count` instances of it in the default level, and two events
 * that both end in a bounce. startCrowd plays that game with a fixed seed, the built-in event
 * system and a decoding image store, and returns the player after 60 ticks.
 */
#include "crowd_game.hpp"

#include <string>
#include <utility>

#include "engine/decoding_image_store.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/defaults.hpp"
#include "model/png_writer.hpp"

namespace marzipod::bench {

Project makeCrowdGame(int count) {
    Project project = newProject("Crowd");
    project.settings.width = 1280;
    project.settings.height = 960;
    RgbaImage yellow{8, 8, {}};
    // Appends one RGBA quadruple per pixel: 64 pixels times 4 bytes gives 256 bytes of opaque
    // yellow.
    for (int pixel = 0; pixel < 64; ++pixel) yellow.pixels.insert(yellow.pixels.end(), {255, 220, 0, 255});
    project.assets.images.set("img-ball", ImageAsset{"img-ball", "Ball", 8, 8, shareText(pngDataUrl(yellow))});

    ActiveType ball;
    Animation stopped;
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img-ball", Point{4, 4}, Point{8, 4}}}});
    ball.animations.set("stopped", stopped);
    ball.movement = BouncingBallMovement{40, 0, 0, 32, 4294967295, true, std::nullopt};
    project.objectTypes.set("obj-ball", ObjectType{"obj-ball", "Ball", true, ball});

    // Reuses the level newProject makes, so that project must have at least one frame.
    Frame& level = project.frames.front();
    level.width = 1280;
    level.height = 960;
    level.instances.clear();
    for (int i = 0; i < count; ++i) {
        Instance instance;
        instance.id = "b" + std::to_string(i);
        instance.typeId = "obj-ball";
        // Balls step 37 pixels along a row that wraps at 1264, and the row count times 9 wraps at
        // 944. Ball 40 gives 1480: x = 8 + 216 = 224 and row 1, so y = 8 + 9 = 17.
        instance.x = 8 + (i * 37) % 1264;
        instance.y = 8 + (i * 37) / 1264 * 9 % 944;
        level.instances.push_back(std::move(instance));
    }
    // Wraps one condition into an event whose only action bounces obj-ball; the action id comes
    // from the event id, as in "e-collides-bounce".
    auto bounceWhen = [](const char* id, Condition condition) {
        Event body;
        body.conditions = {std::move(condition)};
        body.actions = {Action{std::string(id) + "-bounce", "active.bounce", std::string("obj-ball"), {}}};
        return EventRow{id, std::move(body)};
    };
    Condition collides{"c-collides", "active.collidesWith", std::string("obj-ball"), false, {}};
    collides.params.set("other", ObjectRefParam{"obj-ball"});
    Condition leaves{"c-leaves", "active.leavesPlayArea", std::string("obj-ball"), false, {}};
    leaves.params.set("edges", PlayAreaParam{PlayAreaEdges{true, true, true, true}});
    level.events = {bounceWhen("e-collides", std::move(collides)), bounceWhen("e-leaves", std::move(leaves))};
    return project;
}

std::unique_ptr<Player> startCrowd(int count) {
    Project game = makeCrowdGame(count);
    PlayerOptions options;
    options.rng = Rng(7);
    options.registry = builtinEventSystem();
    // The store is built from `game` before `game` is moved into the Player on the next line.
    options.assets = std::make_shared<DecodingImageStore>(game);
    auto player = std::make_unique<Player>(std::move(game), options);
    for (int tick = 0; tick < 60; ++tick) player->tick();
    return player;
}

}  // namespace marzipod::bench
