#pragma once
// Condition and action definitions as data: a row of the catalogue with its
// editor facts (names, column, menu, tier, parameters, sentence) and the
// plain functions that test or act at run time.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event_context.hpp"
#include "events/expression_value.hpp"
#include "model/event_row.hpp"
#include "model/ordered_map.hpp"
#include "model/word_lists.hpp"

namespace marzipod {

struct DescribeContext;

// A stored row's parameter values, by parameter name.
using Params = OrderedMap<ParamValue>;
// The object type (or group) a row is about; none when it is about the game.
using ObjectId = std::optional<std::string>;

// How much of the catalogue the editor offers.
enum class CatalogueMode { Simple, Advanced, Expert };

struct ParamOption {
    std::string value;
    std::string label;
};

// One parameter of a definition; which fields matter depends on `kind`.
struct ParamSpec {
    ParamKind kind = ParamKind::Expr;
    std::string label;
    std::optional<ValueType> exprType;                // expr: number or text
    std::optional<std::vector<ObjectKind>> objectKinds;  // objectRef: the kinds offered
    bool noGroups = false;                            // objectRef: groups not offered
    std::vector<ParamOption> options;                 // choice
    std::optional<ParamValue> initial;                // the value a new row starts with ("default")
};

// The run-time functions. Captureless lambdas convert to these.
using DescribeFn = std::string (*)(const Params& params, const DescribeContext& describe);
using EvaluateFn = bool (*)(EventContext& context, const ObjectId& object, const Params& params,
                            const Condition& condition);
using GateFn = bool (*)(EventContext& context, const Params& params, const Condition& condition, bool othersHold);
using RepeatsFn = double (*)(EventContext& context, const Params& params);
using ExecuteFn = void (*)(EventContext& context, const ObjectId& object, const Params& params, const Action& action);

// Every field has an initializer so that the catalogue's tables can name
// only the fields a row sets.
struct ConditionDef {
    std::string id{};      // family.name, such as "keyboard.uponPressing"
    int order = 0;         // place in the catalogue order, lowest first (0: after all others)
    std::string name{};    // label in the editor's menus
    std::string help{};    // what it does, for the pickers' tooltips and the parameter dialog
    std::string column{};  // event-editor column: "system", "timer", "object" ...
    std::optional<std::vector<ObjectKind>> appliesTo{};  // object column: kinds offered for; none: all
    std::optional<std::string> menu{};                   // sub-heading in the column's menu
    CatalogueMode mode = CatalogueMode::Advanced;        // tier: the lowest mode that offers it
    bool triggered = false;  // true at one moment; editor only
    bool filters = false;    // narrows the selection and applies `negated` itself
    OrderedMap<ParamSpec> params{};
    DescribeFn describe = nullptr;
    EvaluateFn evaluate = nullptr;
    GateFn gate = nullptr;        // makes it a gate: called after the ordinary conditions
    RepeatsFn repeats = nullptr;  // gates only: how many times the actions run
};

struct ActionDef {
    std::string id{};
    int order = 0;
    std::string name{};
    std::string help{};
    std::string column{};
    std::optional<std::vector<ObjectKind>> appliesTo{};
    std::optional<std::string> menu{};
    CatalogueMode mode = CatalogueMode::Advanced;
    OrderedMap<ParamSpec> params{};
    DescribeFn describe = nullptr;
    ExecuteFn execute = nullptr;
};

}  // namespace marzipod
