#pragma once
// The parameter dialog of the Events tab as a model: what each parameter's
// editor shows, the formulas read at every keystroke with the first error and
// where it is, the checks, the live sentence, whether OK can be pressed, and
// the edit OK makes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"
#include "events/definitions.hpp"
#include "editor/core/shell/object_icon.hpp"

namespace marzipod {

// Where the dialog's values go when it is confirmed.
enum class DialogTarget { NewEvent, AddCondition, AddAction, ChangeCondition, ChangeAction };

struct DialogRequest {
    std::string definitionId;
    bool isCondition = true;
    bool negated = false;               // a condition that holds when its sentence does not
    std::optional<std::string> object;  // the row's object
    std::string levelId;
    DialogTarget target = DialogTarget::NewEvent;
    std::optional<Params> params;  // none: the values a new row starts with
    // Formula fields as typed, by field key (the parameter's name, or
    // "{name}.x" and "{name}.y" for a position); missing fields are printed
    // from the stored formula.
    std::map<std::string, std::string> texts;
};

struct FormulaField {
    std::string key, label, text;
    std::optional<std::string> error;  // the parse error under the field
    std::int64_t errorAt = 0;          // its place in the text (UTF-16 code units)
};
// One entry of a list, a row of buttons, chips or check boxes: choosing it
// stores `param` (the parameter's value as JSON) under the parameter's name.
struct EditorChoice {
    std::string label;
    std::string param;
    bool chosen = false;
    std::optional<ObjectIcon> icon;
};
struct DirectionHandle {
    std::int64_t n = 0;
    double x = 0, y = 0;  // the dot's centre on the 180 × 180 dial
    double radius = 5;    // 8 for the eight main directions
    std::string word;     // its accessible name
    bool lit = false;
    std::string param;    // the value with this direction toggled
};

struct ParamEditor {
    std::string name;
    ParamKind kind = ParamKind::Expr;
    std::string label;
    std::vector<FormulaField> fields;    // expr: one; position: X and Y
    std::vector<EditorChoice> choices;   // every list kind; position: "Measured from"
    std::optional<std::string> empty;    // shown instead of an empty list
    std::string keyCode, keyName;        // key
    std::vector<DirectionHandle> handles;  // direction
    std::vector<EditorChoice> presets;     // direction: All, 8 main, Left/Right, Up/Down, None
    std::string hint;                      // direction: "Facing up" or "{n} directions (picks one at random)"
};

struct ParameterDialog {
    std::string title;  // "{object name}: {definition name}", or the definition's name
    std::optional<std::string> help;  // "💡 {help}"
    std::vector<ParamEditor> editors;
    std::optional<std::string> error;  // the first parse error, else the first failing check
    std::string sentence;              // how the row will read; empty while it cannot be described
    std::string okLabel;               // "Add" or "OK"
    bool okEnabled = false;
    bool formulaHelper = false;        // the ƒx button shows (Advanced and Expert)
    Params params;                     // the values, every formula that reads replacing the stored one
    std::map<std::string, std::string> texts;
};

// Throws EditError for an unknown definition or level.
ParameterDialog parameterDialog(const Project& project, CatalogueMode mode, const DialogRequest& request);

// Confirms: runs the request's edit as one undo step ("Add event", "Add
// condition", "Add action: {name}", "Change condition", "Change action").
// A new event becomes the selected row. Throws EditError with the dialog's
// error while it cannot be confirmed. Returns the new row's id, or "" for
// the other edits.
struct DialogIds {
    std::optional<std::string> eventId, groupId, itemId;  // itemId: the condition or action changed
};
std::string confirmParameterDialog(Editor& editor, const DialogRequest& request, const DialogIds& ids);

// The ten animation names every sprite is offered.
const std::vector<std::string_view>& standardAnimationNames();

}  // namespace marzipod
