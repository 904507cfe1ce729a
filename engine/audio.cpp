/*
 * Records what would be played instead of making sound: effects are appended in order, and music
 * is held as an optional that stopMusic clears.
 */
#include "audio.hpp"

#include <algorithm>
#include <cmath>

namespace marzipod {

void SilentAudio::play(const std::string& soundId) { played.push_back(soundId); }

void SilentAudio::playMusic(const std::string& soundId) { music = soundId; }

void SilentAudio::stopMusic() { music.reset(); }

void SilentAudio::stopEffects() {}

void SilentAudio::stopAll() {
    stopEffects();
    stopMusic();
}

bool SilentAudio::musicPlaying() const { return music.has_value(); }

void SilentAudio::setVolume(SoundChannel channel, double volume) {
    // NaN becomes 0, and 150 becomes 100.
    double limited = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 100.0);
    (channel == SoundChannel::Music ? musicVolume : effectsVolume) = limited;
}

}  // namespace marzipod
