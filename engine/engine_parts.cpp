#include "engine_parts.hpp"

namespace marzipod {

// One row per part; each part fills its own row when it joins the engine.
const EngineParts& engineParts() {
    static const EngineParts parts{
        .movement = {},
        .animation = {},
        .collision = {},
        .firstPerson = {},
        .drawing = {},
    };
    return parts;
}

}  // namespace marzipod
