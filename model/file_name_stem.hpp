#pragma once
// A file name made from a name the user typed (a game's, a page's title).

#include <string>
#include <string_view>

namespace marzipod {

// The name without \ / : * ? " < > |, trimmed; "My game" when nothing is left.
std::string fileNameStem(std::string_view name);

}  // namespace marzipod
