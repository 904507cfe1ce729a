#pragma once
// How the properties panel reads what is typed into its fields, and writes
// the stored values back as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/movement.hpp"

namespace marzipod {

// A number field's text: the whole text (spaces around it allowed) must be
// one finite number, else none ("12a", "", "1e999").
std::optional<double> parseNumberInput(std::string_view text);
// Into [min, max]; either end may be infinite.
double clampToRange(double value, double min, double max);

// "More lines to step through": one line each, trimmed at the end, empty ones dropped.
std::vector<std::string> textLines(std::string_view text);
// A question's answers: one per line, trimmed, empty ones dropped, at most 8.
inline constexpr std::size_t maxAnswers = 8;
std::vector<std::string> answerLines(std::string_view text);

// Path points, one a line "{x} {y} {speed}": numbers split at spaces and
// commas; a line of at least two finite numbers is a node whose speed is the
// third clamped to 0-100 (25 when missing); other lines are dropped.
inline constexpr double defaultNodeSpeed = 25;
std::vector<PathNode> pathPoints(std::string_view text);
std::string pathPointsText(const std::vector<PathNode>& nodes);

// The spawner's "Every (seconds)", already clamped to 0.1-600, as stored
// milliseconds: rounded, at least 100.
double spawnerMilliseconds(double seconds);

// Text trimmed of white space at both ends.
std::string trimmedText(std::string_view text);
// A number as JavaScript prints it.
std::string numberText(double value);

}  // namespace marzipod
