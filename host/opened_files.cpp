/*
 * A lock-guarded list of waiting paths: append adds to the end, and take swaps the whole list out
 * for an empty one.
 */
#include "host/opened_files.hpp"

namespace marzipod::host {

void OpenedFiles::append(const std::vector<std::string>& paths) {
    std::lock_guard lock(mutex_);
    paths_.insert(paths_.end(), paths.begin(), paths.end());
}

std::vector<std::string> OpenedFiles::take() {
    std::vector<std::string> taken;
    std::lock_guard lock(mutex_);
    taken.swap(paths_);
    return taken;
}

}  // namespace marzipod::host
