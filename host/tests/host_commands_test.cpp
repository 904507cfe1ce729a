/*
 * Drives runHostCommand with a scratch home folder and a recording desktop in place of the real
 * one, checking both the JSON answers and the files left on disk. Each CommandsTest gets a fresh
 * folder, an empty OpenedFiles and a desktop with a fixed clock, so names built from the time are
 * known in advance. The last test checks which commands commandRunsOn sends to a worker and which
 * to the main thread.
 */
#include "host/host_commands.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/file_addresses.hpp"
#include "host/tests/scratch_folder.hpp"

namespace marzipod::host {
namespace {

using testing::fileBytes;
using testing::ScratchFolder;
using testing::writeFile;

// Records what the commands hand to the rest of the desktop.
struct RecordingDesktop final : Desktop {
    // Milliseconds; the play pages below are named from it, e.g. marzipod-play-1700000000123.html.
    std::int64_t clock = 1'700'000'000'123;
    std::vector<std::string> opened, shown, asked;
    int quits = 0;
    bool answer = false;  // to every question

    std::int64_t now() override { return clock; }
    void openAddress(const std::string& address) override { opened.push_back(address); }
    void showFile(const std::string& path) override { shown.push_back(path); }
    void quit() override { ++quits; }
    // Records each question, then gives the one preset answer.
    bool confirm(const std::string& question) override {
        asked.push_back(question);
        return answer;
    }
};

struct CommandsTest : ::testing::Test {
    ScratchFolder home;
    OpenedFiles openedFiles;
    RecordingDesktop desktop;
    // Library folder, temporary folder and safety copy file; only tmp is made in the constructor,
    // so the library and data folders exist only when a command creates them.
    HostContext host{{home / "library", home / "tmp", home / "data" / "safety-copy.json"}, openedFiles, desktop};

    CommandsTest() { std::filesystem::create_directory(home / "tmp"); }

    CommandAnswer run(std::string_view name, std::string_view arguments = "{}") {
        return runHostCommand(host, name, arguments);
    }
    // Named with this process's user id, as playPageFolder names it.
    std::filesystem::path playFolder() const { return home / "tmp" / ("marzipod-" + std::to_string(::getuid())); }
};

// Each helper prints the other field when the answer has the wrong outcome.
void expectResult(const CommandAnswer& answer, const std::string& json) {
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.json, json);
}

void expectError(const CommandAnswer& answer, const std::string& error) {
    EXPECT_FALSE(answer.ok) << answer.json;
    EXPECT_EQ(answer.error, error);
}

TEST_F(CommandsTest, TakeOpenedFilesGivesEachPathOnce) {
    openedFiles.append({"/home/ann/a.marzipod", "/home/ann/b.marzipod"});
    openedFiles.append({"/home/ann/c \"quoted\".marzipod"});
    // Paths come back in append order as a JSON array with quotes escaped; the second take gets an
    // empty array.
    expectResult(run("take_opened_files"), R"(["/home/ann/a.marzipod","/home/ann/b.marzipod","/home/ann/c \"quoted\".marzipod"])");
    expectResult(run("take_opened_files"), "[]");
}

TEST_F(CommandsTest, TwoPlayPagesInOneMillisecondShareOneName) {
    expectResult(run("open_in_browser", R"({"html": "<p>first</p>"})"), "null");
    expectResult(run("open_in_browser", R"({"html": "<p>second</p>"})"), "null");
    // Both runs read the same clock, so both write this one file and the desktop opens its address
    // twice; the file holds the second page.
    std::filesystem::path page = playFolder() / "marzipod-play-1700000000123.html";
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{fileAddressOf(page), fileAddressOf(page)}));
    EXPECT_EQ(fileBytes(page), "<p>second</p>");
    // Only this user may enter the folder the pages are written to.
    struct stat status {};
    ::stat(playFolder().c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A negative clock is clamped to 0, giving marzipod-play-0.html.
    desktop.clock = -5;  // a clock before 1970
    expectResult(run("open_in_browser", R"({"html": "<p>early</p>"})"), "null");
    EXPECT_EQ(fileBytes(playFolder() / "marzipod-play-0.html"), "<p>early</p>");
}

