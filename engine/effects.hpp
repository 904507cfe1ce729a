#pragma once
// What the renderer lays over a level: the fade to black and the level title.

#include <optional>
#include <string>

namespace marzipod {

struct Effects {
    double dark = 0;                   // 0..1 of black over the picture (above 1 drawn as 1)
    std::optional<std::string> title;  // shown in the middle of the screen
};

}  // namespace marzipod
