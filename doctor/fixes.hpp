#pragma once
// The one-step mends of the findings that have one.

#include "doctor/finding.hpp"
#include "model/project.hpp"

namespace marzipod {

// Changes the game as the finding's fix says. False, with the game as it
// was, when the finding has no fix or no longer fits the game (its object or
// level has gone).
bool applyFix(Project& project, const Finding& finding);

}  // namespace marzipod
