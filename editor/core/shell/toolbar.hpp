#pragma once
// The toolbar: its buttons in order, and what they show for the open document.

#include <span>
#include <string>
#include <string_view>

#include "editor/core/document/document_store.hpp"

namespace marzipod {

struct ToolbarButton {
    std::string_view id;       // the action it runs (see shell_actions.hpp)
    std::string_view anchor;   // the name the tutorial and the tests find it by
    std::string_view icon;     // shown before the words, or alone when they hide
    std::string_view label;
    std::string_view tooltip;  // undo and redo build theirs from the history
    int group;                 // 0 brand side, 1 file, 2 history, 3 play, 4 after the gap
    bool wordsHideWhenNarrow;  // the words go at 1200 px and less
};

// Left to right; the mode switch and the document name sit between and after them.
std::span<const ToolbarButton> toolbarButtons();

// "Undo {label} (⌘Z)" / "Nothing to undo", "Redo {label} (⇧⌘Z)" / "Nothing to redo".
std::string undoTooltip(const DocumentStore& store);
std::string redoTooltip(const DocumentStore& store);
// The document's name, after "• " while there are unsaved changes.
std::string documentName(const DocumentStore& store);

// The brand's tooltip and the mode switch's label for assistive technology.
inline constexpr std::string_view brandTooltip = "Marzipod :: The Game Maker";
inline constexpr std::string_view modeSwitchLabel = "How much to show";
// The first stop of the keyboard: a link straight to the level's canvas.
inline constexpr std::string_view skipToLevel = "Skip to the level";

}  // namespace marzipod
