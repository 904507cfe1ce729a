#pragma once
// Where the host keeps what it writes, and what it asks of the rest of the
// desktop. The program uses the user's folders and GIO; tests choose
// folders of their own and record what would have been handed over.

#include <cstdint>
#include <filesystem>
#include <string>

namespace marzipod::host {

struct HostPlaces {
    std::filesystem::path libraryFolder;    // one file per My library item
    std::filesystem::path temporaryFolder;  // the system's; play pages go in a private folder inside it
    std::filesystem::path safetyCopyFile;   // the automatic copy of unsaved work
};

// In the user's data folder's marzipod: library/ and safety-copy.json; and
// the system's temporary folder.
HostPlaces userPlaces();

class Desktop {
public:
    virtual ~Desktop() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t now() = 0;
    // Opens an address with the user's default program for it; fails with
    // the system's message.
    virtual void openAddress(const std::string& address) = 0;
    // Shows the file selected in the file manager; fails with the system's message.
    virtual void showFile(const std::string& path) = 0;
    // Ends the program with status 0; called on the main thread.
    virtual void quit() = 0;
    // Asks the user a yes/no question and waits for the answer (true for
    // Yes); called on a command's worker thread.
    virtual bool confirm(const std::string& question) = 0;
};

}  // namespace marzipod::host
