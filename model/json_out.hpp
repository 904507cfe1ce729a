#pragma once
// A streaming JSON text writer: indented by two spaces (one member or element a
// line, empty containers as {} and []) or compact, strings escaped only where
// JSON requires it, numbers as JavaScript prints them.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

class JsonOut {
public:
    explicit JsonOut(bool indented);
    // The write position points into the text: a copy would write into the original.
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    // Containers
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Positions: a member's key inside an object, or the next element of an array.
    void key(std::string_view name);
    void element() { separate(); }

    // Values
    void string(std::string_view text);
    void number(double value);
    void boolean(bool value) { put(value ? std::string_view("true") : std::string_view("false")); }
    void null() { put("null"); }
    // Text that is already JSON, written as it is.
    void raw(std::string_view json) { put(json); }

    // Shorthands for a member and its value.
    void member(std::string_view name, std::string_view text) { key(name); string(text); }
    void member(std::string_view name, const char* text) { key(name); string(text); }
    void member(std::string_view name, const std::string& text) { key(name); string(text); }
    void member(std::string_view name, double value) { key(name); number(value); }
    void member(std::string_view name, int value) { key(name); number(value); }
    void member(std::string_view name, long value) { key(name); number(static_cast<double>(value)); }
    void member(std::string_view name, long long value) { key(name); number(static_cast<double>(value)); }
    void member(std::string_view name, bool value) { key(name); boolean(value); }

    // Room for `bytes` more text, for a writer that knows its size roughly:
    // the text then grows once instead of doubling its way there.
    void reserve(std::size_t bytes);
    std::string take();

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    void newline();
    void put(char c) {
        if (at_ == end_) grow(1);
        *at_++ = c;
    }
    void put(std::string_view text) {
        if (static_cast<std::size_t>(end_ - at_) < text.size()) grow(text.size());
        if (!text.empty()) std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void grow(std::size_t more);

    bool indented_;
    // The text is written straight into out_'s characters, whose size is the
    // room so far; the text ends at at_, the room at end_.
    std::string out_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    // Whether each open container has an item yet.
    std::vector<bool> hasItems_;
};

// Appends a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace marzipod
