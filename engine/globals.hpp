#pragma once
// The game-wide values that live from level to level: scores, lives, the
// global values A to Z and the high-score table.

#include <array>
#include <string>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

struct HiscoreEntry {
    std::string name;
    double score = 0;
};

struct Globals {
    const Project* project = nullptr;  // source of settings.initialLives
    double score = 0;
    double lives = 0;
    double score2 = 0;
    double lives2 = 0;
    std::array<double, 26> values{};  // A (index 0) to Z
    std::vector<HiscoreEntry> hiscores;

    explicit Globals(const Project& project);
    // Scores to 0, lives to the game's initial lives, values to 0; keeps the high scores.
    void reset();
};

}  // namespace marzipod
