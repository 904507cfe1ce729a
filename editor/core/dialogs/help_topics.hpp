#pragma once
// The help dialog "How Marzipod works": its topics in order, each body a run
// of paragraphs, bullets, small headings and rule boxes, with the inline bold,
// italic and colour already split into runs so the page only draws data.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod {

// One line of a topic's body as written in the table. Texts carry the inline
// marks <b>…</b>, <i>…</i> and <red>…</red> (drawn in helpRed).
enum class HelpLineKind {
    paragraph,
    item,     // a bullet under the paragraph before it (or in a list of its own)
    heading,
    when,     // a condition of a rule box; a when after a do starts a new box
    once,     // the first condition of a box that happens once: drawn red
    doing,    // an action of the rule box above
};

struct HelpLine {
    HelpLineKind kind;
    std::string_view text;
};

struct HelpTopic {
    std::string_view id;
    std::string_view icon;
    std::string_view title;
    std::span<const HelpLine> body;
};

inline constexpr std::string_view helpTitle = "How Marzipod works";
inline constexpr std::string_view helpRed = "#d42a2a";

// In the order the dialog lists them.
std::span<const HelpTopic> helpTopics();

// A stretch of text in one style.
struct HelpRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::string_view color;  // empty: the text's own colour
    bool operator==(const HelpRun&) const = default;
};
using HelpText = std::vector<HelpRun>;

// Splits marked-up text into runs; neighbouring runs always differ in style.
HelpText parseHelpText(std::string_view marked);

enum class HelpBlockKind { paragraph, list, heading, rule };

struct HelpBlock {
    HelpBlockKind kind;
    HelpText text;                // paragraph and heading
    std::vector<HelpText> items;  // a paragraph's bullets, or a list's
    std::vector<HelpText> when;   // rule box
    std::vector<HelpText> doing;
    bool firstRed = false;
};

// A topic's lines gathered into blocks: bullets under their paragraph,
// conditions and actions into their box.
std::vector<HelpBlock> helpBlocks(std::span<const HelpLine> body);

// Every topic with its blocks, as JSON for the page.
std::string helpTopicsJson();

}  // namespace marzipod
