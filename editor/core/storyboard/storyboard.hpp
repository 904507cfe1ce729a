#pragma once
// The Game tab: the game's levels as cards in playing order, from which
// levels are added, opened, reordered, copied and deleted. Every change is
// one labelled undo step; clicking a card selects its level and the tab stays.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"

namespace marzipod {

// Cards
struct LevelCard {
    std::string frameId;
    std::int64_t number;  // from 1
    std::string name;
    std::string line;     // "{width}×{height} · {objects} objects · {events} events"
    bool is3d;
    bool selected;        // the level being worked on
    bool canMoveUp, canMoveDown, canDelete;
    std::string pictureKey;  // changes exactly when the card's picture must be drawn again
};
std::vector<LevelCard> levelCards(const Editor& editor);
// Events of the level's sheet, those inside groups too (groups and comments are not events).
std::int64_t countEvents(const std::vector<EventRow>& rows);
std::string cardLine(const Frame& frame);
// The Game tab as JSON: {"texts", "add3dLevel" (null in Simple mode), "cards"}.
std::string storyboardJson(const Editor& editor);

// The toolbar: "+ Add level" ("Add frame") and "+ Add 3D level 🧊" ("Add 3D
// level"); the new level is selected and the Game tab stays. Returns its id.
std::string addLevelFromStoryboard(Editor& editor, bool firstPerson);

// A card's buttons
// ↑ / ↓ ("Move level"): swaps with the level before (step -1) or after (+1); false at either end.
bool moveCard(Editor& editor, std::string_view frameId, std::int64_t step);
// "Duplicate level": a copy just after it, selected. Returns its id.
std::string duplicateCard(Editor& editor, std::string_view frameId);
// "Delete the level “{name}”?"
std::string deleteCardQuestion(const Editor& editor, std::string_view frameId);
// "Delete level" and its toast; false (nothing done) for the only level.
bool deleteCard(Editor& editor, std::string_view frameId);

// Dropping the card at index `from` on the card at index `to`: moves it there
// ("Move level"; nothing when it is its own place), or with Option held copies
// it ("Copy level") so that the copy lands where it was dropped: on the drop
// card's place, or just below it when dropped below the dragged card. Returns
// whether anything changed.
bool dropCard(Editor& editor, std::int64_t from, std::int64_t to, bool copy);

// Fixed texts
inline constexpr std::string_view addLevelButton = "+ Add level";
inline constexpr std::string_view add3dLevelButton = "+ Add 3D level \U0001f9ca";
inline constexpr std::string_view storyboardNote =
    "The game plays levels from top to bottom. Drag to change the order; double-click one to edit it.";
inline constexpr std::string_view cardTooltip = "Drag to change the order (hold Option to copy)";
inline constexpr std::string_view levelDeletedToast = "Level deleted. Press Cmd+Z to bring it back.";

}  // namespace marzipod
