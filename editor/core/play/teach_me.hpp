#pragma once
// Teach me: while a game plays in the editor, two kinds of object that
// touch with no event about them make the game ask what should happen; the
// answers ticked become one new event, in the game and in the running copy.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "editor/core/document/document_store.hpp"
#include "model/project.hpp"

namespace marzipod {

// The open question: the two object types, the player's own object first
// when there is one, and the level where they touched.
struct TeachQuestion {
    std::string a, b;
    std::string frameId;
};

// The answers offered, in the order shown and in the order their actions
// are added. `{a}` and `{b}` in a label stand for the objects' names.
struct TeachAnswer {
    std::string_view key;
    std::string_view label;
    std::string_view action;  // the action's definition
    char object;              // 'a', 'b', or 0 for none
    double value;             // the `value` parameter, or 0 for none
};
extern const std::vector<TeachAnswer> teachAnswers;

// A sprite the player steers (by keys, mouse or as a walker in 3D).
bool playerControlled(const Project& game, const std::string& typeId);
// The kinds Teach me asks about first: the sprites the player steers and
// what they shoot.
std::unordered_set<std::string> playerFamily(const Project& game);
// The question for a touch reported as (a, b): swapped when only b is the player's.
TeachQuestion teachQuestion(const Project& game, const std::string& a, const std::string& b, std::string frameId);

// The texts of the panel, with the objects' names ("?" for a missing one).
struct TeachOffer {
    std::string key;
    std::string label;
};
std::string teachHeading(const Project& game, const TeachQuestion& question);  // "🎓 {a} touched {b}!"
std::vector<TeachOffer> teachOffers(const Project& game, const TeachQuestion& question);
inline constexpr std::string_view teachPrompt = "What should happen? Tick as many as you like.";
inline constexpr std::string_view teachMakeIt = "Make it happen";
inline constexpr std::string_view teachNothing = "Nothing should happen";
inline constexpr std::string_view teachHint = "This adds an event to your game. You can change it later in the Events tab.";
inline constexpr std::string_view teachLabel = "Teach me: new event";

// The event "when a collides with b" doing the ticked answers in the table's
// order (unknown keys are left out); none when nothing known is ticked.
std::optional<EventRow> taughtEvent(const TeachQuestion& question, const std::vector<std::string>& keys);
// Appends it at the end of the touch level's rows as one undo step
// "Teach me: new event"; answers the row as stored, or none when nothing
// known was ticked (the document is then unchanged).
std::optional<EventRow> teachEvent(DocumentStore& store, const TeachQuestion& question,
                                   const std::vector<std::string>& keys);

}  // namespace marzipod
