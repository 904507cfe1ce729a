// One tick of movement and gravity for 10,000 sprites with mixed movements
// over a level with 2,000 solid, platform and ladder areas: with the grid
// over the areas, and with every box test scanning the whole list. Each
// figure is reported per sprite ("ns/sprite").

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/gravity.hpp"
#include "engine/image_store.hpp"
#include "engine/movement.hpp"
#include "engine/scene.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

constexpr int spriteCount = 10000;
constexpr int areaCount = 2000;
constexpr std::int64_t levelWidth = 12000, levelHeight = 6000;

// Pairs a type id with the movement its sprites get and whether gravity is switched on for them.
struct Kind {
    const char* id;
    Movement movement;
    bool gravity;
};

Project benchGame() {
    Project project = newProject("Movement bench");
    Frame& frame = project.frames.front();
    frame.width = levelWidth;
    frame.height = levelHeight;
    project.assets.images.set("img", ImageAsset{"img", "Dot", 16, 16, shareText("data:image/png;base64,")});

    BouncingBallMovement ball;
    ball.unstick = true;
    PathMovement path{{{120, 0, 40}, {120, 120, 40}, {0, 120, 40}}, true, false};
    const Kind kinds[] = {
        {"walker", EightDirectionsMovement{}, false},
        {"ball", ball, false},
        {"guard", PatrolMovement{}, true},
        {"dog", FollowMovement{"beacon", 30, 400}, false},
        {"car", RacerMovement{}, false},
        {"rover", path, false},
        {"hero", PlatformMovement{}, false},
        {"crate", StaticMovement{}, true},
    };
    // Each kind becomes an active type with a single-frame "stopped" animation, so the kinds
    // differ only in movement and gravity.
    for (const Kind& kind : kinds) {
        ActiveType sprite;
        Animation stopped;
        stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img", Point{8, 8}, Point{16, 8}}}});
        sprite.animations.set("stopped", stopped);
        sprite.movement = kind.movement;
        if (kind.gravity) sprite.gravity = true;
        project.objectTypes.set(kind.id, ObjectType{kind.id, kind.id, true, sprite});
    }
    ActiveType beacon;
    project.objectTypes.set("beacon", ObjectType{"beacon", "Beacon", true, beacon});

    // The fixed seed gives the same level on every run, so the grid and scanning variants are
    // measured on the same layout.
    std::mt19937 random(7);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    // Indexing this five-entry table with i % 5 makes three of every five areas solid. Of the
    // 2,000 areas, 1,200 are solid obstacles, 400 are platforms and 400 are ladders.
    const Obstacle areaKinds[] = {Obstacle::Obstacle, Obstacle::Obstacle, Obstacle::Obstacle, Obstacle::Platform,
                                  Obstacle::Ladder};
    for (int i = 0; i < areaCount; ++i) {
        QuickBackdropType block;
        block.width = std::round(uniform(32, 192));
        block.height = std::round(uniform(16, 96));
        block.obstacle = areaKinds[i % 5];
        const std::string id = "area-" + std::to_string(i);
        project.objectTypes.set(id, ObjectType{id, id, true, block});
        Instance placed;
        placed.id = "placed-" + id;
        placed.typeId = id;
        // The margins of 200 and 100 are larger than the biggest area sizes drawn above, which are
        // 192 and 96.
        placed.x = std::round(uniform(0, levelWidth - 200));
        placed.y = std::round(uniform(0, levelHeight - 100));
        frame.instances.push_back(placed);
    }
    // Ten instances of the "beacon" type, the type id that the dog kind's follow movement is
    // given.
    for (int i = 0; i < 10; ++i) {
        Instance placed;
        placed.id = "beacon-" + std::to_string(i);
        placed.typeId = "beacon";
        placed.x = uniform(0, levelWidth);
        placed.y = uniform(0, levelHeight);
        frame.instances.push_back(placed);
    }
    for (int i = 0; i < spriteCount; ++i) {
        Instance placed;
        placed.id = "sprite-" + std::to_string(i);
        // i % 8 cycles through the eight kinds, so each kind gets 1,250 of the 10,000 sprites.
        placed.typeId = kinds[i % 8].id;
        placed.x = uniform(100, levelWidth - 100);
        placed.y = uniform(100, levelHeight - 100);
        // Directions run 0 to 31 in turn, so every direction is used by about the same number of
        // sprites.
        placed.direction = static_cast<std::int64_t>(i % 32);
        frame.instances.push_back(placed);
    }
    return project;
}

// The scene stepped as the player steps it: positions saved, every sprite
// moved with a few keys held, then gravity.
void movementTick(benchmark::State& state, bool indexed) {
    Project project = benchGame();
    NullImageStore store(project);
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    // This flag is the only difference between the two benchmarks: the grid over the areas, or
    // every box test scanning the whole list.
    scene.obstacles.indexed = indexed;
    InputView input = emptyInputView();
    input.current.keys = {"ArrowRight", "ArrowUp", "ArrowLeft"};
    const Controls controls;
    MoveContext context{scene, input, controls, rng};
    std::vector<RuntimeInstance*> sprites;
    // Instances without a mover are left out, so the per-sprite figure divides only by the
    // instances that are stepped.
    for (const auto& inst : scene.instances)
        if (inst->mover) sprites.push_back(inst.get());

    for (auto _ : state) {
        for (RuntimeInstance* inst : sprites) {
            // Every sprite's previous position and gravity flags are reset before any sprite
            // moves, so the flags describe this tick alone.
            inst->prevX = inst->x;
            inst->prevY = inst->y;
            inst->grav.landed = inst->grav.startedFalling = inst->grav.hitCeiling = false;
        }
        // All sprites move before any gravity step runs, which is the order the player steps the
        // scene.
        for (RuntimeInstance* inst : sprites) inst->mover->update(*inst, context);
        for (RuntimeInstance* inst : sprites) gravityStep(*inst, scene);
    }
    // The rate flag multiplies the sprite count by the iterations and divides by the time, and the
    // invert flag turns that into time per sprite. For example, 10,000 sprites in 2 ms per tick
    // give 200 ns per sprite.
    state.counters["ns/sprite"] = benchmark::Counter(static_cast<double>(sprites.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_MovementTickWithGrid(benchmark::State& state) { movementTick(state, true); }
void BM_MovementTickScanningTheList(benchmark::State& state) { movementTick(state, false); }

BENCHMARK(BM_MovementTickWithGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovementTickScanningTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
