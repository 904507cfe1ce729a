#pragma once
// The ƒx panel of a formula field: the operator buttons, each object's value
// buttons, the game values and the functions, with what each inserts; and a
// field's text after an insertion.

#include <string>
#include <string_view>

#include "model/project.hpp"

namespace marzipod {

// {operators, objects: [{name, buttons}], noObjects, values, functions}; each
// button {label, insert, tooltip}.
std::string formulaPanelJson(const Project& project);
// {text, caret} after putting `inserted` over the selection (UTF-16 offsets).
std::string insertionJson(std::string_view field, std::size_t start, std::size_t end, std::string_view inserted);

}  // namespace marzipod
