#include "file_text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace marzipod::cli {

namespace {

// Closes a descriptor on every path out of a function.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
};

FileText failure(int errorNumber) {
    FileText result;
    result.error = std::strerror(errorNumber);
    return result;
}

FileText refusedForSize(std::uint64_t bytes) {
    FileText result;
    result.tooBig = true;
    result.error = gameTooBigMessage(bytes);
    return result;
}

FileText notRegular() {
    FileText result;
    result.error = "it is not a regular file";
    return result;
}

}  // namespace

FileText readFileText(const std::string& path, std::istream& standardInput) {
    if (path == "-") {
        // The program's own standard input redirected from a file: refused
        // by its size before a byte is read, like a named file.
        struct stat status;
        if (&standardInput == &std::cin && ::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::uint64_t>(status.st_size) > maxInputBytes)
            return refusedForSize(static_cast<std::uint64_t>(status.st_size));
        FileText result;
        char buffer[65536];
        while (standardInput.read(buffer, sizeof buffer) || standardInput.gcount() > 0) {
            result.text.append(buffer, static_cast<std::size_t>(standardInput.gcount()));
            // A pipe's size is unknown until it has been read: stop once
            // past the limit, and say only that much of it.
            if (result.text.size() > maxInputBytes) {
                FileText refused;
                refused.tooBig = true;
                refused.error = std::string("This file is too big to be a Marzipod game (more than ") +
                                maxInputWords + ").";
                return refused;
            }
        }
        if (standardInput.bad()) return failure(EIO);
        result.ok = true;
        return result;
    }
    // O_NONBLOCK: opening a FIFO that nobody writes to would wait for ever.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) return failure(errno);
    struct stat status;
    if (::fstat(file.fd, &status) != 0) return failure(errno);
    // A folder opens fine on Linux; reading it is what fails.
    if (S_ISDIR(status.st_mode)) return failure(EISDIR);
    if (!S_ISREG(status.st_mode)) return notRegular();
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxInputBytes) return refusedForSize(size);
    FileText result;
    result.text.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return failure(errno);
        }
        if (count == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(count));
        // The file may grow while it is read.
        if (result.text.size() > maxInputBytes) return refusedForSize(result.text.size());
    }
    result.ok = true;
    return result;
}

}  // namespace marzipod::cli
