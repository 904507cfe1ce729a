/*
 * Builds the event list's text for a stored row by looking up its definition in the registry. The
 * definition's describe function is called with the row's parameters and a context built from the
 * project, the level index and the row's object.
 */
#include "row_sentence.hpp"

#include "events/catalogue/describe_context.hpp"

namespace marzipod {

namespace {

template <typename Def, typename Row>
std::string sentence(const Def* definition, const Row& row, const Project& project, std::size_t levelIndex) {
    // A definition without a sentence of its own still shows what it is.
    if (!definition->describe) return definition->name;
    return definition->describe(row.params, describeContextFor(project, levelIndex, row.object));
}

}  // namespace

std::string sentenceOf(const Condition& row, const Registry& registry, const Project& project,
                       std::size_t levelIndex) {
    const ConditionDef* definition = registry.condition(row.def);
    // An unknown definition returns here, before any negation. A negated unknown condition
    // therefore shows without "NOT: ".
    if (!definition) return "(unknown condition " + row.def + ")";
    const std::string text = sentence(definition, row, project, levelIndex);
    // Only conditions carry a negated flag; actions never get a prefix.
    return row.negated ? "NOT: " + text : text;
}

std::string sentenceOf(const Action& row, const Registry& registry, const Project& project, std::size_t levelIndex) {
    const ActionDef* definition = registry.action(row.def);
    if (!definition) return "(unknown action " + row.def + ")";
    return sentence(definition, row, project, levelIndex);
}

}  // namespace marzipod
