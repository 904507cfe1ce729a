#pragma once
// The changes actions make to objects and to the scene directly. Simple
// switches (show, hide, pause, controls off, pointer, focus) are plain field
// writes on the instance or the scene; these are the ones with a rule.

#include <optional>
#include <string>

#include "scene.hpp"

namespace marzipod {

// A jump, not a movement: the previous position moves too and a collision
// of this tick is forgotten.
void placeAt(RuntimeInstance& inst, double x, double y);
// Moves an object that has left the level entirely to the opposite side.
void wrapAround(Scene& scene, RuntimeInstance& inst);
void flash(RuntimeInstance& inst, double seconds);
void fadeOut(RuntimeInstance& inst, double seconds);
void setOpacity(RuntimeInstance& inst, double percent);
void shakeScreen(Scene& scene, double seconds, double strength);

// Scrolling
void followType(Scene& scene, const std::string& typeId, FollowAxes axes);
void stopFollowing(Scene& scene);
void moveScreenTo(Scene& scene, std::optional<double> x, std::optional<double> y);

// "Stick it to the background": no more movement or gravity; unless `kind`
// is none, the object's current box becomes a solid area of that kind.
void stickToBackground(Scene& scene, RuntimeInstance& inst, std::optional<ObstacleKind> kind);

}  // namespace marzipod
