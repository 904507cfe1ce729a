#pragma once
// The properties panel beside the level: what is selected there, as sections
// of controls, and the rule each control applies when it is changed. Every
// control is one row of a table (label, range, step, options, hint, the mode
// that shows it, the undo label and its rule); the page only draws the rows.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"

namespace marzipod {

// How a control looks on the page. Composite kinds (the background row, the
// groups chips, the touch buttons, the key pickers) read a JSON record and
// change the game through the "parts" named in their rows.
enum class ControlKind {
    Text, TextArea, Number, Slider, Colour, List, Checkbox, Key, Chips,
    BackgroundRow, Groups, TouchButtons, Banner, Hint, Button,
};

struct ControlOption {
    std::string value, label, tooltip;
};

// What the panel is about: the current level, and the selected instance with its type.
struct PanelContext {
    const Project& project;
    const Frame& frame;
    const Instance* instance = nullptr;  // exactly one selected
    const ObjectType* type = nullptr;
    CatalogueMode mode = CatalogueMode::Simple;
    const ViewState& view;
};
// The same, by id, for changing the game.
struct PanelTarget {
    std::string frameId, instanceId, typeId;
};
// A control's new value as the page gives it: typed text, an option's value,
// "true" or "false"; `number` is the parsed, clamped number of number fields
// and sliders; `index` says which of a list's entries (touch buttons).
struct PropertyInput {
    std::string value;
    double number = 0;
    std::int64_t index = 0;
};

inline constexpr double noLimit = std::numeric_limits<double>::infinity();

struct PropertyRow {
    std::string_view id;
    ControlKind kind;
    std::string_view label;
    std::string_view undoLabel;     // "{name}" is the object's name
    std::string_view undoLabelOff = {};  // for a checkbox turned off or a choice of nothing; empty: undoLabel
    std::string (*read)(const PanelContext&) = nullptr;  // the value as JSON
    void (*apply)(Project&, const PanelTarget&, const PropertyInput&) = nullptr;  // none: a button the page carries out
    double min = -noLimit, max = noLimit, step = 1;
    CatalogueMode mode = CatalogueMode::Simple;  // the least mode that shows it
    bool (*shown)(const PanelContext&) = nullptr;  // none: always
    std::vector<ControlOption> (*options)(const PanelContext&) = nullptr;
    std::string_view hint = {};
    std::string (*hintOf)(const PanelContext&) = nullptr;  // a hint made from the game
    std::string_view anchor = {};
    std::string_view placeholder = {};
    std::string_view command = {};  // buttons: what the page does (openGrid, editPictures, saveToMine, …)
};

// The rows of a panel's sections, in order (parts included; they show inside their composite control).
const PropertyRow* findPropertyRow(std::string_view id);

// The panel for the editor's selection, as JSON:
// {"panel":"level"|"object"|"several","typeId","instanceId","texts":{…},"sections":[{"heading","anchor","fold","controls":[
//   {"id","kind","label","value","hint","min","max","step","options","anchor","placeholder","command"}]}]}
std::string propertiesPanelJson(const Editor& editor);

// Applies a control's new value to the selection as one undo step with the
// row's label, merged by `mergeKey`. Number fields ignore text that is not a
// number and clamp it into range. False when nothing was changed.
bool setProperty(Editor& editor, std::string_view id, const PropertyInput& input,
                 const std::optional<std::string>& mergeKey = std::nullopt);

// "My own picture…": the pixels the page decoded become the level's
// background ("Background picture", mode stretch), scaled down to fit the
// level. A toast says when the picture is big or could not be read.
bool useOwnBackground(Editor& editor, std::int64_t width, std::int64_t height, std::string_view fileName);

// The touch buttons' summary: what players on a touch screen will see.
std::string touchSummary(const Project& project);

// The kind's name as the object panel's heading ("Sprite", "Block" …).
std::string_view objectKindHeading(ObjectKind kind);

}  // namespace marzipod
