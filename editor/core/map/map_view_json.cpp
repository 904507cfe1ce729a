/*
 * Builds the JSON the page reads after each map event: the answer's redraw and changed flags, the
 * key's handled flag, the cursor and whether a drag is on, then the toolbar and the palette with
 * the chosen block's settings. Each writer below adds one keyed member to an object that is
 * already open, so each must be called between mapViewJson's beginObject and endObject. Labels,
 * tooltips and swatches come from the palette module; the code here only lays them out.
 */
#include "map_view_json.hpp"

#include "editor/core/document/current_level.hpp"
#include "editor/core/level/level_toolbar.hpp"
#include "map_palette.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// Writes `name` as a key whose object holds label, tooltip and checked; this is the shape of both
// the door box and the locked box.
void checkbox(JsonOut& out, std::string_view name, std::string_view label, std::string_view tooltip, bool checked) {
    out.key(name);
    out.beginObject();
    out.member("label", label);
    out.member("tooltip", tooltip);
    out.member("checked", checked);
    out.endObject();
}

const char* cursorOf(const Editor& editor) {
    // A pan drag shows the grabbing hand whatever the tool; otherwise the Objects tool gets the
    // plain arrow and every other tool the crosshair.
    if (std::holds_alternative<PanDrag>(editor.mapView.drag)) return "grabbing";
    return editor.view.mapTool == MapTool::Objects ? "default" : "crosshair";
}

void writeToolbar(JsonOut& out, const Editor& editor) {
    out.key("toolbar");
    out.beginObject();
    out.member("toolsLabel", mapToolsLabel);
    out.key("tools");
    out.beginArray();
    for (const MapToolRow& row : mapTools) {
        out.element();
        out.beginObject();
        out.member("tool", mapToolName(row.tool));
        out.member("icon", row.icon);
        out.member("label", row.label);
        out.member("tooltip", mapToolTooltip(row));
        out.member("selected", editor.view.mapTool == row.tool);
        out.endObject();
    }
    out.endArray();
    out.key("filled");
    // The key is always written: null hides the Filled box outside the box tool, while its state
    // stays in mapView.filled for when the box tool comes back.
    if (editor.view.mapTool == MapTool::Rect) {
        out.beginObject();
        out.member("label", filledLabel);
        out.member("checked", editor.mapView.filled);
        out.endObject();
    } else {
        out.null();
    }
    out.member("caption", mapCaption(currentLevel(editor)));
    writeZoomControls(out, editor.mapView.camera.zoom, fitMapTooltip);
    out.endObject();
}

void writeSettings(JsonOut& out, const Editor& editor) {
    out.key("settings");
    const Project& project = editor.store.project;
    const std::optional<std::string> typeId = chosenBlock(project, editor.view);
    // With no chosen block, the whole settings member is null.
    if (!typeId) {
        out.null();
        return;
    }
    // Relies on chosenBlock giving the id of an existing type whose fields are a WallType.
    const ObjectType& type = *project.objectTypes.find(*typeId);
    const WallType& block = *fieldsOf<WallType>(type);
    // A lock that was never set reads as unlocked.
    const bool locked = block.locked.value_or(false);
    out.beginObject();
    out.member("typeId", *typeId);
    out.member("nameLabel", blockNameLabel);
    out.member("name", type.name);
    checkbox(out, "door", doorLabel, doorTooltip, block.door);
    // Only a door has a lock and a hint. For a wall, locked and hint are still written, as null,
    // so the page sees the same keys either way.
    if (block.door) {
        checkbox(out, "locked", lockedLabel, lockedTooltip, locked);
        // The hint follows the lock: the locked hint for a locked door, else the plain door hint.
        out.member("hint", locked ? lockedHint : doorHint);
    } else {
        out.key("locked");
        out.null();
        out.key("hint");
        out.null();
    }
    out.endObject();
}

void writePalette(JsonOut& out, const Editor& editor) {
    out.key("palette");
    out.beginObject();
    out.member("blocksHeading", mapBlocksHeading);
    out.key("blocks");
    out.beginArray();
    for (const BlockSwatch& swatch : blockSwatches(editor)) {
        out.element();
        out.beginObject();
        out.member("typeId", swatch.typeId);
        out.member("text", swatch.text);
        out.member("name", swatch.name);
        out.member("label", swatch.label);
        out.key("icon");
        writeObjectIcon(out, swatch.icon);
        out.member("highlighted", swatch.highlighted);
        out.endObject();
    }
    out.endArray();
    out.member("addBlock", addBlockLabel);
    // The settings sit inside the palette object, between the block list and the objects.
    writeSettings(out, editor);
    out.member("objectsHeading", mapObjectsHeading);
    out.key("objects");
    out.beginArray();
    for (const SpriteSwatch& swatch : spriteSwatches(editor)) {
        out.element();
        out.beginObject();
        out.member("typeId", swatch.typeId);
        out.member("name", swatch.name);
        out.member("tooltip", swatch.tooltip);
        out.key("icon");
        writeObjectIcon(out, swatch.icon);
        out.member("highlighted", swatch.highlighted);
        out.endObject();
    }
    out.endArray();
    out.member("addObject", addMapObjectLabel);
    out.member("hint", mapHint);
    out.endObject();
}

}  // namespace

std::string mapViewJson(const Editor& editor, const LevelAnswer& answer, bool handled) {
    JsonOut out(false);
    out.beginObject();
    out.member("redraw", answer.redraw);
    out.member("changed", answer.changed);
    out.member("handled", handled);
    out.member("cursor", cursorOf(editor));
    // Any drag alternative, not only a pan, counts as dragging.
    out.member("dragging", !std::holds_alternative<std::monostate>(editor.mapView.drag));
    writeToolbar(out, editor);
    writePalette(out, editor);
    out.endObject();
    return out.take();
}

}  // namespace marzipod
