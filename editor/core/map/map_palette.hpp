#pragma once
// The map editor's palette, left of the map: the game's blocks with the
// chosen block's settings, the game's sprites, and the tools with their
// keys. The chosen block and sprite and the tool live in the view state.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/shell/object_icon.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

struct Editor;

// Tools, in the order the toolbar shows them
struct MapToolRow {
    MapTool tool;
    std::string_view icon;
    std::string_view label;  // the accessible name; the tooltip adds the key
    std::string_view key;    // the letter shown
    std::string_view code;   // the physical key that chooses it
};
inline constexpr std::array<MapToolRow, 5> mapTools{{
    {MapTool::Pencil, "\u270f\ufe0f", "Paint blocks", "B", "KeyB"},
    {MapTool::Eraser, "\U0001f9fd", "Rub out blocks (or right-click)", "E", "KeyE"},
    {MapTool::Rect, "\u25ad", "Draw a box of blocks", "U", "KeyU"},
    {MapTool::Fill, "\U0001faa3", "Fill an area", "G", "KeyG"},
    {MapTool::Objects, "\U0001f9cd", "Place and move objects", "V", "KeyV"},
}};
// "{label} ({key})"
std::string mapToolTooltip(const MapToolRow& row);

// Texts
inline constexpr std::string_view mapToolsLabel = "Map tools";
inline constexpr std::string_view filledLabel = "Filled";
inline constexpr std::string_view fitMapTooltip = "Show the whole map (\u23180)";
inline constexpr std::string_view mapBlocksHeading = "Blocks";
inline constexpr std::string_view addBlockLabel = "+ Add a block\u2026";
inline constexpr std::string_view mapObjectsHeading = "Objects";
inline constexpr std::string_view addMapObjectLabel = "+ Add an object\u2026";
inline constexpr std::string_view mapHint =
    "Click to paint, right-click to rub out. With \U0001f9cd, click a square to place the chosen object; press R "
    "to turn it. Space opens doors when playing.";
inline constexpr std::string_view blockNameLabel = "Block name";
inline constexpr std::string_view doorLabel = "It's a door";
inline constexpr std::string_view doorTooltip = "Doors slide open when the player faces them and presses Space.";
inline constexpr std::string_view lockedLabel = "Locked \U0001f512";
inline constexpr std::string_view lockedTooltip = "Locked doors only open with an event: Open the door in front.";
inline constexpr std::string_view lockedHint = "Only opens with an event: \"Open the door in front\".";
inline constexpr std::string_view doorHint =
    "Every square of this block is now a door. Face one and press Space to open it.";

// "{name} · {cols}×{rows} blocks"
std::string mapCaption(const Frame& frame);

// Palette rows
struct BlockSwatch {
    std::string typeId;
    std::string text;   // the name, with " 🚪" for a door and " 🔒" for a locked door
    std::string name;   // the tooltip
    std::string label;  // "Paint with {name}"
    ObjectIcon icon;
    bool highlighted = false;
};
struct SpriteSwatch {
    std::string typeId;
    std::string name;
    std::string tooltip;  // "Place {name}"
    ObjectIcon icon;
    bool highlighted = false;
};
std::vector<BlockSwatch> blockSwatches(const Editor& editor);
std::vector<SpriteSwatch> spriteSwatches(const Editor& editor);

// The block the pencil, the box and the fill paint with: `mapBlockTypeId`
// when it names a block, else the game's first block; none in a game without blocks.
std::optional<std::string> chosenBlock(const Project& project, const ViewState& view);
// The sprite the objects tool places: `mapObjectTypeId` when it names a sprite.
std::optional<std::string> chosenSprite(const Project& project, const ViewState& view);

// Choosing (view state only)
// A block swatch: the block is chosen and the eraser or the objects tool gives way to the pencil.
void chooseBlock(ViewState& view, const std::string& typeId);
// A sprite swatch: the sprite is chosen with the objects tool.
void chooseSprite(ViewState& view, const std::string& typeId);

// The chosen block's settings, each one undo step; false when nothing changed
// (no block, an empty or unchanged name, the setting already so).
bool renameBlock(Editor& editor, std::string_view name);  // "Rename block", made unique among object names
bool setBlockDoor(Editor& editor, bool door);             // "Make a door" / "Make a wall" (a wall is never locked)
bool setBlockLocked(Editor& editor, bool locked);         // "Lock door" / "Unlock door", doors only

}  // namespace marzipod
