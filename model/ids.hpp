#pragma once
// Fresh ids: a prefix, a hyphen and ten random characters from 0-9 and a-z.

#include <cstdint>
#include <string>
#include <string_view>

namespace marzipod {

std::string makeId(std::string_view prefix);

// Makes the id sequence repeatable (tests, generated content); by default it
// is seeded from the system's entropy.
void seedIds(std::uint64_t seed);

}  // namespace marzipod
