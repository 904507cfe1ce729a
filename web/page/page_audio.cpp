/*
 * Turns the engine's sound requests into calls on the page's audio elements. Each effect gets a
 * fresh handle and stays in `playing` until it is stopped or reported ended. Music is tracked only
 * by its id and always addressed as handle 0. Every start takes its level from level(), and
 * apply() re-levels the music and each tracked effect, so volume and mute changes reach sounds
 * already playing.
 */
#include "page_audio.hpp"

#include <algorithm>

namespace marzipod {

PageAudio::PageAudio(const Project& game, std::shared_ptr<SoundOutput> out)
    : sounds(game.assets.sounds), output(std::move(out)) {}

const SoundAsset* PageAudio::sound(const std::string& soundId) const {
    const SoundAsset* asset = sounds.find(soundId);
    // An asset without data counts as missing, so callers need one null check for both cases.
    return asset && asset->data ? asset : nullptr;
}

double PageAudio::level(SoundChannel channel) const {
    if (muted) return 0;
    // Volumes are kept from 0 to 100, so a music volume of 50 gives a level of 0.5.
    return (channel == SoundChannel::Music ? musicVolume : effectsVolume) / 100;
}

void PageAudio::play(const std::string& soundId) {
    const SoundAsset* asset = sound(soundId);
    if (!asset) return;
    // Handles start at 1 so that none collides with musicHandle 0; a handle is used up even when
    // its effect fails to start.
    const int handle = nextHandle++;
    if (output->startEffect(handle, *asset->data, level(SoundChannel::Effects))) playing.insert(handle);
}

void PageAudio::playMusic(const std::string& soundId) {
    // The same music asked for again goes on rather than starting over.
    if (musicId == soundId && musicPlaying()) return;
    // Stopping first means that a failed lookup below still leaves no music playing.
    stopMusic();
    const SoundAsset* asset = sound(soundId);
    if (!asset) return;
    musicId = soundId;
    output->startMusic(*asset->data, level(SoundChannel::Music));
}

void PageAudio::stopMusic() {
    if (!musicId) return;
    output->pause(musicHandle);
    musicId.reset();
}

void PageAudio::stopEffects() {
    for (int handle : playing) output->pause(handle);
    playing.clear();
}

void PageAudio::stopAll() {
    stopEffects();
    stopMusic();
}

bool PageAudio::musicPlaying() const { return musicId.has_value() && !output->musicPaused(); }

void PageAudio::setVolume(SoundChannel channel, double volume) {
    // Out-of-range volumes are clamped, so 150 is stored as 100 and -5 as 0.
    const double limited = std::clamp(volume, 0.0, 100.0);
    (channel == SoundChannel::Music ? musicVolume : effectsVolume) = limited;
    apply();
}

void PageAudio::setMuted(bool mute) {
    muted = mute;
    apply();
}

void PageAudio::suspend(bool paused) {
    if (musicId) output->suspendMusic(paused);
}

void PageAudio::apply() {
    if (musicId) output->setLevel(musicHandle, level(SoundChannel::Music));
    for (int handle : playing) output->setLevel(handle, level(SoundChannel::Effects));
}

}  // namespace marzipod
