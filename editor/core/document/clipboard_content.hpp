#pragma once
// What Copy put aside: objects or one event row, with deep copies of every
// object type, picture and sound they need, so they can be pasted into
// another game.

#include <string>
#include <variant>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

// Object types, pictures and sounds that copied things refer to.
struct ClipboardNeeds {
    std::vector<ObjectType> types;
    std::vector<ImageAsset> images;
    std::vector<SoundAsset> sounds;
};

struct CopiedObjects {
    std::vector<Instance> instances;
    ClipboardNeeds needs;
};

struct CopiedRows {
    std::vector<EventRow> rows;  // one row (a group with its rows)
    ClipboardNeeds needs;
};

using ClipboardContent = std::variant<CopiedObjects, CopiedRows>;

}  // namespace marzipod
