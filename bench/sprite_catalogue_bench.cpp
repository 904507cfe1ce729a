// One tick of a level with 2,000 bullets and 2,000 enemies and the one event
// "Bullet collides with Enemy: destroy both, add 1 to the score", played by
// the built-in catalogue: the collision condition walks only the pairs the
// collision grid hands out. Each measured tick starts from the full level
// (loading it is not timed). Times are per tick, in microseconds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/player.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

constexpr int perType = 2000;
constexpr double side = 3200;  // level size: a few hundred pairs touch at the start

ParamValue objectParam(const char* typeId) { return ObjectRefParam{typeId}; }

Instance placed(const char* prefix, int i, const char* typeId, Rng& rng) {
    Instance inst;
    inst.id = prefix;
    inst.id += std::to_string(i);
    inst.typeId = typeId;
    inst.x = rng.next() * side;
    inst.y = rng.next() * side;
    return inst;
}

Project benchGame(bool withEvent) {
    Project project = newProject("Sprite catalogue bench");
    project.assets.images.set("img", ImageAsset{"img", "Dot", 16, 16, shareText("data:image/png;base64,")});
    auto sprite = [&](const char* id, Movement movement) {
        ActiveType type;
        Animation stopped;
        stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img", Point{8, 8}, Point{16, 8}}}});
        type.animations.set("stopped", stopped);
        type.movement = movement;
        type.destroyIfTooFar = false;
        project.objectTypes.set(id, ObjectType{id, id, true, type});
    };
    sprite("obj-bullet", BouncingBallMovement{});
    sprite("obj-enemy", StaticMovement{});

    Frame& level = project.frames.front();
    level.width = level.height = static_cast<std::int64_t>(side);
    Rng rng(42);
    for (int i = 0; i < perType; ++i) {
        level.instances.push_back(placed("b", i, "obj-bullet", rng));
        level.instances.push_back(placed("e", i, "obj-enemy", rng));
    }
    if (!withEvent) return project;
    Condition hit{"c1", "active.collidesWith", std::string("obj-bullet"), false, {}};
    hit.params.set("other", objectParam("obj-enemy"));
    Action score{"a3", "player.addScore", std::nullopt, {}};
    score.params.set("value", ParamValue(ExprParam{makeExpression(NumberExpr{1})}));
    Event event;
    event.conditions = {hit};
    event.actions = {Action{"a1", "active.destroy", std::string("obj-bullet"), {}},
                     Action{"a2", "active.destroy", std::string("obj-enemy"), {}}, score};
    level.events = {EventRow{"e1", event}};
    return project;
}

// With the event (state.range(0) = 1) and, for comparison, the same tick
// without it: movement, animation and the rest of the tick alone.
void BM_BulletsAndEnemies_OneTick(benchmark::State& state) {
    PlayerOptions options;
    options.rng = Rng(7);
    options.registry = builtinEventSystem();
    Player player(benchGame(state.range(0) == 1), options);
    double destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        player.loadFrame(0);
        const double before = static_cast<double>(player.scene->instances.size());
        state.ResumeTiming();
        player.tick();
        state.PauseTiming();
        destroyed = before - static_cast<double>(player.scene->instances.size());
        state.ResumeTiming();
    }
    state.counters["destroyed"] = destroyed;
}
BENCHMARK(BM_BulletsAndEnemies_OneTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
