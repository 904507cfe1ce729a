#pragma once
// The desktop menu bar's own items, by the id the host sends with its
// `menu` event, and the action each one runs.

#include <optional>
#include <string_view>

#include "shell_actions.hpp"

namespace marzipod {

// The action for a menu id; none for an unknown id, and none for every id but
// "quit" and "stop" while a game plays.
std::optional<ShellAction> menuAction(std::string_view menuId, bool playing);

}  // namespace marzipod
