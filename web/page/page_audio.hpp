#pragma once
// The page's sound player: effects that overlap freely and one looping music
// track, with a volume per channel and mute. The decisions are made here;
// `SoundOutput` is what the page does with its audio elements.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/audio.hpp"
#include "model/project.hpp"

namespace marzipod {

// The page's audio elements, named by handles this side chooses.
struct SoundOutput {
    virtual ~SoundOutput() = default;
    // Starts a player of the data URL; false when it could not start at all.
    virtual bool startEffect(int handle, const std::string& dataUrl, double level) = 0;
    virtual void startMusic(const std::string& dataUrl, double level) = 0;  // looping; a failure is ignored
    virtual void setLevel(int handle, double level) = 0;                    // handle 0 is the music
    virtual void pause(int handle) = 0;                                     // and forget it
    virtual void suspendMusic(bool paused) = 0;
    virtual bool musicPaused() const = 0;
};

inline constexpr int musicHandle = 0;

struct PageAudio : AudioPlayer {
    OrderedMap<SoundAsset> sounds;  // the game's; their data shared, not copied
    std::shared_ptr<SoundOutput> output;
    std::set<int> playing;            // effects not yet ended
    std::optional<std::string> musicId;
    double musicVolume = 100, effectsVolume = 100;
    bool muted = false;
    int nextHandle = 1;

    PageAudio(const Project& project, std::shared_ptr<SoundOutput> output);

    // 0 when muted, else the channel's volume / 100.
    double level(SoundChannel channel) const;
    // The page reports an effect that ended or failed while playing.
    void effectEnded(int handle) { playing.erase(handle); }

    void play(const std::string& soundId) override;
    void playMusic(const std::string& soundId) override;
    void stopMusic() override;
    void stopEffects() override;
    void stopAll() override;
    bool musicPlaying() const override;
    void setVolume(SoundChannel channel, double volume) override;
    void setMuted(bool muted) override;
    bool isMuted() const override { return muted; }
    void suspend(bool paused) override;

private:
    const SoundAsset* sound(const std::string& soundId) const;
    void apply();
};

}  // namespace marzipod
