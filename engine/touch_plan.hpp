#pragma once
// The on-screen touch controls of a game: which arrow pad and which buttons
// it gets, derived from the keys its events and movements use, and which
// keys a touch on the pad holds. The game page builds its controls from
// this, and the editor's properties panel sums it up in words.

#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

struct TouchButton {
    std::string code;   // the key code it holds
    std::string label;  // "Jump", or the key's short label
    friend bool operator==(const TouchButton&, const TouchButton&) = default;
};

// Pad `None` means no pad (the stored `Auto` never appears in a plan).
struct TouchPlan {
    TouchPad pad = TouchPad::None;
    std::vector<TouchButton> buttons;  // at most four
};

// The keys of player 1 the game uses, in the order found, and which of them jump.
struct UsedKeys {
    std::vector<std::string> codes;
    std::vector<std::string> jumpCodes;
};
UsedKeys usedKeys(const Project& project);

// The plan for a game, honouring its stored touch settings.
TouchPlan touchPlan(const Project& project);

// The key codes the pad offers, in the order up, down, left, right.
std::vector<std::string> padCodes(TouchPad pad, const Controls& controls);

// The keys a touch at (dx, dy) from the pad's centre holds, with the pad's
// radius r; none in the middle quarter. Diagonals hold two keys.
std::vector<std::string> padKeysAt(TouchPad pad, const Controls& controls, double dx, double dy, double radius);

}  // namespace marzipod
