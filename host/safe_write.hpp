#pragma once
// Reading and writing whole text files the way the host's commands need:
// a replaced file is never left half-written, whatever moment the machine
// stops at. Failures throw HostError with the system's own description.

#include <filesystem>
#include <string>
#include <string_view>

namespace marzipod::host {

// Reads the whole file; bytes that are not UTF-8 become U+FFFD, as a
// browser reads a text file, so the text can always travel as JSON.
std::string readTextFile(const std::filesystem::path& path);

// Replaces the file's contents: writes "{path}.saving" beside it, flushes it
// to the disk, renames it over the file and flushes the folder. A crash at
// any instant leaves the old file or the new one whole. A symbolic link is
// written through to the file it names; the file keeps its permissions.
void writeTextFileSafely(const std::filesystem::path& path, std::string_view contents);

// The file a path names once symbolic links are followed, even when that
// file does not exist yet (a link to a file about to be made).
std::filesystem::path linkTarget(const std::filesystem::path& path);

}  // namespace marzipod::host
