#include "page_builder.hpp"

#include <cstdio>

#include "model/file_name_stem.hpp"
#include "model/game_file.hpp"
#include "model/text_units.hpp"

namespace marzipod {

namespace {

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view lowerWord) {
    if (text.size() - at < lowerWord.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != lowerWord[i]) return false;
    }
    return true;
}

void appendFormatted(std::string& out, const char* format, unsigned value) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    out.append(buffer, static_cast<std::size_t>(length));
}

// "&#233;": a numeric character reference, read back as the character.
void appendCharacterReference(std::string& out, std::uint32_t codePoint) {
    appendFormatted(out, "&#%u;", codePoint);
}

// "\u00e9", or two such escapes for a character beyond U+FFFF, as JSON writes UTF-16.
void appendJsonEscape(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000) return appendFormatted(out, "\\u%04x", codePoint);
    codePoint -= 0x10000;
    appendFormatted(out, "\\u%04x", 0xD800 + (codePoint >> 10));
    appendFormatted(out, "\\u%04x", 0xDC00 + (codePoint & 0x3FF));
}

// The page is written in ASCII only: the browser then keeps the page's text,
// and with it the player script and the game's JSON, one byte a character,
// which it parses and hands over faster than a text with a single wider
// character in it. Each character beyond ASCII is written by `escape`, a
// broken one (or an encoded half of a UTF-16 pair) as U+FFFD, which the
// browser shows there too; answers its length in bytes.
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
std::size_t appendEscaped(std::string& out, std::string_view text, std::size_t at,
                          void (*escape)(std::string&, std::uint32_t)) {
    const Utf8Character character = decodeUtf8At(text, at);
    const std::uint32_t code = character.codePoint;
    escape(out, isScalarValue(code) ? code : 0xFFFD);
    return character.bytes;
}

}  // namespace

std::string escapeHtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (isAscii(text[i])) out += text[i];
                else i += appendEscaped(out, text, i, appendCharacterReference) - 1;
        }
    }
    return out;
}

std::string escapeScript(std::string_view text) {
    // "<\/" then the six letters; "<\!--".
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && startsWithNoCase(text, i, "</script")) {
            out += "<\\/";
            ++i;  // the "/" is written above; the letters follow unchanged
            continue;
        }
        if (text[i] == '<' && text.substr(i, 4) == "<!--") {
            out += "<\\!";
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string escapeJsonScript(std::string_view json) {
    // Inside JSON strings "\u003c" reads back as "<"; both patterns can only
    // occur inside strings, since JSON's own syntax has no "<".
    std::string out;
    out.reserve(json.size() + 16);
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '<' && (startsWithNoCase(json, i, "</script") || json.substr(i, 4) == "<!--")) {
            out += "\\u003c";
            continue;
        }
        if (isAscii(json[i])) out += json[i];
        else i += appendEscaped(out, json, i, appendJsonEscape) - 1;
    }
    return out;
}

std::string pageBackground(const Project& game) {
    if (game.frames.empty() || game.frames.front().backgroundColor.empty()) return "#000";
    return game.frames.front().backgroundColor;
}

std::string buildPage(const Project& game, std::string_view playerScript, std::optional<std::string_view> title) {
    const std::string pageTitle = escapeHtmlText(title ? *title : std::string_view(game.name));
    const std::string background = escapeHtmlText(pageBackground(game));
    std::string page;
    page.reserve(playerScript.size() + 4096);
    page += "<!doctype html>\n"
            "<html lang=\"en\">\n"
            "<head>\n"
            "<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, viewport-fit=cover, "
            "maximum-scale=1, user-scalable=no\">\n"
            "<meta name=\"generator\" content=\"Marzipod :: The Game Maker\">\n";
    page += "<title>" + pageTitle + "</title>\n";
    page += "<style>\n"
            "  html, body { margin: 0; height: 100%; background: #111; overflow: hidden; overscroll-behavior: none; }\n"
            "  body { display: grid; place-items: center; font: 20px/1.4 -apple-system, BlinkMacSystemFont, "
            "'Segoe UI', sans-serif; touch-action: manipulation; position: relative; }\n";
    page += "  canvas { image-rendering: pixelated; image-rendering: crisp-edges; outline: none; background: " +
            background + "; }\n";
    page += "  #overlay {\n"
            "    position: fixed; inset: 0; display: grid; place-items: center; z-index: 20;\n"
            "    background: rgb(0 0 0 / 0.55); color: #fff; font-size: 28px; font-weight: 700; cursor: pointer;\n"
            "    text-shadow: 0 2px 8px #000; user-select: none;\n"
            "  }\n"
            "  #overlay[hidden] { display: none; }\n"
            "  #marzipod-corner { position: fixed; top: 8px; right: 8px; z-index: 30; display: flex; gap: 6px; "
            "transition: opacity 0.4s; }\n"
            "  #marzipod-corner.over-game { opacity: 0.55; }\n"
            "  #marzipod-corner.over-game.idle { opacity: 0.12; }\n"
            "  #marzipod-corner:hover, #marzipod-corner:focus-within { opacity: 1; }\n"
            "  #marzipod-corner button {\n"
            "    width: 36px; height: 36px; padding: 6px; border-radius: 8px; border: 0; cursor: pointer;\n"
            "    background: rgb(0 0 0 / 0.55); color: #fff;\n"
            "  }\n"
            "  #marzipod-corner svg { display: block; width: 24px; height: 24px; }\n"
            "</style>\n"
            "</head>\n"
            "<body>\n"
            "<canvas id=\"game\" tabindex=\"0\"></canvas>\n"
            "<div id=\"overlay\">Loading&#8230;</div>\n";
    page += "<script>" + escapeScript(playerScript) + "</script>\n";
    page += "<script type=\"application/json\" id=\"marzipod-game\">" +
            escapeJsonScript(writeGame(game, GameTextLayout::Compact)) + "</script>\n";
    page += "<script>\n"
            "  MarzipodRuntime.boot(\n"
            "    document.getElementById('marzipod-game').textContent,\n"
            "    document.getElementById('game'),\n"
            "    document.getElementById('overlay')\n"
            "  );\n"
            "</script>\n"
            "</body>\n"
            "</html>\n";
    return page;
}

std::string exportFileName(std::string_view title) { return fileNameStem(title) + ".html"; }

}  // namespace marzipod
