#pragma once
// The checks that read the game without playing it: a table of rules, each
// a function from the game to its findings, so a new check is one row.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "doctor/finding.hpp"
#include "doctor/game_facts.hpp"

namespace marzipod {

struct StaticRule {
    std::string_view id;
    Severity severity;
    void (*find)(const GameFacts& facts, std::vector<Finding>& findings);
};

// Every rule, in the order their findings are listed.
std::span<const StaticRule> staticRules();

// All the rules' findings, in table order.
std::vector<Finding> staticFindings(const Project& project);

// The rectangle each placed copy of a 2D level covers when the level starts,
// and the area it must overlap to be seen (the screen for on-screen kinds,
// else the play area); nothing for a 3D level.
struct PlacedBox {
    std::string instanceId;
    double x = 0, y = 0, w = 0, h = 0;
    double areaWidth = 0, areaHeight = 0;
    bool outside() const { return x + w <= 0 || x >= areaWidth || y + h <= 0 || y >= areaHeight; }
};
std::vector<PlacedBox> placedBoxes(const Project& project, std::size_t level);

}  // namespace marzipod
