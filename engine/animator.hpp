#pragma once
// Steps every sprite's animation once a tick: the animation its movement
// asks for (or the one an action forced), the pictures of the direction it
// faces, and a frame counter that advances with time. Which picture that
// makes the sprite show is `currentPicture` (picture.hpp).

#include <string>
#include <string_view>

#include "picture.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

// The name every sprite starts with, and the one shown when nothing else is wanted.
inline constexpr const char* stoppedAnimation = "stopped";

struct Animator {
    // One tick of a sprite's animation, showing what its movement wants.
    void update(RuntimeInstance& inst) const;
    // One tick showing `movementWants` (empty: "stopped") unless an action forced another.
    void update(RuntimeInstance& inst, std::string_view movementWants) const;
    // "Change animation": shows `name` (or its fallback) from its first picture
    // until restored, whatever the movement wants.
    void setSequence(RuntimeInstance& inst, const std::string& name) const;
    // "Restore animation": the movement chooses again from the next tick.
    void restore(RuntimeInstance& inst) const;
};

// How much faster a sprite that follows its speed plays: 0.2 .. 2, 1 at speed 50.
double speedFactor(double speed);

}  // namespace marzipod
