#pragma once
// The parameter kinds as the parameter dialog knows them: labels, the values
// a new row starts with, the lists the editors offer, and the checks a
// dialog must pass before it can be confirmed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/definitions.hpp"
#include "model/project.hpp"

namespace marzipod {

// Kinds ------------------------------------------------------------------------

// The label a kind's builder gives when the definition gives none ("" when
// the definition always gives one).
std::string_view defaultLabelOf(ParamKind kind);
// The value a parameter starts with by its kind alone; none for the kinds
// chosen from the game when the row is added (objects, sounds, groups).
std::optional<ParamValue> kindInitialValue(const ParamSpec& spec);

// Editors' lists -----------------------------------------------------------------

// The six comparison buttons, value "=" ... with labels "= equal to" ...
const std::vector<ParamOption>& comparisonOptions();
// The level list: the three moves, then each level as "Frame “{name}”".
struct FrameOption {
    FrameTarget target;
    std::string label;
};
std::vector<FrameOption> frameOptions(const Project& project);
// Sounds by name (value: the sound id).
std::vector<ParamOption> soundOptions(const Project& project);
// The level's event groups, depth first (value: the group row's id).
std::vector<ParamOption> groupOptions(const Project& project, std::string_view levelId);
// The object types an object parameter offers (value: the type id).
std::vector<ParamOption> objectOptions(const Project& project, const ParamSpec& spec);
// "Switch 0" ... "Switch 7" (value: the number).
std::vector<ParamOption> flagOptions();
// "Value A" ... "Value J", "Value A (health)" where the row's sprite names it.
std::vector<ParamOption> altValueOptions(const Project& project, const std::optional<std::string>& rowObject);
// The four edge check boxes, top first.
const std::vector<std::string_view>& playAreaEdgeLabels();

// What an editor shows instead of an empty list.
inline constexpr std::string_view noSoundsText = "This game has no sounds yet.";
inline constexpr std::string_view noGroupsText = "Make a group of events first (the “+ Group” button).";
inline constexpr std::string_view noObjectsText = "There are no objects of the right kind yet.";
// The position editor's fields.
inline constexpr std::string_view positionXLabel = "X (across)";
inline constexpr std::string_view positionYLabel = "Y (down)";
inline constexpr std::string_view positionFromLabel = "Measured from";
inline constexpr std::string_view positionFromLevelLabel = "The top-left corner of the level";

// Adding and confirming -------------------------------------------------------

// The parameters of a new row about `rowObject` in the level `levelId`, in
// the definition's order.
Params initialParams(const OrderedMap<ParamSpec>& specs, const Project& project, std::string_view levelId,
                     const std::optional<std::string>& rowObject);
// The first failing check's message, in the definition's order; none when all pass.
// A stored value of another kind than its parameter's counts as missing.
std::optional<std::string> checkParams(const OrderedMap<ParamSpec>& specs, const Params& params,
                                       const Project& project, std::string_view levelId);

}  // namespace marzipod
