/*
 * Removes every "**" pair from a finding's text and keeps single asterisks, so "**Ball** moves"
 * becomes "Ball moves".
 */
#include "finding.hpp"

namespace marzipod {

std::string plainText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            ++i;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace marzipod
