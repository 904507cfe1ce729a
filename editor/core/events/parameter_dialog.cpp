/*
 * Builds the parameter dialog's model for one condition or action, and carries out the edit that
 * OK makes. parameterDialog looks up the level and then the definition in the built-in registry.
 * It starts from the request's values or from initialParams, and builds each declared parameter's
 * editor through editorFor. readField writes every formula typed in this visit that parses
 * straight into the dialog's params. Values of the wrong kind get a temporary fallback so their
 * editor can show something; that fallback is erased again afterwards, so the checks report the
 * parameter as unchosen. confirmParameterDialog rebuilds the dialog from the same request, refuses
 * to go on while there is an error, and makes one applyEdit per target.
 */
#include "parameter_dialog.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "editor/core/edits/edit_operations.hpp"
#include "engine/key_names.hpp"
#include "events/catalogue/catalogue.hpp"
#include "events/expression_parser.hpp"
#include "events/expression_printer.hpp"
#include "events/metadata/param_kinds.hpp"
#include "events/metadata/row_sentence.hpp"
#include "model/direction.hpp"
#include "model/record_json.hpp"

namespace marzipod {

namespace {

// 2^32−1: the low 32 bits, one per dial direction. The same value is the "All" preset and the mask
// that cuts a stored value down to 32 directions.
constexpr std::int64_t allDirections = 4294967295LL;
constexpr std::int64_t mainDirections = 286331153LL;

// A named mask shown as a chip under the dial. It is marked chosen only when the current mask
// equals it exactly.
struct Preset {
    std::string_view label;
    std::int64_t mask;
};
// Bit numbers are the dial's direction numbers 0 to 31. For example, Left/Right sets bits 0 and
// 16, and Up/Down sets bits 8 and 24.
constexpr std::array<Preset, 5> directionPresets{{
    {"All", allDirections},
    {"8 main", mainDirections},
    {"Left/Right", (1LL << 0) | (1LL << 16)},
    {"Up/Down", (1LL << 8) | (1LL << 24)},
    {"None", 0},
}};

// sentenceOf needs the frame's position in project.frames. An unknown id throws here, before the
// definition is looked up.
std::size_t levelIndexOf(const Project& project, std::string_view levelId) {
    for (std::size_t i = 0; i < project.frames.size(); ++i)
        if (project.frames[i].id == levelId) return i;
    throw EditError("No frame " + std::string(levelId));
}

// A spec with no label of its own takes its kind's default label.
std::string labelOf(const ParamSpec& spec) {
    return spec.label.empty() ? std::string(defaultLabelOf(spec.kind)) : spec.label;
}

// Targets match when they hold the same alternative. Only GoToFrame also compares frame ids.
// Because the indexes are already equal, std::get on b cannot throw.
bool sameTarget(const FrameTarget& a, const FrameTarget& b) {
    if (a.index() != b.index()) return false;
    if (const auto* go = std::get_if<GoToFrame>(&a)) return go->frameId == std::get<GoToFrame>(b).frameId;
    return true;
}

// Only bits 0 to 31 are counted. For example, 65537 (bits 0 and 16) gives 2.
int bitCount(std::int64_t mask) {
    int n = 0;
    for (int i = 0; i < 32; ++i) n += (mask >> i) & 1;
    return n;
}

// With exactly one bit set, the hint names that direction. Otherwise it gives the count, so the
// None preset reads "0 directions (picks one at random)".
std::string directionHint(std::int64_t mask) {
    if (bitCount(mask) == 1)
        for (int i = 0; i < 32; ++i)
            if ((mask >> i) & 1) return "Facing " + directionName(i);
    return std::to_string(bitCount(mask)) + " directions (picks one at random)";
}

// Reads one formula field: a text that reads replaces the stored formula.
FormulaField readField(const std::string& key, const std::string& label, const ExpressionPtr& stored,
                       const DialogRequest& request, const ExpressionScope& scope, ValueType type,
                       ExpressionPtr& into) {
    FormulaField field{key, label, "", std::nullopt, 0};
    // A field with no entry in request.texts was not typed in this visit. It shows the stored
    // formula printed back, or nothing if none is stored, and `into` is left unchanged.
    auto typed = request.texts.find(key);
    if (typed == request.texts.end()) {
        field.text = stored ? printExpression(stored, scope) : "";
        return field;
    }
    field.text = typed->second;
    // Parsed against the parameter's value type. Callers pass the stored member as `into`, so a
    // formula that parses replaces it in the dialog's params at once. On failure the stored
    // formula stays, while the field keeps the typed text and the error's position.
    ParseResult parsed = parseExpression(field.text, scope, type);
    if (parsed.ok) {
        into = parsed.expr;
    } else {
        field.error = parsed.error;
        field.errorAt = static_cast<std::int64_t>(parsed.pos);
    }
    return field;
}

// The entry's param is the whole value written as JSON, so choosing it replaces the stored value
// outright.
template <typename Value>
EditorChoice choice(std::string label, const Value& value, bool chosen) {
    return EditorChoice{std::move(label), writeParamValue(ParamValue(value)), chosen, std::nullopt};
}

// An Active object's own animations come first, in their stored order, followed by each standard
// name not already listed. With no object, or an object of another type, only the ten standard
// names are offered.
std::vector<std::string> animationNames(const Project& project, const std::optional<std::string>& object) {
    std::vector<std::string> names;
    const ObjectType* type = object ? project.objectTypes.find(*object) : nullptr;
    if (const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr)
        for (const auto& [name, animation] : sprite->animations) names.push_back(name);
    for (std::string_view standard : standardAnimationNames())
        if (std::find(names.begin(), names.end(), standard) == names.end()) names.emplace_back(standard);
    return names;
}

// Each case reads its value with std::get, so `value` must already hold spec.kind's alternative;
// valueFor makes sure it does. The formula kinds write parsed text back into `value` through
// readField.
ParamEditor editorFor(const std::string& name, const ParamSpec& spec, ParamValue& value, const Project& project,
                      const DialogRequest& request, const ExpressionScope& scope) {
    ParamEditor editor;
    editor.name = name;
    editor.kind = spec.kind;
    editor.label = labelOf(spec);
    switch (spec.kind) {
        case ParamKind::Expr: {
            auto& expr = std::get<ExprParam>(value);
            // A formula parameter with no exprType is read as a number.
            ValueType type = spec.exprType.value_or(ValueType::Number);
            editor.fields.push_back(readField(name, editor.label, expr.expr, request, scope, type, expr.expr));
            break;
        }
        case ParamKind::Position: {
            auto& position = std::get<PositionParam>(value);
            editor.fields.push_back(readField(name + ".x", std::string(positionXLabel), position.x, request, scope,
                                              ValueType::Number, position.x));
            editor.fields.push_back(readField(name + ".y", std::string(positionYLabel), position.y, request, scope,
                                              ValueType::Number, position.y));
            // Every "Measured from" choice keeps the current x and y, so choosing one changes only
            // the origin. The level comes first with relativeTo cleared, then each object type in
            // order.
            PositionParam fromLevel = position;
            fromLevel.relativeTo.reset();
            editor.choices.push_back(choice(std::string(positionFromLevelLabel), fromLevel, !position.relativeTo));
            for (const auto& [id, type] : project.objectTypes) {
                PositionParam from = position;
                from.relativeTo = id;
                editor.choices.push_back(choice(type.name, from, position.relativeTo == id));
            }
            break;
        }
        case ParamKind::ObjectRef: {
            const std::string chosen = std::get<ObjectRefParam>(value).typeId;
            for (const ParamOption& option : objectOptions(project, spec)) {
                EditorChoice entry = choice(option.label, ObjectRefParam{option.value}, option.value == chosen);
                // Only options whose value is a known object type id get an icon.
                if (const ObjectType* type = project.objectTypes.find(option.value)) entry.icon = objectIcon(project, *type);
                editor.choices.push_back(std::move(entry));
            }
            if (editor.choices.empty()) editor.empty = std::string(noObjectsText);
            break;
        }
        case ParamKind::Comparison: {
            std::string_view chosen = wordOf(std::get<ComparisonParam>(value).op);
            for (const ParamOption& option : comparisonOptions())
                editor.choices.push_back(choice(option.label, ComparisonParam{*fromWord<Comparison>(option.value)},
                                                option.value == chosen));
            break;
        }
        case ParamKind::Choice: {
            const std::string chosen = std::get<ChoiceParam>(value).value;
            for (const ParamOption& option : spec.options)
                editor.choices.push_back(choice(option.label, ChoiceParam{option.value}, option.value == chosen));
            break;
        }
        case ParamKind::Key: {
            editor.keyCode = std::get<KeyParam>(value).code;
            editor.keyName = keyDisplayName(editor.keyCode);
            break;
        }
        case ParamKind::Direction: {
            // The stored mask is cut to 32 bits first, so that presets compare against it and
            // handles toggle within it.
            const std::int64_t mask = std::get<DirectionParam>(value).mask & allDirections;
            for (std::int64_t n = 0; n < 32; ++n) {
                // Handle n sits at angle n·2π/32, 70 units from the dial's centre at (90, 90). y
                // is subtracted because screen y grows downward. For example, n = 8 gives angle
                // π/2 and a dot at (90, 20). Every fourth handle gets radius 8. Each handle's
                // param is the mask with bit n flipped, so clicking it toggles that one direction.
                const double angle = static_cast<double>(n) * 2 * std::numbers::pi / 32;
                const bool lit = (mask >> n) & 1;
                editor.handles.push_back(DirectionHandle{
                    n, 90 + 70 * std::cos(angle), 90 - 70 * std::sin(angle), n % 4 == 0 ? 8.0 : 5.0,
                    directionName(static_cast<double>(n)), lit,
                    writeParamValue(ParamValue(DirectionParam{mask ^ (1LL << n)}))});
            }
            // A mask with a single extra bit matches no preset.
            for (const Preset& preset : directionPresets)
                editor.presets.push_back(choice(std::string(preset.label), DirectionParam{preset.mask}, mask == preset.mask));
            editor.hint = directionHint(mask);
            break;
        }
        case ParamKind::Animation: {
            const std::string chosen = std::get<AnimationParam>(value).name;
            // The animation list depends on the request's object, not on the spec.
            for (const std::string& animation : animationNames(project, request.object))
                editor.choices.push_back(choice(animation, AnimationParam{animation}, animation == chosen));
            break;
        }
        case ParamKind::FrameRef: {
            const FrameTarget& chosen = std::get<FrameRefParam>(value).target;
            for (const FrameOption& option : frameOptions(project))
                editor.choices.push_back(choice(option.label, FrameRefParam{option.target}, sameTarget(option.target, chosen)));
            break;
        }
        case ParamKind::SoundRef: {
            const std::string chosen = std::get<SoundRefParam>(value).soundId;
            for (const ParamOption& option : soundOptions(project))
                editor.choices.push_back(choice(option.label, SoundRefParam{option.value}, option.value == chosen));
            if (editor.choices.empty()) editor.empty = std::string(noSoundsText);
            break;
        }
        case ParamKind::GroupRef: {
            const std::string chosen = std::get<GroupRefParam>(value).groupId;
            // Groups are offered from the request's level.
            for (const ParamOption& option : groupOptions(project, request.levelId))
                editor.choices.push_back(choice(option.label, GroupRefParam{option.value}, option.value == chosen));
            if (editor.choices.empty()) editor.empty = std::string(noGroupsText);
            break;
        }
        case ParamKind::Flag: {
            const std::int64_t chosen = std::get<FlagParam>(value).index;
            // Option values are decimal strings. They are parsed with std::stoll both for the
            // stored value and for the comparison, so a non-numeric value throws.
            for (const ParamOption& option : flagOptions())
                editor.choices.push_back(choice(option.label, FlagParam{std::stoll(option.value)},
                                                std::stoll(option.value) == chosen));
            break;
        }
        case ParamKind::AltValue: {
            const std::int64_t chosen = std::get<AltValueParam>(value).index;
            for (const ParamOption& option : altValueOptions(project, request.object))
                editor.choices.push_back(choice(option.label, AltValueParam{std::stoll(option.value)},
                                                std::stoll(option.value) == chosen));
            break;
        }
        case ParamKind::PlayArea: {
            // Four check boxes, in the order top, bottom, left, right, reached through pointers to
            // members. Each choice's param is the edges with just that one flipped, and it is
            // checked when that edge is currently set.
            const PlayAreaEdges edges = std::get<PlayAreaParam>(value).edges;
            const std::array<bool PlayAreaEdges::*, 4> fields{&PlayAreaEdges::top, &PlayAreaEdges::bottom,
                                                              &PlayAreaEdges::left, &PlayAreaEdges::right};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                PlayAreaEdges toggled = edges;
                toggled.*fields[i] = !(edges.*fields[i]);
                editor.choices.push_back(choice(std::string(playAreaEdgeLabels()[i]), PlayAreaParam{toggled}, edges.*fields[i]));
            }
            break;
        }
    }
    return editor;
}

// A stored value of another kind than its parameter's is read as the kind's
// first value, so that every editor has something to show.
ParamValue& valueFor(Params& params, const std::string& name, const ParamSpec& spec) {
    // Returns a reference into params. Casting the variant index to ParamKind means the
    // alternatives run in ParamKind order. A wrong-kind or absent value is replaced with the
    // kind's initial value, or else an empty ObjectRef, SoundRef or GroupRef. If that still has
    // the wrong kind, an empty ExprParam is used.
    ParamValue* value = params.find(name);
    if (value && static_cast<ParamKind>(value->index()) == spec.kind) return *value;
    ParamValue fallback;
    if (auto initial = kindInitialValue(spec)) fallback = *initial;
    else if (spec.kind == ParamKind::ObjectRef) fallback = ObjectRefParam{};
    else if (spec.kind == ParamKind::SoundRef) fallback = SoundRefParam{};
    else fallback = GroupRefParam{};
    if (static_cast<ParamKind>(fallback.index()) != spec.kind) fallback = ParamValue(std::in_place_index<0>, ExprParam{});
    return params.set(name, fallback);
}

// params points into the registry's definition; name and help are copied.
struct Definition {
    const OrderedMap<ParamSpec>* params = nullptr;
    std::string name, help;
};

// An unknown condition or action id throws an error that names the id.
Definition definitionOf(const DialogRequest& request) {
    const Registry& registry = *builtinRegistry();
    if (request.isCondition) {
        if (const ConditionDef* definition = registry.condition(request.definitionId))
            return {&definition->params, definition->name, definition->help};
        throw EditError("There is no condition " + request.definitionId + ".");
    }
    if (const ActionDef* definition = registry.action(request.definitionId))
        return {&definition->params, definition->name, definition->help};
    throw EditError("There is no action " + request.definitionId + ".");
}

// The three adding targets label OK as "Add"; the two change targets keep "OK".
bool adding(DialogTarget target) {
    return target == DialogTarget::NewEvent || target == DialogTarget::AddCondition || target == DialogTarget::AddAction;
}

}  // namespace