TEST_F(CommandsTest, APlayPageFolderOthersCanEnterIsRefused) {
    std::filesystem::create_directory(playFolder());
    ::chmod(playFolder().c_str(), 0777);
    // A folder made beforehand and opened to everyone is refused with its path in the message, and
    // no browser is opened.
    expectError(run("open_in_browser", R"({"html": "<p>game</p>"})"),
                playFolder().string() + " is not a private folder of this user");
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(CommandsTest, FilesAreWrittenAndReadAsText) {
    std::string game = (home / "Space \"Race\".marzipod").string();
    std::string arguments = R"({"path": ")" + std::string(home.path()) + R"(/Space \"Race\".marzipod", "contents": "{\"name\": \"Caf\u00e9\"}\n"})";
    expectResult(run("write_text_file", arguments), "null");
    EXPECT_EQ(fileBytes(game), "{\"name\": \"Caf\xC3\xA9\"}\n");
    // The contents come back as a JSON string, with quotes and newline escaped.
    expectResult(run("read_text_file", R"({"path": ")" + std::string(home.path()) + R"(/Space \"Race\".marzipod"})"),
                 "\"{\\\"name\\\": \\\"Caf\xC3\xA9\\\"}\\n\"");
    expectError(run("read_text_file", R"({"path": ")" + std::string(home.path()) + R"(/Missing.marzipod"})"),
                "No such file or directory");
    // Refused by its size, without reading it (the file is sparse: it takes no room).
    std::filesystem::path huge = home / "Huge.marzipod";
    writeFile(huge, "");
    // 2 × 1024³ = 2147483648 bytes, which the refusal reports as 2.0 GB.
    std::filesystem::resize_file(huge, 2ull * 1024 * 1024 * 1024);
    expectError(run("read_text_file", R"({"path": ")" + huge.string() + R"("})"),
                "This file is too big to be a Marzipod game (2.0 GB).");
}

TEST_F(CommandsTest, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    std::filesystem::path game = home / "Maze.marzipod";
    writeFile(game, "old");
    ::chmod(game.c_str(), 0444);
    std::string arguments = R"({"path": ")" + game.string() + R"(", "contents": "new"})";
    const std::string question = "“Maze.marzipod” is read-only. Replace it anyway?";

    // With the desktop answering No, the write fails, the question is asked once and the old
    // contents stay.
    expectError(run("write_text_file", arguments), "“Maze.marzipod” is read-only");
    EXPECT_EQ(desktop.asked, std::vector<std::string>{question});
    EXPECT_EQ(fileBytes(game), "old");

    desktop.answer = true;
    // Answering Yes replaces the read-only file; the question was asked again, making two.
    expectResult(run("write_text_file", arguments), "null");
    EXPECT_EQ(desktop.asked.size(), 2u);
    EXPECT_EQ(fileBytes(game), "new");

    // A file that may be written, or one that is not there yet, is not asked about.
    std::filesystem::path other = home / "Pong.marzipod";
    writeFile(other, "old");
    ::chmod(other.c_str(), 0644);
    expectResult(run("write_text_file", R"({"path": ")" + other.string() + R"(", "contents": "new"})"), "null");
    expectResult(run("write_text_file", R"({"path": ")" + (home / "New.marzipod").string() + R"(", "contents": "x"})"), "null");
    // Still two: neither the writable file nor the new one raised a question.
    EXPECT_EQ(desktop.asked.size(), 2u);
    // The question names only the file's last path part, in curly quotes.
    EXPECT_EQ(readOnlyQuestion("/home/ann/games/Café.marzipod"), "“Café.marzipod” is read-only. Replace it anyway?");
}

