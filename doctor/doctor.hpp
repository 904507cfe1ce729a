#pragma once
// "Check my game": the static rules and the headless runs together, their
// findings in the order they are listed, and the two ways the command-line
// tool prints them.

#include <string>
#include <vector>

#include "doctor/dynamic_check.hpp"
#include "doctor/finding.hpp"
#include "doctor/static_rules.hpp"

namespace marzipod {

// Game-wide findings first, then level by level; in each, problems before
// tips, each group in the order the rules found them.
std::vector<Finding> orderFindings(std::vector<Finding> findings);

// The whole check: the static rules, then both runs of every level, played to the end.
std::vector<Finding> checkGame(const Project& project, const DynamicOptions& options = {});

// One finding a line: "⚠ " for a problem, "💡 " for a tip, then the level's
// name and a colon when it is about one level, then the sentence without
// bold marks.
std::string findingLines(const Project& project, const std::vector<Finding>& findings);
// One JSON array: {"severity": "problem" | "tip", "level": the level's name
// or null, "text", "check", "objects": [names]} for each.
std::string findingsJson(const Project& project, const std::vector<Finding>& findings);

}  // namespace marzipod
