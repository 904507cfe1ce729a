#pragma once
// The crowd of the speed measurements: `count` bouncing balls of 8 x 8 pixels
// in a level of 1280 x 960, laid out in rows as bench/page_speed.mjs lays
// them, with two events: "Ball collides with Ball: bounce" and "Ball leaves
// the play area: bounce". A tick tests every touching pair and bounces most
// balls at the edges.

#include <memory>

#include "engine/player.hpp"
#include "model/project.hpp"

namespace marzipod::bench {

Project makeCrowdGame(int count);

// The crowd's game played as a page plays it (decoded pictures, so the
// collisions test pixels), with a fixed seed, after its first second.
std::unique_ptr<Player> startCrowd(int count);

}  // namespace marzipod::bench