TEST_F(CommandsTest, TheLibraryThroughTheTable) {
    expectResult(run("library_list"), "[]");
    expectResult(run("library_save", R"({"id": "mine-1", "json": "{\"name\":\"Ball\"}"})"), "null");
    expectResult(run("library_list"), R"(["{\"name\":\"Ball\"}"])");
    // Ids containing a path separator or .. are refused.
    expectError(run("library_save", R"({"id": "../mine-1", "json": "{}"})"), "bad library item id");
    expectError(run("library_delete", R"({"id": "a/b"})"), "bad library item id");
    expectResult(run("library_delete", R"({"id": "mine-1"})"), "null");
    expectResult(run("library_list"), "[]");
}

TEST_F(CommandsTest, TheSafetyCopyIsKeptWholeReadBackAndDropped) {
    expectResult(run("safety_copy_read"), "null");
    expectResult(run("safety_copy_drop"), "null");  // nothing to drop is not a failure
    expectResult(run("safety_copy_keep", R"({"text": "{\"copy\":\"é\"}"})"), "null");
    expectResult(run("safety_copy_keep", R"({"text": "{\"copy\":\"second\"}"})"), "null");
    expectResult(run("safety_copy_read"), R"("{\"copy\":\"second\"}")");
    // The data folder holds just the copy, so neither replacement left a .saving file behind.
    EXPECT_EQ(std::filesystem::directory_iterator(home / "data")->path().filename(), "safety-copy.json");  // no .saving left
    expectResult(run("safety_copy_drop"), "null");
    expectResult(run("safety_copy_read"), "null");
    // A folder the copy cannot be written in: the system's reason, nothing kept.
    ::chmod((home / "data").c_str(), 0500);
    // Skipped when the folder stays writable despite 0500, as for a user the permissions do not
    // bind.
    if (::access((home / "data").c_str(), W_OK) != 0) {
        CommandAnswer refused = run("safety_copy_keep", R"({"text": "x"})");
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, "Permission denied");
        expectResult(run("safety_copy_read"), "null");
    }
    ::chmod((home / "data").c_str(), 0700);
}

TEST_F(CommandsTest, RevealingAndQuittingAreHandedToTheDesktop) {
    expectResult(run("show_in_finder", R"({"path": "/home/ann/Pong.html"})"), "null");
    EXPECT_EQ(desktop.shown, std::vector<std::string>{"/home/ann/Pong.html"});
    expectResult(run("quit_app"), "null");
    EXPECT_EQ(desktop.quits, 1);
}

TEST_F(CommandsTest, UnknownCommandsAndBadArgumentsAreRefused) {
    expectError(run("delete_everything"), "unknown host command \"delete_everything\"");
    expectError(run("read_text_file"), "read_text_file needs the text argument \"path\"");
    expectError(run("write_text_file", R"({"path": "/tmp/x", "contents": 5})"), "write_text_file needs the text argument \"contents\"");
    // An array and malformed JSON get the same refusal.
    expectError(run("library_list", "[]"), "library_list needs its arguments as a JSON object");
    expectError(run("library_list", "{"), "library_list needs its arguments as a JSON object");
    // None of the refused commands made the library folder.
    EXPECT_FALSE(std::filesystem::exists(home / "library"));
}

TEST(HostCommands, OnlyQuittingAndTakingDocumentsRunOnTheMainThread) {
    for (const char* name : {"read_text_file", "write_text_file", "open_in_browser", "show_in_finder", "library_list",
                             "library_save", "library_delete", "safety_copy_read", "safety_copy_keep", "safety_copy_drop"})
        EXPECT_EQ(commandRunsOn(name), RunsOn::Worker) << name;
    EXPECT_EQ(commandRunsOn("take_opened_files"), RunsOn::MainThread);
    EXPECT_EQ(commandRunsOn("quit_app"), RunsOn::MainThread);
    // A name that is not a host command gets no thread at all.
    EXPECT_EQ(commandRunsOn("eval"), std::nullopt);
}

}  // namespace
}  // namespace marzipod::host
