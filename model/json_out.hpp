#pragma once
// A streaming JSON text writer: indented by two spaces (one member or element a
// line, empty containers as {} and []) or compact, strings escaped only where
// JSON requires it, numbers as JavaScript prints them.

#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

class JsonOut {
public:
    explicit JsonOut(bool indented) : indented_(indented) {}

    // Containers
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // Positions: a member's key inside an object, or the next element of an array.
    void key(std::string_view name);
    void element();

    // Values
    void string(std::string_view text);
    void number(double value);
    void boolean(bool value);
    void null();
    // Text that is already JSON, written as it is.
    void raw(std::string_view json);

    // Shorthands for a member and its value.
    void member(std::string_view name, std::string_view text) { key(name); string(text); }
    void member(std::string_view name, const char* text) { key(name); string(text); }
    void member(std::string_view name, const std::string& text) { key(name); string(text); }
    void member(std::string_view name, double value) { key(name); number(value); }
    void member(std::string_view name, int value) { key(name); number(value); }
    void member(std::string_view name, long value) { key(name); number(static_cast<double>(value)); }
    void member(std::string_view name, long long value) { key(name); number(static_cast<double>(value)); }
    void member(std::string_view name, bool value) { key(name); boolean(value); }

    std::string& text() { return out_; }
    std::string take() { return std::move(out_); }

private:
    void separate();
    void newline();

    bool indented_;
    std::string out_;
    std::vector<bool> hasItems_;
};

// Appends a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace marzipod
