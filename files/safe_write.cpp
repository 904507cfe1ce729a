#include "files/safe_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "model/valid_utf8.hpp"

namespace marzipod {

namespace {

// Closes a descriptor on every path out of a function.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
    int release() { int kept = fd; fd = -1; return kept; }
};

// Makes the rename itself durable. Some file systems cannot flush a folder;
// the new file is in place by then, so that is not a failed save.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// 0 when every byte was written, else the errno of the refusal.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

FileError fileError(int error) {
    return FileError(std::generic_category().message(error));
}

void writeAllTo(int fd, std::string_view bytes) {
    if (int error = writeAll(fd, bytes)) throw fileError(error);
}

std::filesystem::path linkTarget(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::error_code error;
        std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) return current;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

std::string readTextFile(const std::filesystem::path& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw fileError(errno);
    std::string bytes;
    struct stat status;
    if (::fstat(file.fd, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw fileError(errno);
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return validUtf8(std::move(bytes));
}

void writeTextFileSafely(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path target = linkTarget(path);
    std::filesystem::path saving = target;
    saving += ".saving";

    struct stat old;
    bool replacing = ::stat(target.c_str(), &old) == 0;
    // O_NOFOLLOW: a link planted under the ".saving" name must not send the
    // new contents somewhere else.
    Descriptor file{::open(saving.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666)};
    if (file.fd < 0) throw fileError(errno);
    // The replaced file keeps who may read it (a private game stays private).
    if (replacing) ::fchmod(file.fd, old.st_mode & 07777);
    // From here on the ".saving" file is ours: half of the new contents, or
    // all of it under a name nobody opens, is of no use to anyone, so every
    // failure removes it. The old file is untouched until the rename.
    auto fail = [&](int error) {
        int kept = error;
        if (file.fd >= 0) ::close(file.release());
        ::unlink(saving.c_str());
        return fileError(kept);
    };
    if (int error = writeAll(file.fd, contents)) throw fail(error);
    if (::fsync(file.fd) != 0) throw fail(errno);
    if (::close(file.release()) != 0) throw fail(errno);
    if (::rename(saving.c_str(), target.c_str()) != 0) throw fail(errno);
    syncFolder(target.parent_path());
}

}  // namespace marzipod
