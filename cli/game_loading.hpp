#pragma once
// One game file read for a command: read from the disk (file_text.hpp), then
// read as for editing or playing (repeated ids mended), with every problem
// and warning printed under the file's name, in the editor's own words.

#include <optional>
#include <string>

#include "cli/file_text.hpp"
#include "cli/tool.hpp"
#include "model/project.hpp"

namespace marzipod::cli {

struct LoadedGame {
    std::optional<Project> project;  // none: the problem is printed
    int status = Success;            // CannotRead or InvalidGame when there is no game
};

// Prints "{file}: {problem}" for a problem and "{file}: warning: {note}" for
// each thing the reader replaced or mended.
LoadedGame loadGame(const std::string& path, CommandStreams& streams);

// Reads a file a command needs besides the game (a script, stored data):
// gives it, or prints "{file}: Couldn't open that file: {error}" (or why it
// is too big) and gives none.
std::optional<std::string> loadText(const std::string& path, CommandStreams& streams);

// What is printed after "{file}: " when a file could not be read.
std::string unreadableMessage(const FileText& file);

}  // namespace marzipod::cli
