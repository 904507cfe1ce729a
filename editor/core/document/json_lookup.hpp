#pragma once
// Member lookup in parsed JSON by position, which keeps clear of the
// iterator comparisons that clang warns about in C++20 mode.

#include <rapidjson/document.h>

#include <string_view>

namespace marzipod {

// The member's value (the last one when a name repeats, as in JavaScript), or nullptr.
inline const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view name) {
    if (!object.IsObject()) return nullptr;
    auto first = object.MemberBegin();
    for (rapidjson::SizeType i = object.MemberCount(); i > 0; --i) {
        const auto& member = first[static_cast<std::ptrdiff_t>(i - 1)];
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name) return &member.value;
    }
    return nullptr;
}

}  // namespace marzipod
