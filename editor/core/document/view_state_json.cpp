/*
 * Turns the editor's ViewState into a JSON object for the page and applies the page's field
 * changes back onto it. viewStateJson writes every key in a fixed order, with null for an unset
 * optional, the clipboard reduced to its kind and count, and the dialog's fields merged with its
 * kind. setViewFields goes the other way for the fields the page may set directly, telling an
 * absent field from a null one, and throws a CommandError naming the command when a word is not
 * one of its enumeration's names.
 */
#include "view_state_json.hpp"

#include "events/metadata/catalogue_tiers.hpp"
#include "model/json_out.hpp"
#include "model_json.hpp"

namespace marzipod {

namespace {

// Writes the key even when the value is unset, so the page always finds the key, holding null.
void optionalText(JsonOut& out, std::string_view name, const std::optional<std::string>& value) {
    out.key(name);
    if (value) out.string(*value);
    else out.null();
}

}  // namespace

std::string viewStateJson(const ViewState& view) {
    JsonOut out(false);
    out.beginObject();
    out.member("tab", tabName(view.tab));
    optionalText(out, "selectedFrameId", view.selectedFrameId);
    out.key("selectedInstanceIds");
    out.beginArray();
    for (const std::string& id : view.selectedInstanceIds) {
        out.element();
        out.string(id);
    }
    out.endArray();
    optionalText(out, "selectedRowId", view.selectedRowId);
    optionalText(out, "activeLayerId", view.activeLayerId);
    out.key("clipboard");
    // Any clipboard content that is not CopiedObjects is read as CopiedRows, and only the number
    // of copied items goes out, as count.
    if (!view.clipboard) {
        out.null();
    } else if (const auto* objects = std::get_if<CopiedObjects>(&*view.clipboard)) {
        out.beginObject();
        out.member("kind", "objects");
        out.member("count", static_cast<double>(objects->instances.size()));
        out.endObject();
    } else {
        out.beginObject();
        out.member("kind", "events");
        out.member("count", static_cast<double>(std::get<CopiedRows>(*view.clipboard).rows.size()));
        out.endObject();
    }
    optionalText(out, "toast", view.toast);
    out.member("toastSerial", static_cast<double>(view.toastSerial));
    optionalText(out, "pictureTypeId", view.pictureTypeId);
    out.key("play");
    if (view.play) {
        out.beginObject();
        out.member("startFrame", static_cast<double>(view.play->startFrame));
        out.endObject();
    } else {
        out.null();
    }
    out.member("playCount", static_cast<double>(view.playCount));
    out.key("dialog");
    if (view.dialog) {
        // The dialog's own fields, then its kind (which wins over a field of that name).
        JsonOut kind(false);
        kind.beginObject();
        kind.member("kind", view.dialog->kind);
        kind.endObject();
        // The fields text is merged as JSON and written raw, so it must hold a JSON object; for
        // example fields {"name":"x"} with kind "welcome" come out as one object holding both name
        // and kind.
        out.raw(mergeJson(view.dialog->fields, kind.take()));
    } else {
        out.null();
    }
    out.member("snapToGrid", view.snapToGrid);
    out.member("gridSize", static_cast<double>(view.gridSize));
    out.member("mapTool", mapToolName(view.mapTool));
    optionalText(out, "mapBlockTypeId", view.mapBlockTypeId);
    optionalText(out, "mapObjectTypeId", view.mapObjectTypeId);
    out.key("viewRequest");
    if (view.viewRequest) {
        out.beginObject();
        out.member("kind", zoomRequestName(view.viewRequest->kind));
        out.member("n", static_cast<double>(view.viewRequest->n));
        out.endObject();
    } else {
        out.null();
    }
    out.member("animateInEditor", view.animateInEditor);
    optionalText(out, "pathDrawingInstanceId", view.pathDrawingInstanceId);
    out.member("eventView", eventViewName(view.eventView));
    // The mode goes out as its tier id, the same ids modeFromName accepts when the page sets it
    // back.
    out.member("mode", tierInfo(view.mode).id);
    out.endObject();
    return out.take();
}

namespace {

// A field that may be empty: null clears it, text sets it, absent leaves it.
void setOptionalText(std::optional<std::string>& field, const CommandArgs& fields, std::string_view name) {
    if (!fields.mentions(name)) return;
    field = fields.optionalText(name);
}

template <typename Enum>
void setWord(Enum& field, const CommandArgs& fields, std::string_view name,
             std::optional<Enum> (*fromName)(std::string_view), const char* expected) {
    // An absent or null word leaves the field as it is; an unknown word throws before the
    // assignment, so this field keeps its old value.
    auto word = fields.optionalText(name);
    if (!word) return;
    auto value = fromName(*word);
    if (!value) throw CommandError(std::string(fields.command()) + " needs \"" + std::string(name) + "\" as " + expected + ".");
    field = *value;
}

// Finds the tier whose id matches the word, so the accepted words are exactly the ids
// catalogueTiers lists.
std::optional<CatalogueMode> modeFromName(std::string_view name) {
    for (const CatalogueTier& tier : catalogueTiers())
        if (tier.id == name) return tier.mode;
    return std::nullopt;
}

}  // namespace

// Fields are applied one at a time, so a bad word such as an unknown mapTool throws after tab, the
// selections, the toast, pictureTypeId and snapToGrid have already changed. The expected-word
// texts are written here by hand and must change along with the name tables.
void setViewFields(ViewState& view, const CommandArgs& fields) {
    setWord(view.tab, fields, "tab", &tabFromName, "one of storyboard, frame, events, picture");
    // Replaced as a whole list when present; nothing here adds to or removes from the selection.
    if (fields.has("selectedInstanceIds")) view.selectedInstanceIds = fields.texts("selectedInstanceIds");
    setOptionalText(view.selectedRowId, fields, "selectedRowId");
    setOptionalText(view.activeLayerId, fields, "activeLayerId");
    setOptionalText(view.toast, fields, "toast");
    setOptionalText(view.pictureTypeId, fields, "pictureTypeId");
    // An absent flag leaves the setting unchanged.
    if (auto snap = fields.optionalFlag("snapToGrid")) view.snapToGrid = *snap;
    setWord(view.mapTool, fields, "mapTool", &mapToolFromName, "one of pencil, eraser, rect, fill, objects");
    setOptionalText(view.mapBlockTypeId, fields, "mapBlockTypeId");
    setOptionalText(view.mapObjectTypeId, fields, "mapObjectTypeId");
    if (auto animate = fields.optionalFlag("animateInEditor")) view.animateInEditor = *animate;
    setOptionalText(view.pathDrawingInstanceId, fields, "pathDrawingInstanceId");
    setWord(view.eventView, fields, "eventView", &eventViewFromName, "grid or list");
    setWord(view.mode, fields, "mode", &modeFromName, "one of simple, advanced, expert");
}

}  // namespace marzipod
