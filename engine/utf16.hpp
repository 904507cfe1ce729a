#pragma once
// Text as the browser's JavaScript sees it: UTF-16 code units. Lengths and
// character codes that must match the page's are counted this way.

#include <string>
#include <string_view>

namespace marzipod {

// Malformed UTF-8 bytes each become U+FFFD, as the browser's decoder does.
std::u16string toUtf16(std::string_view text);
// One code point as UTF-8 (letters made from codes, "A" + i).
std::string codePointText(char32_t code);

}  // namespace marzipod
