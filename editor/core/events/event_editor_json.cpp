/*
 * Turns the Events tab's models into the JSON the page reads, and turns the page's dialog request
 * back into a DialogRequest. Each public writer opens one JsonOut, writes a single object member
 * by member and returns the text. Private helpers handle the shapes the writers share: optional
 * strings written as null, columns with their icons, grid rows, nested list rows, picker items and
 * choices. Wire names such as row kinds, drop places and dialog targets come from fixed tables. On
 * the reading side, dialogRequestArg checks the target and the "texts" record and throws
 * CommandError when either does not match.
 */
#include "event_editor_json.hpp"

#include <array>
#include <rapidjson/document.h>

#include "events/catalogue/catalogue.hpp"
#include "events/metadata/catalogue_tiers.hpp"
#include "model/json_out.hpp"
#include "model/record_json.hpp"
#include "editor/core/shell/object_icon.hpp"

namespace marzipod {

namespace {

// Both tables are indexed by casting the enum to size_t, so their order must follow the order of
// EventRowKind and DropPlace.
constexpr std::array rowKindNames{std::string_view("event"), std::string_view("group"), std::string_view("comment")};
constexpr std::array placeNames{std::string_view("before"), std::string_view("after"), std::string_view("inside")};
// dialogRequestArg scans this table to turn the page's "target" word into a DialogTarget.
constexpr std::array<std::pair<std::string_view, DialogTarget>, 5> targetNames{{
    {"newEvent", DialogTarget::NewEvent},
    {"addCondition", DialogTarget::AddCondition},
    {"addAction", DialogTarget::AddAction},
    {"changeCondition", DialogTarget::ChangeCondition},
    {"changeAction", DialogTarget::ChangeAction},
}};

// The key is always written, with null when the value is absent, so the page sees the same set of
// members every time.
void optionalMember(JsonOut& out, std::string_view name, const std::optional<std::string>& text) {
    out.key(name);
    if (text) out.string(*text);
    else out.null();
}

void writeTexts(JsonOut& out, const std::vector<std::string>& texts) {
    out.beginArray();
    for (const std::string& text : texts) {
        out.element();
        out.string(text);
    }
    out.endArray();
}

// A column with the icon the page shows: an object's own icon, else the glyph.
void writeColumn(JsonOut& out, const Project& project, const EventColumn& column) {
    out.beginObject();
    out.member("key", column.key);
    out.member("kind", column.kind);
    optionalMember(out, "typeId", column.typeId);
    out.member("label", column.label);
    out.key("icon");
    // If the column's type id no longer names an object type, find gives null and the column falls
    // back to its glyph, exactly like a column that has no type.
    const ObjectType* type = column.typeId ? project.objectTypes.find(*column.typeId) : nullptr;
    writeObjectIcon(out, type ? objectIcon(project, *type) : ObjectIcon{ObjectIcon::Look::Glyph, column.glyph});
    out.member("tooltip", columnTooltip(column));
    out.member("anchor", "cell-" + column.key);
    // The empty cell's tooltip and name are written once per column. The page can then label cells
    // that have no actions without any per-row data.
    out.member("emptyTooltip", cellTooltip(column, {}));
    out.member("emptyName", cellAccessibleName(column, {}));
    out.endObject();
}

// Writes the id, kind and depth shared by every row, then only the members of that row's kind.
void writeGridRow(JsonOut& out, const EventGridRow& row, const std::vector<EventColumn>& columns) {
    out.beginObject();
    out.member("id", row.id);
    out.member("kind", rowKindNames[static_cast<std::size_t>(row.kind)]);
    out.member("depth", static_cast<double>(row.depth));
    switch (row.kind) {
        case EventRowKind::Event: {
            out.member("number", static_cast<double>(row.number));
            out.member("disabled", row.disabled);
            out.key("conditions");
            out.beginArray();
            for (const EventGridCondition& condition : row.conditions) {
                out.element();
                out.beginObject();
                out.member("id", condition.id);
                out.member("text", condition.text);
                out.member("column", condition.columnKey);
                out.member("triggered", condition.triggered);
                out.member("negated", condition.negated);
                out.member("known", condition.known);
                out.endObject();
            }
            out.endArray();
            out.key("cells");
            out.beginObject();
            for (const EventCell& cell : row.cells) {
                // eventRow only builds cells for keys it finds among the grid's columns, so this
                // lookup finds the cell's column. That column supplies the label used in the
                // tooltip and the accessible name.
                const auto column = std::find_if(columns.begin(), columns.end(),
                                                 [&](const EventColumn& c) { return c.key == cell.columnKey; });
                out.key(cell.columnKey);
                out.beginObject();
                // The mark depends only on the count: none, a check, or a check followed by the
                // number.
                out.member("mark", cellMark(cell.sentences.size()));
                out.member("tooltip", cellTooltip(*column, cell.sentences));
                out.member("name", cellAccessibleName(*column, cell.sentences));
                out.key("actionIds");
                out.beginArray();
                for (const std::string& id : cell.actionIds) {
                    out.element();
                    out.string(id);
                }
                out.endArray();
                out.endObject();
            }
            out.endObject();
            break;
        }
        case EventRowKind::Group:
            out.member("name", row.name);
            out.member("open", row.open);
            out.member("activeAtStart", row.activeAtStart);
            out.member("everyLevel", row.everyLevel);
            break;
        case EventRowKind::Comment:
            out.member("text", row.text);
            out.member("color", row.color);
            break;
    }
    out.endObject();
}

// Groups call this recursively, so the list nests as deeply as the groups do.
void writeListRows(JsonOut& out, const std::vector<ListRow>& rows) {
    out.beginArray();
    for (const ListRow& row : rows) {
        out.element();
        out.beginObject();
        out.member("kind", rowKindNames[static_cast<std::size_t>(row.kind)]);
        switch (row.kind) {
            case EventRowKind::Event:
                out.member("number", static_cast<double>(row.number));
                out.member("when", row.when);
                out.key("actions");
                writeTexts(out, row.actions);
                break;
            case EventRowKind::Group:
                out.member("title", row.title);
                out.key("rows");
                writeListRows(out, row.rows);
                break;
            case EventRowKind::Comment: out.member("text", row.text); break;
        }
        out.endObject();
    }
    out.endArray();
}

void writePickerItem(JsonOut& out, const PickerItem& item) {
    out.beginObject();
    out.member("columnKey", item.columnKey);
    out.member("columnLabel", item.columnLabel);
    optionalMember(out, "object", item.objectId);
    out.member("id", item.definitionId);
    out.member("name", item.name);
    out.member("help", item.help);
    out.member("helpLine", item.helpLine);
    out.member("anchor", item.anchor);
    out.member("triggered", item.triggered);
    out.member("hasParams", item.hasParams);
    out.endObject();
}

// choice.param is inserted raw and must already be valid JSON text. An icon is written only when
// the choice has one, so the page sees no "icon" key otherwise.
void writeChoices(JsonOut& out, const Project* project, const std::vector<EditorChoice>& choices) {
    (void)project;
    out.beginArray();
    for (const EditorChoice& choice : choices) {
        out.element();
        out.beginObject();
        out.member("label", choice.label);
        out.key("param");
        out.raw(choice.param);
        out.member("chosen", choice.chosen);
        if (choice.icon) {
            out.key("icon");
            writeObjectIcon(out, *choice.icon);
        }
        out.endObject();
    }
    out.endArray();
}

// Parses the "texts" argument and requires an object whose values are all strings. A parse
// failure, a non-object or a non-string value throws the same CommandError. If a key appears
// twice, the later value wins.
std::map<std::string, std::string> textsFromJson(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject())
        throw CommandError("The dialog needs \"texts\" as a record of texts.");
    std::map<std::string, std::string> texts;
    const rapidjson::Document& read = document;  // const members compare without a conversion
    for (const auto& member : read.GetObject()) {
        if (!member.value.IsString()) throw CommandError("The dialog needs \"texts\" as a record of texts.");
        texts[member.name.GetString()] = std::string(member.value.GetString(), member.value.GetStringLength());
    }
    return texts;
}

}  // namespace

