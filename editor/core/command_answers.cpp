/*
 * Writes single values and small records as JSON text for command answers. record copies each
 * member's value in unchanged, so that value must already be an answer, such as one made by these
 * functions.
 */
#include "command_answers.hpp"

#include "model/json_out.hpp"

namespace marzipod {

std::string noResult() { return "null"; }

std::string toJson(std::string_view text) {
    JsonOut out(false);
    out.string(text);
    return out.take();
}
std::string toJson(const std::string& text) { return toJson(std::string_view(text)); }
std::string toJson(const char* text) { return toJson(std::string_view(text)); }
std::string toJson(bool value) { return value ? "true" : "false"; }

std::string toJson(std::int64_t value) {
    JsonOut out(false);
    // Integers go out as doubles, which are exact up to 2^53 in magnitude.
    out.number(static_cast<double>(value));
    return out.take();
}

std::string toJson(const std::vector<std::string>& texts) {
    JsonOut out(false);
    out.beginArray();
    for (const std::string& text : texts) {
        out.element();
        out.string(text);
    }
    out.endArray();
    return out.take();
}

std::string toJson(const std::optional<std::string>& text) { return text ? toJson(*text) : noResult(); }

std::string record(std::initializer_list<AnswerMember> members) {
    JsonOut out(false);
    out.beginObject();
    for (const AnswerMember& member : members) {
        out.key(member.name);
        // The value goes in as raw JSON, not as a quoted string.
        out.raw(member.value);
    }
    out.endObject();
    return out.take();
}

}  // namespace marzipod
