/*
 * Keeps the toolbar's buttons as one fixed, ordered table and builds the texts that depend on the
 * open document. The undo and redo tooltips are made from the store's history labels, and the
 * document name gets a marker while changes are unsaved.
 */
#include "toolbar.hpp"

#include <array>

namespace marzipod {

namespace {

// Array order is the left-to-right order, so index 4 is undo and index 5 is redo, the positions
// the shell view test reads. Their tooltips are empty here because undoTooltip and redoTooltip
// build them from the history.
constexpr std::array buttons{
    ToolbarButton{"new", "new", "\U0001f4c4", "New", "New game (\u2318N)", 1, false},
    ToolbarButton{"open", "open", "\U0001f4c2", "Open", "Open (\u2318O)", 1, false},
    ToolbarButton{"save", "save", "\U0001f4be", "Save", "Save (\u2318S)", 1, false},
    ToolbarButton{"export", "share", "\U0001f310", "Share\u2026", "Share as a web page (\u2318E)", 1, false},
    ToolbarButton{"undo", "undo", "\u21b6", "Undo", "", 2, true},
    ToolbarButton{"redo", "redo", "\u21b7", "Redo", "", 2, true},
    ToolbarButton{"runFrame", "run-frame", "\u25b6", "Play level", "Play this level (\u2318R)", 3, false},
    ToolbarButton{"runGame", "run-game", "\u25b6\u25b6", "Play game", "Play the whole game from level 1 (\u21e7\u2318R)", 3, false},
    ToolbarButton{"checkGame", "check-game", "\U0001fa7a", "Check", "Check my game for problems", 3, true},
    ToolbarButton{"library", "library", "\U0001f4da", "Library", "Search every sprite, tile, background and sound", 4, true},
    ToolbarButton{"example", "samples", "\U0001f3ae", "Samples", "Open a finished game to play and change", 4, true},
    ToolbarButton{"howItWorks", "help", "", "?", "How Marzipod works", 4, false},
    ToolbarButton{"learn", "learn", "\U0001f393", "Learn", "Learn to make a game step by step", 4, true},
};

}  // namespace

// The span views the namespace-level array, so it stays valid for the program's whole run.
std::span<const ToolbarButton> toolbarButtons() { return buttons; }

// With the label "Nudge" this gives "Undo Nudge (⌘Z)"; with an empty history it gives the fixed
// fallback.
std::string undoTooltip(const DocumentStore& store) {
    auto label = undoLabel(store);
    return label ? "Undo " + *label + " (\u2318Z)" : "Nothing to undo";
}

std::string redoTooltip(const DocumentStore& store) {
    auto label = redoLabel(store);
    return label ? "Redo " + *label + " (\u21e7\u2318Z)" : "Nothing to redo";
}

// A dirty store titled "Ball" gives "• Ball"; a clean one gives "Ball".
std::string documentName(const DocumentStore& store) {
    return (dirty(store) ? "\u2022 " : "") + store.documentTitle;
}

}  // namespace marzipod
