/*
 * Keeps text in an in-memory map: get gives nothing for a key never set or since removed, set
 * overwrites earlier text, and the key builders wrap a game's name in one fixed prefix and suffix.
 */
#include "storage.hpp"

namespace marzipod {

std::optional<std::string> MemoryStorage::get(const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemoryStorage::set(const std::string& key, const std::string& text) { values[key] = text; }

void MemoryStorage::remove(const std::string& key) { values.erase(key); }

std::string hiscoresKey(const std::string& gameName) { return "marzipod-game:" + gameName + ":hiscores"; }

std::string saveKey(const std::string& gameName) { return "marzipod-game:" + gameName + ":save"; }

}  // namespace marzipod
