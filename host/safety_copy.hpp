#pragma once
// The automatic copy of unsaved work on the desktop: one file in the user's
// data folder, replaced whole each time (never half-written), read back when
// the editor starts and removed once the work is saved. Its contents are the
// page's own text; the host only keeps it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marzipod::host {

// The kept text, or none when there is no copy. Failures throw with the
// system's own message ("Permission denied").
std::optional<std::string> readSafetyCopy(const std::filesystem::path& file);
// Replaces the copy, making its folder when needed.
void keepSafetyCopy(const std::filesystem::path& file, std::string_view text);
// Removes the copy; a copy that is already gone is not a failure.
void dropSafetyCopy(const std::filesystem::path& file);

}  // namespace marzipod::host
