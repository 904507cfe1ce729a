#pragma once
// The text the event list shows for a stored condition or action.

#include <cstddef>
#include <string>

#include "events/registry.hpp"
#include "model/project.hpp"

namespace marzipod {

// The definition's sentence for the row's object in the level at
// `levelIndex`; "NOT: " before a negated condition; "(unknown condition
// {def})" or "(unknown action {def})" when the registry lacks the definition.
std::string sentenceOf(const Condition& row, const Registry& registry, const Project& project, std::size_t levelIndex);
std::string sentenceOf(const Action& row, const Registry& registry, const Project& project, std::size_t levelIndex);

}  // namespace marzipod
