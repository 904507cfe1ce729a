/*
 * Builds a file name stem from a typed name: drops the nine characters listed below, then trims
 * white space at both ends; a name that ends up empty becomes "My game".
 */
#include "file_name_stem.hpp"

#include <cctype>

namespace marzipod {

std::string fileNameStem(std::string_view name) {
    std::string kept;
    for (char c : name) {
        switch (c) {
            case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|': break;
            default: kept += c;
        }
    }
    // The cast to unsigned char keeps bytes above 0x7F from reaching isspace as negative values.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t first = 0, last = kept.size();
    while (first < last && isSpace(kept[first])) ++first;
    while (last > first && isSpace(kept[last - 1])) --last;
    std::string stem = kept.substr(first, last - first);
    return stem.empty() ? "My game" : stem;
}

}  // namespace marzipod
