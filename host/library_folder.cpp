/*
 * Keeps each library item as one JSON file named by its id; every operation makes the folder when
 * missing, ids are checked before any path is built, and listing keeps each file's text without
 * parsing it.
 */
#include "host/library_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "host/host_error.hpp"
#include "files/safe_write.hpp"

namespace marzipod::host {

namespace {

void checkId(std::string_view id) {
    if (!isLibraryItemId(id)) throw HostError("bad library item id");
}

void makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw HostError(error.message());
}

std::filesystem::path itemFile(const std::filesystem::path& folder, std::string_view id) {
    return folder / (std::string(id) + ".json");
}

}  // namespace

bool isLibraryItemId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        // ASCII only: every byte of a multibyte UTF-8 character falls outside these ranges and is
        // refused.
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

std::vector<std::string> libraryList(const std::filesystem::path& folder) {
    makeFolder(folder);
    std::vector<std::string> texts;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) throw HostError(error.message());
    // increment(error) is used instead of ++ so a failed step becomes a HostError; the error is
    // checked at the top of each turn and again after the loop, so it throws whether or not the
    // failed step also ended the iteration.
    for (auto end = std::filesystem::directory_iterator(); entries != end; entries.increment(error)) {
        if (error) throw HostError(error.message());
        const std::filesystem::path& file = entries->path();
        // An exact, case-sensitive match: "a.JSON" or "a.json.bak" is skipped.
        if (file.extension() != ".json") continue;
        try {
            texts.push_back(readTextFile(file));
        } catch (const FileError&) {
            // One unreadable item must not hide all the others.
        }
    }
    if (error) throw HostError(error.message());
    return texts;
}

void librarySave(const std::filesystem::path& folder, std::string_view id, std::string_view json) {
    checkId(id);
    makeFolder(folder);
    // Safely, like a game: an item cut short by a crash would be lost for good.
    writeTextFileSafely(itemFile(folder, id), json);
}

void libraryDelete(const std::filesystem::path& folder, std::string_view id) {
    checkId(id);
    makeFolder(folder);
    std::filesystem::path file = itemFile(folder, id);
    struct stat status;
    // lstat looks at a symbolic link itself rather than its target, so such a link named like the
    // item is removed, not followed; when lstat fails the call returns without unlinking anything.
    if (::lstat(file.c_str(), &status) != 0) return;
    if (::unlink(file.c_str()) != 0) throw systemError(errno);
}

}  // namespace marzipod::host
