/*
 * Reads, writes and updates the high-score table kept as JSON text. readHiscores accepts whatever
 * the stored text holds, keeping only objects with a numeric score and turning names to text as
 * JavaScript's String() would. hiscoreQualifies decides whether a score gets in before addHiscore
 * inserts it, sorts best first and cuts the table to the shown length.
 */
#include "hiscore_table.hpp"

#include <algorithm>
#include <cmath>

#include <rapidjson/document.h>

#include "model/js_number.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// A JSON value as JavaScript's String() would write it.
std::string asText(const rapidjson::Value& value) {
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    if (value.IsNumber()) return jsNumber(value.GetDouble());
    if (value.IsBool()) return value.GetBool() ? "true" : "false";
    if (value.IsNull()) return "null";
    if (value.IsArray()) return "";  // joined elements; names are never stored this way
    return "[object Object]";
}

std::string trimmed(const std::string& text) {
    const char* space = " \t\n\r\f\v";
    auto first = text.find_first_not_of(space);
    // Text made only of white space gives an empty result, which addHiscore turns into "Player".
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// The first `count` characters (not bytes) of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t characters = 0, i = 0;
    for (; i < text.size(); ++i) {
        // Counts only lead bytes, skipping continuation bytes of the form 10xxxxxx: for "héllo"
        // with count 2 the loop stops at byte 3, giving "hé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == count) break;
            ++characters;
        }
    }
    return text.substr(0, i);
}

}  // namespace

std::vector<HiscoreEntry> readHiscores(const std::optional<std::string>& text) {
    std::vector<HiscoreEntry> table;
    if (!text) return table;
    rapidjson::Document document;
    document.Parse(text->data(), text->size());
    // Invalid JSON or any other top-level value gives an empty table rather than an error.
    if (document.HasParseError() || !document.IsArray()) return table;
    for (const auto& entry : document.GetArray()) {
        if (!entry.IsObject()) continue;
        auto score = entry.FindMember("score");
        if (score == entry.MemberEnd() || !score->value.IsNumber()) continue;
        auto name = entry.FindMember("name");
        // A missing name reads as "undefined", as JavaScript would print it.
        std::string nameText = name == entry.MemberEnd() ? "undefined" : asText(name->value);
        table.push_back(HiscoreEntry{std::move(nameText), score->value.GetDouble()});
    }
    return table;
}

void writeHiscores(JsonOut& out, const std::vector<HiscoreEntry>& table) {
    out.beginArray();
    for (const HiscoreEntry& entry : table) {
        out.element();
        out.beginObject();
        out.member("name", entry.name);
        out.member("score", entry.score);
        out.endObject();
    }
    out.endArray();
}

std::string hiscoresText(const std::vector<HiscoreEntry>& table) {
    JsonOut out(false);
    writeHiscores(out, table);
    return out.take();
}

bool hiscoreQualifies(const std::vector<HiscoreEntry>& table, std::int64_t count, double score) {
    // Written as a negation so NaN is turned away as well as zero and negative scores.
    if (!(score > 0)) return false;
    // A full table needs a strictly higher score than its last entry: with the last at 500, 600
    // gets in and 500 does not.
    return static_cast<std::int64_t>(table.size()) < count || table.empty() || score > table.back().score;
}

void addHiscore(std::vector<HiscoreEntry>& table, std::int64_t count, const std::string& name, double score) {
    std::string shown = firstCharacters(trimmed(name), 16);
    table.push_back(HiscoreEntry{shown.empty() ? "Player" : shown, score});
    // The new entry is appended before a stable sort, so it goes after existing entries with the
    // same score.
    std::stable_sort(table.begin(), table.end(),
                     [](const HiscoreEntry& a, const HiscoreEntry& b) { return a.score > b.score; });
    // A negative count keeps every entry.
    if (count >= 0 && static_cast<std::int64_t>(table.size()) > count) table.resize(static_cast<std::size_t>(count));
}

}  // namespace marzipod
