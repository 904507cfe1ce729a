/*
 * Builds the one JSON record from which the page draws the editor's frame, written in a single
 * pass through a JsonOut. shellViewJson opens the outer object and calls the writers in a fixed
 * order: toolbar, modes, tabs, sidebar, dialog, then the playing flag. Each writer writes its own
 * key and closes every object or array it begins, so the writers only work in sequence inside that
 * outer object. Most texts come from fixed tables. The enabled states, the undo and redo tooltips,
 * the chosen mode, the active tab, the lists and the dialog depend on the editor's state.
 */
#include "shell_view.hpp"

#include "dialog_table.hpp"
#include "events/metadata/catalogue_tiers.hpp"
#include "main_tabs.hpp"
#include "model/json_out.hpp"
#include "sidebar.hpp"
#include "toolbar.hpp"

namespace marzipod {

namespace {

// Only undo and redo can be disabled: each is enabled exactly when the store has a label for the
// step it would take, so with nothing to undo the undo button is off.
bool buttonEnabled(const Editor& editor, std::string_view id) {
    if (id == "undo") return undoLabel(editor.store).has_value();
    if (id == "redo") return redoLabel(editor.store).has_value();
    return true;
}

// Undo and redo tooltips are built from the store on every call because they name the step; every
// other button keeps its fixed tooltip.
std::string buttonTooltip(const Editor& editor, const ToolbarButton& button) {
    if (button.id == "undo") return undoTooltip(editor.store);
    if (button.id == "redo") return redoTooltip(editor.store);
    return std::string(button.tooltip);
}

void writeToolbar(JsonOut& out, const Editor& editor) {
    out.key("toolbar");
    out.beginObject();
    out.member("brandTooltip", brandTooltip);
    out.member("skipToLevel", skipToLevel);
    out.key("buttons");
    out.beginArray();
    for (const ToolbarButton& button : toolbarButtons()) {
        out.element();
        out.beginObject();
        out.member("id", button.id);
        out.member("anchor", button.anchor);
        out.member("icon", button.icon);
        out.member("label", button.label);
        out.member("tooltip", buttonTooltip(editor, button));
        out.member("group", button.group);
        out.member("wordsHideWhenNarrow", button.wordsHideWhenNarrow);
        out.member("enabled", buttonEnabled(editor, button.id));
        out.endObject();
    }
    out.endArray();
    out.member("documentName", documentName(editor.store));
    out.endObject();
}

void writeModes(JsonOut& out, const Editor& editor) {
    out.key("modes");
    out.beginObject();
    out.member("label", modeSwitchLabel);
    out.key("choices");
    out.beginArray();
    for (const CatalogueTier& tier : catalogueTiers()) {
        out.element();
        out.beginObject();
        out.member("id", tier.id);
        out.member("label", tier.label);
        out.member("hint", tier.hint);
        // chosen is true for each tier whose mode equals the view's current mode.
        out.member("chosen", tier.mode == editor.view.mode);
        out.endObject();
    }
    out.endArray();
    out.endObject();
}

void writeTabs(JsonOut& out, const Editor& editor) {
    out.key("tabs");
    out.beginArray();
    for (const MainTab& tab : mainTabs(editor)) {
        out.element();
        out.beginObject();
        out.member("id", tabName(tab.tab));
        out.member("label", tab.label);
        out.member("tooltip", tab.tooltip);
        out.member("active", tab.active);
        out.endObject();
    }
    out.endArray();
}

void writeSidebar(JsonOut& out, const Editor& editor) {
    out.key("sidebar");
    out.beginObject();
    out.member("levelsHeading", levelsHeading);
    out.key("levels");
    out.beginArray();
    for (const LevelRow& row : levelRows(editor)) {
        out.element();
        out.beginObject();
        out.member("frameId", row.frameId);
        // Counts are cast to double before writing, as the object count is below; level numbers
        // start at 1.
        out.member("number", static_cast<double>(row.number));
        out.member("name", row.name);
        out.member("is3d", row.is3d);
        out.member("current", row.current);
        out.endObject();
    }
    out.endArray();
    out.member("newLevel", newLevelLabel);
    out.key("new3dLevel");
    // The key is always written, with null in Simple mode, so the record keeps the same shape in
    // every mode.
    if (offersNew3dLevel(editor)) {
        out.beginObject();
        out.member("label", new3dLevelLabel);
        out.member("tooltip", new3dLevelTooltip);
        out.endObject();
    } else {
        out.null();
    }
    out.member("objectsHeading", objectsHeading(editor));
    out.member("objectTooltip", objectRowTooltip);
    out.key("objects");
    out.beginArray();
    for (const ObjectRow& row : objectRows(editor)) {
        out.element();
        out.beginObject();
        out.member("typeId", row.typeId);
        out.member("name", row.name);
        out.member("count", static_cast<double>(row.count));
        out.member("highlighted", row.highlighted);
        out.key("icon");
        // The icon is written as a nested value by writeObjectIcon rather than as plain members
        // here.
        writeObjectIcon(out, row.icon);
        out.endObject();
    }
    out.endArray();
    out.member("noObjects", noObjectsText);
    out.endObject();
}

void writeDialog(JsonOut& out, const Editor& editor) {
    out.key("dialog");
    // A dialog whose kind findDialogKind does not know is written as null, the same as no dialog
    // at all.
    const DialogKind* kind = editor.view.dialog ? findDialogKind(editor.view.dialog->kind) : nullptr;
    if (!kind) {
        out.null();
        return;
    }
    out.beginObject();
    out.member("kind", kind->kind);
    out.member("title", kind->title);
    out.member("wide", kind->wide);
    out.endObject();
}

}  // namespace

std::string shellViewJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    writeToolbar(out, editor);
    writeModes(out, editor);
    writeTabs(out, editor);
    writeSidebar(out, editor);
    writeDialog(out, editor);
    // playing sits at the top level beside the groups, and is true while the view holds a running
    // game.
    out.member("playing", editor.view.play.has_value());
    out.endObject();
    return out.take();
}

}  // namespace marzipod
