#pragma once
// The one kind of failure the host's commands report: its message travels
// to the page as the command's error, word for word.

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace marzipod::host {

struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system's description of an errno value ("Permission denied").
inline HostError systemError(int error) {
    return HostError(std::generic_category().message(error));
}

}  // namespace marzipod::host
