#pragma once
// Text must be UTF-8 wherever it travels (game files, JSON to the page, file
// names): bytes from the disk are made so here, as a browser decodes them.

#include <string>

namespace marzipod {

// The same text with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string bytes);

}  // namespace marzipod
