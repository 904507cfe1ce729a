#pragma once
// The per-tick updates of buttons, quiz boxes, text boxes, clocks and
// spawners, and the spawning they share with "Make one now".

#include "input.hpp"
#include "rng.hpp"
#include "scene.hpp"

namespace marzipod {

inline constexpr double tickMs = 1000.0 / 60.0;

// Which objects a pass updates: everything, or (in a paused game) only the
// controls the player clicks and types into.
enum class InteractiveUpdate { All, ControlsOnly };

// One pass over the objects that exist now (objects made during it are not visited).
void updateInteractiveObjects(Scene& scene, const InputView& view, double ms, Rng& rng,
                              InteractiveUpdate which = InteractiveUpdate::All);

// Makes one object of a spawner's type around it; null when the instance is
// not a spawner or its type is missing or a group.
RuntimeInstance* spawn(Scene& scene, RuntimeInstance& spawner, Rng& rng);

// The seconds a clock shows (0 for other kinds).
double clockSeconds(const RuntimeInstance& inst);

}  // namespace marzipod
