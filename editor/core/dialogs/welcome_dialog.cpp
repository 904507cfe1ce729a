/*
 * Holds the welcome dialog's four choices in one fixed table and turns the welcome texts, those
 * choices and the sample games into JSON text for the page. welcomeChoices hands out the same
 * table that welcomeTextsJson writes, so the page and the C++ side see the choices in one order.
 */
#include "welcome_dialog.hpp"

#include <array>

#include "editor/core/samples/sample_games.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// The strings are static text viewed by string_view, so the span and the JSON refer to them
// without copies; only the learn choice is marked primary.
constexpr std::array choices{
    WelcomeChoice{"learn", "\U0001f393 Learn: make Zozerovove step by step", "The best place to start. About 20 minutes.", true},
    WelcomeChoice{"new", "Start a new game", "An empty level, ready for your ideas", false},
    WelcomeChoice{"open", "Open a saved game\u2026", "A .marzipod file you made before", false},
    WelcomeChoice{"recover", "Get back unsaved work", "\u201c{name}\u201d from {when}", false},
};

}  // namespace

std::span<const WelcomeChoice> welcomeChoices() { return choices; }

// One object: the four fixed texts, then "choices" as [{action, title, line, primary}] in table
// order; the recover line's {name} and {when} go out unfilled.
std::string welcomeTextsJson() {
    JsonOut out(false);
    out.beginObject();
    out.member("intro", welcomeIntro);
    out.member("modeQuestion", welcomeModeQuestion);
    out.member("samplesHeading", welcomeSamplesHeading);
    out.member("samplesIntro", samplesIntro);
    out.key("choices");
    out.beginArray();
    for (const WelcomeChoice& choice : choices) {
        out.element();
        out.beginObject();
        out.member("action", choice.action);
        out.member("title", choice.title);
        out.member("line", choice.line);
        out.member("primary", choice.primary);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

// Only id, name, description and teaches go out, in the order sampleGames() gives; nothing of a
// sample's game itself is written.
std::string sampleListJson() {
    JsonOut out(false);
    out.beginArray();
    for (const SampleGame& sample : sampleGames()) {
        out.element();
        out.beginObject();
        out.member("id", sample.id);
        out.member("name", sample.name);
        out.member("description", sample.description);
        out.member("teaches", sample.teaches);
        out.endObject();
    }
    out.endArray();
    return out.take();
}

}  // namespace marzipod
