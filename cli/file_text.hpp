#pragma once
// Reading a whole file as text, with the system's error wording.

#include <iosfwd>
#include <string>

namespace marzipod::cli {

// The text of a file, or the reason it could not be read.
struct FileText {
    bool ok = false;
    std::string text;   // the file's bytes, when ok
    std::string error;  // the operating system's description, when not ok
};

// Reads `path` whole; the path "-" reads `standardInput` instead.
FileText readFileText(const std::string& path, std::istream& standardInput);

}  // namespace marzipod::cli