// Built once as a function-local static.
const std::vector<std::string_view>& standardAnimationNames() {
    static const std::vector<std::string_view> names{"stopped", "walking",      "running",  "jumping",  "falling",
                                                     "appearing", "disappearing", "bouncing", "shooting", "climbing"};
    return names;
}

ParameterDialog parameterDialog(const Project& project, CatalogueMode mode, const DialogRequest& request) {
    // Runs first, so an unknown level throws before anything else is built.
    const std::size_t levelIndex = levelIndexOf(project, request.levelId);
    const Definition definition = definitionOf(request);
    const ExpressionScope scope = scopeOf(project);
    ParameterDialog dialog;
    dialog.title = definition.name;
    if (request.object) {
        const ObjectType* type = project.objectTypes.find(*request.object);
        // An unknown object id gives "?" in the title instead of failing.
        dialog.title = (type ? type->name : std::string("?")) + ": " + definition.name;
    }
    if (!definition.help.empty()) dialog.help = "💡 " + definition.help;
    dialog.okLabel = adding(request.target) ? "Add" : "OK";
    // The ƒx helper is hidden only in Simple mode.
    dialog.formulaHelper = mode != CatalogueMode::Simple;
    dialog.params = request.params ? *request.params
                                   : initialParams(*definition.params, project, request.levelId, request.object);
    std::optional<std::string> parseError;
    std::vector<std::string> missing;  // shown with a first value, but still to be chosen
    // Parameters are visited in the definition's order. missing is recorded before valueFor stores
    // a fallback.
    for (const auto& [name, spec] : *definition.params) {
        const ParamValue* stored = dialog.params.find(name);
        if (!stored || static_cast<ParamKind>(stored->index()) != spec.kind) missing.push_back(name);
        ParamEditor editor = editorFor(name, spec, valueFor(dialog.params, name, spec), project, request, scope);
        for (const FormulaField& field : editor.fields) {
            dialog.texts[field.key] = field.text;
            // Only the first parse error is kept. texts collects every field's text, typed or
            // printed, under readField's keys.
            if (field.error && !parseError) parseError = field.error;
        }
        dialog.editors.push_back(std::move(editor));
    }
    // The fallbacks existed only so their editors could show something. Erasing them makes
    // checkParams report those parameters as not chosen.
    for (const std::string& name : missing) dialog.params.erase(name);
    // A parse error takes precedence; checkParams runs only when every formula parses.
    dialog.error = parseError ? parseError : checkParams(*definition.params, dialog.params, project, request.levelId);
    dialog.okEnabled = !dialog.error;
    if (!parseError) {
        const Registry& registry = *builtinRegistry();
        // The sentence is built whenever every formula parses, even if checkParams failed. The row
        // id is empty because the row does not exist yet.
        dialog.sentence = request.isCondition
                              ? sentenceOf(Condition{"", request.definitionId, request.object, request.negated, dialog.params},
                                           registry, project, levelIndex)
                              : sentenceOf(Action{"", request.definitionId, request.object, dialog.params}, registry,
                                           project, levelIndex);
    }
    return dialog;
}

