#pragma once
// The high-score table as stored (a JSON array of {name, score}, best first)
// and the rules of adding to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "globals.hpp"
#include "model/json_out.hpp"

namespace marzipod {

// Missing, unreadable or non-array text gives an empty table; entries
// without a numeric score are dropped, names are turned into text.
std::vector<HiscoreEntry> readHiscores(const std::optional<std::string>& text);
// The table as stored, and the same array written into a larger text.
std::string hiscoresText(const std::vector<HiscoreEntry>& table);
void writeHiscores(JsonOut& out, const std::vector<HiscoreEntry>& table);

// Whether a score gets into a table that shows `count` entries.
bool hiscoreQualifies(const std::vector<HiscoreEntry>& table, std::int64_t count, double score);
// Adds an entry (name trimmed and cut to 16 characters, "Player" when
// empty), keeps the best `count`; equal scores keep their order.
void addHiscore(std::vector<HiscoreEntry>& table, std::int64_t count, const std::string& name, double score);

}  // namespace marzipod
