#pragma once
// File addresses ("file:///home/ann/Pong.marzipod") and the paths they name.

#include <optional>
#include <string>
#include <string_view>

namespace marzipod::host {

// The local path of a file address with no host or the host "localhost",
// as text (bytes that are not UTF-8 become U+FFFD); nothing for any other
// address, which cannot name a file on this machine.
std::optional<std::string> localPathOf(std::string_view address);

// The file address of an absolute path.
std::string fileAddressOf(const std::string& path);

}  // namespace marzipod::host
