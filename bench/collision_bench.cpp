// Finding every touching pair between 2,000 balls and 2,000 bricks, once a
// tick, the way a "collides with" condition asks: through the collision
// tracker's grid walk, and by asking the tracker about every one of the
// 4,000,000 pairs. Every object moves each tick, so the grid is brought up
// to date each time. Times are per tick, in microseconds.
//
// Then the crowd of the page speed script played by the player: N balls
// that bounce off each other and the level's edges, one whole tick each
// (movement, events with their collision tests, the end of the tick),
// after a second of play so the crowd is spread out as it is in a page,
// and the pair walk of its collision condition alone, the floor under it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "crowd_game.hpp"
#include "engine/collision_tracker.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

constexpr int perType = 2000;
constexpr double area = 1600;  // about 1,600 touching pairs at any time

Project benchGame() {
    Project project = newProject("Collision bench");
    project.assets.images.set("img", ImageAsset{"img", "Dot", 16, 16, shareText("data:image/png;base64,")});
    for (const char* id : {"obj-ball", "obj-brick"}) {
        ActiveType sprite;
        Animation stopped;
        stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img", Point{8, 8}, Point{16, 8}}}});
        sprite.animations.set("stopped", stopped);
        project.objectTypes.set(id, ObjectType{id, id, true, sprite});
    }
    return project;
}

struct Level {
    Project project = benchGame();
    NullImageStore store{project};
    Rng rng{42};
    std::unique_ptr<Scene> scene;
    std::vector<RuntimeInstance*> balls, bricks;

    Level() {
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, store, rng);
        for (int i = 0; i < perType; ++i) {
            balls.push_back(&scene->create("obj-ball", rng.next() * area, rng.next() * area));
            bricks.push_back(&scene->create("obj-brick", rng.next() * area, rng.next() * area));
        }
    }
    // Everything drifts a little each tick.
    void move(std::int64_t tick) {
        const double step = (tick % 2 == 0) ? 1.5 : -1.5;
        for (auto& inst : scene->instances) inst->x += step;
    }
};

void reportTick(benchmark::State& state, std::int64_t touching) {
    state.counters["touching"] = static_cast<double>(touching);
}

void BM_TouchingPairs_Grid(benchmark::State& state) {
    Level level;
    CollisionTracker tracker(*level.scene);
    std::int64_t tick = 0, touching = 0;
    for (auto _ : state) {
        level.move(tick++);
        touching = 0;
        for (const auto& [ball, brick] : tracker.candidatePairs(level.balls, level.bricks))
            touching += tracker.touching(*ball, *brick);
        tracker.endTick();
    }
    reportTick(state, touching);
}
BENCHMARK(BM_TouchingPairs_Grid)->Unit(benchmark::kMicrosecond);

void BM_TouchingPairs_GridStandingStill(benchmark::State& state) {
    Level level;
    CollisionTracker tracker(*level.scene);
    std::int64_t touching = 0;
    for (auto _ : state) {
        touching = 0;
        for (const auto& [ball, brick] : tracker.candidatePairs(level.balls, level.bricks))
            touching += tracker.touching(*ball, *brick);
        tracker.endTick();
    }
    reportTick(state, touching);
}
BENCHMARK(BM_TouchingPairs_GridStandingStill)->Unit(benchmark::kMicrosecond);

void BM_TouchingPairs_EveryPair(benchmark::State& state) {
    Level level;
    CollisionTracker tracker(*level.scene);
    std::int64_t tick = 0, touching = 0;
    for (auto _ : state) {
        level.move(tick++);
        touching = 0;
        for (RuntimeInstance* ball : level.balls)
            for (RuntimeInstance* brick : level.bricks) touching += tracker.touching(*ball, *brick);
        tracker.endTick();
    }
    reportTick(state, touching);
}
BENCHMARK(BM_TouchingPairs_EveryPair)->Unit(benchmark::kMicrosecond)->Iterations(3);

void BM_Crowd_OneTick(benchmark::State& state) {
    std::unique_ptr<Player> player = bench::startCrowd(static_cast<int>(state.range(0)));
    for (auto _ : state) player->tick();
    state.counters["objects"] = static_cast<double>(player->scene->instances.size());
    state.counters["touching"] = static_cast<double>(player->ctx->collisions->touchingBeforeCount());
}
BENCHMARK(BM_Crowd_OneTick)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor under the crowd's tick: the pair walk of its "collides with"
// condition alone (the grid brought up to date after every ball moved, and
// every pair whose boxes overlap handed out once), with no pair tested, no
// events and no movement.
void BM_Crowd_PairWalkOnly(benchmark::State& state) {
    std::unique_ptr<Player> player = bench::startCrowd(static_cast<int>(state.range(0)));
    const std::vector<RuntimeInstance*> balls = player->scene->live();
    CollisionTracker tracker(*player->scene);
    std::int64_t tick = 0;
    std::size_t pairs = 0;
    for (auto _ : state) {
        const double step = (tick++ % 2 == 0) ? 0.5 : -0.5;
        for (RuntimeInstance* ball : balls) ball->x += step;
        pairs = tracker.candidatePairsWithin(balls).size();
        tracker.endTick();
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_Crowd_PairWalkOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
