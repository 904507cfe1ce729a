#pragma once
// Runs a level's flattened event list once a tick: tests each event's
// conditions (ordinary ones first, then gates), runs its actions as many
// times as the gates say, and reports each distinct problem once.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/event_system.hpp"
#include "events/flat_event.hpp"
#include "events/registry.hpp"

namespace marzipod {

struct EventRunner : LevelEvents {
    EventRunner(FlatEvents flat, std::shared_ptr<const Registry> registry, EventErrorSink onError);

    std::vector<FlatEvent> events;
    OrderedMap<bool> groups;  // as flattened: each group at activeAtStart
    std::shared_ptr<const Registry> registry;
    EventErrorSink onError;
    std::unordered_set<std::string> reported;  // messages already reported

    // One pass over every event. The actions of one pass may number at most
    // maxActionsPerTick (work_limits.hpp): an event whose run would go past it
    // is stopped for this tick, as is one that makes more objects than a tick
    // allows, and reported once: "Event {n} repeats too many times: it was stopped."
    void run(EventContext& context) override;
    // How many times the actions run (0: not at all).
    std::size_t conditionsHold(const FlatEvent& flat, EventContext& context);
    // One run of the event's actions.
    void runActions(const FlatEvent& flat, EventContext& context);
    // "Event {number}: {text}", once per distinct message.
    void report(const FlatEvent& flat, const std::string& text);
    // A whole message, once.
    void reportOnce(const std::string& message);

    std::vector<std::pair<std::string, bool>> initialGroups() const override;

private:
    // Definitions looked up once, in the order of each event's rows (null: unknown).
    struct Resolved {
        std::vector<const ConditionDef*> conditions;
        std::vector<const ActionDef*> actions;
    };
    const Resolved& resolvedFor(const FlatEvent& flat);
    std::vector<Resolved> resolved_;
    Resolved adhoc_;
    std::vector<std::size_t> gates_;  // reused: positions of an event's gate conditions
};

// The cap on each gate's repeat count; counts of several gates multiply.
inline constexpr double maxRepeats = 1000;

}  // namespace marzipod
