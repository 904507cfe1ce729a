#pragma once
// The documents the desktop handed to the program that the page has not
// taken yet. Filled on the main thread, taken by a command on any thread.

#include <mutex>
#include <string>
#include <vector>

namespace marzipod::host {

class OpenedFiles {
public:
    // Adds paths after those already waiting, in the order given.
    void append(const std::vector<std::string>& paths);
    // Every waiting path, oldest first; the list is empty afterwards. The
    // whole list is swapped out under the lock, so no path is lost or
    // taken twice.
    std::vector<std::string> take();

private:
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

}  // namespace marzipod::host
