/*
 * Starts the game-wide values afresh: both scores at zero, both players' lives from the game's
 * settings, values A to Z cleared.
 */
#include "globals.hpp"

namespace marzipod {

Globals::Globals(const Project& game) : project(&game) { reset(); }

void Globals::reset() {
    score = 0;
    score2 = 0;
    lives = static_cast<double>(project->settings.initialLives);
    lives2 = lives;
    values.fill(0);
}

}  // namespace marzipod
