/*
 * Makes the per-user play page folder, checking it on every call, and names pages from the clock.
 */
#include "host/play_pages.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/host_error.hpp"

namespace marzipod::host {

std::filesystem::path playPageFolder(const std::filesystem::path& temporaryFolder) {
    std::filesystem::path folder = temporaryFolder / ("marzipod-" + std::to_string(::getuid()));
    // An existing entry is accepted here; the checks below decide whether it may be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw systemError(errno);
    struct stat status;
    // lstat does not follow a link, so a link under the folder's name fails the directory test.
    if (::lstat(folder.c_str(), &status) != 0) throw systemError(errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        throw HostError(folder.string() + " is not a private folder of this user");
    return folder;
}

std::filesystem::path playPagePath(const std::filesystem::path& folder, std::int64_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    return folder / ("marzipod-play-" + std::to_string(milliseconds) + ".html");
}

}  // namespace marzipod::host
