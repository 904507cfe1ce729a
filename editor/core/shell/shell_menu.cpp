/*
 * Maps the desktop menu bar's item ids to shell actions through a fixed table, searched in order
 * for the first matching id. While a game plays, only rows flagged whilePlaying still give their
 * action, so the other items, such as save, cannot act mid-game.
 */
#include "shell_menu.hpp"

#include <array>

namespace marzipod {

namespace {

struct MenuRow {
    std::string_view id;
    ShellAction action;
    // Whether the item still acts while a game plays; in the table only quit and stop set it.
    bool whilePlaying;
};

constexpr std::array menuRows{
    MenuRow{"quit", ShellAction::Quit, true},
    MenuRow{"stop", ShellAction::StopGame, true},
    MenuRow{"new", ShellAction::NewGame, false},
    MenuRow{"open", ShellAction::Open, false},
    MenuRow{"example", ShellAction::Samples, false},
    MenuRow{"save", ShellAction::Save, false},
    MenuRow{"saveAs", ShellAction::SaveAs, false},
    MenuRow{"export", ShellAction::Share, false},
    MenuRow{"storyboard", ShellAction::ShowStoryboard, false},
    MenuRow{"frame", ShellAction::ShowFrame, false},
    MenuRow{"events", ShellAction::ShowEvents, false},
    MenuRow{"runFrame", ShellAction::PlayLevel, false},
    MenuRow{"runGame", ShellAction::PlayGame, false},
    MenuRow{"learn", ShellAction::Learn, false},
    MenuRow{"howItWorks", ShellAction::Help, false},
    MenuRow{"zoomIn", ShellAction::ZoomIn, false},
    MenuRow{"zoomOut", ShellAction::ZoomOut, false},
    MenuRow{"zoomFit", ShellAction::ZoomFit, false},
    MenuRow{"modeSimple", ShellAction::ModeSimple, false},
    MenuRow{"modeAdvanced", ShellAction::ModeAdvanced, false},
    MenuRow{"modeExpert", ShellAction::ModeExpert, false},
};

}  // namespace

std::optional<ShellAction> menuAction(std::string_view menuId, bool playing) {
    for (const MenuRow& row : menuRows)
        if (row.id == menuId) {
            // A known id blocked during play gives none, exactly as an unknown id does, so a
            // caller cannot tell the two apart.
            if (playing && !row.whilePlaying) return std::nullopt;
            return row.action;
        }
    return std::nullopt;
}

}  // namespace marzipod
