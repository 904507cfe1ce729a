#pragma once
// How the player reaches the event system. The event runner and the
// catalogue of conditions and actions are built on the engine, so the player
// gets them as a service in its options: an EventSystem turns a level's rows
// into a runner and gives each level its selection.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "event_context.hpp"
#include "model/event_row.hpp"

namespace marzipod {

// Receives each problem as "Event {number}: {message}", each distinct message once.
using EventErrorSink = std::function<void(const std::string& message)>;

// The runner of one level's flattened event list.
struct LevelEvents {
    virtual ~LevelEvents() = default;
    // Group id and `activeAtStart` of every group met while flattening, in order.
    virtual std::vector<std::pair<std::string, bool>> initialGroups() const = 0;
    // One event pass over the whole list.
    virtual void run(EventContext& context) = 0;
};

struct EventSystem {
    virtual ~EventSystem() = default;
    // Flattens and numbers `rows` (they stay owned by the game, which outlives
    // the runner) and builds their runner; problems go to `onError`.
    virtual std::unique_ptr<LevelEvents> load(const std::vector<const EventRow*>& rows,
                                              EventErrorSink onError) const = 0;
    // A fresh selection over a level's scene.
    virtual std::shared_ptr<Selection> makeSelection(Scene& scene) const = 0;
};

// A level's rows as they run: its own rows, then the top-level every-level
// groups of every other level in `frames` order.
std::vector<const EventRow*> levelRows(const Project& project, std::size_t frameIndex);

}  // namespace marzipod
