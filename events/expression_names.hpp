#pragma once
// What a formula may name: game values, functions and object values, each a
// table with one row per name in its listed order (the order of its enum).

#include <array>
#include <optional>
#include <string_view>

#include "events/expression_value.hpp"
#include "model/word_lists.hpp"

namespace marzipod {

struct FunctionInfo {
    FunctionName fn;
    std::size_t valueCount;   // fixed number of values in the brackets
    ValueType gives;
    std::string_view help;    // the formula helper's tooltip
};

struct ObjectValueInfo {
    ObjectProperty prop;
    std::size_t fewestExtra, mostExtra;  // values allowed after the object's name
    ValueType gives;
    std::string_view help;
};

// Rows by enum value.
const FunctionInfo& functionInfo(FunctionName fn);
const ObjectValueInfo& objectValueInfo(ObjectProperty prop);

// Names as typed, matched without regard to upper and lower case (ASCII).
std::optional<GlobalName> globalNamed(std::string_view typed);
std::optional<FunctionName> functionNamed(std::string_view typed);
std::optional<ObjectProperty> objectValueNamed(std::string_view typed);

}  // namespace marzipod
