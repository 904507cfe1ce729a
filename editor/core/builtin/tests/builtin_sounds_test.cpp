/*
 * Checks the built-in sound library and the synthesis helpers that build it. Each sound's data URL
 * is turned back into WAV bytes, the 44-byte header is read field by field with littleEndian, and
 * the body is checked sample by sample. Expected lengths follow the sample counting described
 * beside expectedSounds. The synthesis tests check the same rules on small inputs: mixing,
 * joining, clamping and rounding in encodeWav, and the lengths from tone, notes and tune.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_urls.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/builtin/sound_synthesis.hpp"

namespace marzipod {
namespace {

using testing::wavBytes;

// Reads size bytes from position at as an unsigned little-endian number, starting at the last byte
// and shifting left, so bytes 16 0 0 0 give 16. Each char goes through uint8_t first so bytes
// above 127 are not sign-extended.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = value << 8 | static_cast<std::uint8_t>(bytes[at + k]);
    return value;
}

// Sample counts: ⌊d × 22050⌋ per tone or note, as the doubles give them (0.7 s
// is 15,434 samples, not 15,435), joined tones added, mixed ones the longer.
struct ExpectedSound {
    const char* name;
    std::size_t samples;
};
// Entries are in library order, since the test compares names by index. Coin, for example, is a
// 0.06 s tone and a 0.18 s tone joined: 1323 + 3969; Win counts like notes() in the test below,
// 0.1 s per note with a 0.35 s last note.
const ExpectedSound expectedSounds[] = {
    {"Bounce", 1764},
    {"Coin", 1323 + 3969},
    {"Jump", 5512},
    {"Hit", 3307},
    {"Explosion", 13230},
    {"Power up", 3 * 1764 + 4410},
    {"Lose", 15434},
    {"Laser", 3969},
    {"Power down", 3 * 1764 + 4410},
    {"Door", 11025},
    {"Footstep", 1102},
    {"Splash", 8820},
    {"Win", 5 * 2205 + 7717},
    {"Game over", 3 * 3969 + 11025},
    {"Click", 441},
    {"Adventure tune", 16 * 6615},  // the bass is longer than 32 melody notes of 3,307
    {"Spooky tune", 16 * 9261},
};

// Each sample is one 8-bit mono byte after a 44-byte header, so the RIFF size at byte 4 is 36 + n
// and the data size at byte 40 is n; Bounce gives 1808 bytes with a RIFF size of 1800.
TEST(BuiltinSounds, AreTheSeventeenInLibraryOrderWithExactHeadersAndLengths) {
    ASSERT_EQ(builtinSounds().size(), std::size(expectedSounds));
    for (std::size_t k = 0; k < std::size(expectedSounds); ++k) {
        const ExpectedSound& expected = expectedSounds[k];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(builtinSounds()[k].name, expected.name);
        const auto wav = wavBytes(*builtinSoundData(expected.name));
        ASSERT_TRUE(wav.has_value());
        const std::size_t n = expected.samples;
        ASSERT_EQ(wav->size(), 44 + n);
        EXPECT_EQ(wav->substr(0, 4), "RIFF");
        EXPECT_EQ(littleEndian(*wav, 4, 4), 36 + n);
        EXPECT_EQ(wav->substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(littleEndian(*wav, 16, 4), 16u);
        EXPECT_EQ(littleEndian(*wav, 20, 2), 1u);      // PCM
        EXPECT_EQ(littleEndian(*wav, 22, 2), 1u);      // mono
        EXPECT_EQ(littleEndian(*wav, 24, 4), 22050u);  // samples per second
        EXPECT_EQ(littleEndian(*wav, 28, 4), 22050u);  // bytes per second
        EXPECT_EQ(littleEndian(*wav, 32, 2), 1u);      // block alignment
        EXPECT_EQ(littleEndian(*wav, 34, 2), 8u);      // bits per sample
        EXPECT_EQ(wav->substr(36, 4), "data");
        EXPECT_EQ(littleEndian(*wav, 40, 4), n);
        // Every sample lies within 128 ± 120, and something is heard.
        bool heard = false;
        // Samples are unsigned 8-bit with 128 as silence, so any other byte counts as heard.
        for (std::size_t i = 44; i < wav->size(); ++i) {
            const int sample = static_cast<std::uint8_t>((*wav)[i]);
            ASSERT_GE(sample, 8);
            ASSERT_LE(sample, 248);
            heard = heard || sample != 128;
        }
        EXPECT_TRUE(heard);
    }
}

// Pins the first bytes of four sounds, so a change to a recipe's starting phase, noise seed or
// fade shows up here and not only by ear.
TEST(BuiltinSounds, FirstSamplesFollowTheRecipes) {
    // A square tone starts on its high half at full loudness: 128 + 120 × 0.6.
    EXPECT_EQ(static_cast<std::uint8_t>((*wavBytes(*builtinSoundData("Bounce")))[44]), 200);
    // Noise from the generator seeded with 7: 1282168116 / 2147483647 × 2 − 1 ≈ 0.194,
    // then ≈ −0.401 at a hair under full loudness.
    const std::string explosion = *wavBytes(*builtinSoundData("Explosion"));
    EXPECT_EQ(static_cast<std::uint8_t>(explosion[44]), 151);
    EXPECT_EQ(static_cast<std::uint8_t>(explosion[45]), 80);
    // Music notes fade in from silence.
    EXPECT_EQ(static_cast<std::uint8_t>((*wavBytes(*builtinSoundData("Adventure tune")))[44]), 128);
    // The last sample of a tone is nearly silent, (1 − c)² being tiny.
    const std::string laser = *wavBytes(*builtinSoundData("Laser"));
    // A margin of 1 around 128 allows for the rounding in encodeWav.
    EXPECT_NEAR(static_cast<std::uint8_t>(laser.back()), 128, 1);
}

// builtinSoundData returns the same SharedText pointer on every call, and each makeBuiltinSound
// wraps that pointer in a new asset with its own id. rfind with position 0 compares only at the
// start, so it tests that the id begins with snd-.
TEST(BuiltinSounds, AreMadeOnceAndSharedWithFreshIds) {
    const SharedText first = builtinSoundData("Coin");
    EXPECT_EQ(builtinSoundData("Coin").get(), first.get());
    const SoundAsset a = makeBuiltinSound("Coin");
    const SoundAsset b = makeBuiltinSound("Coin");
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.id.rfind("snd-", 0), 0u);
    EXPECT_EQ(a.name, "Coin");
    EXPECT_EQ(a.mime, SoundMime::Wav);
    EXPECT_EQ(a.data.get(), first.get());
    EXPECT_EQ(b.data.get(), first.get());
}

// Lookup is by exact, case-sensitive name: lower-case coin and the empty name throw like an
// unknown one, with the name appended to the message. ADD_FAILURE rather than FAIL keeps the loop
// going so every name is tried, and findBuiltinSound returns null instead of throwing.
TEST(BuiltinSounds, UnknownNamesFailClearly) {
    for (const char* name : {"Moo", "coin", ""}) {
        try {
            builtinSoundData(name);
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "No sound " + std::string(name));
        }
    }
    EXPECT_EQ(findBuiltinSound("Moo"), nullptr);
}

TEST(BuiltinSounds, CarryTheirLibraryTexts) {
    const BuiltinSound* adventure = findBuiltinSound("Adventure tune");
    ASSERT_NE(adventure, nullptr);
    EXPECT_EQ(adventure->description, "Cheerful music that loops. Use \"Play music\".");
    EXPECT_EQ(adventure->tags, (std::vector<std::string_view>{"music", "loop", "happy", "background"}));
    const BuiltinSound* gameOver = findBuiltinSound("Game over");
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver->description, "A gloomy little tune.");
    EXPECT_EQ(gameOver->tags, (std::vector<std::string_view>{"lose", "game over", "jingle"}));
}

// mixSounds adds sample by sample and keeps the longer length, and the expected values show each
// sum scaled by 0.6: 1 + 0.5 gives 0.9, and 1 alone past the end of the shorter input gives 0.6.
TEST(SoundSynthesis, MixesJoinsAndWritesSamples) {
    const Samples mixed = mixSounds({1, 0.5, -1}, {0.5, 0.5, 0.5, 1, -0.5});
    ASSERT_EQ(mixed.size(), 5u);
    const double expected[] = {0.9, 0.6, -0.3, 0.6, -0.3};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(mixed[i], expected[i]);

    const Samples parts[] = {{0.1}, {}, {0.2, 0.3}};
    // join concatenates the parts in order, and an empty part adds nothing.
    EXPECT_EQ(join(parts), (Samples{0.1, 0.2, 0.3}));

    // Clamped to −1 to 1, then round(128 + 120 × s) with halves going up.
    const std::string wav = encodeWav({2, -2, 0, 0.5 / 120, -0.5 / 120});
    // 2 clamps to 1 and gives 248, −2 clamps to −1 and gives 8, and ±0.5/120 lands exactly on
    // 128.5 and 127.5, which round up to 129 and 128.
    EXPECT_EQ(wav.substr(44), (std::string{char(248), char(8), char(128), char(129), char(128)}));
    // Even an empty sample list yields a full header, so the URL has the audio prefix and then
    // Base64 of the header bytes.
    EXPECT_EQ(wavDataUrl({}).rfind("data:audio/wav;base64,UklGR", 0), 0u);
}

TEST(SoundSynthesis, TonesNotesAndTunesHaveTheirLengths) {
    // 0.08 s × 22050 = 1764 samples, and a zero duration gives no samples at all.
    EXPECT_EQ(tone(0.08, 440, 660).size(), 1764u);
    EXPECT_EQ(tone(0, 440, 660).size(), 0u);
    const double frequencies[] = {523, 659, 784};
    // Every note but the last lasts 0.1 s, 2205 samples, and the last 0.35 s, 7717 being the floor
    // of 7717.5.
    EXPECT_EQ(notes(frequencies, 0.1, 0.35).size(), 2205u * 2 + 7717u);
    // A rest is silence; a note rises from silence over 120 samples.
    const double melody[] = {0, 440};
    const double bass[] = {0};
    // The two melody steps take 2 × 2205 samples; the first, a rest of frequency 0, must be
    // exactly silent throughout.
    const Samples music = tune(melody, bass, 0.2);
    ASSERT_EQ(music.size(), 2u * 2205u);
    for (std::size_t i = 0; i < 2205; ++i) ASSERT_EQ(music[i], 0.0);
    EXPECT_EQ(music[2205], 0.0);
    // Sample 60 is halfway up the 120-sample rise, so it is 0.5 of the note's level 0.28 × 0.6.
    EXPECT_DOUBLE_EQ(music[2205 + 60], 0.5 * 0.28 * 0.6);
}

}  // namespace
}  // namespace marzipod
