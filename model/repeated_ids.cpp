#include "repeated_ids.hpp"

#include <unordered_set>

namespace marzipod {
namespace {

using IdSet = std::unordered_set<std::string>;

// The ids of one scope: those taken so far, and every id the scope holds at
// all, so that a fresh id never takes the name of a record met later.
struct Scope {
    IdSet seen;
    IdSet all;
    std::vector<IdRepair>& repairs;

    // Keeps `id` when it is the first of its name; otherwise changes it.
    void visit(std::string& id, const char* what, const std::string& path) {
        if (seen.insert(id).second) return;
        std::string fresh;
        for (int n = 2;; ++n) {
            fresh = id + "-" + std::to_string(n);
            if (!all.count(fresh) && !seen.count(fresh)) break;
        }
        repairs.push_back({what, path, id, fresh});
        id = fresh;
        seen.insert(id);
        all.insert(id);
    }
};

void collectRowIds(const std::vector<EventRow>& rows, IdSet& all) {
    for (const EventRow& row : rows) {
        all.insert(row.id);
        if (const auto* event = std::get_if<Event>(&row.body)) {
            for (const Condition& c : event->conditions) all.insert(c.id);
            for (const Action& a : event->actions) all.insert(a.id);
        } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            collectRowIds(group->rows, all);
        }
    }
}

void mendRows(std::vector<EventRow>& rows, const std::string& path, Scope& rowIds, Scope& conditionIds,
              Scope& actionIds) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EventRow& row = rows[i];
        const std::string at = path + "." + std::to_string(i);
        rowIds.visit(row.id, row.kind() == EventRowKind::Group ? "group" : "event", at + ".id");
        if (auto* event = std::get_if<Event>(&row.body)) {
            for (std::size_t c = 0; c < event->conditions.size(); ++c)
                conditionIds.visit(event->conditions[c].id, "condition", at + ".conditions." + std::to_string(c) + ".id");
            for (std::size_t a = 0; a < event->actions.size(); ++a)
                actionIds.visit(event->actions[a].id, "action", at + ".actions." + std::to_string(a) + ".id");
        } else if (auto* group = std::get_if<EventGroup>(&row.body)) {
            mendRows(group->rows, at + ".rows", rowIds, conditionIds, actionIds);
        }
    }
}

// A record of a map keyed by id (object types, pictures, sounds): the key is
// what the game refers to and is unique, so the record takes its key's name.
template <typename Record>
void matchKeys(OrderedMap<Record>& map, const char* what, const std::string& path, std::vector<IdRepair>& repairs) {
    for (auto& [key, record] : map) {
        if (record.id == key) continue;
        repairs.push_back({what, path + "." + key + ".id", record.id, key});
        record.id = key;
    }
}

}  // namespace

std::vector<IdRepair> mendRepeatedIds(Project& project) {
    std::vector<IdRepair> repairs;
    matchKeys(project.objectTypes, "object", "objectTypes", repairs);

    Scope levels{{}, {}, repairs};
    for (const Frame& frame : project.frames) levels.all.insert(frame.id);
    for (std::size_t f = 0; f < project.frames.size(); ++f) {
        Frame& frame = project.frames[f];
        const std::string at = "frames." + std::to_string(f);
        levels.visit(frame.id, "level", at + ".id");

        Scope instances{{}, {}, repairs}, layers{{}, {}, repairs};
        for (const Instance& instance : frame.instances) instances.all.insert(instance.id);
        if (frame.layers) {
            for (const Layer& layer : *frame.layers) layers.all.insert(layer.id);
            for (std::size_t l = 0; l < frame.layers->size(); ++l)
                layers.visit((*frame.layers)[l].id, "layer", at + ".layers." + std::to_string(l) + ".id");
        }
        for (std::size_t i = 0; i < frame.instances.size(); ++i)
            instances.visit(frame.instances[i].id, "instance", at + ".instances." + std::to_string(i) + ".id");

        // Rows, conditions and actions each need their own names only, but a
        // fresh id stays clear of all three, which share the makeId prefixes' space.
        Scope rows{{}, {}, repairs}, conditions{{}, {}, repairs}, actions{{}, {}, repairs};
        collectRowIds(frame.events, rows.all);
        conditions.all = actions.all = rows.all;
        mendRows(frame.events, at + ".events", rows, conditions, actions);
    }

    matchKeys(project.assets.images, "picture", "assets.images", repairs);
    matchKeys(project.assets.sounds, "sound", "assets.sounds", repairs);
    return repairs;
}

std::string describeRepair(const IdRepair& repair) {
    if (repair.what == "object" || repair.what == "picture" || repair.what == "sound")
        return repair.path + ": the " + repair.what + " had the id \"" + repair.oldId +
               "\", which is not the name it is filed under; it is now \"" + repair.newId + "\".";
    return repair.path + ": the " + repair.what + " id \"" + repair.oldId + "\" was used twice; this one is now \"" +
           repair.newId + "\".";
}

}  // namespace marzipod
