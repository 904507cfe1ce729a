/*
 * Works out, for each level, what the doctor's rules and runs read: the level's own events, the
 * events it runs (levelRows), the types placed in it, and the types it can make through spawners
 * or through creating and shooting actions. The helpers answer questions over those facts,
 * counting a group type as standing for its members. The condition and action visitors skip
 * disabled events. Event rows are numbered from 1, depth-first through groups.
 */
#include "game_facts.hpp"

#include "engine/event_system.hpp"

namespace marzipod {

namespace {

// The actions that bring new copies of the type in their "object" parameter.
bool makesObjects(std::string_view def) {
    return def == "create.object" || def == "active.shoot" || def == "active.shootAt";
}

// An event with no disabled flag counts as switched on.
bool switchedOn(const FlatEvent& event) { return !event.event->disabled.value_or(false); }

// counted carries on across the recursion, so a group's events continue the numbering: event,
// group{event, event}, event are numbered 1, 2, 3, 4. Rows that are neither events nor groups are
// not counted.
const EventRow* findNumbered(const std::vector<EventRow>& rows, std::size_t number, std::size_t& counted) {
    for (const EventRow& row : rows) {
        if (row.kind() == EventRowKind::Event) {
            if (++counted == number) return &row;
        } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            if (const EventRow* found = findNumbered(group->rows, number, counted)) return found;
        }
    }
    return nullptr;
}

}  // namespace

GameFacts gatherFacts(const Project& project) {
    GameFacts facts{project, {}};
    facts.levels.reserve(project.frames.size());
    for (std::size_t index = 0; index < project.frames.size(); ++index) {
        const Frame& frame = project.frames[index];
        LevelFacts level;
        level.own = flattenEvents(frame.events);
        // own flattens only the frame's rows, while running flattens levelRows(project, index).
        // The visitors used by keysOf and leadsOn read running, and anyAction reads own.
        level.running = flattenEvents(levelRows(project, index));
        for (const Instance& instance : frame.instances) {
            level.placedTypes.insert(instance.typeId);
            const ObjectType* type = project.objectTypes.find(instance.typeId);
            // A placed spawner counts the type it spawns as made in that level, even with no
            // action creating it.
            if (const SpawnerType* spawner = type ? fieldsOf<SpawnerType>(*type) : nullptr)
                level.madeTypes.insert(spawner->spawnTypeId);
        }
        forEachAction(level.running, [&](const FlatEvent&, const Action& action) {
            if (!makesObjects(action.def)) return;
            // Only a non-empty object reference in the "object" parameter is counted.
            if (auto made = objectParam(action.params, "object")) level.madeTypes.insert(*made);
        });
        facts.levels.push_back(std::move(level));
    }
    return facts;
}

std::string typeName(const Project& project, const std::string& typeId) {
    const ObjectType* type = project.objectTypes.find(typeId);
    // Falls back to the id itself when the type is no longer in the project.
    return type ? type->name : typeId;
}

// True when the reference is the type itself or a group that lists it; a missing reference gives
// false.
bool standsFor(const Project& project, const std::optional<std::string>& object, const std::string& typeId) {
    if (!object) return false;
    if (*object == typeId) return true;
    const ObjectType* type = project.objectTypes.find(*object);
    const GroupType* group = type ? fieldsOf<GroupType>(*type) : nullptr;
    if (!group) return false;
    for (const std::string& member : group->members)
        if (member == typeId) return true;
    return false;
}

bool levelHas(const GameFacts& facts, std::size_t level, const std::string& typeIdOrGroup) {
    // at() throws std::out_of_range for a level index past the gathered facts, rather than reading
    // past the end.
    const LevelFacts& here = facts.levels.at(level);
    auto present = [&](const std::string& id) { return here.placedTypes.contains(id) || here.madeTypes.contains(id); };
    // The id is checked directly first, and then, if it names a group, each of the group's
    // members.
    if (present(typeIdOrGroup)) return true;
    const ObjectType* type = facts.project.objectTypes.find(typeIdOrGroup);
    if (const GroupType* group = type ? fieldsOf<GroupType>(*type) : nullptr)
        for (const std::string& member : group->members)
            if (present(member)) return true;
    return false;
}

void forEachCondition(const FlatEvents& events,
                      const std::function<void(const FlatEvent& event, const Condition& condition)>& visit) {
    for (const FlatEvent& event : events.events)
        if (switchedOn(event))
            for (const Condition& condition : event.event->conditions) visit(event, condition);
}

void forEachAction(const FlatEvents& events,
                   const std::function<void(const FlatEvent& event, const Action& action)>& visit) {
    for (const FlatEvent& event : events.events)
        if (switchedOn(event))
            for (const Action& action : event.event->actions) visit(event, action);
}

// Scans only each level's own events, not running, skips disabled ones, and stops at the first
// match.
bool anyAction(const GameFacts& facts, const std::function<bool(const Action& action)>& matches) {
    for (const LevelFacts& level : facts.levels)
        for (const FlatEvent& event : level.own.events)
            if (switchedOn(event))
                for (const Action& action : event.event->actions)
                    if (matches(action)) return true;
    return false;
}

std::optional<std::string> objectParam(const OrderedMap<ParamValue>& params, std::string_view name) {
    const ParamValue* value = params.find(name);
    const ObjectRefParam* ref = value ? std::get_if<ObjectRefParam>(value) : nullptr;
    // An object reference with an empty type id counts as no object.
    if (!ref || ref->typeId.empty()) return std::nullopt;
    return ref->typeId;
}

const EventRow* eventRowOf(const Frame& frame, std::size_t number) {
    std::size_t counted = 0;
    return findNumbered(frame.events, number, counted);
}

}  // namespace marzipod
