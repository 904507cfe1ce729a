#include "json_out.hpp"

#include "js_number.hpp"

namespace marzipod {

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

void JsonOut::newline() {
    out_ += '\n';
    out_.append(hasItems_.size() * 2, ' ');
}

void JsonOut::separate() {
    if (hasItems_.empty()) return;
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
    if (indented_) newline();
}

void JsonOut::beginObject() { out_ += '{'; hasItems_.push_back(false); }
void JsonOut::beginArray() { out_ += '['; hasItems_.push_back(false); }

void JsonOut::endObject() {
    bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (hadItems && indented_) newline();
    out_ += '}';
}

void JsonOut::endArray() {
    bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (hadItems && indented_) newline();
    out_ += ']';
}

void JsonOut::key(std::string_view name) {
    separate();
    appendJsonString(out_, name);
    out_ += indented_ ? ": " : ":";
}

void JsonOut::element() { separate(); }
void JsonOut::string(std::string_view text) { appendJsonString(out_, text); }
void JsonOut::number(double value) { appendJsNumber(out_, value); }
void JsonOut::boolean(bool value) { out_ += value ? "true" : "false"; }
void JsonOut::null() { out_ += "null"; }
void JsonOut::raw(std::string_view json) { out_.append(json); }

}  // namespace marzipod
