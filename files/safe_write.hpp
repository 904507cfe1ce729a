#pragma once
// Reading and writing whole files the way the desktop host and the
// command-line tool both need: a replaced file is never left half-written,
// whatever moment the machine stops at, and nothing is left beside it when a
// write fails. POSIX only (no GTK), so the tool runs on servers. Failures
// throw FileError with the system's own description ("No space left on device").

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marzipod {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system's description of an errno value ("Permission denied").
FileError fileError(int error);

// Reads the whole file; bytes that are not UTF-8 become U+FFFD, as a
// browser reads a text file, so the text can always travel as JSON.
std::string readTextFile(const std::filesystem::path& path);

// Replaces the file's contents: writes "{path}.saving" beside it, flushes it
// to the disk, renames it over the file and flushes the folder. A crash at
// any instant leaves the old file or the new one whole; a failure at any step
// (the rename too) removes "{path}.saving" and leaves the old file as it was.
// A symbolic link is written through to the file it names; the file keeps
// its permissions.
void writeTextFileSafely(const std::filesystem::path& path, std::string_view contents);

// Writes all of `bytes` to an open descriptor (standard output, say),
// retrying short writes; throws FileError when the system refuses.
void writeAllTo(int fd, std::string_view bytes);

// The file a path names once symbolic links are followed, even when that
// file does not exist yet (a link to a file about to be made).
std::filesystem::path linkTarget(const std::filesystem::path& path);

}  // namespace marzipod
