/*
 * Builds the properties panel as JSON and applies the edits made from it. The current frame's
 * selection is resolved into a PanelSelection and then a PanelContext, which picks the sections of
 * PropertyRow tables and filters which rows are offered. setProperty looks up a row by id across
 * every table, checks that it is offered, parses and clamps numeric input, and runs the row's
 * apply inside applyEdit under an undo label. useOwnBackground takes the shared imported-pixel
 * buffer, scales the picture to the frame, and sets it as a stretched background.
 */
#include "properties_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "editor/core/picture/picture_import.hpp"
#include "property_rows.hpp"

namespace marzipod {

namespace {

// One panel heading and its row table; the anchor is written only when it is non-empty, and fold
// only when it is true.
struct Section {
    std::string heading;
    std::string_view anchor;
    bool fold = false;
    Rows rows;
};

// More than one selected object gives a single section of severalRows. A resolved type gives its
// kind heading with objectRows, then the kind's rows if there are any (headed "Movement" with an
// anchor for Active sprites), then style rows when styleOf holds, then an unheaded delete section.
// Anything else gives the level sections, using the 3D rows for a first-person frame.
std::vector<Section> sectionsFor(const PanelContext& c, std::size_t selected) {
    if (selected > 1) return {{std::to_string(selected) + " objects selected", {}, false, severalRows()}};
    if (c.type) {
        std::vector<Section> sections{{std::string(objectKindHeading(c.type->kind())), {}, false, objectRows()}};
        Rows rows = kindRows(c.type->kind());
        if (!rows.empty()) {
            bool sprite = c.type->kind() == ObjectKind::Active;
            sections.push_back({sprite ? "Movement" : std::string(objectKindHeading(c.type->kind())),
                                sprite ? "prop-movement" : "", false, rows});
        }
        if (styleOf(c)) sections.push_back({"Text style", {}, false, styleRows()});
        sections.push_back({"", {}, false, deleteRows()});
        return sections;
    }
    bool firstPerson = c.frame.view == LevelView::FirstPerson;
    return {{firstPerson ? "3D level" : "Level", {}, false, firstPerson ? level3dRows() : levelRows()},
            {"Whole game", "game-settings", false, gameRows()},
            {"Player keys", {}, true, keyRows()},
            {"About this game", {}, true, aboutRows()},
            {"Touch buttons (whole game)", {}, false, touchRows()}};
}

// A row is offered when the view mode is at least the row's mode and its shown predicate, if it
// has one, accepts the context.
bool offered(const PropertyRow& row, const PanelContext& c) {
    return c.mode >= row.mode && (!row.shown || row.shown(c));
}

// The names are indexed by ControlKind's position, so this list must keep the enum's order.
const char* kindName(ControlKind kind) {
    constexpr const char* names[] = {"text", "textArea", "number", "slider", "colour", "list", "checkbox", "key",
                                     "chips", "backgroundRow", "groups", "touchButtons", "banner", "hint", "button"};
    return names[static_cast<std::size_t>(kind)];
}

// Min and max are written only when finite, and step only when it is not 1. A hintOf function
// overrides the static hint, and options are computed for the current context.
void writeControl(JsonOut& out, const PropertyRow& row, const PanelContext& c) {
    out.element();
    out.beginObject();
    out.member("id", row.id);
    out.member("kind", kindName(row.kind));
    if (!row.label.empty()) out.member("label", row.label);
    if (row.read) {
        out.key("value");
        // read returns text that is already JSON, so it is written raw rather than quoted.
        out.raw(row.read(c));
    }
    std::string hint = row.hintOf ? row.hintOf(c) : std::string(row.hint);
    if (!hint.empty()) out.member("hint", hint);
    if (std::isfinite(row.min)) out.member("min", row.min);
    if (std::isfinite(row.max)) out.member("max", row.max);
    if (row.step != 1) out.member("step", row.step);
    if (row.options) {
        out.key("options");
        out.beginArray();
        for (const ControlOption& option : row.options(c)) {
            out.element();
            out.beginObject();
            out.member("value", option.value);
            out.member("label", option.label);
            if (!option.tooltip.empty()) out.member("tooltip", option.tooltip);
            out.endObject();
        }
        out.endArray();
    }
    if (!row.anchor.empty()) out.member("anchor", row.anchor);
    if (!row.placeholder.empty()) out.member("placeholder", row.placeholder);
    if (!row.command.empty()) out.member("command", row.command);
    out.endObject();
}

// The selection the panel is about; the instance only when exactly one is selected in this level.
struct PanelSelection {
    const Frame* frame = nullptr;
    const Instance* instance = nullptr;
    const ObjectType* type = nullptr;
    std::size_t count = 0;
};
// Only instances in the current frame are counted. The set holds views into selectedInstanceIds
// and lives only for this call.
PanelSelection selectionOf(const Editor& editor) {
    const Project& project = editor.store.project;
    PanelSelection selection;
    // at throws if the current frame index is out of range, so frame is always set when this
    // function returns.
    selection.frame = &project.frames.at(currentFrameIndex(editor.view, project));
    const std::unordered_set<std::string_view> selected(editor.view.selectedInstanceIds.begin(),
                                                        editor.view.selectedInstanceIds.end());
    for (const Instance& instance : selection.frame->instances)
        if (selected.contains(instance.id)) {
            ++selection.count;
            selection.instance = &instance;
        }
    // With two matches, the loop leaves the last one in instance; clearing it means an instance
    // only ever stands for a single selection.
    if (selection.count != 1) selection.instance = nullptr;
    if (selection.instance) {
        selection.type = project.objectTypes.find(selection.instance->typeId);
        // An unknown type drops the instance but leaves count at 1, so the panel falls back to the
        // level sections.
        if (!selection.type) selection.instance = nullptr;
    }
    return selection;
}

PanelContext contextOf(const Editor& editor, const PanelSelection& s) {
    return PanelContext{editor.store.project, *s.frame, s.instance, s.type, editor.view.mode, editor.view};
}

// undoLabelOff is used only when the row has one and the value is "false" or empty; "true" picks
// undoLabel. The first "{name}" (six characters) becomes the type's name, and with no type the
// placeholder stays.
std::string labelFor(const PropertyRow& row, const PanelContext& c, const PropertyInput& in) {
    std::string label(row.undoLabelOff.empty() || (in.value != "false" && !in.value.empty()) ? row.undoLabel
                                                                                           : row.undoLabelOff);
    if (auto at = label.find("{name}"); at != std::string::npos && c.type) label.replace(at, 6, c.type->name);
    return label;
}

}  // namespace

// The headings are indexed by ObjectKind's position and must follow the enum's order.
std::string_view objectKindHeading(ObjectKind kind) {
    constexpr std::string_view headings[] = {"Sprite", "Background", "Block", "3D wall block", "Group of sprites",
                                             "Counter", "Score", "Lives", "Text", "Text box", "Question",
                                             "High scores", "Timer display", "Health bar", "Button", "Spawner"};
    return headings[static_cast<std::size_t>(kind)];
}

// The tables are searched in a fixed order, with each kind's rows last, and the first row with a
// matching id wins.
const PropertyRow* findPropertyRow(std::string_view id) {
    std::vector<Rows> tables{levelRows(), level3dRows(), gameRows(),  keyRows(),    aboutRows(), touchRows(),
                             objectRows(), partRows(),   styleRows(), deleteRows(), severalRows()};
    // Mapping every name in Words back to its ObjectKind makes every kind's rows part of the
    // search.
    for (std::string_view kind : Words<ObjectKind>::names) tables.push_back(kindRows(*fromWord<ObjectKind>(kind)));
    for (Rows rows : tables)
        for (const PropertyRow& row : rows)
            if (row.id == id) return &row;
    return nullptr;
}

// panel is "several", "object" or "level". A type is set only together with an instance, so
// instanceId can be read safely. A section with no offered rows is still written with empty
// controls.
std::string propertiesPanelJson(const Editor& editor) {
    PanelSelection selection = selectionOf(editor);
    PanelContext c = contextOf(editor, selection);
    JsonOut out(false);
    out.beginObject();
    out.member("panel", selection.count > 1 ? "several" : selection.type ? "object" : "level");
    if (selection.type) {
        out.member("typeId", selection.type->id);
        out.member("instanceId", selection.instance->id);
    }
    out.key("texts");
    out.beginObject();
    out.member("listening", "Press a key now…");
    out.member("listeningHint", "Press the key you want (Esc to cancel).");
    out.member("more", "More…");
    out.member("ownPicture", "My own picture…");
    out.member("remove", "✕");
    out.endObject();
    out.key("sections");
    out.beginArray();
    for (const Section& section : sectionsFor(c, selection.count)) {
        out.element();
        out.beginObject();
        out.member("heading", section.heading);
        if (!section.anchor.empty()) out.member("anchor", section.anchor);
        if (section.fold) out.member("fold", true);
        out.key("controls");
        out.beginArray();
        for (const PropertyRow& row : section.rows)
            if (offered(row, c)) writeControl(out, row, c);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

// Throws EditError for an unknown id or a row without apply. Rows from partRows skip the offered
// check, while all others must be offered in the current context. Unparsable number or slider
// input returns false and makes no edit; otherwise the value is passed through clampToRange with
// the row's min and max.
bool setProperty(Editor& editor, std::string_view id, const PropertyInput& given,
                 const std::optional<std::string>& mergeKey) {
    const PropertyRow* row = findPropertyRow(id);
    if (!row) throw EditError("There is no setting called \"" + std::string(id) + "\".");
    if (!row->apply) throw EditError("The page carries out \"" + std::string(id) + "\" itself.");
    PanelSelection selection = selectionOf(editor);
    PanelContext c = contextOf(editor, selection);
    const Rows parts = partRows();
    bool part = std::any_of(parts.begin(), parts.end(), [&](const PropertyRow& r) { return &r == row; });
    if (!part && !offered(*row, c)) throw EditError("That setting isn't offered here.");
    PropertyInput input = given;
    if (row->kind == ControlKind::Number || row->kind == ControlKind::Slider) {
        std::optional<double> number = parseNumberInput(input.value);
        if (!number) return false;
        input.number = clampToRange(*number, row->min, row->max);
    }
    // Ids that are absent are passed as empty text.
    PanelTarget target{c.frame.id, c.instance ? c.instance->id : "", c.type ? c.type->id : ""};
    // The label is built before apply runs, so "{name}" uses the type's name as it was before this
    // edit.
    applyEdit(editor.store, labelFor(*row, c, input), [&](Project& p) { row->apply(p, target, input); }, mergeKey);
    return true;
}

// The imported buffer is cleared and its capacity released whether or not it decodes, so each
// import is used only once. An unreadable image shows a toast and returns false without editing.
bool useOwnBackground(Editor& editor, std::int64_t width, std::int64_t height, std::string_view fileName) {
    std::optional<RgbaImage> image = importedImage(width, height, importedPixels());
    importedPixels().clear();
    importedPixels().shrink_to_fit();
    if (!image) {
        showToast(editor.view, std::string(unreadablePictureMessage));
        return false;
    }
    const Project& project = editor.store.project;
    const Frame& frame = project.frames.at(currentFrameIndex(editor.view, project));
    ImageAsset picture = pictureFromImage(scaledToFit(*image, frame.width, frame.height), pictureNameFromFile(fileName));
    // The size is read before the picture is moved into the edit, so the check still sees it.
    bool big = picture.png->size() > bigPictureLength;
    // The id is copied because the edit changes the project, and frame refers into project.frames.
    std::string frameId = frame.id;
    applyEdit(editor.store, "Background picture",
              [&](Project& p) { setBackground(p, frameId, std::move(picture), BackgroundMode::Stretch); });
    // The big-picture toast is shown after the edit has already been applied.
    if (big) showToast(editor.view, std::string(bigPictureMessage));
    return true;
}

}  // namespace marzipod
