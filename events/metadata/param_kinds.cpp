/*
 * Supplies what the parameter dialog needs for each parameter kind: labels, starting values,
 * option lists and the checks run before confirming. initialParams and checkParams both walk a
 * definition's specs in their stored order. initialParams picks objects, sounds and groups from
 * the project. Every other kind falls back to the spec's own initial value or to kindInitialValue.
 * checkParams stops at the first failure. Group parameters go through levelById and collectGroups
 * in both functions, so adding a row and checking it see the same depth-first list of the level's
 * groups.
 */
#include "param_kinds.hpp"

#include <algorithm>
#include <cctype>
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// A linear search by id; null when no frame matches. Callers then treat the level as empty: no
// groups, and no placed objects.
const Frame* levelById(const Project& project, std::string_view levelId) {
    for (const Frame& frame : project.frames)
        if (frame.id == levelId) return &frame;
    return nullptr;
}

// Depth first, as the group list shows them.
void collectGroups(const std::vector<EventRow>& rows, std::vector<ParamOption>& groups) {
    // Each group is pushed before its rows are walked, so a nested group follows its parent
    // (Outer{Inner} gives Outer, Inner). Rows that are not groups add nothing.
    for (const EventRow& row : rows) {
        if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            groups.push_back({row.id, group->name});
            collectGroups(group->rows, groups);
        }
    }
}

// A spec without an objectKinds list allows every kind; with a list, only the kinds in it.
bool kindAllowed(const ParamSpec& spec, ObjectKind kind) {
    return !spec.objectKinds || std::find(spec.objectKinds->begin(), spec.objectKinds->end(), kind) !=
                                    spec.objectKinds->end();
}

// The object a new row's object parameter starts on: among the allowed types
// placed in the level (else all allowed types), the first that is not the
// row's own object, so "collides with" does not start on itself.
std::string chooseObject(const ParamSpec& spec, const Project& project, std::string_view levelId,
                         const std::optional<std::string>& rowObject) {
    // Null for an unknown level, so no type counts as placed and every candidate comes from the
    // fallback loop below.
    const Frame* level = levelById(project, levelId);
    std::vector<std::string> candidates;
    for (const auto& entry : project.objectTypes) {
        // Named, not a structured binding: clang 14 cannot capture those in lambdas.
        const std::string& id = entry.first;
        if (!kindAllowed(spec, entry.second.kind())) continue;
        // A type counts as placed when any instance in the level has its type id.
        const bool placed = level && std::any_of(level->instances.begin(), level->instances.end(),
                                                 [&](const Instance& instance) { return instance.typeId == id; });
        if (placed) candidates.push_back(id);
    }
    // Only when no allowed type is placed in the level are all allowed types considered, in
    // project order.
    if (candidates.empty())
        for (const auto& [id, type] : project.objectTypes)
            if (kindAllowed(spec, type.kind())) candidates.push_back(id);
    // No type of an allowed kind exists at all, so there is no id to start on.
    if (candidates.empty()) return "";
    // Ball and Paddle placed, with row object Ball: Ball is skipped and Paddle is returned. With
    // only Ball placed, the loop finds nothing, and front() gives Ball after all. With no row
    // object, the first candidate wins.
    for (const std::string& id : candidates)
        if (!rowObject || id != *rowObject) return id;
    return candidates.front();
}

// Compares the variant's active index with the enum's numeric value, so this only holds while
// ParamValue lists its alternatives in ParamKind's order.
bool holdsKind(const ParamValue& value, ParamKind kind) { return value.index() == static_cast<std::size_t>(kind); }

}  // namespace