std::string confirmParameterDialog(Editor& editor, const DialogRequest& request, const DialogIds& ids) {
    // Rebuilding from the same request means the stored values are exactly what the dialog showed,
    // typed formulas included.
    ParameterDialog dialog = parameterDialog(editor.store.project, editor.view.mode, request);
    if (dialog.error) throw EditError(*dialog.error);
    const Definition definition = definitionOf(request);
    // Throws when ids lacks an id that the target needs. NewEvent needs none, and its groupId may
    // be absent.
    auto need = [](const std::optional<std::string>& id, const char* what) {
        if (!id) throw EditError(std::string("The dialog needs the ") + what + ".");
        return *id;
    };
    const std::string& level = request.levelId;
    switch (request.target) {
        case DialogTarget::NewEvent: {
            // The edit returns the new event's id, which becomes the selected row and the return
            // value.
            std::string id = applyEdit(editor.store, "Add event", [&](Project& p) {
                return addEvent(p, level, newCondition(request.definitionId, request.object, dialog.params), ids.groupId);
            });
            editor.view.selectedRowId = id;
            return id;
        }
        case DialogTarget::AddCondition: {
            std::string eventId = need(ids.eventId, "event");
            applyEdit(editor.store, "Add condition", [&](Project& p) {
                addCondition(p, level, eventId, newCondition(request.definitionId, request.object, dialog.params));
            });
            return "";
        }
        case DialogTarget::AddAction: {
            std::string eventId = need(ids.eventId, "event");
            // Of all the undo labels, only AddAction's includes the definition's name.
            applyEdit(editor.store, "Add action: " + definition.name, [&](Project& p) {
                addAction(p, level, eventId, newAction(request.definitionId, request.object, dialog.params));
            });
            return "";
        }
        case DialogTarget::ChangeCondition: {
            std::string eventId = need(ids.eventId, "event"), itemId = need(ids.itemId, "condition");
            applyEdit(editor.store, "Change condition",
                      [&](Project& p) { setConditionParams(p, level, eventId, itemId, dialog.params); });
            return "";
        }
        case DialogTarget::ChangeAction: {
            std::string eventId = need(ids.eventId, "event"), itemId = need(ids.itemId, "action");
            applyEdit(editor.store, "Change action",
                      [&](Project& p) { setActionParams(p, level, eventId, itemId, dialog.params); });
            return "";
        }
    }
    // Reached only for a target value outside the enum's five cases.
    return "";
}

}  // namespace marzipod
