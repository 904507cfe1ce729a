#pragma once
// The commands the editor page calls on the desktop, as functions over
// the places and the desktop they are given, and the table that runs them by
// name with JSON arguments for the page's call channel.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_places.hpp"
#include "host/opened_files.hpp"

namespace marzipod::host {

// Everything the commands work on.
struct HostContext {
    HostPlaces places;
    OpenedFiles& openedFiles;
    Desktop& desktop;
};

// The commands. Failures throw HostError with the message the page shows.
//   read_text_file: readTextFile (files/safe_write.hpp)
//   library_list, library_save, library_delete: library_folder.hpp
//   safety_copy_read, safety_copy_keep, safety_copy_drop: safety_copy.hpp
void writeTextFile(HostContext& host, const std::string& path, std::string_view contents);  // write_text_file
void openInBrowser(HostContext& host, std::string_view html);   // open_in_browser
void showInFinder(HostContext& host, const std::string& path);  // show_in_finder
std::vector<std::string> takeOpenedFiles(HostContext& host);    // take_opened_files
void quitApp(HostContext& host);                                // quit_app

// Where a command runs: those that wait for the disk or other programs run
// on a worker thread, so the window never freezes; quitting belongs to the
// main loop. Nothing for a name that is not a command.
enum class RunsOn { MainThread, Worker };
std::optional<RunsOn> commandRunsOn(std::string_view name);

// One call from the page: the result as JSON text, or the error message.
struct CommandAnswer {
    bool ok = false;
    std::string json;   // when ok: the result, "null" for none
    std::string error;  // otherwise
};

// Runs the command `name` with its arguments (a JSON object's text). An
// unknown command, a missing argument or an argument of the wrong type is an
// error answer; nothing throws.
CommandAnswer runHostCommand(HostContext& host, std::string_view name, std::string_view argumentsJson);

// The question write_text_file asks before it replaces a read-only file:
// "“{name}” is read-only. Replace it anyway?"
std::string readOnlyQuestion(const std::string& path);

}  // namespace marzipod::host
