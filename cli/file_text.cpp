#include "file_text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <memory>

namespace marzipod::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

FileText failure(int errorNumber) {
    FileText result;
    result.error = std::strerror(errorNumber);
    return result;
}

}  // namespace

FileText readFileText(const std::string& path, std::istream& standardInput) {
    if (path == "-") {
        FileText result;
        result.text.assign(std::istreambuf_iterator<char>(standardInput), std::istreambuf_iterator<char>());
        if (standardInput.bad()) return failure(EIO);
        result.ok = true;
        return result;
    }
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return failure(errno);
    FileText result;
    char buffer[65536];
    for (;;) {
        std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
        result.text.append(buffer, count);
        if (count < sizeof buffer) break;
    }
    // A folder opens fine on Linux; reading it is what fails (EISDIR).
    if (std::ferror(file.get())) return failure(errno != 0 ? errno : EIO);
    result.ok = true;
    return result;
}

}  // namespace marzipod::cli
