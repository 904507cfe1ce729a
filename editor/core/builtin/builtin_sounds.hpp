#pragma once
// The seventeen built-in sounds: their library rows and their recipes. Each
// sound is synthesised the first time it is asked for and then shared.

#include <span>
#include <string_view>
#include <vector>

#include "model/project.hpp"
#include "sound_synthesis.hpp"

namespace marzipod {

// One built-in sound, as the library lists it.
struct BuiltinSound {
    std::string_view name;
    std::string_view description;
    std::vector<std::string_view> tags;
    Samples (*synthesise)();
};

// Every built-in sound in library order (category "Sounds").
std::span<const BuiltinSound> builtinSounds();
// The sound of that name, or nullptr.
const BuiltinSound* findBuiltinSound(std::string_view name);

// The sound's WAV file as a data URL (mime "audio/wav"), made once and shared.
// Throws std::invalid_argument "No sound {name}" for an unknown name.
SharedText builtinSoundData(std::string_view name);
// A new sound asset of the game: fresh id, the sound's name, its shared data.
SoundAsset makeBuiltinSound(std::string_view name);

}  // namespace marzipod
