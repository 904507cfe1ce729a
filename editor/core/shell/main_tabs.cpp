/*
 * Builds the row of main tabs: the three fixed tabs, each marked active when it matches the view's
 * tab, then a picture tab. The picture tab appears only while pictureTypeId names an object type
 * that still exists. Its label carries the type's name, and it has no shortcut.
 */
#include "main_tabs.hpp"

#include <array>

namespace marzipod {

namespace {

struct FixedTab {
    EditorTab tab;
    const char* label;
    const char* tooltip;
};

constexpr std::array fixedTabs{
    FixedTab{EditorTab::Storyboard, "Game", "\u23181"},
    FixedTab{EditorTab::Frame, "Level", "\u23182"},
    FixedTab{EditorTab::Events, "Events", "\u23183"},
};

}  // namespace

std::vector<MainTab> mainTabs(const Editor& editor) {
    std::vector<MainTab> tabs;
    for (const FixedTab& fixed : fixedTabs)
        tabs.push_back({fixed.tab, fixed.label, fixed.tooltip, editor.view.tab == fixed.tab});
    if (editor.view.pictureTypeId)
        if (const ObjectType* type = editor.store.project.objectTypes.find(*editor.view.pictureTypeId))
            tabs.push_back({EditorTab::Picture, "Sprite editor: " + type->name, "", editor.view.tab == EditorTab::Picture});
    return tabs;
}

}  // namespace marzipod
