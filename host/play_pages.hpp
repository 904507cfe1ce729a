#pragma once
// Play pages: exported games written to the temporary folder for the
// default browser to open.

#include <cstdint>
#include <filesystem>

namespace marzipod::host {

// The user's own folder for play pages inside the temporary folder, made
// when missing. The temporary folder is shared by every user, and a page's
// name is easy to guess, so the pages go into a folder that only this user
// can enter: nobody else can put a link where a page is about to be written.
// Fails when the folder exists but is not private to this user.
std::filesystem::path playPageFolder(const std::filesystem::path& temporaryFolder);

// "marzipod-play-{ms}.html" in that folder: two pages in the same
// millisecond share one name and the second replaces the first. A clock
// before 1970 counts as 0.
std::filesystem::path playPagePath(const std::filesystem::path& folder, std::int64_t milliseconds);

}  // namespace marzipod::host
