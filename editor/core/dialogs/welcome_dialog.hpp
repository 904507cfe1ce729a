#pragma once
// The dialog that greets the user at start-up: the ways in, and unsaved work
// to bring back.

#include <span>
#include <string>
#include <string_view>

namespace marzipod {

struct WelcomeChoice {
    std::string_view action;  // "learn", "new", "open" or "recover"
    std::string_view title;
    std::string_view line;    // the recover line has {name} and {when} to fill in
    bool primary;
};

inline constexpr std::string_view welcomeIntro =
    "Make your own games: draw characters, put them in a level, and write the rules that make them play.";
inline constexpr std::string_view welcomeModeQuestion = "How much do you want to see?";
inline constexpr std::string_view welcomeSamplesHeading = "Or play and change a sample game";
inline constexpr std::string_view samplesIntro =
    "Open a finished game to play it and see how it works. Open the Events tab to read its rules.";

// In order; "recover" shows only while an automatic copy is kept.
std::span<const WelcomeChoice> welcomeChoices();

// The welcome and samples dialogs' texts as one JSON record.
std::string welcomeTextsJson();
// The samples dialog's list: [{id, name, description, teaches}].
std::string sampleListJson();

}  // namespace marzipod
