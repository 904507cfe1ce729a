/*
 * Writes the Level tab's state after an event, the layers panel and the grid dialog as JSON text
 * for the page. Each function opens one object, writes its members in a fixed order through
 * JsonOut and returns the text from take. The tab's answer joins the event's redraw and changed
 * flags with what the editor shows at that moment: the cursor, the readout, the toolbar and the
 * make-grid offer. Panel rows come from layerRows, the dialog's fields from gridFields and its
 * summary from gridSummary.
 */
#include "level_view_json.hpp"

#include <algorithm>

#include "editor/core/document/current_level.hpp"
#include "layers_panel.hpp"
#include "level_toolbar.hpp"
#include "model/js_number.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// A control with a shown text, a tooltip and an accessible name.
void control(JsonOut& out, std::string_view name, std::string_view text, std::string_view tooltip,
             const std::string& label) {
    out.key(name);
    out.beginObject();
    out.member("text", text);
    out.member("tooltip", tooltip);
    out.member("label", label);
    out.endObject();
}

// A control shown only when it applies.
void controlIf(JsonOut& out, bool shown, std::string_view name, std::string_view text, std::string_view tooltip,
               const std::string& label) {
    // An absent control is still written, as null, so the page always finds its key.
    if (shown) {
        control(out, name, text, tooltip, label);
    } else {
        out.key(name);
        out.null();
    }
}

}  // namespace

std::string levelViewJson(const Editor& editor, const LevelAnswer& answer) {
    const Frame& frame = currentLevel(editor);
    JsonOut out(false);
    out.beginObject();
    out.member("redraw", answer.redraw);
    out.member("changed", answer.changed);
    // The CSS name of the cursor that levelCursor picks.
    out.member("cursor", cursorName(levelCursor(editor)));
    out.key("readout");
    // Whole level pixels through jsNumber, e.g. "12, 40"; null off the level or with no pointer.
    if (auto at = pointerReadout(editor)) out.string(jsNumber(at->x) + ", " + jsNumber(at->y));
    else out.null();
    out.member("dragging", levelDragging(editor));
    out.member("animates", levelAnimates(editor));
    // Any view but first person counts as flat.
    out.member("flat", frame.view != LevelView::FirstPerson);
    out.key("toolbar");
    out.beginObject();
    out.member("addObject", addObjectLabel);
    out.member("caption", levelCaption(frame));
    out.member("snap", snapLabel);
    writeButton(out, "animate", animateLabel, animateTooltip);
    // The zoom shows as a rounded percentage, e.g. 1.5 as 150%.
    writeZoomControls(out, editor.levelView.camera.zoom, fitTooltip);
    out.endObject();
    // Until the properties panel shows here, the one selected object offers its grid.
    out.key("makeGrid");
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    // Exactly one selected id, and it must be a placed instance of this level; two selected
    // objects or a selection on another level give null.
    const bool one = selected.size() == 1 && std::any_of(frame.instances.begin(), frame.instances.end(),
                                                         [&](const Instance& i) { return i.id == selected[0]; });
    if (one) {
        out.beginObject();
        out.member("label", makeGridLabel);
        out.member("instanceId", selected[0]);
        out.endObject();
    } else {
        out.null();
    }
    out.endObject();
    return out.take();
}

std::string layersPanelJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    out.member("heading", layersHeading);
    writeButton(out, "add", addLayerLabel, addLayerTooltip);
    out.member("hint", layersHint);
    out.member("nameLabel", layerNameLabel);
    out.member("emptyText", emptyLayerText);
    out.member("objectTooltip", layerObjectTooltip);
    out.key("rows");
    out.beginArray();
    for (const LayerRow& row : layerRows(editor)) {
        out.element();
        out.beginObject();
        out.member("layerId", row.layerId);
        out.member("name", row.name);
        out.member("visible", row.visible);
        out.member("locked", row.locked);
        out.member("highlighted", row.highlighted);
        out.member("expanded", row.expanded);
        out.member("count", static_cast<double>(row.count));
        // The expander's accessible name is its tooltip; the eye and the lock name the layer in
        // theirs.
        control(out, "expander", row.expanded ? "\u25be" : "\u25b8", row.expanded ? collapseTooltip : expandTooltip,
                std::string(row.expanded ? collapseTooltip : expandTooltip));
        // Each toggle shows the layer's state while its tooltip and label offer the opposite, e.g.
        // a visible layer offers hiding.
        control(out, "eye", row.visible ? "\U0001f441" : "\u25cc", row.visible ? hideTooltip : showTooltip,
                row.visible ? hideLabel(row.name) : showLabel(row.name));
        control(out, "lock", row.locked ? "\U0001f512" : "\U0001f513", row.locked ? unlockTooltip : lockTooltip,
                row.locked ? unlockLabel(row.name) : lockLabel(row.name));
        // The whole name, which a narrow panel cuts short, then how to change it.
        out.member("nameTooltip", row.name + " \u2014 " + std::string(renameTooltip));
        // Written as null when the row does not offer it.
        controlIf(out, row.offersMoveHere, "moveHere", "\u2935", moveHereTooltip, moveHereLabel(row.name));
        controlIf(out, row.offersDelete, "remove", "\u2715", deleteLayerTooltip, deleteLabel(row.name));
        out.key("objects");
        out.beginArray();
        // Objects follow in the order the row lists them, each with its icon written by
        // writeObjectIcon.
        for (const LayerObjectRow& object : row.objects) {
            out.element();
            out.beginObject();
            out.member("instanceId", object.instanceId);
            out.member("name", object.name);
            out.member("selected", object.selected);
            out.key("icon");
            writeObjectIcon(out, object.icon);
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

std::string gridDialogJson(Editor& editor, const std::string& instanceId, const GridChoice& choice) {
    // values[i] pairs with gridFields[i], so the table must list columns, rows and gap in that
    // order and have no more than three entries.
    const std::int64_t values[] = {choice.columns, choice.rows, choice.gap};
    JsonOut out(false);
    out.beginObject();
    out.member("hint", gridHint);
    out.key("fields");
    out.beginArray();
    for (std::size_t i = 0; i < gridFields.size(); ++i) {
        const GridField& field = gridFields[i];
        out.element();
        out.beginObject();
        out.member("name", field.name);
        out.member("label", field.label);
        out.member("value", static_cast<double>(values[i]));
        out.member("least", static_cast<double>(field.least));
        out.member("most", static_cast<double>(field.most));
        out.endObject();
    }
    out.endArray();
    // The summary weighs the choice against the cell gridCellOf finds for the instance.
    out.member("summary", gridSummary(choice, gridCellOf(editor, instanceId)));
    out.member("cancel", gridCancel);
    out.member("ok", gridOk);
    out.endObject();
    return out.take();
}

}  // namespace marzipod
