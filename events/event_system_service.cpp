/*
 * Wires a shared Registry into the engine's EventSystem: load flattens a level's rows and hands
 * them, with the same registry and the error sink, to a new EventRunner, and makeSelection gives
 * each scene its own Selection.
 */
#include "event_system_service.hpp"

#include "events/event_runner.hpp"
#include "events/selection.hpp"

namespace marzipod {

RegistryEventSystem::RegistryEventSystem(std::shared_ptr<const Registry> defs) : registry(std::move(defs)) {}

std::unique_ptr<LevelEvents> RegistryEventSystem::load(const std::vector<const EventRow*>& rows,
                                                       EventErrorSink onError) const {
    return std::make_unique<EventRunner>(flattenEvents(rows), registry, std::move(onError));
}

std::shared_ptr<Selection> RegistryEventSystem::makeSelection(Scene& scene) const {
    return std::make_shared<Selection>(scene);
}

std::shared_ptr<const EventSystem> makeEventSystem(std::shared_ptr<const Registry> registry) {
    return std::make_shared<RegistryEventSystem>(std::move(registry));
}

}  // namespace marzipod
