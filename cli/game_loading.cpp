/*
 * Turns a path into text or into a project, printing every problem prefixed with the path.
 * loadGame reads the bytes with readFileText, parses them with readGameForUse, and prints each
 * note as a warning. An unreadable file or running out of memory gives CannotRead; a GameFileError
 * gives InvalidGame.
 */
#include "game_loading.hpp"

#include <new>
#include <ostream>

#include "engine/work_limits.hpp"
#include "model/game_file.hpp"

namespace marzipod::cli {

std::string unreadableMessage(const FileText& file) {
    // A refusal for size already holds its whole message, so it is printed without the "Couldn't
    // open" prefix.
    return file.tooBig ? file.error : "Couldn't open that file: " + file.error;
}

std::optional<std::string> loadText(const std::string& path, CommandStreams& streams) {
    FileText file = readFileText(path, streams.in);
    if (!file.ok) {
        streams.err << path << ": " << unreadableMessage(file) << '\n';
        return std::nullopt;
    }
    // The text is moved out of the FileText rather than copied.
    return std::move(file.text);
}

LoadedGame loadGame(const std::string& path, CommandStreams& streams) {
    FileText file = readFileText(path, streams.in);
    if (!file.ok) {
        streams.err << path << ": " << unreadableMessage(file) << '\n';
        return {std::nullopt, CannotRead};
    }
    try {
        GameForUse game = readGameForUse(file.text);
        for (const std::string& note : game.notes) streams.err << path << ": warning: " << note << '\n';
        return {std::move(game.project), Success};
    } catch (const GameFileError& error) {
        streams.err << path << ": " << error.what() << '\n';
        return {std::nullopt, InvalidGame};
    } catch (const std::bad_alloc&) {
        streams.err << path << ": " << outOfMemoryMessage << '\n';
        return {std::nullopt, CannotRead};
    }
}

}  // namespace marzipod::cli
