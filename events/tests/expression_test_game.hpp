#pragma once
// A small game whose object types formulas can name in tests.

#include "model/project.hpp"

namespace marzipod::testing {

inline ObjectType objectType(std::string id, std::string name, ObjectKindFields fields = ActiveType{}) {
    ObjectType type;
    type.id = std::move(id);
    type.name = std::move(name);
    type.fields = std::move(fields);
    return type;
}

// Ball, Hero, Ghost (active), Score Counter (counter), Message (string).
inline Project formulaGame() {
    Project project;
    for (ObjectType type : {objectType("ball-1", "Ball"), objectType("hero-1", "Hero"), objectType("ghost-1", "Ghost"),
                            objectType("counter-1", "Score Counter", CounterType{}),
                            objectType("message-1", "Message", StringType{})})
        project.objectTypes.set(type.id, type);
    return project;
}

}  // namespace marzipod::testing
