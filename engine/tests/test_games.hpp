#pragma once
// Small games built in code for the engine's tests.

#include <string>

#include "model/project.hpp"

namespace marzipod::testing {

// A game with one empty 640 x 480 level and a 16 x 16 picture "img-dot".
Project emptyGame();
// A sprite drawn with "img-dot", its hot spot at (8, 8).
ObjectType spriteType(const std::string& id, const std::string& name);
ObjectType withKind(const std::string& id, const std::string& name, ObjectKindFields fields);
void addType(Project& project, ObjectType type);
Instance placed(const std::string& id, const std::string& typeId, double x, double y);

}  // namespace marzipod::testing
