#pragma once
// The text of a fixture game or input script kept beside these tests.

#include <fstream>
#include <sstream>
#include <string>

namespace marzipod::testing {

inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(MARZIPOD_CATALOGUE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace marzipod::testing
