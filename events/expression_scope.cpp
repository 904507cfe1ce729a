/*
 * Resolves the object names used in formulas against the project's object types, and maps a stored
 * type id back to the type's current name. A name matches when both sides, trimmed of white space,
 * agree letter for letter apart from ASCII case.
 */
#include "expression_scope.hpp"

namespace marzipod {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Trimming comes before the length check, so " Hero " and "hero" match, while letters outside
// ASCII must agree exactly.
bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<std::string> ExpressionScope::lookupObject(std::string_view name) const {
    if (!project) return std::nullopt;
    for (const auto& [id, type] : project->objectTypes)
        if (sameName(type.name, name)) return id;
    return std::nullopt;
}

std::string ExpressionScope::objectName(std::string_view typeId) const {
    if (!project) return "?";
    const ObjectType* type = project->objectTypes.find(typeId);
    return type ? type->name : "?";
}

ExpressionScope scopeOf(const Project& project) { return ExpressionScope{&project}; }

}  // namespace marzipod
