#pragma once
// The object names a formula can use: formulas name objects as the user sees
// them but store the type's id, so renaming an object keeps them working.

#include <optional>
#include <string>
#include <string_view>

#include "model/project.hpp"

namespace marzipod {

struct ExpressionScope {
    const Project* project = nullptr;  // none: no objects at all

    // The id of the first object type (in objectTypes order) whose name,
    // trimmed and in lower case, equals the given one trimmed and in lower case.
    std::optional<std::string> lookupObject(std::string_view name) const;
    // The type's current name, or "?" when there is no such type.
    std::string objectName(std::string_view typeId) const;
};

ExpressionScope scopeOf(const Project& project);

}  // namespace marzipod
