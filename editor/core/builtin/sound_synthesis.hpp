#pragma once
// Sound synthesis for the built-in sounds: tones, notes, tunes, and the 8-bit
// mono WAV file they end up in. A sound is a list of samples from −1 to 1.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace marzipod {

inline constexpr int soundSampleRate = 22050;

using Samples = std::vector<double>;

// The shape of a tone's wave.
enum class ToneWave { Square, Sine, Noise };

// Samples in a sound of the given length: ⌊seconds × 22050⌋.
std::size_t sampleCount(double seconds);

// Building blocks
// A tone sliding from f0 to f1 Hz and fading out ((1 − c)² loudness).
Samples tone(double seconds, double f0, double f1, ToneWave wave = ToneWave::Square);
// One square tone per frequency, each `step` seconds long except the last (`last`).
Samples notes(std::span<const double> frequencies, double step, double last);
// Sounds one after another.
Samples join(std::span<const Samples> parts);
// Two sounds at once: (a + b) × 0.6, a missing sample counting as 0.
Samples mixSounds(const Samples& a, const Samples& b);
// Looping music: a melody of square notes of beat/2 seconds at loudness 0.28
// over a bass of triangle notes of `beat` seconds at loudness 0.45; 0 is a rest.
Samples tune(std::span<const double> melody, std::span<const double> bass, double beat);

// Files
// The 8-bit PCM WAV file: a 44-byte header, then round(128 + 120 × s) per
// sample, s clamped to −1 to 1.
std::string encodeWav(const Samples& samples);
// "data:audio/wav;base64," followed by the WAV file in Base64.
std::string wavDataUrl(const Samples& samples);

}  // namespace marzipod
