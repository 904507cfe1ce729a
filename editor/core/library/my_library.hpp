#pragma once
// My library: the user's own saved objects, kept by the host one JSON text
// per item, and the copies of saved or borrowed objects put into a game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/defaults.hpp"
#include "model/project.hpp"

namespace marzipod {

// A saved object: the type and the pictures it uses.
struct MineItem {
    std::string id;
    std::string name;
    std::vector<std::string> tags;
    double savedAt = 0;  // milliseconds since 1970 UTC
    NewObjectType created;
};

// ---- the item's text ----
// {"id","name","tags","savedAt","created":{"type","images"}}, the type and
// pictures written as the game file writes them.
std::string mineItemText(const MineItem& item);
// The item in a text, or none for a text that is not JSON or lacks an id or a
// valid saved type (a damaged or foreign file is skipped, not shown).
std::optional<MineItem> readMineItem(std::string_view text);
// The items of the host's texts, newest first; unreadable ones left out.
std::vector<MineItem> readMineItems(const std::vector<std::string>& texts);

// ---- saving ----
// Only sprites and picture backdrops are saved.
bool savableToMine(const ObjectType& type);
// The item for a type of the game (a new id "mine…"). A follow target is
// cleared, as the target is not in other games. Throws EditError "That object
// is gone." for a missing type, and "Only sprites and background pictures can
// be saved." for other kinds.
MineItem mineItemFor(const Project& project, std::string_view typeId, double savedAt);
// The types "Save all" saves, in the game's order.
std::vector<std::string> savableTypeIds(const Project& project);
// Messages
std::string savedToMineMessage(std::string_view name, std::size_t textLength);
std::string savedAllMessage(std::size_t count);
std::string saveFailedMessage(std::string_view error);
std::string removeMineQuestion(std::string_view name);
inline constexpr std::string_view removedFromMineMessage = "Removed from My library";
inline constexpr std::size_t bigMineItemLength = 524288;
// The item renamed: its name and its type's name; none for a new name that
// is empty once trimmed.
std::optional<MineItem> renamedMineItem(const MineItem& item, std::string_view newName);

// ---- copies into a game ----
// The saved type and pictures with a new type id and new picture ids, every
// reference to a picture switched to its new id.
NewObjectType freshCopy(const NewObjectType& saved);

}  // namespace marzipod
