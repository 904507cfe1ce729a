#include "model/valid_utf8.hpp"

#include <gtest/gtest.h>

namespace marzipod {
namespace {

// What a browser's TextDecoder makes of the same bytes: each broken sequence
// becomes one U+FFFD for as much of it as could still have been valid.
struct EncodingCase {
    const char* what;
    std::string bytes;
    std::string text;
};

const std::string fffd = "\xEF\xBF\xBD";

TEST(TextEncoding, ReplacesWhatIsNotUtf8AsBrowsersDo) {
    const EncodingCase cases[] = {
        {"plain text", "Pong.marzipod", "Pong.marzipod"},
        {"two-byte letters", "Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"an emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a NUL is text too", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"a stray byte", "a\xFF" "b", "a" + fffd + "b"},
        {"a sequence cut short at the end", "a\xC3", "a" + fffd},
        {"a three-byte sequence cut short", "\xE2\x82" "x", fffd + "x"},
        {"a surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"an overlong slash", "\xC0\xAF", fffd + fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"Latin-1 bytes", "Gr\xFC\xDF", "Gr" + fffd + fffd},
    };
    for (const EncodingCase& c : cases) EXPECT_EQ(validUtf8(c.bytes), c.text) << c.what;
}

}  // namespace
}  // namespace marzipod
