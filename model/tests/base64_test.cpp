#include "../base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace marzipod {
namespace {

using namespace std::string_literals;

TEST(Base64, EncodesAndDecodesKnownTexts) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Every tail length (0, 1 and 2 leftover bytes), a zero byte, and bytes
    // whose digits are the last of the alphabet ('+' and '/').
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\0"s, "AA=="},
        {"\0\0\0"s, "AAAA"},
        {"\xff", "/w=="},
        {"\xfb\xff", "+/8="},
        {"\xff\xff\xff", "////"},
        {"\x89PNG", "iVBORw=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeBase64(c.bytes), c.text);
        EXPECT_EQ(decodeBase64(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryAlignment) {
    std::string allBytes;
    for (int value = 0; value < 256; ++value) allBytes += static_cast<char>(value);
    // Each byte value lands in each of the three positions of a group, and
    // every prefix length exercises every kind of padded tail.
    for (std::size_t shift = 0; shift < 3; ++shift) {
        const std::string bytes = std::string(shift, 'x') + allBytes;
        for (std::size_t length = 0; length <= bytes.size(); ++length) {
            const std::string prefix = bytes.substr(0, length);
            const std::string text = encodeBase64(prefix);
            ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
            ASSERT_EQ(decodeBase64(text), prefix) << "shift " << shift << ", length " << length;
        }
    }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
    const std::string bad[] = {
        "A",        "AB",      "ABC",          "Zm9vY",  // not whole groups of four
        "=",        "A===",    "====",         "Zg=A",   // padding that leaves no byte, or is not at the end
        "Zg==Zg==", "Z=g=",                              // padding in the middle
        "Zh==",     "Zm9=",                              // unused bits set: another text already spells these bytes
        " Zg==",    "Zg==\n",  "Zm9v\r\nYmFy", "Zm 9v",  // white space
        "Zm-v",     "Zm_v",    "Zm9v!A==",               // outside the alphabet (URL-safe digits included)
        "Zm9\xff",  "\x80m9v", "Zm\0v"s,                 // bytes outside ASCII, a zero byte
    };
    for (const std::string& text : bad) {
        EXPECT_EQ(decodeBase64(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace marzipod
