/*
 * Holds the table of built-in sounds, each with a name, description, tags and a recipe built from
 * the synthesis helpers. Lookups scan the table by name. builtinSoundData runs a sound's recipe
 * once, turns the samples into a WAV data URL, and caches that shared text under the sound's name
 * behind a mutex. makeBuiltinSound wraps the cached data in a new SoundAsset with its own id, so
 * many assets can share the same bytes.
 */
#include "builtin_sounds.hpp"

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "model/ids.hpp"

namespace marzipod {

namespace {

// Wraps a brace list as a span so a recipe can pass parts to join inline. The list's temporaries
// live until the end of the full expression, which covers the join call.
Samples joined(std::initializer_list<Samples> parts) {
    return join(std::span<const Samples>(parts.begin(), parts.size()));
}

// Lets a recipe hand a std::array of any size straight to notes, passing step and last through
// unchanged.
template <std::size_t N>
Samples notesOf(const std::array<double, N>& frequencies, double step, double last) {
    return notes(frequencies, step, last);
}

// clang-format off
constexpr std::array<double, 32> adventureMelody = {
    523, 659, 784, 659, 587, 523, 587, 659, 523, 659, 784, 659, 587, 0, 587, 0,
    440, 523, 659, 523, 494, 440, 494, 523, 392, 494, 587, 494, 523, 0, 523, 0};
constexpr std::array<double, 16> adventureBass = {131, 196, 131, 196, 110, 165, 196, 147,
                                                  110, 165, 110, 165, 196, 147, 131, 196};
constexpr std::array<double, 32> spookyMelody = {
    330, 0, 392, 0, 349, 330, 294, 0, 330, 0, 392, 0, 440, 392, 349, 0,
    294, 0, 349, 0, 330, 294, 262, 0, 294, 0, 330, 0, 494, 440, 392, 0};
constexpr std::array<double, 16> spookyBass = {110, 110, 165, 165, 175, 175, 165, 165,
                                               147, 147, 110, 110, 165, 165, 110, 110};

// The table's order is the library order that builtinSounds returns. Names should be distinct,
// because lookup returns the first match and the cache is keyed by name. Each recipe is a
// captureless lambda, so it converts to the plain function pointer in BuiltinSound.
const std::vector<BuiltinSound> soundTable = {
    {"Bounce", "A quick boing.", {"ball", "bounce"},
     [] { return tone(0.08, 440, 660); }},
    {"Coin", "A bright ding for picking things up.", {"collect", "coin", "pickup", "point"},
     [] { return joined({tone(0.06, 988, 988), tone(0.18, 1319, 1319)}); }},
    {"Jump", "A rising whoop.", {"jump", "flap", "player"},
     [] { return tone(0.25, 250, 750); }},
    {"Hit", "A short thud for bumps and hurts.", {"hurt", "hit", "enemy"},
     [] { return tone(0.15, 200, 80); }},
    {"Explosion", "A crunchy boom.", {"explosion", "boom", "space"},
     [] { return tone(0.6, 0, 0, ToneWave::Noise); }},
    {"Power up", "Four notes going up.", {"power", "bonus", "key", "collect"},
     [] { return notesOf(std::array<double, 4>{523, 659, 784, 1047}, 0.08, 0.2); }},
    {"Lose", "A sad slide down.", {"lose", "death", "game over"},
     [] { return tone(0.7, 400, 100, ToneWave::Sine); }},
    {"Laser", "A zappy pew.", {"laser", "shoot", "space"},
     [] { return tone(0.18, 1600, 300); }},
    {"Power down", "Four notes going down.", {"lose", "hurt", "power"},
     [] { return notesOf(std::array<double, 4>{784, 659, 523, 392}, 0.08, 0.2); }},
    {"Door", "A low rumbling slide.", {"door", "open", "maze", "3d"},
     [] { return mixSounds(tone(0.5, 90, 60), tone(0.5, 0, 0, ToneWave::Noise)); }},
    {"Footstep", "A soft tap.", {"walk", "step", "player"},
     [] { return tone(0.05, 0, 0, ToneWave::Noise); }},
    {"Splash", "A watery splosh.", {"water", "splash", "fall"},
     [] { return mixSounds(tone(0.4, 0, 0, ToneWave::Noise), tone(0.3, 600, 200, ToneWave::Sine)); }},
    {"Win", "A happy little tune.", {"win", "level", "happy", "jingle"},
     [] { return notesOf(std::array<double, 6>{523, 659, 784, 659, 784, 1047}, 0.1, 0.35); }},
    {"Game over", "A gloomy little tune.", {"lose", "game over", "jingle"},
     [] { return notesOf(std::array<double, 4>{392, 370, 349, 262}, 0.18, 0.5); }},
    {"Click", "A tiny click for buttons.", {"button", "menu", "click"},
     [] { return tone(0.02, 1800, 1200); }},
    {"Adventure tune", "Cheerful music that loops. Use \"Play music\".",
     {"music", "loop", "happy", "background"},
     [] { return tune(adventureMelody, adventureBass, 0.3); }},
    {"Spooky tune", "Creepy music that loops, for caves and castles.",
     {"music", "loop", "scary", "background"},
     [] { return tune(spookyMelody, spookyBass, 0.42); }},
};
// clang-format on

}  // namespace

// The span views the static table, which is never changed, so it stays valid for the whole
// program.
std::span<const BuiltinSound> builtinSounds() { return soundTable; }

// A linear, exact, case-sensitive scan that returns the first match or nullptr.
const BuiltinSound* findBuiltinSound(std::string_view name) {
    for (const BuiltinSound& sound : soundTable) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

SharedText builtinSoundData(std::string_view name) {
    // Lookup happens before the lock is taken, so an unknown name throws without touching the
    // cache.
    const BuiltinSound* sound = findBuiltinSound(name);
    if (sound == nullptr) throw std::invalid_argument("No sound " + std::string(name));
    // Synthesised on first use only: the tunes take a moment, and every game
    // that adds a sound shares the same bytes.
    static std::mutex lock;
    // The key is sound->name, a view into the static table, rather than the caller's argument.
    // This keeps the key valid after the caller's string is gone.
    static std::map<std::string_view, SharedText> made;
    // The lock is held through synthesis. A second caller for the same sound therefore waits and
    // reuses the first result instead of synthesising again, and map insertion is serialised.
    const std::lock_guard<std::mutex> guard(lock);
    // operator[] inserts an empty entry on first use, and the empty entry is what triggers
    // synthesis. If synthesis throws, the entry stays empty and the next call tries again.
    SharedText& data = made[sound->name];
    if (!data) data = shareText(wavDataUrl(sound->synthesise()));
    return data;
}

SoundAsset makeBuiltinSound(std::string_view name) {
    SharedText data = builtinSoundData(name);
    // Each call makes a new id with the "snd" prefix, while the data handle is shared with every
    // earlier asset of the same sound.
    return SoundAsset{makeId("snd"), std::string(name), SoundMime::Wav, std::move(data)};
}

}  // namespace marzipod
