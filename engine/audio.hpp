#pragma once
// The sound player: effects and one looping music track, volumes and mute.

#include <optional>
#include <string>
#include <vector>

namespace marzipod {

enum class SoundChannel { Music, Effects };

struct AudioPlayer {
    virtual ~AudioPlayer() = default;
    virtual void play(const std::string& soundId) = 0;       // once, as an effect
    virtual void playMusic(const std::string& soundId) = 0;  // looping; not restarted when already playing
    virtual void stopMusic() = 0;
    virtual void stopEffects() = 0;
    virtual void stopAll() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void setVolume(SoundChannel channel, double volume) = 0;  // 0..100
    virtual void setMuted(bool muted) = 0;
    virtual bool isMuted() const = 0;
    virtual void suspend(bool paused) = 0;  // pauses or resumes the music only
};

// The device-free player: makes no sound and records what it was asked to play.
struct SilentAudio : AudioPlayer {
    std::vector<std::string> played;   // every effect, in order
    std::optional<std::string> music;  // the music that would be playing
    double musicVolume = 100, effectsVolume = 100;

    void play(const std::string& soundId) override;
    void playMusic(const std::string& soundId) override;
    void stopMusic() override;
    void stopEffects() override;
    void stopAll() override;
    bool musicPlaying() const override;
    void setVolume(SoundChannel channel, double volume) override;
    void setMuted(bool) override {}
    bool isMuted() const override { return false; }
    void suspend(bool) override {}
};

}  // namespace marzipod
