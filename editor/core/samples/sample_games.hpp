#pragma once
// The sample games that come with the editor. None is stored: each one is
// built afresh in code from the built-in items whenever it is opened.

#include <span>
#include <string_view>

#include "model/project.hpp"

namespace marzipod {

struct SampleGame {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    std::string_view teaches;  // shown on the card after "Shows: "
    Project (*build)();
};

// Every sample, in the order of the cards.
std::span<const SampleGame> sampleGames();
// The sample with that id, or nullptr.
const SampleGame* sampleById(std::string_view id);

// The builds. Zozerovove has fixed ids, so two builds are equal; every other
// build has new random ids.
Project buildZozerovove();
Project buildCoinQuest();
Project buildTreetopTrek();
Project buildWingIt();
Project buildStarDefender();
Project buildCrystalMaze3d();
Project buildDungeonKey();

}  // namespace marzipod
