/*
 * Keeps the safety copy as one file: read back only when it exists, written through the whole-file
 * replace after making its folder, and removed by path.
 */
#include "host/safety_copy.hpp"

#include <cerrno>
#include <cstdio>

#include "files/safe_write.hpp"
#include "host/host_error.hpp"

namespace marzipod::host {

// FileError carries the system's own message, which the page shows as it is.

std::optional<std::string> readSafetyCopy(const std::filesystem::path& file) {
    std::error_code error;
    // An existence check that itself fails counts as no copy.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return readTextFile(file);
}

void keepSafetyCopy(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw HostError(error.message());
    writeTextFileSafely(file, text);
}

void dropSafetyCopy(const std::filesystem::path& file) {
    // ENOENT means the copy is already gone, which is not an error.
    if (std::remove(file.c_str()) != 0 && errno != ENOENT) throw systemError(errno);
}

}  // namespace marzipod::host
