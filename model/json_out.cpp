#include "json_out.hpp"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "js_number.hpp"

namespace marzipod {
namespace {

// Whether any of eight bytes needs escaping: a control character, a quotation
// mark or a backslash. Long picture data is scanned eight bytes a step.
bool anyNeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    auto hasZero = [&](std::uint64_t v) { return (v - ones) & ~v & highs; };
    std::uint64_t below0x20 = (bytes - ones * 0x20) & ~bytes & highs;
    return below0x20 || hasZero(bytes ^ (ones * '"')) || hasZero(bytes ^ (ones * '\\'));
}

// How many leading bytes of text need no escaping.
std::size_t plainPrefix(std::string_view text) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1f);
    for (; i + 16 <= text.size(); i += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                       _mm_cmpeq_epi8(_mm_max_epu8(bytes, control), control));
        if (_mm_movemask_epi8(special) != 0) break;
    }
#endif
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + i, 8);
        if (anyNeedsEscape(bytes)) break;
    }
    return i;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        i += plainPrefix(text.substr(i));
        if (i >= text.size()) break;
        unsigned char c = static_cast<unsigned char>(text[i++]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + runStart, i - 1 - runStart);
        runStart = i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

void JsonOut::newline() {
    static const std::string spaces = "\n" + std::string(256, ' ');
    std::size_t width = hasItems_.size() * 2;
    if (width < spaces.size()) {
        out_.append(spaces, 0, width + 1);
    } else {
        out_ += '\n';
        out_.append(width, ' ');
    }
}

void JsonOut::separate() {
    if (hasItems_.empty()) return;
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
    if (indented_) newline();
}

void JsonOut::beginObject() { out_ += '{'; hasItems_.push_back(false); }
void JsonOut::beginArray() { out_ += '['; hasItems_.push_back(false); }

void JsonOut::endObject() {
    bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (hadItems && indented_) newline();
    out_ += '}';
}

void JsonOut::endArray() {
    bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (hadItems && indented_) newline();
    out_ += ']';
}

void JsonOut::key(std::string_view name) {
    separate();
    appendJsonString(out_, name);
    out_ += indented_ ? ": " : ":";
}

void JsonOut::element() { separate(); }
void JsonOut::string(std::string_view text) { appendJsonString(out_, text); }
void JsonOut::number(double value) { appendJsNumber(out_, value); }
void JsonOut::boolean(bool value) { out_ += value ? "true" : "false"; }
void JsonOut::null() { out_ += "null"; }
void JsonOut::raw(std::string_view json) { out_.append(json); }

}  // namespace marzipod
