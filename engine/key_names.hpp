#pragma once
// How key codes ("ArrowUp", "KeyA", "ShiftLeft" ...) are shown to players.

#include <string>
#include <string_view>

namespace marzipod {

// "Up arrow", "A", "1", "Space bar", "Shift Left".
std::string keyDisplayName(std::string_view code);
// The short label of a touch button: "Space", "Shift", "Ctrl", "↑", else keyDisplayName.
std::string shortKeyLabel(std::string_view code);

}  // namespace marzipod
