/*
 * Works out which block and which sprite are chosen from the view state, falling back to the
 * game's first block when the stored id names none. It builds the palette rows from the project's
 * object types and changes the chosen block's name and door flags, each as one undo step through
 * applyEdit. chooseBlock and chooseSprite touch only the view state and the tool. The block edits
 * all start from chosenBlock, so they act on the same block the palette highlights.
 */
#include "map_palette.hpp"

#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// Null when no id is given, the id is unknown, or the type is not a block.
const WallType* blockOf(const Project& project, const std::optional<std::string>& typeId) {
    if (!typeId) return nullptr;
    const ObjectType* type = project.objectTypes.find(*typeId);
    return type ? fieldsOf<WallType>(*type) : nullptr;
}

bool isSprite(const Project& project, const std::optional<std::string>& typeId) {
    if (!typeId) return false;
    const ObjectType* type = project.objectTypes.find(*typeId);
    return type && fieldsOf<ActiveType>(*type);
}

// Changes the chosen block's settings as one undo step.
template <typename Change>
bool changeBlock(Editor& editor, const std::string& label, Change change) {
    const std::optional<std::string> typeId = chosenBlock(editor.store.project, editor.view);
    if (!typeId) return false;
    // chosenBlock only returns ids that name a block, so blockOf cannot be null here. The copy
    // keeps the old settings for the comparison below.
    const WallType before = *blockOf(editor.store.project, typeId);
    WallType after = before;
    change(after);
    // Only door and locked are compared, since they are the only fields the callers here change;
    // an unchanged pair makes no edit and no undo step.
    if (after.door == before.door && after.locked == before.locked) return false;
    // The edit writes the whole changed block over the stored one.
    applyEdit(editor.store, label, [&](Project& project) { *fieldsOf<WallType>(typeById(project, *typeId)) = after; });
    return true;
}

}  // namespace

std::string mapToolTooltip(const MapToolRow& row) { return std::string(row.label) + " (" + std::string(row.key) + ")"; }

std::string mapCaption(const Frame& frame) {
    // A frame with no map is captioned as 0×0 blocks.
    const std::int64_t cols = frame.map ? frame.map->cols : 0, rows = frame.map ? frame.map->rows : 0;
    return frame.name + " \u00b7 " + std::to_string(cols) + "\u00d7" + std::to_string(rows) + " blocks";
}

std::optional<std::string> chosenBlock(const Project& project, const ViewState& view) {
    if (blockOf(project, view.mapBlockTypeId)) return view.mapBlockTypeId;
    // The fallback is the first block in the object types' iteration order, used even when
    // mapBlockTypeId names something that is not a block.
    for (const auto& [id, type] : project.objectTypes)
        if (fieldsOf<WallType>(type)) return id;
    return std::nullopt;
}

std::optional<std::string> chosenSprite(const Project& project, const ViewState& view) {
    // Unlike blocks, there is no fallback: a stale or missing id means no sprite is chosen.
    if (isSprite(project, view.mapObjectTypeId)) return view.mapObjectTypeId;
    return std::nullopt;
}

std::vector<BlockSwatch> blockSwatches(const Editor& editor) {
    const Project& project = editor.store.project;
    const std::optional<std::string> chosen = chosenBlock(project, editor.view);
    std::vector<BlockSwatch> swatches;
    for (const auto& [id, type] : project.objectTypes) {
        const auto* block = fieldsOf<WallType>(type);
        if (!block) continue;
        std::string text = type.name;
        if (block->door) text += " \U0001f6aa";
        // The lock mark shows only on doors, and an unset locked counts as unlocked.
        if (block->door && block->locked.value_or(false)) text += " \U0001f512";
        swatches.push_back({id, std::move(text), type.name, "Paint with " + type.name, objectIcon(project, type),
                            editor.view.mapTool != MapTool::Objects && chosen == id});
    }
    return swatches;
}

std::vector<SpriteSwatch> spriteSwatches(const Editor& editor) {
    const Project& project = editor.store.project;
    std::vector<SpriteSwatch> swatches;
    for (const auto& [id, type] : project.objectTypes) {
        if (!fieldsOf<ActiveType>(type)) continue;
        swatches.push_back({id, type.name, "Place " + type.name, objectIcon(project, type),
                            editor.view.mapTool == MapTool::Objects && editor.view.mapObjectTypeId == id});
    }
    return swatches;
}

void chooseBlock(ViewState& view, const std::string& typeId) {
    view.mapBlockTypeId = typeId;
    // Rect and Fill stay as they are, since they also paint with the chosen block.
    if (view.mapTool == MapTool::Objects || view.mapTool == MapTool::Eraser) view.mapTool = MapTool::Pencil;
}

void chooseSprite(ViewState& view, const std::string& typeId) {
    view.mapObjectTypeId = typeId;
    view.mapTool = MapTool::Objects;
}

bool renameBlock(Editor& editor, std::string_view name) {
    const std::optional<std::string> typeId = chosenBlock(editor.store.project, editor.view);
    if (!typeId) return false;
    const std::string wanted = trimmed(name);
    // Names are trimmed first, so " Wall " and "Wall" match. The lookup relies on chosenBlock
    // returning an existing type.
    if (wanted.empty() || wanted == editor.store.project.objectTypes.find(*typeId)->name) return false;
    // renameType's result is handed back through the edit's lambda.
    applyEdit(editor.store, "Rename block", [&](Project& project) { return renameType(project, *typeId, wanted); });
    return true;
}

bool setBlockDoor(Editor& editor, bool door) {
    return changeBlock(editor, door ? "Make a door" : "Make a wall", [&](WallType& block) {
        // Turning a door on leaves locked as it was; turning it off clears locked.
        block.door = door;
        // A wall has nothing to lock; the field is left out rather than stored as off.
        if (!door) block.locked.reset();
    });
}

bool setBlockLocked(Editor& editor, bool locked) {
    const WallType* block = blockOf(editor.store.project, chosenBlock(editor.store.project, editor.view));
    // Locking is refused for a block that is not a door, so a wall never gets a locked value.
    if (!block || !block->door) return false;
    return changeBlock(editor, locked ? "Lock door" : "Unlock door", [&](WallType& changed) {
        // Unlocking removes the field instead of storing false, matching how walls drop it.
        if (locked) changed.locked = true;
        else changed.locked.reset();
    });
}

}  // namespace marzipod
