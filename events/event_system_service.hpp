#pragma once
// The event system as the player reaches it: a registry of definitions, the
// runner it builds for each level's rows, and a selection for each scene.

#include <memory>

#include "engine/event_system.hpp"
#include "events/registry.hpp"

namespace marzipod {

struct RegistryEventSystem : EventSystem {
    explicit RegistryEventSystem(std::shared_ptr<const Registry> registry);

    std::shared_ptr<const Registry> registry;

    std::unique_ptr<LevelEvents> load(const std::vector<const EventRow*>& rows, EventErrorSink onError) const override;
    std::shared_ptr<Selection> makeSelection(Scene& scene) const override;
};

// For PlayerOptions::registry.
std::shared_ptr<const EventSystem> makeEventSystem(std::shared_ptr<const Registry> registry);

}  // namespace marzipod
