// One event pass of 500 events over 2,000 objects of 10 types: every event
// narrows one type by position and by a value (formulas included), then sets
// a value on each picked object from a formula and adds to the score. The
// figures that matter are the time of one pass ("us/tick") and the heap
// allocations it makes once its buffers have grown ("allocs/tick").

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/audio.hpp"
#include "engine/globals.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "engine/storage.hpp"
#include "events/definition_helpers.hpp"
#include "events/event_runner.hpp"
#include "events/expression_parser.hpp"
#include "model/defaults.hpp"

// Every heap allocation of the program is counted (the standard delete frees with free()).
namespace {
// Relaxed order is enough because only the running total is read.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the global operator new, which the default array new also calls. A zero size is raised
// to 1 so malloc still returns a unique pointer, and failure throws as the standard requires.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

namespace marzipod {
namespace {

// 2000 objects over 10 types gives 200 per type, and 500 events give each type 50 events.
constexpr int objectCount = 2000;
constexpr int typeCount = 10;
constexpr int eventCount = 500;

std::string typeId(int t) { return "obj-" + std::to_string(t); }

// Definitions in the shape of the catalogue's: filtering comparisons and value setters.
std::shared_ptr<const Registry> benchRegistry() {
    // Keeps the picked objects of the type whose x exceeds the formula, evaluated anew for each
    // pick; a negated condition keeps the rest.
    ConditionDef xAbove;
    xAbove.id = "bench.xAbove";
    xAbove.column = "object";
    xAbove.filters = true;
    xAbove.evaluate = [](EventContext& context, const ObjectId& object, const Params& params, const Condition& c) {
        const ParamValue* limit = paramOf(params, "x");
        return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
            return inst.x > evalNumber(limit, context, pick);
        });
    };
    // Compares each picked object's first alt value against the formula with the "op" comparison.
    ConditionDef compareValue;
    compareValue.id = "bench.compareValue";
    compareValue.column = "object";
    compareValue.filters = true;
    compareValue.evaluate = [](EventContext& context, const ObjectId& object, const Params& params,
                               const Condition& c) {
        const ParamValue* value = paramOf(params, "value");
        const Comparison op = comparisonOf(params, "op");
        return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
            return compareNumbers(inst.alt[0], op, evalNumber(value, context, pick));
        });
    };
    // Overwrites the first alt value of every object still picked after the conditions.
    ActionDef setValue;
    setValue.id = "bench.setValue";
    setValue.column = "object";
    setValue.execute = [](EventContext& context, const ObjectId& object, const Params& params, const Action&) {
        const ParamValue* value = paramOf(params, "value");
        forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
            inst.alt[0] = evalNumber(value, context, pick);
        });
    };
    // Belongs to the player column, so the object argument goes unused.
    ActionDef addScore;
    addScore.id = "bench.addScore";
    addScore.column = "player";
    addScore.execute = [](EventContext& context, const ObjectId&, const Params& params, const Action&) {
        context.globals.score += evalNumber(params, "value", context);
    };
    return std::make_shared<const Registry>(std::vector<ConditionDef>{xAbove, compareValue},
                                            std::vector<ActionDef>{setValue, addScore});
}

Project benchGame() {
    Project project = newProject("Event bench");
    for (int t = 0; t < typeCount; ++t)
        project.objectTypes.set(typeId(t), ObjectType{typeId(t), "Thing " + std::to_string(t), true, ActiveType{}});
    // Made after the types are added, so formulas can name them by "Thing t".
    const ExpressionScope scope = scopeOf(project);
    const auto formula = [&](const std::string& text) {
        return ParamValue(ExprParam{parseExpression(text, scope, ValueType::Number).expr});
    };
    Frame& frame = project.frames.front();
    for (int i = 0; i < eventCount; ++i) {
        const int t = i % typeCount;
        // The quoted type name used inside formulas, such as "Thing 3" in quotes.
        const std::string own = "\"Thing " + std::to_string(t) + "\"";
        Condition left{"c-" + std::to_string(i) + "-x", "bench.xAbove", typeId(t), false, {}};
        // The limit is (i % 300) + 10; event 305 targets type 5 with the formula "5 + 10".
        left.params.set("x", formula(std::to_string(i % 300) + " + 10"));
        Condition value{"c-" + std::to_string(i) + "-v", "bench.compareValue", typeId(t), false, {}};
        value.params.set("op", ComparisonParam{Comparison::Less});
        value.params.set("value", formula("1000000"));
        Action set{"a-" + std::to_string(i) + "-v", "bench.setValue", typeId(t), {}};
        // For type 3 the text reads Value("Thing 3") + X("Thing 3") % 7.
        set.params.set("value", formula("Value(" + own + ") + X(" + own + ") % 7"));
        Action score{"a-" + std::to_string(i) + "-s", "bench.addScore", std::nullopt, {}};
        score.params.set("value", formula("1"));
        frame.events.push_back(EventRow{"e-" + std::to_string(i), Event{{left, value}, {set, score}, std::nullopt}});
    }
    for (int i = 0; i < objectCount; ++i) {
        Instance placed;
        placed.id = "inst-" + std::to_string(i);
        placed.typeId = typeId(i % typeCount);
        // Positions are spread by multiplying and wrapping; object 20 lands at (100, 380).
        placed.x = (i * 37) % 640;
        placed.y = (i * 91) % 480;
        frame.instances.push_back(placed);
    }
    return project;
}

void BM_EventPass(benchmark::State& state) {
    const Project project = benchGame();
    NullImageStore assets(project);
    Rng rng(1);
    Globals globals(project);
    SilentAudio audio;
    MemoryStorage storage;
    Scene scene(project, project.frames.front(), 0, assets, rng);
    EventContext context{project, scene, globals, emptyInputView(), project.settings.controls, rng, audio, storage,
                         nullptr, nullptr, std::make_shared<Selection>(scene), {}, {}, std::nullopt};
    EventRunner runner(flattenEvents(project.frames.front().events), benchRegistry(), nullptr);
    // Allocations during this first pass fall before `before` is read, so they are not counted.
    runner.run(context);  // lets the reused buffers grow to size
    const long long before = allocations.load();
    for (auto _ : state) {
        // Reset before every pass so that what one pass leaves in `pending` does not carry into
        // the next.
        context.pending.reset();
        runner.run(context);
        benchmark::DoNotOptimize(globals.score);
    }
    // A rate of 1e-6 per iteration, inverted, reads as microseconds per iteration: 1000 iterations
    // in 0.5 s give 0.5 / (1e-6 * 1000) = 500 us/tick.
    state.counters["us/tick"] = benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    // All allocations since the warm-up, divided by the iteration count; 3000 over 1000 passes
    // reads as 3.
    state.counters["allocs/tick"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EventPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
