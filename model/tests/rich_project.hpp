#pragma once
// A game that holds every kind of record and optional field, for round trips
// and for crafting damaged files.

#include "model/project.hpp"

namespace marzipod::testing {

Project richProject();

}  // namespace marzipod::testing
