// The "sound." rows, through the player's sound player (which only records
// when the game plays without a device). Music and volumes carry on from
// level to level.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// The chosen sound when the game has it; unknown or missing sounds do nothing.
const std::string* soundOf(const EventContext& context, const Params& params) {
    // paramAs gives null when the "sound" parameter is missing or is not a sound reference; the
    // action then does nothing.
    const auto* sound = paramAs<SoundRefParam>(params, "sound");
    // The id must also be one of the project's sound assets, so a reference to a sound that is no
    // longer in the game stops here instead of reaching the sound player.
    if (!sound || !context.project.assets.sounds.contains(sound->soundId)) return nullptr;
    // The pointer refers into params, so it is only good while those params live; both callers use
    // it straight away.
    return &sound->soundId;
}

}  // namespace

// Builds the sound rows: one condition, about whether music plays, and six actions that play, stop
// or set the volume of sounds.
CatalogueFamily soundFamily() {
    CatalogueFamily family;
    // The condition asks the sound player directly, so it sees music started on an earlier level
    // too.
    family.conditions = {
        {.id = "sound.musicPlaying",
         .order = 570,
         .name = "Music is playing",
         .help = "True while background music is playing. Use NOT to start the next tune when one ends.",
         .column = "sound",
         .describe = [](auto&, auto&) -> std::string { return "Music is playing"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.audio.musicPlaying(); }},
    };
    // Play, music and stop-music rows are Simple mode; stop all, stop effects and set volume carry
    // no mode here.
    family.actions = {
        {.id = "sound.play",
         .order = 90,
         .name = "Play a sound",
         .help = "Plays a sound once.",
         .column = "sound",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"sound", sound("Sound")}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Play sound " + soundText(p, "sound", d); },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Only a sound that soundOf finds is played; an unset or unknown sound makes this
                 // action a silent no-op.
                 if (const std::string* id = soundOf(context, p)) context.audio.play(*id);
             }},
        {.id = "sound.stopAll",
         .order = 100,
         .name = "Stop all sounds",
         .help = "Stops every sound that is playing.",
         .column = "sound",
         .describe = [](auto&, auto&) -> std::string { return "Stop all sounds"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.audio.stopAll(); }},
        // The sound player keeps a tune that is already the playing music going.
        {.id = "sound.playMusic",
         .order = 780,
         .name = "Play music (loops)",
         .help = "Plays a tune over and over in the background. Starting new music stops the old tune.",
         .column = "sound",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"sound", sound("Music")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // The text comes from soundText, so it can be built even when the sound is no longer
             // among the assets.
             return "Play music " + soundText(p, "sound", d) + " over and over";
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Same gate as "Play a sound", so an unknown tune leaves any music that is
                 // already playing alone.
                 if (const std::string* id = soundOf(context, p)) context.audio.playMusic(*id);
             }},
        {.id = "sound.stopMusic",
         .order = 790,
         .name = "Stop the music",
         .help = "Stops the background music. Sound effects keep playing.",
         .column = "sound",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Stop the music"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.audio.stopMusic(); }},
        {.id = "sound.stopEffects",
         .order = 800,
         .name = "Stop sound effects (not the music)",
         .help = "Stops the sound effects but leaves the music playing.",
         .column = "sound",
         .describe = [](auto&, auto&) -> std::string { return "Stop sound effects"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.audio.stopEffects(); }},
        {.id = "sound.setVolume",
         .order = 810,
         .name = "Set the volume",
         .help = "Makes the music or the sound effects louder or quieter. 0 is silent, 100 is full.",
         .column = "sound",
         .params = paramList({{"channel", choice("Of", {{"music", "Music"}, {"effects", "Sound effects"}})},
                              {"volume", number("Volume (0 to 100)", 50)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // The channel defaults to "music" when unset, and any other value is described as the
             // effects channel.
             const bool music = choiceOf(p, "channel", "music") == "music";
             return std::string(music ? "Set the music volume to " : "Set the sound effects volume to ") +
                    exprText(p, "volume", d);
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // The same default and test as in describe, so the text and the effect always
                 // name the same channel.
                 const bool music = choiceOf(p, "channel", "music") == "music";
                 // The volume is worked out as an expression and kept within 0 to 100, matching
                 // the help text: 150 would become 100 and -5 would become 0.
                 const double volume = within(evalNumber(p, "volume", context), 0, 100);
                 // One setVolume call, with the channel chosen from the test above.
                 context.audio.setVolume(music ? SoundChannel::Music : SoundChannel::Effects, volume);
             }},
    };
    // The family is returned by value to whoever gathers the catalogue.
    return family;
}

}  // namespace marzipod
