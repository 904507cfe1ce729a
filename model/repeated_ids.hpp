#pragma once
// Repeated ids in a game read from a file. The file format does not forbid
// two levels, objects or events with one id, and files made elsewhere have
// them; the editor and the player find things by id, so a repeat makes one
// edit change two things (or a deletion remove both). Mending gives every
// repeat after the first a fresh id; references (which name an id) keep
// pointing at the first holder, as the player already resolves them.
//
// Where an id must be unique:
//   the whole game   levels; object types, pictures and sounds (their map
//                    key is the id everything refers to: the record's own id
//                    is made to match it)
//   each level       instances, layers, event rows (events, groups and
//                    comments, nested ones too), conditions, actions; a
//                    copied level keeps its rows' ids, so these repeat across
//                    levels by design

#include <string>
#include <vector>

#include "project.hpp"

namespace marzipod {

// One id changed.
struct IdRepair {
    std::string what;   // "level", "object", "instance", "layer", "event", "condition", "action", "picture", "sound"
    std::string path;   // where the changed record is, as the reader names places: "frames.1.instances.3"
    std::string oldId;
    std::string newId;
};

// Gives repeated ids fresh ones in place and lists what it changed, in the
// game's order. Fresh ids are the old id with "-2", "-3" … added, the first
// that is free, so mending the same file twice gives the same game.
std::vector<IdRepair> mendRepeatedIds(Project& project);

// One line for a warning: `frames.1.id: the level id "a" was used twice; this one is now "a-2".`
std::string describeRepair(const IdRepair& repair);

}  // namespace marzipod
