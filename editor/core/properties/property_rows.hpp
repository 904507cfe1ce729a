#pragma once
// What the properties panel's sections share: the values rows read as JSON,
// the parts of the game they read and change, row makers for the common
// shapes, option lists, and each section's tables (in the file of its
// section: level_, game_, touch_, object_ and movement_properties.cpp).

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/core/edits/edit_operations.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"
#include "properties_panel.hpp"
#include "property_parsers.hpp"

namespace marzipod {

using Rows = std::span<const PropertyRow>;
using Options = std::vector<ControlOption>;

// ---- values as JSON ----
inline std::string jText(std::string_view text) {
    JsonOut out(false);
    out.string(text);
    return out.take();
}
inline std::string jNumber(double value) { return numberText(value); }
inline std::string jBool(bool value) { return value ? "true" : "false"; }
inline bool on(const PropertyInput& in) { return in.value == "true"; }

// ---- what a row reads ----
template <typename Fields>
const Fields* kindOf(const PanelContext& c) {
    return c.type ? fieldsOf<Fields>(*c.type) : nullptr;
}
template <typename Fields>
bool isKind(const PanelContext& c) {
    return kindOf<Fields>(c) != nullptr;
}
inline const ActiveType* spriteOf(const PanelContext& c) { return kindOf<ActiveType>(c); }
template <typename M>
const M* movementOf(const PanelContext& c) {
    const ActiveType* sprite = spriteOf(c);
    return sprite ? std::get_if<M>(&sprite->movement) : nullptr;
}
template <typename M>
bool moves(const PanelContext& c) {
    return movementOf<M>(c) != nullptr;
}
inline bool twoPlayers(const PanelContext& c) { return c.project.settings.twoPlayers.value_or(false); }
inline bool scrolling(const PanelContext& c) { return c.frame.screen.has_value(); }
inline GravitySettings gravityOf(const Frame& frame) { return frame.gravity.value_or(GravitySettings{}); }
inline TouchControls touchOf(const Project& project) { return project.settings.touchControls.value_or(TouchControls{}); }

// The whole game's lives at start, shown by the game's section and a lives object's.
inline std::string readStartingLives(const PanelContext& c) {
    return jNumber(static_cast<double>(c.project.settings.initialLives));
}

// ---- what a row changes ----
inline Frame& levelIn(Project& p, const PanelTarget& t) { return frameById(p, t.frameId); }
inline ObjectType& typeIn(Project& p, const PanelTarget& t) { return typeById(p, t.typeId); }
template <typename Fields>
Fields& kindIn(Project& p, const PanelTarget& t) {
    if (Fields* fields = fieldsOf<Fields>(typeIn(p, t))) return *fields;
    throw EditError("That object has no such setting.");
}
template <typename M>
M& movementIn(Project& p, const PanelTarget& t) {
    if (M* movement = std::get_if<M>(&kindIn<ActiveType>(p, t).movement)) return *movement;
    throw EditError("That object moves another way.");
}
// Changes the game's touch buttons, made from their defaults when the game has none.
void patchTouch(Project& p, auto change) {
    TouchControls touch = touchOf(p);
    change(touch);
    p.settings.touchControls = touch;
}
inline Instance& instanceIn(Project& p, const PanelTarget& t) {
    for (Instance& instance : levelIn(p, t).instances)
        if (instance.id == t.instanceId) return instance;
    throw EditError("No object " + t.instanceId);
}
inline std::int64_t whole(double value) { return static_cast<std::int64_t>(std::floor(value + 0.5)); }
inline void applyStartingLives(Project& p, const PanelTarget&, const PropertyInput& in) {
    p.settings.initialLives = whole(in.number);
}

// Row makers for the common shapes: a field of a kind, a field of a movement.
template <typename Fields, double Fields::*Field>
std::string readKind(const PanelContext& c) { return jNumber(kindOf<Fields>(c)->*Field); }
template <typename Fields, double Fields::*Field>
void applyKind(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = in.number; }
template <typename Fields, std::string Fields::*Field>
std::string readKindText(const PanelContext& c) { return jText(kindOf<Fields>(c)->*Field); }
template <typename Fields, std::string Fields::*Field>
void applyKindText(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = in.value; }
template <typename Fields, std::int64_t Fields::*Field>
std::string readKindWhole(const PanelContext& c) { return jNumber(static_cast<double>(kindOf<Fields>(c)->*Field)); }
template <typename Fields, std::int64_t Fields::*Field>
void applyKindWhole(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = whole(in.number); }
template <typename M, double M::*Field>
std::string readMove(const PanelContext& c) { return jNumber(movementOf<M>(c)->*Field); }
template <typename M, double M::*Field>
void applyMove(Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<M>(p, t).*Field = in.number; }
template <typename M, bool M::*Field>
std::string readMoveFlag(const PanelContext& c) { return jBool(movementOf<M>(c)->*Field); }
template <typename M, bool M::*Field>
void applyMoveFlag(Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<M>(p, t).*Field = on(in); }

// ---- option lists ----
inline Options sprites(const Project& project, std::string_view noneLabel, std::string_view exceptId = {}) {
    Options options;
    if (!noneLabel.empty()) options.push_back({"", std::string(noneLabel), ""});
    for (const auto& [id, type] : project.objectTypes)
        if (type.kind() == ObjectKind::Active && id != exceptId) options.push_back({id, type.name, ""});
    return options;
}
template <typename Enum>
Options words(std::initializer_list<std::pair<Enum, std::string_view>> rows) {
    Options options;
    for (const auto& [value, label] : rows) options.push_back({std::string(wordOf(value)), std::string(label), ""});
    return options;
}
inline Options fixed(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    Options options;
    for (const auto& [value, label] : rows) options.push_back({std::string(value), std::string(label), ""});
    return options;
}
template <typename Enum>
Enum chosenWord(const PropertyInput& in) {
    if (auto value = fromWord<Enum>(in.value)) return *value;
    throw EditError("\"" + in.value + "\" is not one of the choices.");
}

// ---- the sections' tables ----
Rows levelRows();
Rows level3dRows();
Rows gameRows();
Rows keyRows();
Rows aboutRows();
Rows touchRows();
Rows objectRows();
Rows partRows();  // the composite controls' parts, changed through their controls
Rows styleRows();
Rows kindRows(ObjectKind kind);  // the section of an object's kind: a sprite's is its movement
Rows movementRows();
Rows deleteRows();
Rows severalRows();
// The text style of the selected object's kind, if it has one.
const DisplayStyle* styleOf(const PanelContext& c);

}  // namespace marzipod
