#include "host/host_commands.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include <rapidjson/document.h>

#include "host/file_addresses.hpp"
#include "host/host_error.hpp"
#include "host/library_folder.hpp"
#include "host/play_pages.hpp"
#include "host/safety_copy.hpp"
#include "files/safe_write.hpp"
#include "model/game_size.hpp"
#include "model/json_out.hpp"

namespace marzipod::host {

namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A file the user (or the system) keeps from being written: no write
// permission for anyone, or none for this user. Root may write anything,
// so the missing write bits still count for it, as they do in file managers.
bool isReadOnly(const std::string& path) {
    std::filesystem::path target = linkTarget(path);
    struct stat status;
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(target.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace

std::string readOnlyQuestion(const std::string& path) {
    return "“" + fileName(path) + "” is read-only. Replace it anyway?";
}

// Replacing a read-only file is the user's choice, as in the desktop's own
// editors; the safe write itself would replace it without a word, since
// only the folder's permissions decide a rename.
void writeTextFile(HostContext& host, const std::string& path, std::string_view contents) {
    if (isReadOnly(path) && !host.desktop.confirm(readOnlyQuestion(path)))
        throw HostError("“" + fileName(path) + "” is read-only");
    writeTextFileSafely(path, contents);
}

void openInBrowser(HostContext& host, std::string_view html) {
    std::filesystem::path page = playPagePath(playPageFolder(host.places.temporaryFolder), host.desktop.now());
    // Safely: the browser may still be reading the page of the same millisecond.
    writeTextFileSafely(page, html);
    host.desktop.openAddress(fileAddressOf(page.string()));
}

void showInFinder(HostContext& host, const std::string& path) { host.desktop.showFile(path); }

std::vector<std::string> takeOpenedFiles(HostContext& host) { return host.openedFiles.take(); }

void quitApp(HostContext& host) { host.desktop.quit(); }

namespace {

// The arguments of one call, read by name.
class Arguments {
public:
    Arguments(std::string_view command, const rapidjson::Value& object) : command_(command), object_(object) {}

    std::string text(const char* name) const {
        auto member = object_.FindMember(name);
        if (member == object_.MemberEnd() || !member->value.IsString())
            throw HostError(std::string(command_) + " needs the text argument \"" + name + "\"");
        return {member->value.GetString(), member->value.GetStringLength()};
    }

private:
    std::string_view command_;
    const rapidjson::Value& object_;
};

std::string texts(const std::vector<std::string>& items) {
    JsonOut out(false);
    out.beginArray();
    for (const std::string& item : items) {
        out.element();
        out.string(item);
    }
    out.endArray();
    return out.take();
}

std::string text(const std::string& value) {
    std::string json;
    appendJsonString(json, value);
    return json;
}

const std::string none = "null";

// A game's text; a file larger than any game is refused by its size before
// a byte of it is read.
std::string readGameText(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        if (auto problem = gameSizeProblem(static_cast<std::uint64_t>(status.st_size))) throw HostError(*problem);
    return readTextFile(path);
}

struct CommandRow {
    std::string_view name;
    RunsOn runsOn;
    std::string (*run)(HostContext& host, const Arguments& arguments);
};

constexpr std::array commands{
    CommandRow{"read_text_file", RunsOn::Worker, [](HostContext&, const Arguments& a) {
        return text(readGameText(a.text("path")));
    }},
    CommandRow{"write_text_file", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        writeTextFile(host, a.text("path"), a.text("contents"));
        return none;
    }},
    CommandRow{"open_in_browser", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        openInBrowser(host, a.text("html"));
        return none;
    }},
    CommandRow{"show_in_finder", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        showInFinder(host, a.text("path"));
        return none;
    }},
    CommandRow{"take_opened_files", RunsOn::MainThread, [](HostContext& host, const Arguments&) {
        return texts(takeOpenedFiles(host));
    }},
    CommandRow{"library_list", RunsOn::Worker, [](HostContext& host, const Arguments&) {
        return texts(libraryList(host.places.libraryFolder));
    }},
    CommandRow{"library_save", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        librarySave(host.places.libraryFolder, a.text("id"), a.text("json"));
        return none;
    }},
    CommandRow{"library_delete", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        libraryDelete(host.places.libraryFolder, a.text("id"));
        return none;
    }},
    CommandRow{"safety_copy_read", RunsOn::Worker, [](HostContext& host, const Arguments&) {
        std::optional<std::string> copy = readSafetyCopy(host.places.safetyCopyFile);
        return copy ? text(*copy) : none;
    }},
    CommandRow{"safety_copy_keep", RunsOn::Worker, [](HostContext& host, const Arguments& a) {
        keepSafetyCopy(host.places.safetyCopyFile, a.text("text"));
        return none;
    }},
    CommandRow{"safety_copy_drop", RunsOn::Worker, [](HostContext& host, const Arguments&) {
        dropSafetyCopy(host.places.safetyCopyFile);
        return none;
    }},
    CommandRow{"quit_app", RunsOn::MainThread, [](HostContext& host, const Arguments&) {
        quitApp(host);
        return none;
    }},
};

const CommandRow* commandNamed(std::string_view name) {
    for (const CommandRow& row : commands)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

std::optional<RunsOn> commandRunsOn(std::string_view name) {
    const CommandRow* row = commandNamed(name);
    return row ? std::optional(row->runsOn) : std::nullopt;
}

CommandAnswer runHostCommand(HostContext& host, std::string_view name, std::string_view argumentsJson) {
    const CommandRow* row = commandNamed(name);
    if (!row) return {false, {}, "unknown host command \"" + std::string(name) + "\""};
    rapidjson::Document arguments;
    arguments.Parse(argumentsJson.data(), argumentsJson.size());
    if (arguments.HasParseError() || !arguments.IsObject())
        return {false, {}, std::string(name) + " needs its arguments as a JSON object"};
    try {
        return {true, row->run(host, Arguments(name, arguments)), {}};
    } catch (const HostError& error) {
        return {false, {}, error.what()};
    } catch (const std::exception& error) {
        // Out of memory, say: still an answer, never a crash of the window.
        return {false, {}, error.what()};
    }
}

}  // namespace marzipod::host
