/*
 * Reads from local storage first and falls back to memory, writes to memory only when local
 * storage refuses, and removes the key from both so that it cannot come back from either.
 */
#include "page_storage.hpp"

namespace marzipod {

std::optional<std::string> PageStorage::get(const std::string& key) {
    LocalRead read = local->get(key);
    if (!read.failed && read.value) return read.value;
    return fallback.get(key);
}

void PageStorage::set(const std::string& key, const std::string& text) {
    if (!local->set(key, text)) fallback.set(key, text);
}

void PageStorage::remove(const std::string& key) {
    local->remove(key);
    fallback.remove(key);
}

}  // namespace marzipod
