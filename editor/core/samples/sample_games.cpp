/*
 * A fixed table of the sample games, each with its card texts and the function that builds its
 * project. sampleGames hands out the whole table, and sampleById searches it for one id. Both
 * return views into the same static array, so pointers and spans stay valid for the whole run.
 */
#include "sample_games.hpp"

#include <array>

namespace marzipod {

namespace {

// The order here is the order of the cards; std::array deduces its size from the entries.
constexpr std::array samples{
    SampleGame{"zozerovove", "Zozerovove", "Bounce the ball and smash every brick.",
               "Bouncing, collisions, lives", buildZozerovove},
    SampleGame{"platformer", "Coin Quest", "Run, jump, squash slimes and reach the flag. Two levels!",
               "Platform movement, gravity events, levels", buildCoinQuest},
    SampleGame{"climber", "Treetop Trek",
               "A long level that scrolls: climb ladders, dodge spells, reach the flag.",
               "Scrolling, ladders, music, pause", buildTreetopTrek},
    SampleGame{"flyer", "Wing It", "Flap through the gaps between pipes.",
               "World gravity, jump, spawners, buttons", buildWingIt},
    SampleGame{"shooter", "Star Defender", "Blast the aliens before they reach you.",
               "Creating objects, chasing, explosions", buildStarDefender},
    SampleGame{"maze3d", "Crystal Maze 3D",
               "Walk the maze in 3D, collect crystals and find the key. (Advanced)",
               "3D levels, doors, \u201Ccan see\u201D", buildCrystalMaze3d},
    SampleGame{"maze", "Dungeon Key", "Find the key, dodge the ghosts and escape the dungeon.",
               "Top-down movement, counters, doors", buildDungeonKey},
};

}  // namespace

std::span<const SampleGame> sampleGames() { return samples; }

const SampleGame* sampleById(std::string_view id) {
    // A linear scan, with the first matching id winning. An id that is not found gives nullptr
    // rather than throwing.
    for (const SampleGame& sample : samples) {
        if (sample.id == id) return &sample;
    }
    return nullptr;
}

}  // namespace marzipod
