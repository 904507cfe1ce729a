/*
 * Reads named members of a parsed JSON object and converts each one to a C++ value, or throws
 * CommandError naming the command, the member and the kind of value expected. Every getter looks
 * its member up through member(), which treats a JSON null the same as a missing member. The
 * required getters are built on their optional counterparts, and the list getters check the array
 * and then every element. Nested records and record lists keep the parent's command name and point
 * into the same parsed document, so they are only usable while that document lives.
 */
#include "command_args.hpp"

#include <cmath>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "editor/core/document/json_lookup.hpp"

namespace marzipod {

namespace {

// The header keeps rapidjson out of its interface, so every opaque pointer held by CommandArgs is
// cast back to a rapidjson::Value here before use.
const rapidjson::Value& asJson(const void* value) { return *static_cast<const rapidjson::Value*>(value); }

}  // namespace

// A member written as null comes back as nullptr, so {"x":null} reads exactly like an object with
// no "x"; only mentions() can tell the two apart.
const void* CommandArgs::member(std::string_view name) const {
    const rapidjson::Value* found = findMember(asJson(value_), name);
    return found && !found->IsNull() ? found : nullptr;
}

// Builds the one error message shared by all getters; for example, command "nudge", name "dx" and
// expected "a number" give: nudge needs "dx" as a number.
void CommandArgs::wrong(std::string_view name, const char* expected) const {
    throw CommandError(std::string(command_) + " needs \"" + std::string(name) + "\" as " + expected + ".");
}

bool CommandArgs::has(std::string_view name) const { return member(name) != nullptr; }

// Unlike has(), this goes to findMember directly, so a member that is present but null still
// counts.
bool CommandArgs::mentions(std::string_view name) const {
    return findMember(asJson(value_), name) != nullptr;
}

// The returned arguments refer to the nested object inside the same parsed document and report
// errors under this command's name.
CommandArgs CommandArgs::record(std::string_view name) const {
    const void* found = member(name);
    if (!found || !asJson(found).IsObject()) wrong(name, "a record");
    return CommandArgs(command_, found);
}

std::optional<std::string> CommandArgs::optionalText(std::string_view name) const {
    const void* found = member(name);
    if (!found) return std::nullopt;
    const rapidjson::Value& value = asJson(found);
    if (!value.IsString()) wrong(name, "text");
    return std::string(value.GetString(), value.GetStringLength());
}

// A missing member and a member of the wrong type give the same message, because optionalText
// throws the wrong type itself and a missing member falls through to wrong(); wrong() is
// [[noreturn]], so no return follows it.
std::string CommandArgs::text(std::string_view name) const {
    if (auto value = optionalText(name)) return *value;
    wrong(name, "text");
}

std::optional<double> CommandArgs::optionalNumber(std::string_view name) const {
    const void* found = member(name);
    if (!found) return std::nullopt;
    const rapidjson::Value& value = asJson(found);
    if (!value.IsNumber()) wrong(name, "a number");
    return value.GetDouble();
}

double CommandArgs::number(std::string_view name) const {
    if (auto value = optionalNumber(name)) return *value;
    wrong(name, "a number");
}

std::optional<std::int64_t> CommandArgs::optionalInteger(std::string_view name) const {
    auto value = optionalNumber(name);
    if (!value) return std::nullopt;
    // Rejects fractions, and magnitudes above 2^53−1, the largest whole number a double holds
    // exactly, so the cast below stays in range: 3.0 gives 3, while 2.5 and 1e20 both throw.
    if (*value != std::trunc(*value) || std::abs(*value) > 9007199254740991.0) wrong(name, "a whole number");
    return static_cast<std::int64_t>(*value);
}

std::int64_t CommandArgs::integer(std::string_view name) const {
    if (auto value = optionalInteger(name)) return *value;
    wrong(name, "a whole number");
}

std::optional<bool> CommandArgs::optionalFlag(std::string_view name) const {
    const void* found = member(name);
    if (!found) return std::nullopt;
    const rapidjson::Value& value = asJson(found);
    if (!value.IsBool()) wrong(name, "true or false");
    return value.GetBool();
}

bool CommandArgs::flag(std::string_view name) const {
    if (auto value = optionalFlag(name)) return *value;
    wrong(name, "true or false");
}

// An empty array gives an empty vector; a single non-text element makes the whole call throw, so a
// partly filled list is never returned.
std::vector<std::string> CommandArgs::texts(std::string_view name) const {
    const void* found = member(name);
    if (!found || !asJson(found).IsArray()) wrong(name, "a list of texts");
    std::vector<std::string> result;
    for (const auto& item : asJson(found).GetArray()) {
        if (!item.IsString()) wrong(name, "a list of texts");
        result.emplace_back(item.GetString(), item.GetStringLength());
    }
    return result;
}

std::vector<std::int64_t> CommandArgs::integers(std::string_view name) const {
    const void* found = member(name);
    if (!found || !asJson(found).IsArray()) wrong(name, "a list of whole numbers");
    std::vector<std::int64_t> result;
    for (const auto& item : asJson(found).GetArray()) {
        // Applies the same whole-number and range test as optionalInteger to each element in turn.
        if (!item.IsNumber() || item.GetDouble() != std::trunc(item.GetDouble()) ||
            std::abs(item.GetDouble()) > 9007199254740991.0)
            wrong(name, "a list of whole numbers");
        result.push_back(static_cast<std::int64_t>(item.GetDouble()));
    }
    return result;
}

// Writes the member back out through rapidjson's Writer, so the text is a fresh serialisation of
// the value rather than the caller's original spacing; a null member gives nullopt because
// member() drops it.
std::optional<std::string> CommandArgs::optionalJson(std::string_view name) const {
    const void* found = member(name);
    if (!found) return std::nullopt;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    asJson(found).Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string CommandArgs::json(std::string_view name) const {
    if (auto value = optionalJson(name)) return *value;
    wrong(name, "a value");
}

// Each element becomes its own CommandArgs pointing at that element inside the parsed document.
std::vector<CommandArgs> CommandArgs::records(std::string_view name) const {
    const void* found = member(name);
    if (!found || !asJson(found).IsArray()) wrong(name, "a list of records");
    std::vector<CommandArgs> result;
    for (const auto& item : asJson(found).GetArray()) {
        if (!item.IsObject()) wrong(name, "a list of records");
        result.emplace_back(command_, &item);
    }
    return result;
}

}  // namespace marzipod
