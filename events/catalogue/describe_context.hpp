#pragma once
// What a definition's sentence needs to name things: the row's object, other
// objects, formulas, keys, levels, sounds and event groups, each as the user
// sees them in the level being edited.

#include <cstddef>
#include <functional>
#include <string>

#include "events/definitions.hpp"
#include "model/project.hpp"

namespace marzipod {

struct DescribeContext {
    std::string self;  // the row object's name; "" without one; "?" when it no longer exists
    std::function<std::string(const std::string& typeId)> object;    // name, or "?"
    std::function<std::string(const Expression& tree)> expr;         // the formula as text
    std::function<std::string(const std::string& code)> key;         // "Space bar", "Up arrow"
    std::function<std::string(const FrameTarget& target)> frame;     // "the next level", "“Cave”" ...
    std::function<std::string(const std::string& soundId)> sound;    // name in double quotes
    std::function<std::string(const std::string& groupId)> group;    // name in double quotes
};

// The context for a row about `rowObject` (none: about the game) in the level
// at `levelIndex` of the game. The context refers to the game; keep it alive.
DescribeContext describeContextFor(const Project& project, std::size_t levelIndex, const ObjectId& rowObject);

// A key code as people read it: "ArrowUp" "Up arrow", "KeyA" "A", "Digit1"
// "1", "Space" "Space bar", others split before capitals ("ShiftLeft" "Shift Left").
std::string keyName(const std::string& code);

}  // namespace marzipod
