#pragma once
// The row of main tabs: Game, Level, Events, and the picture editor's tab
// while an object is open in it.

#include <string>
#include <vector>

#include "editor/core/editor.hpp"

namespace marzipod {

struct MainTab {
    EditorTab tab;
    std::string label;
    std::string tooltip;  // its shortcut, or "" for none
    bool active;
};

std::vector<MainTab> mainTabs(const Editor& editor);

}  // namespace marzipod
