#pragma once
// Vertical physics shared by objects with gravity and the platform movement:
// landing on solid ground and on platforms and ladders from above, the pull
// of the level's gravity, and moving up or down a pixel at a time.

#include "movement_stepping.hpp"
#include "scene.hpp"

namespace marzipod {

// The level's pull: +1 down, -1 up, 0 off.
int gravitySign(const Scene& scene);
// Pull of a falling object with gravity, pixels a tick a tick.
double levelPull(const Scene& scene);

// Ground tests
// Whether moving from `fromBox` to `toBox` runs into a solid obstacle, or
// comes down onto a platform or ladder whose top is not above fromBox's bottom.
bool landingBlocked(const Scene& scene, const Rect& fromBox, const Rect& toBox);
// Whether the object stands on ground g pixels further along the gravity.
bool onGroundAt(const RuntimeInstance& inst, const Scene& scene, int g);
// Standing still on ground: no pull is added then.
bool resting(const RuntimeInstance& inst, const Scene& scene, int g);

// Steps
// Speeds up along the gravity by `a` (at most 12 pixels a tick), noticing the
// start of a fall.
void pull(RuntimeInstance& inst, int g, double a);
// Moves by `vy` a pixel at a time, stopping on ground or against a ceiling.
void verticalStep(RuntimeInstance& inst, const Scene& scene, int g);
// The per-object gravity of sprites with gravity that are not platform movers.
void gravityStep(RuntimeInstance& inst, Scene& scene);

// The same with the object's box already measured (boxes cost a picture
// lookup, and one step asks several questions about the same box).
bool onGroundAt(const RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape);
bool resting(const RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape);
void verticalStep(RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape);

// Services to actions
void jump(RuntimeInstance& inst, const Scene& scene, double strength);  // clears onGround
void setFallingSpeed(RuntimeInstance& inst, double vy);
void setGravityEnabled(RuntimeInstance& inst, bool enabled);  // off also stops the fall

inline constexpr double maxFallSpeed = 12;  // pixels a tick

}  // namespace marzipod