// Expr, ObjectRef and Choice have no fallback label. A spec of those kinds with an empty label
// would make checkParams say just "Choose ".
std::string_view defaultLabelOf(ParamKind kind) {
    switch (kind) {
        case ParamKind::Comparison: return "Comparison";
        case ParamKind::Key: return "Key";
        case ParamKind::Direction: return "Direction";
        case ParamKind::Animation: return "Animation";
        case ParamKind::FrameRef: return "Level";
        case ParamKind::SoundRef: return "Sound";
        case ParamKind::Position: return "Position";
        case ParamKind::GroupRef: return "Group";
        case ParamKind::Flag: return "Switch";
        case ParamKind::AltValue: return "Value";
        case ParamKind::PlayArea: return "Edges";
        case ParamKind::Expr:
        case ParamKind::ObjectRef:
        case ParamKind::Choice: return "";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

// ObjectRef, SoundRef and GroupRef get none here because initialParams picks them from the
// project. Choice gets none when the spec lists no options, else its first option's value. Expr
// starts as empty text or the number 0, by exprType. Direction starts on mask 1, which passes
// checkParams' low-32-bit test. PlayArea starts with all four edges ticked, so it passes the edge
// check.
std::optional<ParamValue> kindInitialValue(const ParamSpec& spec) {
    switch (spec.kind) {
        case ParamKind::Expr:
            if (spec.exprType == ValueType::Text) return ParamValue(ExprParam{makeExpression(TextExpr{""})});
            return ParamValue(ExprParam{makeExpression(NumberExpr{0})});
        case ParamKind::Comparison: return ParamValue(ComparisonParam{Comparison::Equal});
        case ParamKind::Key: return ParamValue(KeyParam{"Space"});
        case ParamKind::Direction: return ParamValue(DirectionParam{1});
        case ParamKind::Animation: return ParamValue(AnimationParam{"stopped"});
        case ParamKind::FrameRef: return ParamValue(FrameRefParam{NextFrame{}});
        case ParamKind::Position:
            return ParamValue(PositionParam{makeExpression(NumberExpr{0}), makeExpression(NumberExpr{0}), std::nullopt});
        case ParamKind::Choice:
            if (spec.options.empty()) return std::nullopt;
            return ParamValue(ChoiceParam{spec.options.front().value});
        case ParamKind::Flag: return ParamValue(FlagParam{0});
        case ParamKind::AltValue: return ParamValue(AltValueParam{0});
        case ParamKind::PlayArea: return ParamValue(PlayAreaParam{PlayAreaEdges{true, true, true, true}});
        case ParamKind::ObjectRef:
        case ParamKind::SoundRef:
        case ParamKind::GroupRef: return std::nullopt;
    }
    return std::nullopt;
}

// A function-local static, built on the first call and shared by reference by every caller. Each
// value is the stored operator; each label is what the button shows.
const std::vector<ParamOption>& comparisonOptions() {
    static const std::vector<ParamOption> options = {
        {"=", "= equal to"}, {"<>", "≠ not equal"}, {"<", "< less than"},
        {"<=", "≤ at most"}, {">", "> more than"}, {">=", "≥ at least"}};
    return options;
}

// The three relative moves come first, then every frame in project order. The target holds the
// frame's id and the label holds its name.
std::vector<FrameOption> frameOptions(const Project& project) {
    std::vector<FrameOption> options = {{NextFrame{}, "The next level"},
                                        {PreviousFrame{}, "The previous level"},
                                        {RestartFrame{}, "The start of this level"}};
    for (const Frame& frame : project.frames) options.push_back({GoToFrame{frame.id}, "Frame “" + frame.name + "”"});
    return options;
}

// In the order of the project's sound map; empty when the game has no sounds.
std::vector<ParamOption> soundOptions(const Project& project) {
    std::vector<ParamOption> options;
    for (const auto& [id, sound] : project.assets.sounds) options.push_back({id, sound.name});
    return options;
}

// An unknown level gives an empty list.
std::vector<ParamOption> groupOptions(const Project& project, std::string_view levelId) {
    std::vector<ParamOption> options;
    if (const Frame* level = levelById(project, levelId)) collectGroups(level->events, options);
    return options;
}

// Group types are judged as sprites. They are offered only when Active is allowed and noGroups is
// unset. Other types are judged by their own kind.
std::vector<ParamOption> objectOptions(const Project& project, const ParamSpec& spec) {
    std::vector<ParamOption> options;
    for (const auto& [id, type] : project.objectTypes) {
        // A group stands for sprites: offered where sprites are, unless groups are not.
        const bool offered = type.kind() == ObjectKind::Group ? !spec.noGroups && kindAllowed(spec, ObjectKind::Active)
                                                              : kindAllowed(spec, type.kind());
        if (offered) options.push_back({id, type.name});
    }
    return options;
}

std::vector<ParamOption> flagOptions() {
    std::vector<ParamOption> options;
    // Always eight entries, 0 to 7; the value is the number as decimal text.
    for (int i = 0; i < 8; ++i) options.push_back({std::to_string(i), "Switch " + std::to_string(i)});
    return options;
}

// Always ten entries, A to J. A name is added only when the row's object is a sprite with a
// non-empty name at that index that differs from the bare letter. Names {"health", "B"} give
// "Value A (health)", then a plain "Value B". A missing or non-sprite object gives all plain
// labels.
std::vector<ParamOption> altValueOptions(const Project& project, const std::optional<std::string>& rowObject) {
    const ObjectType* type = rowObject ? project.objectTypes.find(*rowObject) : nullptr;
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    std::vector<ParamOption> options;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        std::string label = "Value " + letter;
        if (sprite && i < sprite->altValueNames.size() && !sprite->altValueNames[i].empty() &&
            sprite->altValueNames[i] != letter)
            label += " (" + sprite->altValueNames[i] + ")";
        options.push_back({std::to_string(i), label});
    }
    return options;
}

const std::vector<std::string_view>& playAreaEdgeLabels() {
    static const std::vector<std::string_view> labels = {"Top", "Bottom", "Left", "Right"};
    return labels;
}

// ObjectRef always comes from chooseObject, even when the spec has an initial value. SoundRef and
// GroupRef use spec.initial when set, else the first sound or group. A kind with neither an
// initial value nor a kind default is left unset, and checkParams later reports it as "Choose …".
Params initialParams(const OrderedMap<ParamSpec>& specs, const Project& project, std::string_view levelId,
                     const std::optional<std::string>& rowObject) {
    Params params;
    for (const auto& [name, spec] : specs) {
        switch (spec.kind) {
            case ParamKind::ObjectRef:
                params.set(name, ObjectRefParam{chooseObject(spec, project, levelId, rowObject)});
                continue;
            case ParamKind::SoundRef:
                if (spec.initial) break;
                // at(0) is only reached after the emptiness test, and picks the first sound in map
                // order.
                params.set(name, SoundRefParam{project.assets.sounds.empty() ? "" : project.assets.sounds.at(0).first});
                continue;
            case ParamKind::GroupRef: {
                if (spec.initial) break;
                const std::vector<ParamOption> groups = groupOptions(project, levelId);
                params.set(name, GroupRefParam{groups.empty() ? "" : groups.front().value});
                continue;
            }
            default: break;
        }
        if (spec.initial) params.set(name, *spec.initial);
        else if (std::optional<ParamValue> value = kindInitialValue(spec)) params.set(name, std::move(*value));
    }
    return params;
}

// Specs are checked in order, and the first failure's message is returned. A missing value, or one
// of another kind, yields "Choose " plus the lowercased label (the spec's own, else the kind's).
// An ObjectRef labelled "Other Object" that holds a KeyParam gives "Choose other object". Past
// that test, std::get matches the alternative holdsKind has just confirmed.
std::optional<std::string> checkParams(const OrderedMap<ParamSpec>& specs, const Params& params,
                                       const Project& project, std::string_view levelId) {
    for (const auto& [name, spec] : specs) {
        const ParamValue* value = params.find(name);
        if (!value || !holdsKind(*value, spec.kind)) {
            const std::string label = spec.label.empty() ? std::string(defaultLabelOf(spec.kind)) : spec.label;
            return "Choose " + lowerCase(label);
        }
        switch (spec.kind) {
            case ParamKind::ObjectRef:
                // Only existence in the project is required, not an instance in this level.
                if (!project.objectTypes.contains(std::get<ObjectRefParam>(*value).typeId))
                    return "Choose an object (add one to the level first)";
                break;
            case ParamKind::SoundRef:
                if (!project.assets.sounds.contains(std::get<SoundRefParam>(*value).soundId))
                    return "There are no sounds yet";
                break;
            case ParamKind::GroupRef: {
                // The id must name one of the level's groups, nested ones included. An unknown
                // level has none, so any group fails.
                const std::vector<ParamOption> groups = groupOptions(project, levelId);
                const std::string& id = std::get<GroupRefParam>(*value).groupId;
                if (std::none_of(groups.begin(), groups.end(), [&](const ParamOption& g) { return g.value == id; }))
                    return "Make a group first";
                break;
            }
            case ParamKind::Direction:
                // Only the 32 directions count: a mask with only higher bits ticks none.
                if ((std::get<DirectionParam>(*value).mask & 0xFFFFFFFFLL) == 0) return "Pick at least one direction";
                break;
            case ParamKind::PlayArea: {
                const PlayAreaEdges& edges = std::get<PlayAreaParam>(*value).edges;
                if (!edges.top && !edges.bottom && !edges.left && !edges.right) return "Pick at least one edge";
                break;
            }
            default: break;
        }
    }
    return std::nullopt;
}

}  // namespace marzipod
