#pragma once
// Text that crosses to the page must be UTF-8: file contents and paths come
// from the disk as bytes.

#include <string>

namespace marzipod::host {

// The same text with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string bytes);

}  // namespace marzipod::host
