/*
 * Holds the fixed table of dialog kinds, each with its title and whether it opens wide, and looks
 * a kind up by a linear scan over it. The pointer that findDialogKind returns points into a static
 * array, so it stays valid for the whole run. If a kind appeared twice, the first row would win.
 */
#include "dialog_table.hpp"

#include <array>

namespace marzipod {

namespace {

constexpr std::array kinds{
    DialogKind{"welcome", "Welcome to Marzipod :: The Game Maker", true},
    DialogKind{"insert", "Add an object", true},
    DialogKind{"export", "Share your game", false},
    DialogKind{"library", "Library", true},
    DialogKind{"help", "How Marzipod works", true},
    DialogKind{"samples", "Sample games", true},
    DialogKind{"grid", "Make a grid", false},
    DialogKind{"saveFailed", "Couldn't save", false},
    DialogKind{"openFailed", "Couldn't open", false},
    DialogKind{"unsaved", "Unsaved changes", false},
    DialogKind{"check", "Check my game", true},
};

}  // namespace

std::span<const DialogKind> dialogKinds() { return kinds; }

const DialogKind* findDialogKind(std::string_view kind) {
    for (const DialogKind& row : kinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace marzipod
