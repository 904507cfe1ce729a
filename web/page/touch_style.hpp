#pragma once
// The style sheet of the on-screen touch controls, put once into each document.

#include <string_view>

namespace marzipod {

extern const std::string_view touchStyleSheet;

}  // namespace marzipod
