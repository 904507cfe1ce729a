#pragma once
// Key-value storage for what a game keeps between plays: its high-score table
// and its saved game, under "marzipod-game:{name}:hiscores" and ":save".

#include <map>
#include <optional>
#include <string>

namespace marzipod {

struct Storage {
    virtual ~Storage() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual void set(const std::string& key, const std::string& text) = 0;
    virtual void remove(const std::string& key) = 0;
};

// The device-free storage: a map that lives as long as the object.
struct MemoryStorage : Storage {
    std::map<std::string, std::string> values;

    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;
};

// The storage keys of a game.
std::string hiscoresKey(const std::string& gameName);
std::string saveKey(const std::string& gameName);

}  // namespace marzipod
