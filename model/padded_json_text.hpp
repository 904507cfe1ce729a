#pragma once
// The text the game reader parses in place: its own copy of the input,
// followed by `paddingBytes` zero bytes, so that a scan may load sixteen bytes
// from any place up to the text's end without leaving the buffer. On this
// stream the parser skips white space and runs of plain string characters
// sixteen bytes a step, starting where they start (no byte-by-byte walk to a
// sixteen-byte boundary first), where the processor offers it: SSE2, or
// WebAssembly SIMD through its SSE2 header. Elsewhere it reads byte by byte.
//
// The scans below rely on the padding, so the stream is only made over a
// padded copy of the text (`copyOf`).

#include <rapidjson/reader.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <string>
#include <string_view>

namespace marzipod {

struct PaddedJsonText : rapidjson::InsituStringStream {
    // More than a load's sixteen bytes past the last place a scan starts.
    static constexpr std::size_t paddingBytes = 64;

    // A stream over a copy of `input` made in `buffer` (which the parsed
    // values point into), padded: the only way to make one.
    static PaddedJsonText copyOf(std::string_view input, std::string& buffer) {
        buffer.clear();
        buffer.reserve(input.size() + paddingBytes);
        buffer.append(input);
        buffer.append(paddingBytes, '\0');
        return PaddedJsonText(buffer.data());
    }

private:
    explicit PaddedJsonText(char* text) : rapidjson::InsituStringStream(text) {}
};

#if defined(__SSE2__)
namespace json_scan {
// The bits of the bytes of `chunk` equal to `byte`.
inline __m128i equal(__m128i chunk, char byte) { return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(byte)); }
inline unsigned bits(__m128i mask) { return static_cast<unsigned>(_mm_movemask_epi8(mask)); }
inline __m128i load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
inline bool isWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
// The bits of the white space bytes of `chunk`.
inline unsigned whiteBits(__m128i chunk) {
    return bits(_mm_or_si128(_mm_or_si128(equal(chunk, ' '), equal(chunk, '\n')),
                             _mm_or_si128(equal(chunk, '\r'), equal(chunk, '\t'))));
}
// What ends a run of plain string characters: a quote, a backslash, or a
// byte below 0x20 (a control character, or the zero at the text's end).
inline unsigned stringStops(__m128i chunk) {
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(chunk, lastControl), lastControl);
    return bits(_mm_or_si128(_mm_or_si128(equal(chunk, '"'), equal(chunk, '\\')), control));
}
}  // namespace json_scan
#endif

}  // namespace marzipod

namespace rapidjson {

// Copied into a local by the parser's steps, as its own in-place stream is.
template <>
struct StreamTraits<marzipod::PaddedJsonText> {
    enum { copyOptimization = 1 };
};

#if defined(__SSE2__)
template <>
inline void SkipWhitespace(marzipod::PaddedJsonText& is) {
    using namespace marzipod::json_scan;
    char* p = is.src_;
    // Most gaps are empty or one space (after a colon): no scan for them.
    if (!isWhite(p[0])) return;
    if (!isWhite(p[1])) {
        is.src_ = p + 1;
        return;
    }
    for (;; p += 16) {
        unsigned other = ~whiteBits(load(p)) & 0xFFFFu;
        if (other != 0) {
            is.src_ = p + __builtin_ctz(other);
            return;
        }
    }
}

template <>
template <>
inline void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString(marzipod::PaddedJsonText& is,
                                                                                 marzipod::PaddedJsonText& os) {
    using namespace marzipod::json_scan;
    (void)os;  // the same stream: read at src_, written at dst_
    char* p = is.src_;
    if (p == is.dst_) {
        // Nothing unescaped yet in this string: only skip.
        for (;; p += 16)
            if (unsigned stops = stringStops(load(p)); stops != 0) {
                is.src_ = is.dst_ = p + __builtin_ctz(stops);
                return;
            }
    }
    // After an escape the characters move back to where the string's text
    // has got to; a whole chunk is stored only when it is all plain.
    char* q = is.dst_;
    for (;; p += 16, q += 16) {
        __m128i chunk = load(p);
        if (unsigned stops = stringStops(chunk); stops != 0) {
            for (char* end = p + __builtin_ctz(stops); p != end;) *q++ = *p++;
            break;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), chunk);
    }
    is.src_ = p;
    is.dst_ = q;
}
#endif

}  // namespace rapidjson
