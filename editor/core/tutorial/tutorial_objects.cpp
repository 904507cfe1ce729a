/*
 * Finds the objects and event rules a tutorial looks for in the first level of a game, and adds
 * the missing ones. Objects are matched by kind and by a folded name, with an exact match beating
 * a prefix. A WantedRow describes a condition or action by definition, optional object, optional
 * negation and parameter tests built by the ParamTest factories. eachEvent, matches and
 * eventMatches walk event rows and groups to test them. makeSureOfEvent reuses or creates an event
 * and appends only the actions that no event already pairs with the condition.
 */
#include "tutorial_objects.hpp"

#include <algorithm>
#include <cctype>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

namespace {

// Trims spaces, tabs and line breaks and lower-cases byte by byte: "  Paddle \n" becomes "paddle".
// An all-blank name becomes empty.
std::string folded(std::string_view name) {
    std::size_t start = name.find_first_not_of(" \t\r\n");
    std::size_t end = name.find_last_not_of(" \t\r\n");
    std::string out = start == std::string_view::npos ? std::string() : std::string(name.substr(start, end - start + 1));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Depth-first over rows, descending into groups; rows holding neither an event nor a group are
// skipped.
template <typename Visit>
void eachEvent(const std::vector<EventRow>& rows, Visit&& visit) {
    for (const EventRow& row : rows) {
        if (const Event* event = std::get_if<Event>(&row.body)) visit(*event);
        else if (const EventGroup* group = std::get_if<EventGroup>(&row.body)) eachEvent(group->rows, visit);
    }
}

// Only what the wanted row sets is compared: the object and negation when present, and each listed
// parameter, which must exist on the row and pass its test. Parameters not listed are ignored.
template <typename Row>
bool matches(const Row& row, const WantedRow& wanted) {
    if (row.def != wanted.def) return false;
    if (wanted.object && row.object != wanted.object) return false;
    // The negation test is compiled only for Condition rows.
    if constexpr (std::is_same_v<Row, Condition>)
        if (wanted.negated && row.negated != *wanted.negated) return false;
    for (const auto& [name, test] : wanted.params) {
        const ParamValue* value = row.params.find(name);
        if (!value || !test(*value)) return false;
    }
    return true;
}

// One matching condition is enough. Every wanted action needs some matching action, and one action
// may satisfy several wanted ones. With no wanted actions, only the condition counts.
bool eventMatches(const Event& event, const WantedRow& condition, const std::vector<WantedRow>& actions) {
    auto hasCondition = std::any_of(event.conditions.begin(), event.conditions.end(),
                                    [&](const Condition& c) { return matches(c, condition); });
    if (!hasCondition) return false;
    return std::all_of(actions.begin(), actions.end(), [&](const WantedRow& wanted) {
        return std::any_of(event.actions.begin(), event.actions.end(), [&](const Action& a) { return matches(a, wanted); });
    });
}

// The id of the first event of the first level holding the condition.
std::optional<std::string> eventWith(const std::vector<EventRow>& rows, const WantedRow& condition) {
    // Returns the row id, searching groups where they stand in document order and ignoring what
    // actions the event holds.
    for (const EventRow& row : rows) {
        if (const Event* event = std::get_if<Event>(&row.body)) {
            if (eventMatches(*event, condition, {})) return row.id;
        } else if (const EventGroup* group = std::get_if<EventGroup>(&row.body)) {
            if (auto found = eventWith(group->rows, condition)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

// `word` is compared as given, so callers pass it lower-case. With objects "Ball 2" and "ball",
// "ball" wins over the earlier prefix match; with only "Balls", that one is returned. Which object
// comes first follows the iteration order of objectTypes.
const ObjectType* findTutorialObject(const Project& project, ObjectKind kind, std::string_view word) {
    const ObjectType* startsWith = nullptr;
    for (const auto& [id, type] : project.objectTypes) {
        if (type.kind() != kind) continue;
        std::string name = folded(type.name);
        if (name == word) return &type;
        if (!startsWith && name.starts_with(word)) startsWith = &type;
    }
    return startsWith;
}

const ObjectType* findSprite(const Project& project, std::string_view word) {
    return findTutorialObject(project, ObjectKind::Active, word);
}

const ObjectType* findWinText(const Project& project) {
    for (const auto& [id, type] : project.objectTypes)
        if (type.kind() == ObjectKind::String && !type.visibleAtStart) return &type;
    return nullptr;
}

std::vector<const Instance*> copiesOf(const Project& project, const ObjectType* type) {
    std::vector<const Instance*> copies;
    // A null type or a project with no level gives an empty list.
    if (!type || project.frames.empty()) return copies;
    for (const Instance& instance : project.frames.front().instances)
        if (instance.typeId == type->id) copies.push_back(&instance);
    return copies;
}

ParamTest namesObject(std::string typeId) {
    return [typeId = std::move(typeId)](const ParamValue& value) {
        const auto* ref = std::get_if<ObjectRefParam>(&value);
        return ref && ref->typeId == typeId;
    };
}

// Only an expression whose top node is a number literal equal to `number` matches; exact
// floating-point equality is used.
ParamTest isNumber(double number) {
    return [number](const ParamValue& value) {
        const auto* expr = std::get_if<ExprParam>(&value);
        if (!expr || !expr->expr) return false;
        const auto* n = std::get_if<NumberExpr>(&expr->expr->node);
        return n && n->v == number;
    };
}

ParamTest hasOperator(Comparison op) {
    return [op](const ParamValue& value) {
        const auto* comparison = std::get_if<ComparisonParam>(&value);
        return comparison && comparison->op == op;
    };
}

ParamTest hasEdges(PlayAreaEdges edges) {
    return [edges](const ParamValue& value) {
        const auto* area = std::get_if<PlayAreaParam>(&value);
        return area && area->edges.top == edges.top && area->edges.bottom == edges.bottom &&
               area->edges.left == edges.left && area->edges.right == edges.right;
    };
}

// Once an event matches, the || skips further comparisons, though the walk still visits every
// event.
bool hasMatchingEvent(const Project& project, const WantedRow& condition, const std::vector<WantedRow>& actions) {
    if (project.frames.empty()) return false;
    bool found = false;
    eachEvent(project.frames.front().events,
              [&](const Event& event) { found = found || eventMatches(event, condition, actions); });
    return found;
}

void makeSureOfEvent(Project& project, const WantedRow& condition, const std::vector<WantedRow>& actions) {
    // Throws EditError rather than adding to a game with no level.
    if (project.frames.empty()) throw EditError("The game has no level.");
    Frame& level = project.frames.front();
    // An existing event is reused on its condition alone, whatever actions it has. Otherwise a new
    // one is made from madeObject (falling back to object), madeParams and the negation, which
    // defaults to not negated.
    std::optional<std::string> eventId = eventWith(level.events, condition);
    if (!eventId)
        eventId = addEvent(project, level.id,
                           newCondition(condition.def, condition.madeObject ? condition.madeObject : condition.object,
                                        condition.madeParams, condition.negated.value_or(false)));
    // Each action is checked against the condition on its own. One already paired with it in any
    // event of the level, not necessarily this one, is skipped, so a second run adds nothing.
    std::vector<WantedRow> one(1);  // the action asked for on its own
    for (const WantedRow& wanted : actions) {
        one.front() = wanted;
        if (hasMatchingEvent(project, condition, one)) continue;
        addAction(project, level.id, *eventId,
                  newAction(wanted.def, wanted.madeObject ? wanted.madeObject : wanted.object, wanted.madeParams));
    }
}

}  // namespace marzipod
