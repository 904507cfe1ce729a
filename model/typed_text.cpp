/*
 * Trims ASCII white space and lowers only A–Z, leaving every other byte alone, so UTF-8 sequences
 * pass through unchanged.
 */
#include "model/typed_text.hpp"

namespace marzipod {

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trims the view from both ends first and copies it once; all-space or empty input gives an empty
// string.
std::string trimmed(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerCase(c);
    return result;
}

}  // namespace marzipod
