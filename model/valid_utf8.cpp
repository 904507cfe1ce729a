#include "valid_utf8.hpp"

#include <string_view>

namespace marzipod {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at `at`, or 0 with `skip` set to the
// bytes that one U+FFFD stands for: the longest start of a sequence that
// could still have been valid, at least one byte, as browsers decode.
std::size_t sequenceAt(std::string_view bytes, std::size_t at, std::size_t& skip) {
    auto c = static_cast<unsigned char>(bytes[at]);
    if (c < 0x80) return 1;
    std::size_t needed;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        needed = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        needed = 2;
        if (c == 0xE0) low = 0xA0;   // overlong
        if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        needed = 3;
        if (c == 0xF0) low = 0x90;   // overlong
        if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        skip = 1;
        return 0;
    }
    std::size_t end = at + 1;
    for (std::size_t seen = 0; seen < needed; ++seen, ++end) {
        if (end >= bytes.size()) break;
        auto next = static_cast<unsigned char>(bytes[end]);
        if (next < low || next > high) break;
        low = 0x80;
        high = 0xBF;
    }
    if (end - at == needed + 1) return needed + 1;
    skip = end - at;
    return 0;
}

}  // namespace

std::string validUtf8(std::string bytes) {
    std::string text;
    bool replaced = false;
    std::size_t kept = 0;  // bytes[kept, at) are valid and not yet copied
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t skip = 0;
        std::size_t length = sequenceAt(bytes, at, skip);
        if (length > 0) {
            at += length;
            continue;
        }
        if (!replaced) text.reserve(bytes.size() + 16);
        replaced = true;
        text.append(bytes, kept, at - kept);
        text += replacement;
        at += skip;
        kept = at;
    }
    if (!replaced) return bytes;
    text.append(bytes, kept, std::string::npos);
    return text;
}

}  // namespace marzipod
