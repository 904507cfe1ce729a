#pragma once
// The answers of the bridge's commands, as JSON text: the plain values here;
// a record is written where its command is, member by member, with JsonOut.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

std::string noResult();  // null: the command answers nothing
std::string toJson(std::string_view text);
std::string toJson(const std::string& text);
std::string toJson(const char* text);
std::string toJson(bool value);
std::string toJson(std::int64_t value);
std::string toJson(const std::vector<std::string>& texts);
std::string toJson(const std::optional<std::string>& text);  // the text, or null

// A record of a few members, each value already an answer:
// record({{"html", toJson(page.html)}, {"fileName", toJson(page.fileName)}}).
struct AnswerMember {
    std::string_view name;
    std::string value;
};
std::string record(std::initializer_list<AnswerMember> members);

}  // namespace marzipod
