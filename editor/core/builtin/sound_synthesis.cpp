/*
 * Builds sounds as vectors of double samples at 22050 per second and packs them into 8-bit mono
 * WAV data URLs. tone, notes and the private note and noteRow make single sounds. join and
 * mixSounds combine them end to end or on top of each other, and tune mixes a square melody over a
 * triangle bass. encodeWav, then wavDataUrl, turn the final list into bytes and text.
 */
#include "sound_synthesis.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/base64.hpp"

namespace marzipod {

namespace {

// The noise source: a 31-bit linear congruential generator, restarted from
// the same seed for every noise tone so each sound is the same every time.
struct NoiseSource {
    // Each tone call makes a fresh NoiseSource starting at 7, so noise tones are identical every
    // time.
    std::uint64_t state = 7;
    double next() {
        // Masking to 31 bits keeps state within 0 to 2147483647, and dividing by that maps it onto
        // −1 to 1.
        state = (state * 1103515245u + 12345u) & 0x7fffffffu;
        return static_cast<double>(state) / 2147483647.0 * 2 - 1;
    }
};

enum class NoteWave { Square, Triangle };

Samples note(double frequency, double seconds, double loudness, NoteWave wave) {
    const std::size_t n = sampleCount(seconds);
    Samples samples(n, 0.0);
    // Frequency 0 is a rest: n samples of silence, which keeps the row's timing.
    if (frequency == 0) return samples;
    for (std::size_t i = 0; i < n; ++i) {
        const double cycles = static_cast<double>(i) * frequency / soundSampleRate;
        const double phase = cycles - std::floor(cycles);
        // Phase is taken from i directly. Square is ±1, and the triangle reaches −1 at phase 0 and
        // 1 at phase 0.5.
        const double value = wave == NoteWave::Square ? (phase < 0.5 ? 1.0 : -1.0) : 1 - 4 * std::abs(phase - 0.5);
        // A short attack and a longer release keep the notes from clicking.
        const double envelope = std::min({1.0, static_cast<double>(i) / 120, static_cast<double>(n - i) / 600});
        // The ramp up takes 120 samples (about 5 ms) and the ramp down the last 600 (about 27 ms);
        // i = 60 gives 0.5.
        samples[i] = value * envelope * loudness;
    }
    return samples;
}

Samples noteRow(std::span<const double> frequencies, double seconds, double loudness, NoteWave wave) {
    Samples row;
    for (double frequency : frequencies) {
        const Samples one = note(frequency, seconds, loudness, wave);
        row.insert(row.end(), one.begin(), one.end());
    }
    return row;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((value >> (8 * k)) & 0xff));
}

}  // namespace

std::size_t sampleCount(double seconds) {
    // Negative, zero or NaN lengths give 0, because count > 0 is false for them.
    const double count = std::floor(seconds * soundSampleRate);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

Samples tone(double seconds, double f0, double f1, ToneWave wave) {
    const std::size_t n = sampleCount(seconds);
    Samples samples(n);
    NoiseSource noise;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // c runs from 0 toward 1 across the sound. Phase is accumulated, so the linear pitch slide
        // stays continuous. Loudness (1 − c)² halves at about c 0.29, and 0.1 s gives 2205
        // samples.
        const double c = static_cast<double>(i) / static_cast<double>(n);
        phase += (f0 + (f1 - f0) * c) / soundSampleRate;
        const double loudness = (1 - c) * (1 - c);
        double value = 0;
        switch (wave) {
            case ToneWave::Sine: value = std::sin(2 * std::numbers::pi * phase); break;
            // Square peaks at ±0.6, below the sine and noise peaks of 1.
            case ToneWave::Square: value = phase - std::floor(phase) < 0.5 ? 0.6 : -0.6; break;
            case ToneWave::Noise: value = noise.next(); break;
        }
        samples[i] = value * loudness;
    }
    return samples;
}

Samples notes(std::span<const double> frequencies, double step, double last) {
    Samples samples;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        // Each note has constant pitch and tone's default square wave, and an empty list yields no
        // samples.
        const double seconds = k + 1 == frequencies.size() ? last : step;
        const Samples one = tone(seconds, frequencies[k], frequencies[k]);
        samples.insert(samples.end(), one.begin(), one.end());
    }
    return samples;
}

Samples join(std::span<const Samples> parts) {
    Samples samples;
    for (const Samples& part : parts) samples.insert(samples.end(), part.begin(), part.end());
    return samples;
}

Samples mixSounds(const Samples& a, const Samples& b) {
    Samples samples(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double first = i < a.size() ? a[i] : 0.0;
        const double second = i < b.size() ? b[i] : 0.0;
        // Scaling by 0.6 keeps two full-scale sounds within ±1.2, and encodeWav clamps anything
        // beyond ±1.
        samples[i] = (first + second) * 0.6;
    }
    return samples;
}

Samples tune(std::span<const double> melody, std::span<const double> bass, double beat) {
    // Melody notes last half a beat, so twice as many melody notes as bass notes end together.
    // Otherwise mixSounds pads the shorter part with silence.
    return mixSounds(noteRow(melody, beat / 2, 0.28, NoteWave::Square), noteRow(bass, beat, 0.45, NoteWave::Triangle));
}

std::string encodeWav(const Samples& samples) {
    // Sizes go in as 32-bit values; the header is 44 bytes and each sample takes one byte.
    const auto n = static_cast<std::uint32_t>(samples.size());
    std::string wav;
    wav.reserve(44 + samples.size());
    wav += "RIFF";
    appendLittleEndian(wav, 36 + n, 4);
    wav += "WAVE";
    wav += "fmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, soundSampleRate, 4);
    appendLittleEndian(wav, soundSampleRate, 4);  // bytes per second at one byte a sample
    appendLittleEndian(wav, 1, 2);                // block alignment
    appendLittleEndian(wav, 8, 2);                // bits per sample
    wav += "data";
    appendLittleEndian(wav, n, 4);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        // Unsigned 8-bit samples are centred on 128, so −1 maps to 8 and 1 to 248, rounded by
        // adding 0.5 before floor.
        wav.push_back(static_cast<char>(static_cast<std::uint8_t>(std::floor(128 + 120 * clamped + 0.5))));
    }
    return wav;
}

std::string wavDataUrl(const Samples& samples) { return "data:audio/wav;base64," + encodeBase64(encodeWav(samples)); }

}  // namespace marzipod
