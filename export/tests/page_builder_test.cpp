/*
 * Checks the page escapes and the built page: HTML and JSON escaping of non-ASCII text, broken
 * UTF-8, script closers and comment openers, the template line by line, escaping of title and
 * background, an exact round trip of the game's JSON, and export file names. linesOf splits the
 * page at line feeds so template lines can be checked by index. gameNamed makes a one-level game
 * with a known background colour.
 */
#include "export/page_builder.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "model/defaults.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

// Splits at each line feed and drops it. Any text after the last line feed is not returned, and
// the check below fails on it, because the page must end with a line feed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    EXPECT_EQ(line, "") << "every line ends with a line feed";
    return lines;
}

Project gameNamed(const std::string& name) {
    Project game;
    game.name = name;
    game.frames.push_back(Frame{});
    game.frames.back().id = "f1";
    game.frames.back().name = "Level 1";
    game.frames.back().backgroundColor = "#123456";
    return game;
}

TEST(PageEscapes, HtmlTextInOnePass) {
    EXPECT_EQ(escapeHtmlText("<b>&"), "&lt;b&gt;&amp;");
    // Escaping is one pass, so an entity already in the text is escaped again: "&amp;" becomes
    // "&amp;amp;".
    EXPECT_EQ(escapeHtmlText("say \"hi\" &amp;"), "say &quot;hi&quot; &amp;amp;");
}

TEST(PageEscapes, EveryCharacterBeyondAsciiIsWrittenInAscii) {
    struct Case { std::string text; const char* html; const char* json; };
    // U+1F600 minus 0x10000 is 0xF600; its top ten bits 0x3D give 0xD83D and its low ten bits
    // 0x200 give 0xDE00. A lone 0xFF, a lead byte cut off at the end, and the three-byte form of
    // U+D800 each become one U+FFFD. The JSON escape leaves a plain "<" as written.
    const Case cases[] = {
        {"\xC3\xA9t\xC3\xA9", "&#233;t&#233;", "\\u00e9t\\u00e9"},
        {"\xE2\x86\x92 <", "&#8594; &lt;", "\\u2192 <"},
        {"\xF0\x9F\x98\x80!", "&#128512;!", "\\ud83d\\ude00!"},
        // Broken UTF-8 and an encoded half of a pair read as the browser reads them.
        {"a\xFF" "b\xC3", "a&#65533;b&#65533;", "a\\ufffdb\\ufffd"},
        {"\xED\xA0\x80", "&#65533;", "\\ufffd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeHtmlText(c.text), c.html) << c.text;
        EXPECT_EQ(escapeJsonScript(c.text), c.json) << c.text;
    }
}

TEST(PageEscapes, ScriptClosersAndCommentOpeners) {
    struct Case { const char* text; const char* player; const char* json; };
    // Only a full "</script" in any letter case, or "<!--", is changed; near misses such as
    // "</scrip" or "<!" pass through unchanged.
    const Case cases[] = {
        {"a</script>b", "a<\\/script>b", "a\\u003c/script>b"},
        {"</SCRIPT>", "<\\/SCRIPT>", "\\u003c/SCRIPT>"},
        {"</ScRiPt", "<\\/ScRiPt", "\\u003c/ScRiPt"},
        {"<!-- x", "<\\!-- x", "\\u003c!-- x"},
        {"</scrip <! <- <", "</scrip <! <- <", "</scrip <! <- <"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeScript(c.text), c.player) << c.text;
        EXPECT_EQ(escapeJsonScript(c.text), c.json) << c.text;
    }
}

TEST(PageBuilder, TemplateLineByLine) {
    const std::string page = buildPage(gameNamed("Space"), "PLAYER();");
    const auto lines = linesOf(page);
    // With a one-line player script and compact JSON the template is 42 lines, so these indexes
    // move whenever a template line is added or removed.
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "<!doctype html>");
    EXPECT_EQ(lines[6], "<title>Space</title>");
    EXPECT_EQ(lines[10],
              "  canvas { image-rendering: pixelated; image-rendering: crisp-edges; outline: none; background: "
              "#123456; }");
    EXPECT_EQ(lines[12], "    position: fixed; inset: 0; display: grid; place-items: center; z-index: 20;");
    EXPECT_EQ(lines[30], "<div id=\"overlay\">Loading&#8230;</div>");
    EXPECT_EQ(lines[31], "<script>PLAYER();</script>");
    // Only the start of the data line is fixed: the compact JSON opens with its version field.
    EXPECT_EQ(lines[32].rfind("<script type=\"application/json\" id=\"marzipod-game\">{\"version\":1,", 0), 0u);
    EXPECT_EQ(lines[34], "  MarzipodRuntime.boot(");
    EXPECT_EQ(lines[38], "  );");
    EXPECT_EQ(lines[41], "</html>");
}

TEST(PageBuilder, TitleAndBackgroundAreEscaped) {
    Project game = gameNamed("Mine");
    game.frames.front().backgroundColor = "red\"><x";
    // A background that tries to close the canvas rule and open a tag arrives as entities inside
    // that rule.
    const auto lines = linesOf(buildPage(game, "", std::string_view("<b>&")));
    EXPECT_EQ(lines[6], "<title>&lt;b&gt;&amp;</title>");
    EXPECT_NE(lines[10].find("background: red&quot;&gt;&lt;x; }"), std::string::npos);
    game.frames.clear();
    // With no levels, the background falls back to "#000".
    EXPECT_EQ(pageBackground(game), "#000");
}

TEST(PageBuilder, GameDataReadsBackExactly) {
    Project game = gameNamed("</SCRIPT><!-- tricky </script \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80");
    game.settings.about = About{std::string("<!--"), std::string("</Script>\n<!-- -->")};
    const std::string page = buildPage(game, "var s = '</script>'; // <!--");
    const auto lines = linesOf(page);
    EXPECT_EQ(lines[31], "<script>var s = '<\\/script>'; // <\\!--</script>");
    const std::string open = "<script type=\"application/json\" id=\"marzipod-game\">";
    // Cuts the data line down to the JSON between the opening tag and the closing "</script>".
    std::string data = lines[32].substr(open.size());
    data = data.substr(0, data.size() - std::string("</script>").size());
    // Neither "</" nor "<!--" survives in the data, yet reading it and writing it again gives the
    // same text as writing the game itself.
    EXPECT_EQ(data.find("</"), std::string::npos);
    EXPECT_EQ(data.find("<!--"), std::string::npos);
    EXPECT_EQ(writeGame(readGame(data)), writeGame(game));
    // Every byte is below 0x80, including the bytes that stood for the name's é and emoji.
    for (char c : page) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the page is all ASCII";
}

TEST(PageBuilder, ExportFileNames) {
    struct Case { const char* title; const char* name; };
    // A title that is empty, or has nothing left after removing \/:*?"<>| and trimming spaces,
    // falls back to "My game". Spaces inside the title and non-ASCII letters are kept.
    const Case cases[] = {
        {"", "My game.html"},
        {"\\/:*?\"<>|", "My game.html"},
        {"  ?? ", "My game.html"},
        {"Space: Rescue?", "Space Rescue.html"},
        {" a/b ", "ab.html"},
        {"Été", "Été.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(exportFileName(c.title), c.name) << c.title;
}

}  // namespace
}  // namespace marzipod
