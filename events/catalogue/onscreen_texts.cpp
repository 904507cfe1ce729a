// The "string." and "textInput." rows: words shown on the screen and the
// boxes the player types into. A text object with a list of lines shows one
// of them at a time; its `value` is the number of the line shown (0 first).

#include <cmath>

#include "events/catalogue/families.hpp"
#include "events/catalogue/onscreen_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// The object's lines when it has any; otherwise none, and it counts as
// having one line: the text it shows.
const std::vector<std::string>* linesOf(const RuntimeInstance& inst) {
    // Returns null for an object whose type has no text fields, whose lines are unset, or whose
    // list of lines is empty. All three cases are treated alike as one line that is the shown
    // text.
    const StringType* words = fieldsOf<StringType>(*inst.type);
    return words && words->lines && !words->lines->empty() ? &*words->lines : nullptr;
}

double lineCount(const RuntimeInstance& inst) {
    const auto* lines = linesOf(inst);
    // A lineless object counts as one line, so its highest line index is 0 and showLine holds its
    // value at 0.
    return lines ? static_cast<double>(lines->size()) : 1;
}

// Kept to a line that exists; the text becomes that line.
void showLine(RuntimeInstance& inst, double line) {
    // The highest valid index is the count minus one. With 3 lines, next from index 2 asks for 3
    // and stays at 2, and previous from 0 asks for -1 and stays at 0.
    inst.value = within(line, 0, lineCount(inst) - 1);
    // The text is replaced only when real lines exist; a lineless object keeps whatever text it
    // has and only its value is held at 0. The cast is in range because the value was just held to
    // an existing index.
    if (const auto* lines = linesOf(inst)) inst.text = (*lines)[static_cast<std::size_t>(inst.value)];
}

// line computes the wanted index for each picked instance from its current state or its pick
// context; showLine then limits it and updates the text.
template <typename Line>
void showEach(EventContext& context, const ObjectId& object, Line line) {
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) { showLine(inst, line(inst, pick)); });
}

}  // namespace

// Only the set-text row and the compare condition are marked Simple. The line rows leave mode
// unset.
CatalogueFamily stringFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "string.onLastLine",
         .order = 740,
         .name = "Is showing its last line",
         .help = "True when a Text object with several lines is showing its last one.",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is showing its last line"; },
         .evaluate =
             [](EventContext& c, auto& o, auto&, auto& condition) {
                 return filterPicked(c, o, condition.negated, [](RuntimeInstance& inst, const PickContext&) {
                     // A lineless object has a count of 1, so it reads as on its last line
                     // whenever its value is 0 or more.
                     return inst.value >= lineCount(inst) - 1;
                 });
             }},
    };
    family.actions = {
        {.id = "string.setText",
         .order = 440,
         .name = "Set the text",
         .help = "Changes the words shown.",
         .appliesTo = onlyFor({ObjectKind::String, ObjectKind::Button, ObjectKind::TextInput}),
         .mode = CatalogueMode::Simple,
         .params = paramList({{"text", text("Text", "Hello!")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Set text of " + d.self + " to " + exprText(p, "text", d);
         },
         .execute =
             [](EventContext& c, auto& o, auto& p, auto&) {
                 forEachPicked(c, o, [&](RuntimeInstance& inst, const PickContext& pick) {
                     // Writes the text directly and leaves value alone. On an object with lines,
                     // the next line-changing action replaces this text with a line again.
                     inst.text = evalText(p, "text", c, pick);
                 });
             }},
        {.id = "string.nextLine",
         .order = 980,
         .name = "Show the next line",
         .help = "Shows the next of the Text object's lines, like the next thing a character says.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " shows its next line"; },
         .execute =
             [](EventContext& c, auto& o, auto&, auto&) {
                 // Adds one to the current index; at the last line showLine keeps it there instead
                 // of wrapping to the first.
                 showEach(c, o, [](RuntimeInstance& inst, const PickContext&) { return inst.value + 1; });
             }},
        {.id = "string.previousLine",
         .order = 990,
         .name = "Show the line before",
         .help = "Shows the line before.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " shows the line before"; },
         .execute =
             [](EventContext& c, auto& o, auto&, auto&) {
                 // One less than the current index; at the first line it stays at 0.
                 showEach(c, o, [](RuntimeInstance& inst, const PickContext&) { return inst.value - 1; });
             }},
        {.id = "string.showLine",
         .order = 1000,
         .name = "Show line number…",
         .help = "Shows one of the lines by its number (1 is the first).",
         .params = paramList({{"line", number("Line number", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return d.self + " shows line " + exprText(p, "line", d); },
         .execute =
             [](EventContext& c, auto& o, auto& p, auto&) {
                 showEach(c, o, [&](RuntimeInstance&, const PickContext& pick) {
                     // The player-facing number starts at 1 and the stored index at 0. A line
                     // number of 2.7 floors to 2 and becomes index 1, the second line. A line
                     // number of 0 becomes -1, which showLine raises to 0.
                     return std::floor(evalNumber(p, "line", c, pick)) - 1;
                 });
             }},
    };
    // setText already lists its own kinds (text, button, text box), so offeredFor leaves that list
    // in place and offers only the other rows for text objects alone.
    return offeredFor(ObjectKind::String, std::move(family));
}

CatalogueFamily textInputFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "textInput.entered",
         .order = 730,
         .name = "The player presses Enter",
         .help = "True once when the player presses Enter after typing in the box. Read what they typed with "
                 "Text(\"Name box\").",
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string {
             return "The player finishes typing in " + d.self + " (presses Enter)";
         },
         .evaluate = [](EventContext& c, auto& o, auto&, auto& condition) {
             // Passes TextInput, so a picked instance of another kind fails this condition even if
             // its own signal is set this tick.
             return signalled(c, o, condition, ObjectKind::TextInput);
         }},
    };
    family.actions = {
        {.id = "textInput.focus",
         .order = 960,
         .name = "Start typing in it",
         .help = "Puts the typing cursor in the box, so the player can type straight away.",
         .describe = [](auto&, auto& d) -> std::string { return "Start typing in " + d.self; },
         .execute =
             [](EventContext& c, auto& o, auto&, auto&) {
                 // With several picked, the last one keeps the cursor. Only a
                 // text box takes typing; focus elsewhere would only silence the movements.
                 forEachPicked(c, o, [&](RuntimeInstance& inst, const PickContext&) {
                     if (inst.kind() == ObjectKind::TextInput) c.scene.focused = &inst;
                 });
             }},
        {.id = "textInput.clear",
         .order = 970,
         .name = "Empty it",
         .help = "Empties the box.",
         .describe = [](auto&, auto& d) -> std::string { return "Empty " + d.self; },
         .execute =
             [](EventContext& c, auto& o, auto&, auto&) {
                 // Empties the text of each picked instance whatever its kind, not just text
                 // boxes.
                 forEachPicked(c, o, [](RuntimeInstance& inst, const PickContext&) { inst.text.clear(); });
             }},
    };
    // Both rows and the condition are offered for text boxes only.
    return offeredFor(ObjectKind::TextInput, std::move(family));
}

}  // namespace marzipod
