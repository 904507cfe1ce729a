#pragma once
// The JSON arguments of a bridge command, read by name. A missing or mistyped
// argument throws CommandError naming the command and the argument.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CommandArgs {
public:
    // `value` is a parsed JSON object (a rapidjson value, kept opaque here).
    CommandArgs(std::string_view command, const void* value) : command_(command), value_(value) {}

    bool has(std::string_view name) const;       // present and not null
    bool mentions(std::string_view name) const;  // present, perhaps as null
    std::string text(std::string_view name) const;
    std::optional<std::string> optionalText(std::string_view name) const;
    double number(std::string_view name) const;
    std::optional<double> optionalNumber(std::string_view name) const;
    std::int64_t integer(std::string_view name) const;
    std::optional<std::int64_t> optionalInteger(std::string_view name) const;
    bool flag(std::string_view name) const;
    std::optional<bool> optionalFlag(std::string_view name) const;
    std::vector<std::string> texts(std::string_view name) const;
    std::vector<std::int64_t> integers(std::string_view name) const;
    // The member's JSON text as it is (an object, list, ...).
    std::string json(std::string_view name) const;
    std::optional<std::string> optionalJson(std::string_view name) const;
    // The elements of a list of objects, each read as arguments.
    std::vector<CommandArgs> records(std::string_view name) const;
    // A member that is an object, read as arguments.
    CommandArgs record(std::string_view name) const;

    std::string_view command() const { return command_; }

private:
    const void* member(std::string_view name) const;
    [[noreturn]] void wrong(std::string_view name, const char* expected) const;

    std::string_view command_;
    const void* value_;
};

}  // namespace marzipod
