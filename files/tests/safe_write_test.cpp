/*
 * Tests writeTextFileSafely and readTextFile, each test in its own ScratchFolder. The write tests
 * check that a replacement is a new file renamed into place that keeps the old file's permissions
 * and leaves no ".saving" copy behind. They also check that a concurrent reader only ever sees one
 * whole version, and that symbolic links are written through to their targets. The failure tests
 * check that each failing save throws the system's errno message and keeps the old file. The read
 * test checks that bytes which are not UTF-8 come back as U+FFFD. failureOf turns a FileError into
 * its message so that expectations can compare plain text.
 */
#include "files/safe_write.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "host/tests/scratch_folder.hpp"

namespace marzipod {
namespace {

using host::testing::fileBytes;
using host::testing::ScratchFolder;
using host::testing::writeFile;

// Gives the FileError's message, or "(no failure)" when the step returns normally, so that a save
// which wrongly succeeds fails the comparison visibly; any other exception type passes through.
std::string failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        return error.what();
    }
    return "(no failure)";
}

// The inode number identifies the file object itself rather than its name, so a different number
// after a save shows the name now leads to a different file.
ino_t inodeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

TEST(SafeWrite, ReplacesTheFileWithANewOneAndLeavesNothingBeside) {
    ScratchFolder folder;
    std::filesystem::path game = folder / "Pong.marzipod";
    writeFile(game, "{\"old\": true}");
    ::chmod(game.c_str(), 0640);
    ino_t old = inodeOf(game);

    writeTextFileSafely(game, "{\"new\": true}");

    EXPECT_EQ(fileBytes(game), "{\"new\": true}");
    // A new file renamed into place, never the old one rewritten where it lies.
    EXPECT_NE(inodeOf(game), old);
    EXPECT_EQ(std::filesystem::status(game).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    EXPECT_FALSE(std::filesystem::exists(folder / "Pong.marzipod.saving"));
    // Exactly one entry in the folder: the game itself, with no temporary copy or other leftover
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SafeWrite, AReaderNeverSeesHalfAFile) {
    ScratchFolder folder;
    std::filesystem::path game = folder / "Big.marzipod";
    // The two versions differ in length (300,000 and 200,000 bytes) and in letter, so a truncated
    // read or one mixing both matches neither of them.
    const std::string first(300'000, 'a'), second(200'000, 'b');
    writeFile(game, first);

    std::atomic<bool> writing = true;
    std::atomic<int> reads = 0, torn = 0;
    // Reads the file in a loop for as long as the writes go on; any content that is neither whole
    // version counts as torn.
    std::thread reader([&] {
        while (writing) {
            std::string seen = fileBytes(game);
            if (seen != first && seen != second) ++torn;
            ++reads;
        }
    });
    for (int round = 0; round < 40; ++round) writeTextFileSafely(game, round % 2 ? first : second);
    writing = false;
    reader.join();

    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(fileBytes(game), first);
}

TEST(SafeWrite, WritesThroughASymbolicLinkToTheFileItNames) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "games");
    writeFile(folder / "games" / "Pong.marzipod", "old");
    // A relative link target resolves against the link's own folder, so it names
    // games/Pong.marzipod inside the scratch folder.
    std::filesystem::create_symlink("games/Pong.marzipod", folder / "Pong link.marzipod");
    // A link to a file that is not there yet makes that file.
    std::filesystem::create_symlink("games/New.marzipod", folder / "New link.marzipod");

    writeTextFileSafely(folder / "Pong link.marzipod", "new");
    writeTextFileSafely(folder / "New link.marzipod", "made");

    // Both links are still links after the save, so the file they name was replaced, not the link
    // itself.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Pong link.marzipod"));
    EXPECT_EQ(fileBytes(folder / "games" / "Pong.marzipod"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "New link.marzipod"));
    EXPECT_EQ(fileBytes(folder / "games" / "New.marzipod"), "made");
    // The temporary copy is made beside the target, in games, and is gone once the save ends.
    EXPECT_FALSE(std::filesystem::exists(folder / "games" / "Pong.marzipod.saving"));
}

