/*
 * Holds the help dialog's topics as constexpr tables of marked-up lines and turns them into JSON
 * for the page. parseHelpText scans a line for the <b>, <i> and <red> marks and their closers,
 * switching a running style and cutting the text into runs; append joins a run to the previous one
 * when their styles match. helpBlocks groups a topic's lines into blocks: paragraphs and headings
 * stand alone, bullets join the paragraph or list before them, and when/once/doing lines fill rule
 * boxes. helpTopicsJson runs helpBlocks on every topic and writes each block's fields according to
 * its kind.
 */
#include "help_topics.hpp"

#include <array>
#include <cassert>

#include "model/json_out.hpp"

namespace marzipod {

namespace {

using enum HelpLineKind;

// Each topic body is a constexpr array whose element type and length are deduced from its
// HelpLines; the topics table below points spans at these arrays, which have static storage, so
// the spans stay valid for the whole program.
constexpr std::array levels{
    HelpLine{paragraph, "A game is made of <b>levels</b>. Each level is one screen (or stage) with its own things in it and its own rules."},
    HelpLine{paragraph, "See them all in the <b>Game</b> tab, and in the list on the left. <b>▶ Play level</b> tries just the one you're on; <b>▶▶ Play game</b> starts from level 1."},
    HelpLine{paragraph, "Use the action <b>Next level</b> to move on, for example when the player reaches a flag."},
};

constexpr std::array sprites{
    HelpLine{paragraph, "<b>Sprites</b> are the characters and things that move and animate: the hero, enemies, coins, balls."},
    HelpLine{paragraph, "<b>Backgrounds</b> are tiles that stay still, like the ground and walls. Set one to <b>Solid</b> and things can't go through it; set it to <b>Platform</b> and things can jump up through it and land on top."},
    HelpLine{paragraph, "Each level can also have a <b>background picture</b> behind everything. Click an empty spot in the level to choose one."},
    HelpLine{paragraph, "One sprite can have lots of <b>copies</b>. Change the sprite once and every copy changes."},
};

// The trailing when/doing/once/when/doing lines make two rule boxes: the first box gets an action,
// so the once line that follows opens a second box, which is marked firstRed.
constexpr std::array movement{
    HelpLine{paragraph, "Give a sprite a <b>movement</b> and it moves by itself, with no rules needed:"},
    HelpLine{item, "<b>Arrow keys</b>: the player steers it."},
    HelpLine{item, "<b>Platform</b>: walks, jumps and falls, like in a platform game."},
    HelpLine{item, "<b>Bouncing ball</b>: flies in straight lines. It only bounces when a rule says <i>Bounce</i>!"},
    HelpLine{item, "<b>Patrols back and forth</b>: walks by itself and turns round at walls."},
    HelpLine{item, "<b>Chases another object</b>: heads for the player when it gets close."},
    HelpLine{paragraph, "Click a sprite to see what its movement does, in the green box under <b>Movement</b>. Sprites from the library come with a movement already set; change it any time."},
    HelpLine{heading, "Movement or events?"},
    HelpLine{paragraph, "A movement is a <b>ready-made behaviour</b>, so you don't have to write rules for walking, jumping and falling. Events add your own rules on top."},
    HelpLine{paragraph, "Want to do it all yourself? Set the movement to <b>Stays still</b> and write events instead:"},
    HelpLine{when, "Repeat while → is pressed"},
    HelpLine{doing, "Set X of Hero to X(\"Hero\") + 3"},
    HelpLine{once, "Upon pressing ↑"},
    HelpLine{when, "Hero is standing on the ground"},
    HelpLine{doing, "Hero jumps with strength 50"},
};

// Every line after the opening paragraph is an item, so the five bullets all join that paragraph's
// block rather than forming a list.
constexpr std::array layers{
    HelpLine{paragraph, "Layers are like sheets of see-through paper stacked up. Things on a layer higher in the list are drawn <b>in front</b>."},
    HelpLine{item, "<b>+ Layer</b> adds one. Double-click its name to rename it, like “Background” or “Enemies”."},
    HelpLine{item, "New objects go on the <b>highlighted</b> layer. Drag objects onto another layer, or select them and press <b>⤵</b> on a layer."},
    HelpLine{item, "<b>👁</b> hides a layer. Hidden layers are left out of the game too, so it's a quick way to try a level without something."},
    HelpLine{item, "<b>🔒</b> locks a layer so you can't click or move its objects by accident, great for the ground and walls."},
    HelpLine{item, "Drag layers up and down to change what's in front."},
};

// After the bullets, "Ghost can see Player" opens a rule box; "Upon pressing Space" is a once
// after an action, so it opens a second box whose first condition is drawn red.
constexpr std::array threeD{
    HelpLine{paragraph, "In <b>Advanced</b> and <b>Expert</b> mode you can add a <b>3D level</b> (<b>+ 3D level</b> on the left). You walk around inside it and see through a sprite's eyes."},
    HelpLine{item, "A 3D level is a <b>map seen from above</b>, made of squares. Pick a block on the left and paint it on with ✏️; right-click rubs it out. 🪣 fills an area and ▭ draws a box."},
    HelpLine{item, "Blocks are solid: nothing walks through them. <b>Doors</b> slide open when the player presses <b>Space</b> in front of one. <b>Locked doors</b> only open when an event says <i>Open the door in front</i>, like when you have a key."},
    HelpLine{item, "The blue arrow is the <b>player</b>: a sprite with <b>First-person</b> movement. ↑ ↓ walk, ← → turn, Shift steps sideways. Select it and press <b>R</b> to turn it."},
    HelpLine{item, "Other sprites always <b>turn to face you</b>, like cardboard cut-outs. Coins, ghosts, keys… all work."},
    HelpLine{item, "Underneath, it's still a flat map, so <b>every event you know still works</b>: collisions, score, lives, chasing. There are new ones too, like <b>Can see another object</b>."},
    HelpLine{when, "Ghost can see Player"},
    HelpLine{doing, "Ghost starts moving"},
    HelpLine{once, "Upon pressing Space"},
    HelpLine{when, "Keys counter > 0"},
    HelpLine{doing, "Player opens the door in front"},
};

// The three rule boxes here alternate once, once and when as their first line, so only the first
// two are marked firstRed.
constexpr std::array scrolling{
    HelpLine{paragraph, "A level can be <b>bigger than the screen</b>. Tick <b>“Bigger than the screen (it scrolls)”</b> in the level settings, make the level wider, and pick what <b>the screen follows</b>, usually your player. The dashed yellow box shows the screen."},
    HelpLine{item, "The <b>score, lives, text, bars and buttons</b> stay put on the screen while the level slides past."},
    HelpLine{item, "For the background picture, choose <b>“Repeats along”</b> so it fills a long level."},
    HelpLine{item, "<b>Ladders</b>: give a background the <b>Ladder</b> setting (or add the Ladder tile). Platform characters climb with ↑ ↓ and can stand on top."},
    HelpLine{item, "<b>Music</b>: <i>Play music</i> loops a tune until you stop it. Try <b>Adventure tune</b> from the library."},
    HelpLine{item, "<b>Lives</b> can show as a row of hearts: select the Lives object and pick <b>Show lives as</b>."},
    HelpLine{once, "Start of level"},
    HelpLine{doing, "Play music “Adventure tune”"},
    HelpLine{once, "Upon pressing P"},
    HelpLine{doing, "Pause, or carry on if paused"},
    HelpLine{when, "Every 2 seconds"},
    HelpLine{doing, "Wizard shoots Spell at Hero"},
};

// Two when lines in a row ("Hero overlaps Shop", "Only once while…") share one box; "Every 1
// second" follows an action and so starts a new box. A once line may only open a box, never follow
// a when.
constexpr std::array tricks{
    HelpLine{paragraph, "Events check 60 times a second, so an event can happen over and over. These <b>Special</b> conditions help:"},
    HelpLine{item, "<b>Only the first time</b>: the event works once, then never again in this level."},
    HelpLine{item, "<b>Only once while this keeps happening</b>: works once when it starts being true, then waits until it stops."},
    HelpLine{item, "<b>Not more than once every…</b>: a cool-down, great for shooting."},
    HelpLine{item, "<b>Repeat the actions…</b>: runs the actions several times, like making 5 coins."},
    HelpLine{item, "<b>Pick one of them at random</b> (on a sprite): only one copy is chosen."},
    HelpLine{when, "Hero overlaps Shop"},
    HelpLine{when, "Only once while this keeps happening"},
    HelpLine{doing, "Play sound “Click”"},
    HelpLine{when, "Every 1 second"},
    HelpLine{when, "Pick one Alien at random"},
    HelpLine{doing, "Alien shoots Laser at Ship"},
    HelpLine{paragraph, "<b>Groups of sprites</b> (Advanced): select a sprite and use <b>Groups</b> to put it in a group like <b>Baddies</b>. One event for the group works for <b>every</b> sprite in it."},
    HelpLine{once, "Baddies collides with Hero"},
    HelpLine{doing, "Take 1 life away"},
    HelpLine{paragraph, "<b>Global values</b> A to Z keep their number when you go to another level, so you can carry keys or coins along. Tick <b>Works in every level</b> on an event group to use its events in the whole game."},
};

// The body begins with items and no paragraph, so helpBlocks gives it a list block of its own
// holding all nine bullets, followed by one rule box with two conditions.
constexpr std::array polish{
    HelpLine{item, "<b>High scores</b>: add the High scores object (+ Add object → New). When the game ends, use <i>Add the score to the table</i>. It remembers the best scores on this computer."},
    HelpLine{item, "<b>Text box</b>: lets the player type, like their name. <i>The player presses Enter</i> happens when they finish, and <b>Text(\"Name box\")</b> is what they typed."},
    HelpLine{item, "<b>Lines of text</b>: give a Text object several lines and use <i>Show the next line</i>, like a character talking."},
    HelpLine{item, "<b>Saving</b>: <i>Save the game</i> remembers the level, score, lives and global values. <i>Carry on from the saved game</i> brings them back another day."},
    HelpLine{item, "<b>Two players</b>: in the level settings under <b>Whole game → Player keys</b>, tick <b>Two players on one keyboard</b>. Player 2 uses W A S D, Q and E, has their own score and lives, and gets a Player 2 column in the events."},
    HelpLine{item, "<b>Fade in and out</b> and <b>Show the level's name</b> make levels start in style."},
    HelpLine{item, "<b>Quiz questions</b>: add a Question object, type the answers and pick the right one. <i>The player picks the right answer</i> tells you when they get it."},
    HelpLine{item, "<b>Buttons</b> can look like a tick box or a picture of one of your sprites, and can be greyed out until they're needed."},
    HelpLine{item, "<b>Paths</b>: give a sprite “Follows a path”, select it, and press <b>✏️ Draw the path with the mouse</b>."},
    HelpLine{when, "Lives = 0"},
    HelpLine{when, "Score is good enough for High scores"},
    HelpLine{doing, "Add the score to High scores as Text(\"Name box\")"},
};

constexpr std::array gravity{
    HelpLine{paragraph, "Every level has <b>gravity</b>. It pulls <b>Platform</b> sprites, and any sprite with <b>“Falls with gravity”</b> ticked. You can make it stronger, weaker, pull <b>up</b>, or turn it <b>off</b> for space games."},
    HelpLine{paragraph, "Gravity makes its own events, like <b>Lands on the ground</b> and <b>Is falling</b>:"},
    HelpLine{once, "Hero lands on the ground"},
    HelpLine{doing, "Play sound “Thud”"},
    HelpLine{once, "Space is pressed"},
    HelpLine{doing, "Bird jumps with strength 40"},
};

// One once line followed by three doing lines makes a single box with three actions; the paragraph
// that follows becomes a separate block.
constexpr std::array events{
    HelpLine{paragraph, "The <b>Events</b> tab is where you write the rules. Every rule says <b>when</b> something happens, and what to <b>do</b>."},
    HelpLine{once, "Ball collides with Brick"},
    HelpLine{doing, "Destroy Brick"},
    HelpLine{doing, "Bounce Ball"},
    HelpLine{doing, "Add 10 to score"},
    HelpLine{paragraph, "A rule can have more than one “when”. They must <b>all</b> be true:"},
    HelpLine{once, "Hero collides with Door"},
    HelpLine{when, "Keys counter = 1"},
    HelpLine{doing, "Door plays “open”"},
    HelpLine{paragraph, "Rules are checked from top to bottom, 60 times every second."},
};

constexpr std::array picking{
    HelpLine{paragraph, "Say there are 10 coins. This rule only removes <b>the one the hero touched</b>, not all ten:"},
    HelpLine{once, "Hero collides with Coin"},
    HelpLine{doing, "Destroy Coin"},
    HelpLine{paragraph, "That's because a “when” <b>picks</b> the copies it's about. The “do” part then only works on those. If a rule doesn't mention an object in its “when”, it works on every copy."},
};

// "<b><red>red</red></b>" nests the colour mark inside bold, which parseHelpText turns into one
// run that is both bold and red.
constexpr std::array red{
    HelpLine{paragraph, "Some “when”s are shown in <b><red>red</red></b>. They happen at <b>one moment</b>, like <i>a key is pressed</i> or <i>two things collide</i>, so the rule runs once."},
    HelpLine{paragraph, "The others are checked <b>all the time</b>, like <i>a key is held down</i> or <i>is standing on the ground</i>, so their rule keeps running while they're true."},
};

constexpr std::array modes{
    HelpLine{paragraph, "The switch at the top changes how much Marzipod shows you when you <b>add</b> things."},
    HelpLine{item, "<b>Simple</b>: about 60 main events and actions (collisions, keys, score, lives, gravity, levels…). Speed and jump sliders only. Plain number boxes. Objects: sprites, blocks, text, score, lives, timer, button and spawner."},
    HelpLine{item, "<b>Advanced</b>: about 30 more, like comparing X and Y, timers, animations and flipping gravity. The formula helper <b>ƒx</b>, “speeding up” and “slowing down” sliders, counters, health bars, and the path, mouse and racing-car movements."},
    HelpLine{item, "<b>Expert</b>: everything, including values and switches (each object's own memory), turning groups of events on and off, and hot spots and action points in the sprite editor."},
    HelpLine{paragraph, "Groups, comments, layers and search are in every mode."},
    HelpLine{paragraph, "Changing mode never changes your game. It only changes what's in the menus."},
};

constexpr std::array share{
    HelpLine{paragraph, "<b>Save</b> keeps your game in a <b>.marzipod</b> file. Open it again any time."},
    HelpLine{paragraph, "<b>Share…</b> turns your game into a single web page. Send it to a friend and they can play it in their web browser, without Marzipod."},
    HelpLine{paragraph, "Stuck? Open a <b>sample game</b> and look at its Events tab to see how it was made."},
};

// The order of this table is the order the dialog lists the topics and the order helpTopicsJson
// writes them; each body is an array above viewed as a span.
constexpr std::array topics{
    HelpTopic{"levels", "🗺️", "Levels", levels},
    HelpTopic{"sprites", "🧍", "Sprites & backgrounds", sprites},
    HelpTopic{"movement", "🏃", "Movements", movement},
    HelpTopic{"layers", "🗂️", "Layers", layers},
    HelpTopic{"3d", "🧊", "3D levels", threeD},
    HelpTopic{"scrolling", "↔️", "Big levels, ladders & music", scrolling},
    HelpTopic{"tricks", "🪄", "Event tricks & groups", tricks},
    HelpTopic{"polish", "🏆", "Saving, high scores & two players", polish},
    HelpTopic{"gravity", "⬇️", "Gravity", gravity},
    HelpTopic{"events", "📋", "Events: When… Do…", events},
    HelpTopic{"picking", "🎯", "Only the coin you touched", picking},
    HelpTopic{"red", "🔴", "Red events happen once", red},
    HelpTopic{"modes", "🎚️", "Simple, Advanced, Expert", modes},
    HelpTopic{"share", "📤", "Saving & sharing", share},
};

// An inline mark: the tag written between the angle brackets, and a pointer to the HelpRun flag it
// switches on when opened and off when closed.
struct Mark {
    std::string_view tag;
    // When this is null, the mark sets the run's colour instead of a bool.
    bool HelpRun::*flag;  // null for the colour mark
};

// Tags are compared exactly with the whole text between '<' (or "</") and the next '>', so "<b >"
// or "<B>" stays ordinary text.
constexpr std::array marks{
    Mark{"b", &HelpRun::bold},
    Mark{"i", &HelpRun::italic},
    Mark{"red", nullptr},
};

// Adds text in the given style, merging it into the last run when bold, italic and colour all
// match; this is what keeps neighbouring runs different in style. For example, "<b>Save</b><b>
// all</b>" ends up as one bold run "Save all".
void append(HelpText& runs, const HelpRun& style, std::string_view text) {
    // Empty pieces occur between adjacent marks or at the ends of a line; skipping them prevents
    // empty runs from being created.
    if (text.empty()) return;
    if (!runs.empty() && runs.back().bold == style.bold && runs.back().italic == style.italic &&
        runs.back().color == style.color) {
        runs.back().text += text;
        return;
    }
    HelpRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

// Writes one text as an array of run objects. Only true flags and a non-empty colour are written,
// so a plain run comes out as {"text": …} alone.
void writeText(JsonOut& out, const HelpText& runs) {
    out.beginArray();
    for (const HelpRun& run : runs) {
        out.element();
        out.beginObject();
        out.member("text", run.text);
        if (run.bold) out.member("bold", true);
        if (run.italic) out.member("italic", true);
        if (!run.color.empty()) out.member("color", run.color);
        out.endObject();
    }
    out.endArray();
}

// Writes a named array whose elements are texts, each itself an array of runs; used for bullets,
// conditions and actions.
void writeTexts(JsonOut& out, std::string_view name, const std::vector<HelpText>& texts) {
    out.key(name);
    out.beginArray();
    for (const HelpText& text : texts) {
        out.element();
        writeText(out, text);
    }
    out.endArray();
}

// Maps a block kind to the name the page reads from "kind".
constexpr std::string_view blockKindName(HelpBlockKind kind) {
    switch (kind) {
        case HelpBlockKind::paragraph: return "paragraph";
        case HelpBlockKind::list: return "list";
        case HelpBlockKind::heading: return "heading";
        case HelpBlockKind::rule: return "rule";
    }
    // Reached only for a value outside the four enumerators, which is then reported as a
    // paragraph.
    return "paragraph";
}

}  // namespace

// Returns a span over the static topics table, so no copy is made and the span stays valid.
std::span<const HelpTopic> helpTopics() { return topics; }

// start marks the beginning of text not yet flushed into a run, and at is the scan position; only
// '<' can begin a mark, so all other characters are skipped.
HelpText parseHelpText(std::string_view marked) {
    HelpText runs;
    HelpRun style;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < marked.size()) {
        if (marked[at] != '<') {
            ++at;
            continue;
        }
        // A '<' that opens none of the marks is ordinary text.
        const bool closing = at + 1 < marked.size() && marked[at + 1] == '/';
        const std::size_t nameStart = at + (closing ? 2 : 1);
        // With no '>' after the name, the '<' cannot open a mark. For "Keys counter > 0 < 3", the
        // final '<' has no '>' after it, so the whole line stays one plain run.
        const std::size_t end = marked.find('>', nameStart);
        const Mark* mark = nullptr;
        if (end != std::string_view::npos) {
            for (const Mark& candidate : marks) {
                // The name must equal a tag exactly; any other bracketed text, such as "< b >",
                // leaves mark null.
                if (marked.substr(nameStart, end - nameStart) == candidate.tag) mark = &candidate;
            }
        }
        // An unrecognised '<' becomes part of the pending text, because start is not moved.
        if (!mark) {
            ++at;
            continue;
        }
        // The text before the mark is flushed in the style that was active up to the mark.
        append(runs, style, marked.substr(start, at - start));
        // An opening mark sets the flag and a closing mark clears it, with no nesting count. The
        // colour becomes helpRed, a constexpr view with static storage, and a closing mark clears
        // it to the text's own colour.
        if (mark->flag) style.*(mark->flag) = !closing;
        else style.color = closing ? std::string_view() : helpRed;
        // Scanning and the next run both resume just after the '>', so the mark itself never
        // appears in the text.
        at = end + 1;
        start = at;
    }
    // Flushes the tail; an empty input gives an empty HelpText.
    append(runs, style, marked.substr(start));
    return runs;
}

// Blocks are built in a single pass, and each line kind either opens a new block or extends the
// last one. Fields are brace-initialised in declaration order: kind, text, items, when, doing,
// firstRed.
std::vector<HelpBlock> helpBlocks(std::span<const HelpLine> body) {
    std::vector<HelpBlock> blocks;
    for (const HelpLine& line : body) {
        HelpText text = parseHelpText(line.text);
        switch (line.kind) {
            case HelpLineKind::paragraph:
            case HelpLineKind::heading:
                blocks.push_back({line.kind == HelpLineKind::paragraph ? HelpBlockKind::paragraph : HelpBlockKind::heading,
                                  std::move(text), {}, {}, {}, false});
                break;
            case HelpLineKind::item:
                // A bullet joins the last block if that block is a paragraph or a list; after a
                // heading or a rule box, or at the very start, it opens a list block of its own.
                if (blocks.empty() || (blocks.back().kind != HelpBlockKind::paragraph && blocks.back().kind != HelpBlockKind::list)) {
                    blocks.push_back({HelpBlockKind::list, {}, {}, {}, {}, false});
                }
                blocks.back().items.push_back(std::move(text));
                break;
            case HelpLineKind::when:
            case HelpLineKind::once:
                // A new box is opened when there is no box to extend, or when the last box already
                // has an action; firstRed depends only on the line that opens the box.
                if (blocks.empty() || blocks.back().kind != HelpBlockKind::rule || !blocks.back().doing.empty()) {
                    blocks.push_back({HelpBlockKind::rule, {}, {}, {}, {}, line.kind == HelpLineKind::once});
                }
                // A once line must be the first condition of its box; this is checked only in
                // debug builds.
                assert(line.kind == HelpLineKind::when || blocks.back().when.empty());
                blocks.back().when.push_back(std::move(text));
                break;
            case HelpLineKind::doing:
                // Precondition: a doing line must follow a when or once line, so a rule box is
                // always the last block here.
                assert(!blocks.empty() && blocks.back().kind == HelpBlockKind::rule);
                blocks.back().doing.push_back(std::move(text));
                break;
        }
    }
    return blocks;
}

// The blocks are rebuilt from the tables on each call, so the JSON always matches what helpBlocks
// produces.
std::string helpTopicsJson() {
    JsonOut out(false);
    out.beginArray();
    for (const HelpTopic& topic : topics) {
        out.element();
        out.beginObject();
        out.member("id", topic.id);
        out.member("icon", topic.icon);
        out.member("title", topic.title);
        out.key("blocks");
        out.beginArray();
        for (const HelpBlock& block : helpBlocks(topic.body)) {
            out.element();
            out.beginObject();
            out.member("kind", blockKindName(block.kind));
            // A paragraph writes its text and its bullets, a heading writes only its text, and a
            // list writes only its items.
            switch (block.kind) {
                case HelpBlockKind::paragraph:
                case HelpBlockKind::heading:
                case HelpBlockKind::list:
                    if (block.kind != HelpBlockKind::list) {
                        out.key("text");
                        writeText(out, block.text);
                    }
                    if (block.kind != HelpBlockKind::heading) writeTexts(out, "items", block.items);
                    break;
                case HelpBlockKind::rule:
                    writeTexts(out, "when", block.when);
                    writeTexts(out, "doing", block.doing);
                    // Lets the page draw the box's first condition in red.
                    out.member("firstRed", block.firstRed);
                    break;
            }
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    return out.take();
}

}  // namespace marzipod
