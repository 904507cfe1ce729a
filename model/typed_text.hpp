#pragma once
// Text as people type it: names and searches are compared without the
// spaces around them and without regard to case (A–Z only; other bytes,
// including every UTF-8 sequence, stay as they are).

#include <string>
#include <string_view>

namespace marzipod {

bool isAsciiSpace(char c);                     // space, tab, line feed, carriage return, form feed, vertical tab
std::string trimmed(std::string_view text);    // without white space at either end
std::string lowerCase(std::string_view text);  // A–Z as a–z
char lowerCase(char c);

}  // namespace marzipod
