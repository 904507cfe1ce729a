/*
 * JsonOut writes JSON straight into a string it grows itself, with at_ marking the end of the text
 * and end_ the end of the room, and every write goes through put, which grows the buffer first
 * when needed. hasItems_ is a stack with one flag per open container: open pushes, close pops, and
 * separate, called through key or element before each item, uses the top flag to choose between a
 * comma and nothing. Callers therefore have to call key or element before every value written
 * inside a container. Both string and appendJsonString copy the plain runs found by plainLength
 * and escape the single byte that ends each run.
 */
#include "json_out.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "js_number.hpp"

namespace marzipod {
namespace {

// Bytes a JSON string must escape: control characters, the quotation mark and
// the backslash.
constexpr bool mustEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

#if !defined(__SSE2__)
// Whether any of eight bytes must be escaped.
bool anyMustEscape(std::uint64_t bytes) {
    // Subtracting 0x01 from every byte borrows into a byte's high bit only where that byte was
    // zero, and ~v drops bytes that already had the high bit set; XOR with a repeated quotation
    // mark or backslash turns the matching bytes into zeros.
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    auto hasZero = [&](std::uint64_t v) { return (v - ones) & ~v & highs; };
    // Works the same way with 0x20: byte 0x0a becomes 0xea with the high bit set and is counted,
    // while 0x41 becomes 0x21 and is not. The answer is only yes or no; the byte loop after the
    // scan finds the exact byte.
    std::uint64_t below0x20 = (bytes - ones * 0x20) & ~bytes & highs;
    return below0x20 || hasZero(bytes ^ (ones * '"')) || hasZero(bytes ^ (ones * '\\'));
}
#endif

// How many leading bytes of text need no escaping. Long strings (picture
// data) are scanned sixteen bytes a step where the processor offers it
// (WebAssembly SIMD included), eight otherwise.
std::size_t plainLength(std::string_view text) {
    const char* bytes = text.data();
    std::size_t size = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1f);
    for (; i + 16 <= size; i += 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        // max(byte, 0x1f) equals 0x1f only for bytes up to 0x1f as unsigned values, so bytes from
        // 0x80 up are not flagged; movemask gives one bit per byte and ctz picks the first special
        // one.
        __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                       _mm_cmpeq_epi8(_mm_max_epu8(block, control), control));
        if (int mask = _mm_movemask_epi8(special)) return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#else
    for (; i + 8 <= size; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, bytes + i, 8);
        // Stops at the start of a block that has a special byte, and the byte loop below walks up
        // to it; the same loop also handles a tail shorter than a block.
        if (anyMustEscape(block)) break;
    }
#endif
    while (i < size && !mustEscape(static_cast<unsigned char>(bytes[i]))) ++i;
    return i;
}

// Writes the escape sequence of a byte that must be escaped; answers its length.
std::size_t escape(unsigned char c, char* out) {
    static constexpr char hex[] = "0123456789abcdef";
    out[0] = '\\';
    switch (c) {
        case '"': out[1] = '"'; return 2;
        case '\\': out[1] = '\\'; return 2;
        case '\b': out[1] = 'b'; return 2;
        case '\f': out[1] = 'f'; return 2;
        case '\n': out[1] = 'n'; return 2;
        case '\r': out[1] = 'r'; return 2;
        case '\t': out[1] = 't'; return 2;
        default:
            std::memcpy(out + 1, "u00", 3);
            out[4] = hex[c >> 4];
            out[5] = hex[c & 15];
            return 6;
    }
}

// A line break and the indentation of up to 128 levels in one piece.
struct Indentation {
    // 256 spaces are 128 levels of two; text[0] is the line break, so newline copies width + 1
    // characters.
    static constexpr std::size_t maxWidth = 256;
    char text[maxWidth + 1];
    constexpr Indentation() : text{} {
        text[0] = '\n';
        for (std::size_t i = 1; i <= maxWidth; ++i) text[i] = ' ';
    }
};

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Each pass copies one plain run, escapes the byte that ends it and drops both; the loop stops
    // when what is left needs no escaping, an empty rest included.
    for (;;) {
        std::size_t plain = plainLength(text);
        out.append(text.data(), plain);
        if (plain == text.size()) break;
        char sequence[6];
        out.append(sequence, escape(static_cast<unsigned char>(text[plain]), sequence));
        text.remove_prefix(plain + 1);
    }
    out += '"';
}

JsonOut::JsonOut(bool indented) : indented_(indented) {
    out_.resize(256);
    at_ = out_.data();
    end_ = at_ + out_.size();
}

// Grows at least twofold, so many small puts cost little; at_ and end_ are rebuilt because
// resizing may move the characters. Example: room 256, 250 used, 40 more needed gives max(512,
// 290) = 512.
void JsonOut::grow(std::size_t more) {
    std::size_t used = static_cast<std::size_t>(at_ - out_.data());
    out_.resize(std::max(out_.size() * 2, used + more));
    at_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

void JsonOut::reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) grow(bytes);
}

// Cuts the string down to the written text before handing it over, then leaves at_ equal to end_,
// so the next put grows the buffer again.
std::string JsonOut::take() {
    out_.resize(static_cast<std::size_t>(at_ - out_.data()));
    std::string text = std::move(out_);
    out_.clear();
    at_ = end_ = out_.data();
    return text;
}

void JsonOut::newline() {
    static constexpr Indentation indentation;
    std::size_t width = hasItems_.size() * 2;
    // Nesting deeper than 128 levels falls back to writing one space at a time.
    if (width <= Indentation::maxWidth) {
        put(std::string_view(indentation.text, width + 1));
    } else {
        put('\n');
        for (std::size_t i = 0; i < width; ++i) put(' ');
    }
}

void JsonOut::separate() {
    // At the top level, outside any container, there is nothing to separate.
    if (hasItems_.empty()) return;
    if (hasItems_.back()) put(',');
    else hasItems_.back() = true;
    if (indented_) newline();
}

void JsonOut::open(char bracket) {
    put(bracket);
    hasItems_.push_back(false);
}

void JsonOut::close(char bracket) {
    // The flag is popped before newline runs, so the closing bracket lines up with the opening
    // line; an empty container writes no line break and stays {} or [].
    bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (hadItems && indented_) newline();
    put(bracket);
}

void JsonOut::key(std::string_view name) {
    separate();
    string(name);
    put(indented_ ? std::string_view(": ") : std::string_view(":"));
}

void JsonOut::string(std::string_view text) {
    // When nothing needs escaping, the whole quoted string gets a single room check and one copy;
    // otherwise the first plainLength result is reused by the loop.
    std::size_t plain = plainLength(text);
    if (plain == text.size()) {
        // Most strings need no escaping: one copy between the quotation marks.
        if (static_cast<std::size_t>(end_ - at_) < text.size() + 2) grow(text.size() + 2);
        *at_++ = '"';
        if (!text.empty()) std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        *at_++ = '"';
        return;
    }
    put('"');
    for (;;) {
        put(text.substr(0, plain));
        if (plain == text.size()) break;
        char sequence[6];
        put(std::string_view(sequence, escape(static_cast<unsigned char>(text[plain]), sequence)));
        text.remove_prefix(plain + 1);
        plain = plainLength(text);
    }
    put('"');
}

void JsonOut::number(double value) {
    // Short enough for the string's own characters: no allocation.
    std::string text;
    appendJsNumber(text, value);
    put(text);
}

}  // namespace marzipod