// Writes the grid for the frame the view currently shows. It adds the filter state and a list of
// filter options so the page can rebuild its filter menu.
std::string eventGridJson(const Editor& editor, const EventFilter& filter) {
    const Project& project = editor.store.project;
    const std::string levelId = currentFrameId(editor.view, project);
    EventGrid grid = eventGrid(project, levelId, filter);
    JsonOut out(false);
    out.beginObject();
    out.member("levelId", levelId);
    out.member("corner", grid.corner);
    out.key("columns");
    out.beginArray();
    for (const EventColumn& column : grid.columns) {
        out.element();
        writeColumn(out, project, column);
    }
    out.endArray();
    out.key("rows");
    out.beginArray();
    for (const EventGridRow& row : grid.rows) {
        out.element();
        writeGridRow(out, row, grid.columns);
    }
    out.endArray();
    out.member("shown", static_cast<double>(grid.shown));
    out.member("total", static_cast<double>(grid.total));
    optionalMember(out, "showing", grid.showing);
    // Dragging is offered only when no filter is active, so a drag always happens in the full,
    // unfiltered grid.
    out.member("canDrag", !filterActive(filter));
    // No filter is sent as "", the same value as the "All objects" option below.
    out.member("objectFilter", filter.objectId.value_or(""));
    out.key("filterOptions");
    out.beginArray();
    out.element();
    out.beginObject();
    out.member("value", "");
    out.member("label", "All objects");
    out.endObject();
    // With no object filter there is nothing to list, so the flag starts true. Otherwise it
    // becomes true once an object column has the filtered type.
    bool filterListed = !filter.objectId;
    for (const EventColumn& column : grid.columns) {
        if (!column.typeId) continue;
        filterListed = filterListed || column.typeId == filter.objectId;
        out.element();
        out.beginObject();
        out.member("value", *column.typeId);
        out.member("label", "Only " + column.label);
        out.endObject();
    }
    // A filter on an object that has since lost its column still reads as chosen.
    if (!filterListed)
        if (const ObjectType* type = project.objectTypes.find(*filter.objectId)) {
            // Reached only when the filtered type has no column but still exists. A deleted type
            // adds no option.
            out.element();
            out.beginObject();
            out.member("value", type->id);
            out.member("label", "Only " + type->name);
            out.endObject();
        }
    out.endArray();
    optionalMember(out, "selectedRowId", editor.view.selectedRowId);
    // The view's mode is sent as its tier id string.
    out.member("mode", std::string(tierInfo(editor.view.mode).id));
    out.endObject();
    return out.take();
}

