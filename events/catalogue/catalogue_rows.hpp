#pragma once
// What the family tables are written with: parameter builders with their
// stored first values, the shared pieces of sentences, and the small run-time
// helpers several families use (condition memory, letters of global values).

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/catalogue/describe_context.hpp"
#include "events/definition_helpers.hpp"

namespace marzipod::catalogue {

// Parameter builders: kind, label, and the value a new row starts with.
ParamSpec number(std::string label, double initial = 0);
ParamSpec text(std::string label, std::string initial = "");
ParamSpec object(std::string label);          // any kind, groups too
ParamSpec madeObject(std::string label);      // any kind but groups
ParamSpec spriteObject(std::string label);    // sprites and groups
ParamSpec compare();                          // "Comparison", "="
ParamSpec key();                              // "Key", Space
ParamSpec frame();                            // "Level", the next level
ParamSpec sound(std::string label = "Sound");
ParamSpec position(std::string label = "Position");  // (0, 0), not relative
ParamSpec group();                            // "Group"
ParamSpec choice(std::string label, std::vector<ParamOption> options);  // first option
ParamSpec letterChoice();                     // "Value": A to Z as "Global value A" ...
using ParamList = std::initializer_list<std::pair<const char*, ParamSpec>>;
OrderedMap<ParamSpec> paramList(ParamList list);

// Sentence pieces. A formula prints as written, "?" when it is not a formula.
std::string exprText(const Params& params, std::string_view name, const DescribeContext& d);
std::string opWords(const Params& params, std::string_view name);  // "is", "is not", "is at least" ...
std::string keyText(const Params& params, std::string_view name, const DescribeContext& d);
std::string groupText(const Params& params, std::string_view name, const DescribeContext& d);
std::string soundText(const Params& params, std::string_view name, const DescribeContext& d);
std::string frameText(const Params& params, std::string_view name, const DescribeContext& d);
std::string positionText(const Params& params, std::string_view name, const DescribeContext& d);
// The object's name, or `missing` when the parameter holds none.
std::string objectText(const Params& params, std::string_view name, const DescribeContext& d,
                       std::string_view missing = "(choose an object)");

// Run time
// The index 0..25 of a global value's letter; 0 for anything that is not a letter A..Z.
std::size_t letterIndex(const Params& params, std::string_view name);
// Kept within lo..hi; a value that is not a number counts as lo.
double within(double value, double lo, double hi);
// Halves go up.
double roundHalfUp(double value);
// A condition's memory of this level run; null when it remembers nothing yet.
template <typename T>
T* memoryOf(EventContext& context, const Condition& condition) {
    auto found = context.state.find(condition.id);
    return found == context.state.end() ? nullptr : std::any_cast<T>(&found->second);
}
template <typename T>
void remember(EventContext& context, const Condition& condition, T value) {
    context.state[condition.id] = std::move(value);
}

}  // namespace marzipod::catalogue
