/*
 * Builds the too-big message, scaled to GB from 1024³ bytes up and to MB below that, and offers it
 * only above maxGameBytes.
 */
#include "game_size.hpp"

#include <cstdio>

namespace marzipod {

std::string gameTooBigMessage(std::uint64_t bytes) {
    constexpr double mega = 1024.0 * 1024.0, giga = mega * 1024.0;
    char size[32];
    if (bytes >= giga) std::snprintf(size, sizeof size, "%.1f GB", static_cast<double>(bytes) / giga);
    else std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(bytes) / mega);
    return std::string("This file is too big to be a Marzipod game (") + size + ").";
}

std::optional<std::string> gameSizeProblem(std::uint64_t bytes) {
    // Exactly maxGameBytes still passes, because the test is strictly greater.
    if (bytes > maxGameBytes) return gameTooBigMessage(bytes);
    return std::nullopt;
}

}  // namespace marzipod
