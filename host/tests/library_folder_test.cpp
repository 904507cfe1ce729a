/*
 * Exercises the library folder functions on real temporary folders: listing returns the contents
 * of item files, saving writes one file per id and replaces an existing one, deleting removes it,
 * and every id is checked before any path is built. Each test makes its own ScratchFolder, so
 * nothing carries over between tests.
 */
#include "host/library_folder.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "host/host_error.hpp"
#include "host/tests/scratch_folder.hpp"

namespace marzipod::host {
namespace {

using testing::ScratchFolder;
using testing::writeFile;

// libraryList promises no order, so results are sorted before they are compared.
std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(LibraryFolder, AFreshLibraryIsMadeAndEmpty) {
    ScratchFolder home;
    std::filesystem::path library = home / "share/marzipod/library";
    // The folder does not exist yet; listing it returns nothing and also creates it, along with
    // its parent folders.
    EXPECT_EQ(libraryList(library), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_directory(library));
}

TEST(LibraryFolder, OnlyLowerCaseJsonFilesAreItems) {
    ScratchFolder library;
    writeFile(library / "mine-1.json", "{\"id\": \"mine-1\"}");
    writeFile(library / "mine-2.json", "{\"id\": \"mine-2\"}");
    writeFile(library / "notes.txt", "not an item");
    writeFile(library / "SHOUT.JSON", "not an item either");
    writeFile(library / "mine-3.json.saving", "a save cut short");
    // Unreadable as a file: left out, the others still listed.
    std::filesystem::create_directory(library / "folder.json");

    // Only the two lowercase .json files count. Other extensions, upper case, a half-written
    // .saving file and a directory are all skipped.
    EXPECT_EQ(sorted(libraryList(library.path())), (std::vector<std::string>{"{\"id\": \"mine-1\"}", "{\"id\": \"mine-2\"}"}));
}

TEST(LibraryFolder, SavesReplacesAndDeletesItems) {
    ScratchFolder home;
    std::filesystem::path library = home / "library";
    librarySave(library, "mine-1", "{\"v\": 1}");
    librarySave(library, "mine-2", "{\"v\": 2}");
    librarySave(library, "mine-1", "{\"v\": 3}");
    EXPECT_EQ(sorted(libraryList(library)), (std::vector<std::string>{"{\"v\": 2}", "{\"v\": 3}"}));

    libraryDelete(library, "mine-1");
    EXPECT_EQ(libraryList(library), std::vector<std::string>{"{\"v\": 2}"});
    // Already gone counts as removed.
    EXPECT_NO_THROW(libraryDelete(library, "mine-1"));
    // Once saving finishes, no .saving file is left behind.
    EXPECT_FALSE(std::filesystem::exists(library / "mine-1.json.saving"));
}

TEST(LibraryFolder, BadIdsAreRefusedBeforeAnyFileIsTouched) {
    // Each bad id is tried with both save and delete in a fresh home. Each must throw HostError
    // with exactly this message and must not even create the library folder.
    for (const char* id : {"", "a.b", "../x", "a/b", ".", "mine 1", "mine\xC3\xA9", "mine-1.json"}) {
        ScratchFolder home;
        std::filesystem::path library = home / "library";
        for (bool saving : {true, false}) {
            try {
                if (saving) librarySave(library, id, "{}");
                else libraryDelete(library, id);
                ADD_FAILURE() << "accepted \"" << id << "\"";
            } catch (const HostError& error) {
                EXPECT_STREQ(error.what(), "bad library item id") << id;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(library)) << id;
    }
    // Letters of either case, digits, '-' and '_' are accepted.
    for (const char* id : {"mine-lq2x9a-4k", "A_b-9", "x"}) EXPECT_TRUE(isLibraryItemId(id)) << id;
}

}  // namespace
}  // namespace marzipod::host
