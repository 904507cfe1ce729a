// The properties panel's sections of the whole game: its settings, the players' keys and "About this game".
#include "engine/key_names.hpp"
#include "property_rows.hpp"

namespace marzipod {

namespace {

// ---- the whole game ----
std::string* controlKey(Controls& keys, std::string_view which) {
    // Maps a control name to its key field in the given controls.
    if (which == "up") return &keys.up;
    if (which == "down") return &keys.down;
    if (which == "left") return &keys.left;
    if (which == "right") return &keys.right;
    if (which == "fire1") return &keys.fire1;
    // Any name not matched above, fire2 included, falls through to fire2.
    return &keys.fire2;
}
const std::string& controlKey(const Controls& keys, std::string_view which) {
    // The const overload reuses the mutable mapping and only reads the field it returns.
    return *controlKey(const_cast<Controls&>(keys), which);
}
// A key picker's value: the code and the name it shows.
std::string keyValue(std::string_view code) {
    // The key picker's value is a JSON object holding both the stored code and its display name,
    // for example code ArrowUp together with whatever name keyDisplayName gives it.
    JsonOut out(false);
    out.beginObject();
    out.member("code", code);
    out.member("name", keyDisplayName(code));
    out.endObject();
    return out.take();
}
template <int Player>
void setKey(Project& p, std::string_view which, const PropertyInput& in) {
    // An empty code is rejected with EditError before anything is written.
    if (in.value.empty()) throw EditError("A key needs a key code.");
    if constexpr (Player == 1) {
        *controlKey(p.settings.controls, which) = in.value;
    } else {
        // The first player-2 key edit creates the player-2 controls from playerTwoControls, so the
        // keys left untouched keep those defaults.
        if (!p.settings.controls2) p.settings.controls2 = playerTwoControls;
        *controlKey(*p.settings.controls2, which) = in.value;
    }
}
// Stamps out one key row, pasting `which` into the id. For example, (2, "left") gives
// "game.keys2.left". Player 1's rows are always shown, and player 2's only while twoPlayers holds.
#define MARZIPOD_KEY_ROW(player, which, label_, undo)                                                       \
    PropertyRow{.id = "game.keys" #player "." which, .kind = ControlKind::Key, .label = label_, .undoLabel = undo, \
                .read = [](const PanelContext& c) { return keyValue(controlKey(controlsFor(c.project, player), which)); }, \
                .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setKey<player>(p, which, in); }, \
                .shown = player == 1 ? nullptr : twoPlayers}

void renameGame(Project& p, const PanelTarget&, const PropertyInput& in) {
    // The name is trimmed first, so a name of only spaces counts as empty and is refused.
    std::string name = trimmedText(in.value);
    if (name.empty()) throw EditError("A game needs a name.");
    p.name = name;
}

const PropertyRow gameTable[] = {
    {.id = "game.name", .kind = ControlKind::Text, .label = "Game name", .undoLabel = "Rename game",
     .read = [](const PanelContext& c) { return jText(c.project.name); }, .apply = renameGame},
    {.id = "game.lives", .kind = ControlKind::Number, .label = "Lives at start", .undoLabel = "Starting lives",
     .read = readStartingLives, .apply = applyStartingLives, .min = 0, .max = 99},
};

// The rows appear in the panel in this order, with each player's hint placed just before that
// player's keys.
const PropertyRow keyTable[] = {
    {.id = "game.keysHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "The keys that move sprites and fire, for movements and the Player events."},
    MARZIPOD_KEY_ROW(1, "up", "Up", "Player keys"),
    MARZIPOD_KEY_ROW(1, "down", "Down", "Player keys"),
    MARZIPOD_KEY_ROW(1, "left", "Left", "Player keys"),
    MARZIPOD_KEY_ROW(1, "right", "Right", "Player keys"),
    MARZIPOD_KEY_ROW(1, "fire1", "Fire 1", "Player keys"),
    MARZIPOD_KEY_ROW(1, "fire2", "Fire 2", "Player keys"),
    {.id = "game.twoPlayers", .kind = ControlKind::Checkbox, .label = "Two players on one keyboard",
     .undoLabel = "Two players", .undoLabelOff = "One player",
     .read = [](const PanelContext& c) { return jBool(twoPlayers(c)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         // Switching on sets the flag and fills in player 2's controls only if they are missing.
         if (on(in)) {
             p.settings.twoPlayers = true;
             if (!p.settings.controls2) p.settings.controls2 = playerTwoControls;
         } else {
             // Switching off clears only the flag and keeps controls2, so switching on again
             // brings back the player-2 keys chosen earlier.
             p.settings.twoPlayers.reset();
         }
     }},
    {.id = "game.keys2Hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "", .shown = twoPlayers,
     .hint = "Player 2's keys. Pick “Moved by player 2” on a sprite's movement, and use the Player 2 events."},
    MARZIPOD_KEY_ROW(2, "up", "Up", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "down", "Down", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "left", "Left", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "right", "Right", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "fire1", "Fire 1", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "fire2", "Fire 2", "Player 2 keys"),
};
#undef MARZIPOD_KEY_ROW

void setAbout(Project& p, const PropertyInput& in, bool author) {
    std::string text = trimmedText(in.value);
    // The edit works on a copy of the About settings, or on an empty one when the game has none.
    About about = p.settings.about.value_or(About{});
    std::optional<std::string>& field = author ? about.author : about.howToPlay;
    // Blank text, after trimming, removes the field instead of storing an empty string.
    if (text.empty()) field.reset();
    else field = text;
    // When both fields are gone, the whole About block is removed, so a game without such text
    // stores no About block at all.
    if (!about.author && !about.howToPlay) p.settings.about.reset();
    else p.settings.about = about;
}
std::optional<std::string> aboutField(const Project& project, bool author) {
    // Without an About block, both fields read as absent, and the rows then show empty text.
    if (!project.settings.about) return std::nullopt;
    return author ? project.settings.about->author : project.settings.about->howToPlay;
}

const PropertyRow aboutTable[] = {
    {.id = "game.author", .kind = ControlKind::Text, .label = "Made by", .undoLabel = "Made by",
     .read = [](const PanelContext& c) { return jText(aboutField(c.project, true).value_or("")); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setAbout(p, in, true); }},
    {.id = "game.howToPlay", .kind = ControlKind::TextArea, .label = "How to play", .undoLabel = "How to play",
     .read = [](const PanelContext& c) { return jText(aboutField(c.project, false).value_or("")); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setAbout(p, in, false); },
     .placeholder = "Arrow keys to move, Space to jump. Collect every coin!"},
    {.id = "game.aboutHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Shown before the game starts when you share it."},
};

}  // namespace

Rows gameRows() { return gameTable; }
Rows keyRows() { return keyTable; }
Rows aboutRows() { return aboutTable; }

}  // namespace marzipod