// Ways a save fails that hold even for root, which may write anywhere: a
// folder that is a file, a folder in the way of the new copy, and a file
// bigger than the process may write.
struct FailureCase {
    // Label printed with every failed expectation for the case.
    const char* what;
    std::function<std::filesystem::path(const ScratchFolder&)> prepare;  // gives the file to save
    // The errno whose system message the failed save must throw.
    int error;
    // Whether the case starts with a file holding "old game" that must still hold it after the
    // failure.
    bool oldFile;
};

TEST(SafeWrite, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const FailureCase cases[] = {
        {"the folder is a regular file", [](const ScratchFolder& folder) {
             writeFile(folder / "Games", "not a folder");
             return folder / "Games" / "Pong.marzipod";
         }, ENOTDIR, false},
        {"a folder sits where the new copy goes", [](const ScratchFolder& folder) {
             writeFile(folder / "Pong.marzipod", "old game");
             std::filesystem::create_directory(folder / "Pong.marzipod.saving");
             return folder / "Pong.marzipod";
         }, EISDIR, true},
        {"the new contents exceed the file size limit", [](const ScratchFolder& folder) {
             writeFile(folder / "Pong.marzipod", "old game");
             return folder / "Pong.marzipod";
         }, EFBIG, true},
        {"the rename fails: a folder with files in it has the file's name", [](const ScratchFolder& folder) {
             std::filesystem::create_directory(folder / "Pong.marzipod");
             writeFile(folder / "Pong.marzipod" / "inside", "old game");
             return folder / "Pong.marzipod";
         }, EISDIR, false},
    };
    for (const FailureCase& c : cases) {
        ScratchFolder folder;
        // Runs before the size limit is lowered, so the case's own setup writes are never cut
        // short.
        std::filesystem::path game = c.prepare(folder);
        // Past the limit a write fails with EFBIG rather than stopping the process.
        struct rlimit kept {};
        ::getrlimit(RLIMIT_FSIZE, &kept);
        // By default SIGXFSZ ends the process when a write passes the limit; ignoring it makes the
        // write return EFBIG instead. Both the limit and the signal are restored after the save.
        auto keptSignal = ::signal(SIGXFSZ, SIG_IGN);
        if (c.error == EFBIG) {
            struct rlimit small = kept;
            small.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        std::string message = failureOf([&] { writeTextFileSafely(game, std::string(10'000, 'n')); });
        ::setrlimit(RLIMIT_FSIZE, &kept);
        ::signal(SIGXFSZ, keptSignal);

        // Compared with the generic category's text for the errno, which is the same system
        // description that FileError carries.
        EXPECT_EQ(message, std::generic_category().message(c.error)) << c.what;
        if (c.oldFile) {
            EXPECT_EQ(fileBytes(game), "old game") << c.what;
        }
        // Skipped only for the folder-in-the-way case, where ".saving" is the test's own directory
        // and is meant to stay.
        if (c.error != EISDIR || !c.oldFile) {
            // Half a copy, or a whole one under a name nobody opens, is of no use.
            EXPECT_FALSE(std::filesystem::exists(folder / "Pong.marzipod.saving")) << c.what;
        }
    }
}

TEST(SafeWrite, ReadsTextAndSaysWhyItCannot) {
    ScratchFolder folder;
    // \xFC on its own is not valid UTF-8; the expected text has EF BF BD in its place, which is
    // U+FFFD in UTF-8.
    writeFile(folder / "Pong.marzipod", "{\"name\": \"Gr\xFCn\"}");
    EXPECT_EQ(readTextFile(folder / "Pong.marzipod"), "{\"name\": \"Gr\xEF\xBF\xBDn\"}");
    EXPECT_EQ(failureOf([&] { readTextFile(folder / "Missing.marzipod"); }), "No such file or directory");
    // Reading a directory fails with the EISDIR message.
    EXPECT_EQ(failureOf([&] { readTextFile(folder.path()); }), "Is a directory");
}

}  // namespace
}  // namespace marzipod
