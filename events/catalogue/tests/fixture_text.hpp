#pragma once
// The fixture games and input scripts kept beside these tests: their text,
// and a game played headless with the built-in catalogue (seed 1).

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"

namespace marzipod::testing {

inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(MARZIPOD_CATALOGUE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `input` names an input script ("" for none); `storage` is the stored data's text.
inline PlayResult playFixture(const std::string& game, std::int64_t ticks, const std::string& input = "",
                              std::optional<std::string> storage = std::nullopt) {
    PlayRequest request;
    request.gameText = fixtureText(game);
    request.ticks = ticks;
    if (!input.empty()) request.inputScript = fixtureText(input);
    request.storageText = std::move(storage);
    request.events = builtinEventSystem();
    return playGame(request);
}

}  // namespace marzipod::testing
