#pragma once
// The largest game text Marzipod reads: far above any real game (pictures
// and sounds included), far below what would exhaust a small machine's
// memory. The tool, the desktop host and the editor page refuse a larger
// file by its size, before reading a byte of it.

#include <cstdint>
#include <optional>
#include <string>

namespace marzipod {

inline constexpr std::uint64_t maxGameBytes = 512ull * 1024 * 1024;
inline constexpr const char* maxGameWords = "512 MB";

// "This file is too big to be a Marzipod game (2.0 GB)."
std::string gameTooBigMessage(std::uint64_t bytes);
// That message for a file of more than maxGameBytes, else none.
std::optional<std::string> gameSizeProblem(std::uint64_t bytes);

}  // namespace marzipod
