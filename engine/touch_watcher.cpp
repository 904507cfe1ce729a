/*
 * Notices pairs of Active object types that begin touching during play when no collision or
 * overlap condition covers them. handledPairs walks the event rows, expanding group types into
 * their members, and builds order-free pair keys; these are given to the watcher through
 * setHandled. Each tick, check gathers live, visible Active instances, takes candidate pairs from
 * the broad-phase grid and confirms them with the scene. A new pair involving a focus type is
 * reported at once. Other pairs queue in waiting and are released one at a time after a quiet
 * stretch. Pairs stay in asked, so each is reported once.
 */
#include "touch_watcher.hpp"

#include "scene.hpp"

namespace marzipod {

namespace {

// The condition ids that count as covering a pair.
constexpr const char* collisionConditions[] = {"active.collidesWith", "active.overlapsObject"};

bool isCollisionCondition(const std::string& def) {
    for (const char* id : collisionConditions)
        if (def == id) return true;
    return false;
}

// A group type stands for its members; any other id for itself.
std::vector<std::string> membersOf(const Project& project, const std::string& typeId) {
    // An unknown id, or a type that is not a group, stands for itself.
    const ObjectType* type = project.objectTypes.find(typeId);
    if (const GroupType* group = type ? fieldsOf<GroupType>(*type) : nullptr) return group->members;
    return {typeId};
}

void collect(const Project& project, const std::vector<EventRow>& rows, TypePairKeys& keys) {
    for (const EventRow& row : rows) {
        if (const EventGroup* group = std::get_if<EventGroup>(&row.body)) {
            collect(project, group->rows, keys);
            continue;
        }
        const Event* event = std::get_if<Event>(&row.body);
        if (!event) continue;
        for (const Condition& condition : event->conditions) {
            // A condition lacking an object, or an "other" parameter holding an object reference,
            // covers no pair.
            if (!isCollisionCondition(condition.def) || !condition.object) continue;
            const ParamValue* other = condition.params.find("other");
            const ObjectRefParam* reference = other ? std::get_if<ObjectRefParam>(other) : nullptr;
            if (!reference) continue;
            // Every member of one side pairs with every member of the other: group {a, b} against
            // c gives a|c and b|c.
            for (const std::string& a : membersOf(project, *condition.object))
                for (const std::string& b : membersOf(project, reference->typeId)) keys.insert(typePairKey(a, b));
        }
    }
}

}  // namespace

// Ordering makes the key the same either way round: ("b", "a") and ("a", "b") both give "a|b".
std::string typePairKey(const std::string& typeA, const std::string& typeB) {
    return typeA < typeB ? typeA + "|" + typeB : typeB + "|" + typeA;
}

TypePairKeys handledPairs(const Project& project, const std::vector<EventRow>& rows) {
    TypePairKeys keys;
    collect(project, rows, keys);
    return keys;
}

void TouchWatcher::setHandled(TypePairKeys keys) { handled = std::move(keys); }

// Once here, a pair is never reported, even if it is already in waiting.
void TouchWatcher::ignore(const std::string& typeA, const std::string& typeB) {
    asked.insert(typePairKey(typeA, typeB));
}

std::optional<std::pair<std::string, std::string>> TouchWatcher::check(Scene& scene) {
    std::vector<RuntimeInstance*> candidates;
    for (const auto& inst : scene.instances)
        if (!inst->dead && inst->visible && inst->kind() == ObjectKind::Active) candidates.push_back(inst.get());

    // An empty focus makes every pair count as first.
    auto first = [&](const RuntimeInstance& a, const RuntimeInstance& b) {
        return focus.empty() || focus.count(a.typeId) > 0 || focus.count(b.typeId) > 0;
    };

    std::optional<std::pair<std::string, std::string>> result;
    TypePairKeys now;
    for (const auto& [a, b] : overlappingPairsWithin(grid, scene, candidates)) {
        // Two sprites of the same type are never reported; the grid only proposes pairs, and
        // scene.touching decides.
        if (a->typeId == b->typeId || !scene.touching(*a, *b)) continue;
        std::string key = typePairKey(a->typeId, b->typeId);
        // A pair that was already touching at the previous check is skipped, so a pair can be
        // reported only on the tick it starts touching.
        if (!touching.count(key) && !handled.count(key) && !asked.count(key)) {
            if (!first(*a, *b)) {
                bool known = false;
                for (const auto& [x, y] : waiting) known = known || typePairKey(x, y) == key;
                if (!known) waiting.emplace_back(a->typeId, b->typeId);
            } else if (!result) {
                result.emplace(a->typeId, b->typeId);
                asked.insert(key);
            }
        }
        // Every touching pair goes into now, whether or not it was reported.
        now.insert(std::move(key));
    }
    touching = std::move(now);
    if (result) {
        quietTicks = 0;
        return result;
    }
    // Nothing about the player for a while: the first waiting pair not yet
    // handled (an event may have been added since) nor asked.
    if (++quietTicks < quietTicksBeforeOthers) return std::nullopt;
    while (!waiting.empty()) {
        auto [a, b] = waiting.front();
        waiting.erase(waiting.begin());
        std::string key = typePairKey(a, b);
        // Checked again on release because setHandled or ignore may have run since the pair was
        // queued.
        if (handled.count(key) || asked.count(key)) continue;
        asked.insert(key);
        quietTicks = 0;
        return std::pair{a, b};
    }
    return std::nullopt;
}

}  // namespace marzipod
