// The help dialog's topics: their order, marked-up text split into runs,
// bullets under their paragraph and rule boxes with their sentences.
#include "editor/core/dialogs/help_topics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace marzipod {
namespace {

// Finds a topic by id; a missing id is reported as a failure that names it.
const HelpTopic& topic(std::string_view id) {
    const auto topics = helpTopics();
    const auto found = std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.id == id; });
    EXPECT_NE(found, topics.end()) << id;
    return *found;
}

// Builds an expected run; the defaults give plain text in its own colour.
HelpRun run(std::string text, bool bold = false, bool italic = false, std::string_view color = {}) {
    return HelpRun{std::move(text), bold, italic, color};
}

TEST(HelpTopics, ListedInTheDialogsOrder) {
    std::vector<std::string_view> ids;
    for (const HelpTopic& t : helpTopics()) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::string_view>{"levels", "sprites", "movement", "layers", "3d", "scrolling", "tricks",
                                                  "polish", "gravity", "events", "picking", "red", "modes", "share"}));
    EXPECT_EQ(helpTopics().front().icon, "🗺️");
    EXPECT_EQ(helpTopics().front().title, "Levels");
}

TEST(HelpTopics, MarksBecomeRuns) {
    struct Case {
        std::string_view marked;
        HelpText runs;
    };
    // The cases cover a bold span, an italic span, colour nested in bold, angle brackets that form
    // no mark, and two adjacent bold spans merging into one run.
    const std::vector<Case> cases{
        {"A game is made of <b>levels</b>.", {run("A game is made of "), run("levels", true), run(".")}},
        {"says <i>Bounce</i>!", {run("says "), run("Bounce", false, true), run("!")}},
        {"in <b><red>red</red></b>. Then", {run("in "), run("red", true, false, "#d42a2a"), run(". Then")}},
        {"Keys counter > 0 < 3", {run("Keys counter > 0 < 3")}},
        {"<b>Save</b><b> all</b>", {run("Save all", true)}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseHelpText(c.marked), c.runs) << c.marked;
}

TEST(HelpTopics, BulletsGoUnderTheParagraphBeforeThem) {
    const std::vector<HelpBlock> blocks = helpBlocks(topic("movement").body);
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].kind, HelpBlockKind::paragraph);
    // All five movement bullets join the first paragraph.
    ASSERT_EQ(blocks[0].items.size(), 5u);
    EXPECT_EQ(blocks[0].items[2], (HelpText{run("Bouncing ball", true), run(": flies in straight lines. It only bounces when a rule says "),
                                            run("Bounce", false, true), run("!")}));
    // The second paragraph has no bullets after it, so its items stay empty.
    EXPECT_TRUE(blocks[1].items.empty());
    EXPECT_EQ(blocks[2].kind, HelpBlockKind::heading);

    // Bullets with no paragraph before them make a list of their own.
    const std::vector<HelpBlock> polish = helpBlocks(topic("polish").body);
    // polish begins with bullets and no paragraph, so they form a list of their own.
    EXPECT_EQ(polish[0].kind, HelpBlockKind::list);
    EXPECT_EQ(polish[0].items.size(), 9u);
}

TEST(HelpTopics, RuleBoxesGatherTheirSentences) {
    const std::vector<HelpBlock> blocks = helpBlocks(topic("movement").body);
    // The seven blocks are: a paragraph with bullets, a paragraph, a heading, two paragraphs and
    // two rule boxes.
    ASSERT_EQ(blocks.size(), 7u);
    const HelpBlock& held = blocks[5];
    const HelpBlock& jump = blocks[6];
    EXPECT_EQ(held.kind, HelpBlockKind::rule);
    // The first box opens with a when line, so it is not red; the second box opens with "Upon
    // pressing ↑", a once line.
    EXPECT_FALSE(held.firstRed);
    EXPECT_EQ(held.doing, (std::vector<HelpText>{{run("Set X of Hero to X(\"Hero\") + 3")}}));
    EXPECT_TRUE(jump.firstRed);
    EXPECT_EQ(jump.when, (std::vector<HelpText>{{run("Upon pressing ↑")}, {run("Hero is standing on the ground")}}));
    EXPECT_EQ(jump.doing, (std::vector<HelpText>{{run("Hero jumps with strength 50")}}));

    // Three actions stay in one box; the paragraph after it stands alone.
    const std::vector<HelpBlock> events = helpBlocks(topic("events").body);
    // events[1] is the box holding all three actions; events[0] is the opening paragraph.
    EXPECT_EQ(events[1].doing.size(), 3u);
    EXPECT_EQ(events[2].kind, HelpBlockKind::paragraph);
}

TEST(HelpTopics, TheWordRedIsBoldAndRed) {
    const std::vector<HelpBlock> blocks = helpBlocks(topic("red").body);
    // The nested bold and red marks give one run; text[0] is the plain lead-in before it.
    EXPECT_EQ(blocks[0].text[1], run("red", true, false, "#d42a2a"));
    EXPECT_EQ(blocks[0].text[0].text, "Some “when”s are shown in ");
}

}  // namespace
}  // namespace marzipod
