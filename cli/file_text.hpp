#pragma once
// Reading a whole input file as text, with the system's error wording. Only
// regular files and standard input are read, and nothing larger than a game
// can be: a FIFO with no writer, a device such as /dev/zero or a huge file
// is refused before it can hang the tool or fill its memory.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/game_size.hpp"

namespace marzipod::cli {

// The largest input the tool reads (model/game_size.hpp).
inline constexpr std::uint64_t maxInputBytes = maxGameBytes;
inline constexpr const char* maxInputWords = maxGameWords;

// The text of a file, or the reason it could not be read.
struct FileText {
    bool ok = false;
    std::string text;   // the file's bytes, when ok
    std::string error;  // why not, when not ok: the system's description, or
                        // "it is not a regular file"
    bool tooBig = false;  // refused for its size; `error` is then the whole message
};

// Reads `path` whole; the path "-" reads `standardInput` instead.
FileText readFileText(const std::string& path, std::istream& standardInput);


}  // namespace marzipod::cli
