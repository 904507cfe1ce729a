/*
 * Turns key codes into labels for players. keyDisplayName rewrites the known prefixes and
 * otherwise splits camel case. shortKeyLabel tries an exact table, then modifier prefixes, and
 * falls back to keyDisplayName.
 */
#include "key_names.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace marzipod {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string keyDisplayName(std::string_view code) {
    // Example: "ArrowUp" becomes "Up arrow".
    if (startsWith(code, "Arrow")) return std::string(code.substr(5)) + " arrow";
    if (startsWith(code, "Key")) return std::string(code.substr(3));
    if (startsWith(code, "Digit")) return std::string(code.substr(5));
    if (code == "Space") return "Space bar";
    // A space goes between a lowercase letter and the capital after it, so "ShiftLeft" becomes
    // "Shift Left" while "F12" stays as it is.
    std::string name;
    for (std::size_t i = 0; i < code.size(); ++i) {
        name += code[i];
        const bool lowerThenCapital = std::islower(static_cast<unsigned char>(code[i])) && i + 1 < code.size() &&
                                      std::isupper(static_cast<unsigned char>(code[i + 1]));
        if (lowerThenCapital) name += ' ';
    }
    return name;
}

std::string shortKeyLabel(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> exact{{
        {"Space", "Space"},
        {"Enter", "Enter"},
        {"ArrowUp", "\xE2\x86\x91"},
        {"ArrowDown", "\xE2\x86\x93"},
        {"ArrowLeft", "\xE2\x86\x90"},
        {"ArrowRight", "\xE2\x86\x92"},
    }};
    for (const auto& [key, label] : exact)
        if (code == key) return std::string(label);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> prefixes{{
        {"Shift", "Shift"},
        {"Control", "Ctrl"},
        {"Alt", "Alt"},
    }};
    // Left and right variants such as "ControlLeft" and "ControlRight" share one label.
    for (const auto& [prefix, label] : prefixes)
        if (startsWith(code, prefix)) return std::string(label);
    // Arrow codes outside the exact table keep their raw code instead of getting the "arrow"
    // wording.
    if (startsWith(code, "Arrow")) return std::string(code);
    return keyDisplayName(code);
}

}  // namespace marzipod