std::string eventListJson(const Editor& editor) {
    const Project& project = editor.store.project;
    JsonOut out(false);
    out.beginObject();
    out.key("rows");
    writeListRows(out, eventList(project, currentFrameId(editor.view, project)));
    // The empty-state text is always sent, so the page can show it when rows is an empty array.
    out.member("empty", noEventsText);
    out.endObject();
    return out.take();
}

std::string eventMenuJson(const EventMenu& menu) {
    JsonOut out(false);
    out.beginObject();
    out.member("title", menu.title);
    out.key("entries");
    out.beginArray();
    for (const MenuEntry& entry : menu.entries) {
        out.element();
        out.beginObject();
        out.member("label", entry.label);
        // Menu commands go out by name, which the page sends back to run the entry.
        out.member("command", menuCommandName(entry.command));
        out.member("red", entry.red);
        out.member("disabled", entry.disabled);
        out.endObject();
    }
    out.endArray();
    optionalMember(out, "doesHeading", menu.doesHeading);
    out.key("lines");
    out.beginArray();
    for (const ActionLine& line : menu.lines) {
        out.element();
        out.beginObject();
        out.member("actionId", line.actionId);
        out.member("sentence", line.sentence);
        out.member("canChange", line.canChange);
        out.member("canMoveEarlier", line.canMoveEarlier);
        out.endObject();
    }
    out.endArray();
    out.member("addHeading", menu.addHeading);
    out.key("offered");
    out.beginArray();
    for (const OfferedGroup& group : menu.offered) {
        out.element();
        out.beginObject();
        optionalMember(out, "heading", group.heading);
        out.key("actions");
        out.beginArray();
        for (const OfferedAction& action : group.actions) {
            out.element();
            out.beginObject();
            out.member("id", action.definitionId);
            out.member("name", action.name);
            out.member("help", action.help);
            out.member("anchor", action.anchor);
            out.member("hasParams", action.hasParams);
            // playerAction is written only when true, so a missing key means false.
            if (action.playerAction) out.member("playerAction", true);
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    optionalMember(out, "nothing", menu.nothing);
    optionalMember(out, "object", menu.objectId);
    out.endObject();
    return out.take();
}

std::string eventPickerJson(const EventPicker& picker, const Project& project) {
    JsonOut out(false);
    out.beginObject();
    out.member("title", picker.title);
    out.member("searchPlaceholder", pickerSearchPlaceholder);
    out.member("hint", picker.hint);
    out.member("defaultHelp", pickerDefaultHelp);
    out.key("columns");
    out.beginArray();
    for (const PickerColumn& column : picker.columns) {
        out.element();
        out.beginObject();
        out.key("column");
        // Each picker column nests a full column object (icon, tooltips) under "column" and adds
        // the picker's own anchor and enabled state.
        writeColumn(out, project, column.column);
        out.member("anchor", column.anchor);
        out.member("enabled", column.enabled);
        out.member("disabledReason", column.disabledReason);
        out.endObject();
    }
    out.endArray();
    optionalMember(out, "chosenColumn", picker.chosenColumn);
    out.key("groups");
    out.beginArray();
    for (const PickerGroup& group : picker.groups) {
        out.element();
        out.beginObject();
        optionalMember(out, "heading", group.heading);
        out.key("items");
        out.beginArray();
        for (const PickerItem& item : group.items) {
            out.element();
            writePickerItem(out, item);
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    // The search hits are written apart from the grouped items, and the page can use "searching"
    // to choose which of the two to show.
    out.member("searching", picker.searching);
    out.key("hits");
    out.beginArray();
    for (const PickerItem& item : picker.hits) {
        out.element();
        writePickerItem(out, item);
    }
    out.endArray();
    optionalMember(out, "nothingFound", picker.nothingFound);
    out.endObject();
    return out.take();
}

std::string parameterDialogJson(const ParameterDialog& dialog) {
    JsonOut out(false);
    out.beginObject();
    out.member("title", dialog.title);
    optionalMember(out, "help", dialog.help);
    out.key("editors");
    out.beginArray();
    for (const ParamEditor& editor : dialog.editors) {
        out.element();
        out.beginObject();
        out.member("name", editor.name);
        out.member("kind", wordOf(editor.kind));
        out.member("label", editor.label);
        out.key("fields");
        out.beginArray();
        for (const FormulaField& field : editor.fields) {
            out.element();
            out.beginObject();
            out.member("key", field.key);
            out.member("label", field.label);
            out.member("text", field.text);
            optionalMember(out, "error", field.error);
            // JsonOut writes numbers as doubles, so the offset is cast. Integers of this size
            // survive the cast exactly.
            out.member("errorAt", static_cast<double>(field.errorAt));
            out.endObject();
        }
        out.endArray();
        out.key("choices");
        writeChoices(out, nullptr, editor.choices);
        optionalMember(out, "empty", editor.empty);
        out.member("keyCode", editor.keyCode);
        out.member("keyName", editor.keyName);
        out.key("handles");
        out.beginArray();
        for (const DirectionHandle& handle : editor.handles) {
            out.element();
            out.beginObject();
            out.member("n", static_cast<double>(handle.n));
            out.member("x", handle.x);
            out.member("y", handle.y);
            out.member("radius", handle.radius);
            out.member("word", handle.word);
            out.member("lit", handle.lit);
            out.key("param");
            out.raw(handle.param);
            out.endObject();
        }
        out.endArray();
        out.key("presets");
        writeChoices(out, nullptr, editor.presets);
        out.member("hint", editor.hint);
        out.endObject();
    }
    out.endArray();
    optionalMember(out, "error", dialog.error);
    out.member("sentence", dialog.sentence);
    out.member("okLabel", dialog.okLabel);
    out.member("okEnabled", dialog.okEnabled);
    out.member("formulaHelper", dialog.formulaHelper);
    out.key("params");
    // The params are turned into JSON by writeParams and inserted raw under "params".
    out.raw(writeParams(dialog.params));
    out.key("texts");
    out.beginObject();
    // Each dialog text becomes its own member, keyed as in dialog.texts.
    for (const auto& [key, text] : dialog.texts) out.member(key, text);
    out.endObject();
    out.endObject();
    return out.take();
}

std::string dropTargetJson(const std::optional<DropTarget>& target) {
    // With no drop target the answer is the bare JSON literal null.
    if (!target) return "null";
    JsonOut out(false);
    out.beginObject();
    out.member("targetId", target->targetId);
    out.member("where", placeNames[static_cast<std::size_t>(target->place)]);
    out.endObject();
    return out.take();
}

// Builds the request from the page's arguments. "def", "isCondition" and "target" are required,
// "negated" defaults to false, and the level defaults to the frame the view shows.
DialogRequest dialogRequestArg(const Editor& editor, const CommandArgs& args) {
    DialogRequest request;
    request.definitionId = args.text("def");
    request.isCondition = args.flag("isCondition");
    request.negated = args.optionalFlag("negated").value_or(false);
    request.object = args.optionalText("object");
    request.levelId = args.optionalText("frameId").value_or(currentFrameId(editor.view, editor.store.project));
    const std::string target = args.text("target");
    bool known = false;
    // Every entry is compared. Since the table's names are distinct, at most one matches.
    for (const auto& [name, value] : targetNames)
        if (name == target) {
            request.target = value;
            known = true;
        }
    // The error names the command that was called, so a shared helper still reports which command
    // was misused.
    if (!known)
        throw CommandError(std::string(args.command()) +
                           " needs \"target\" as newEvent, addCondition, addAction, changeCondition or changeAction.");
    // params and texts are set only when the argument is present. Otherwise the request keeps its
    // defaults.
    if (auto params = args.optionalJson("params")) request.params = readParams(*params);
    if (auto texts = args.optionalJson("texts")) request.texts = textsFromJson(*texts);
    return request;
}

DialogIds dialogIdsArg(const CommandArgs& args) {
    // All three ids are optional. Which ones matter depends on the dialog's target.
    return DialogIds{args.optionalText("eventId"), args.optionalText("groupId"), args.optionalText("itemId")};
}

}  // namespace marzipod
