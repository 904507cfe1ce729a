#pragma once
// The sidebar's lists: the game's levels, and the objects placed in the
// level being worked on; and what clicking them does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"
#include "object_icon.hpp"

namespace marzipod {

// Levels
struct LevelRow {
    std::string frameId;
    std::int64_t number;  // from 1
    std::string name;
    bool is3d;
    bool current;
};
std::vector<LevelRow> levelRows(const Editor& editor);
// Whether the mode offers "+ 3D level" (Advanced and Expert).
bool offersNew3dLevel(const Editor& editor);
// A click on a level: it becomes current, and the Events tab stays if it
// shows, else the Level tab shows.
void chooseLevel(Editor& editor, const std::string& frameId);
// "+ Add level" ("Add level") and "+ 3D level" ("Add 3D level"): the new
// level becomes current in the Level tab. Returns its id.
std::string addLevelFromSidebar(Editor& editor, bool firstPerson);

// Objects in the current level
struct ObjectRow {
    std::string typeId;
    std::string name;
    std::int64_t count;    // copies in the level
    bool highlighted;      // a copy of it is selected
    ObjectIcon icon;
};
std::vector<ObjectRow> objectRows(const Editor& editor);
std::string objectsHeading(const Editor& editor);  // "Objects in {level name}"
// A click: the Level tab shows with the object's first copy selected, so
// the panel shows the object's own settings (and "Select all {n}").
void chooseObjectRow(Editor& editor, std::string_view typeId);
// The Level tab with every copy of the object selected.
void selectEveryCopy(Editor& editor, std::string_view typeId);

// Fixed texts
inline constexpr std::string_view levelsHeading = "Levels";
inline constexpr std::string_view newLevelLabel = "+ Add level";
inline constexpr std::string_view new3dLevelLabel = "+ 3D level";
inline constexpr std::string_view new3dLevelTooltip = "A first-person level you walk around inside";
inline constexpr std::string_view objectRowTooltip = "Click to select every copy, double-click to draw it";
inline constexpr std::string_view noObjectsText = "None yet. Click \u201c+ Add object\u201d.";

}  // namespace marzipod
