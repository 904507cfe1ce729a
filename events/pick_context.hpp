#pragma once
// Where a definition stands when it works on one instance out of a list:
// formulas and positions evaluated there resolve object references through it.

#include <cstddef>

namespace marzipod {

struct RuntimeInstance;

struct PickContext {
    std::size_t index = 0;            // the instance's position in the list walked
    std::size_t count = 1;            // the length of that list
    RuntimeInstance* self = nullptr;  // the instance itself; none outside any list
};

}  // namespace marzipod
