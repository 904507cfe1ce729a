// The Sounds section: which files are sounds, the size limit, the names and
// data imported sounds get, and deleting.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/storyboard/sounds_section.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// A recognised MIME type wins over a misleading ending: "audio/mp3" with "song.txt" gives Mpeg. An
// unrecognised one, such as application/octet-stream, falls back to the ending, in any case
// ("SONG.MP3"). A bare "wav" with no dot, and audio/flac, give none.
TEST(SoundsSection, AFilesTypeComesFromItsMimeTypeElseItsEnding) {
    struct Case {
        const char* mimeType;
        const char* fileName;
        std::optional<SoundMime> stored;
    };
    const Case cases[] = {
        {"audio/wav", "a.bin", SoundMime::Wav},       {"audio/x-wav", "a", SoundMime::Wav},
        {"audio/wave", "a", SoundMime::Wav},          {"audio/ogg", "a", SoundMime::Ogg},
        {"audio/mpeg", "a", SoundMime::Mpeg},         {"audio/mp3", "song.txt", SoundMime::Mpeg},
        {"", "SONG.MP3", SoundMime::Mpeg},            {"", "loop.ogg", SoundMime::Ogg},
        {"application/octet-stream", "hit.wav", SoundMime::Wav},
        {"", "notes.txt", std::nullopt},              {"text/plain", "wav", std::nullopt},
        {"audio/flac", "a.flac", std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace names the failing case by its MIME type and file name. An empty MIME type
        // shows as a leading space.
        SCOPED_TRACE(std::string(c.mimeType) + " " + c.fileName);
        EXPECT_EQ(soundTypeOf(c.mimeType, c.fileName), c.stored);
    }
}

TEST(SoundsSection, FilesOfTheWrongTypeOrOverTwoMillionBytesAreRefused) {
    // The wrong type is reported even for a tiny file.
    EXPECT_EQ(soundFileProblem("", "notes.txt", 10), "Marzipod can use .wav, .ogg or .mp3 sounds.");
    EXPECT_EQ(soundFileProblem("audio/wav", "big.wav", 2'000'001), "That sound is too big. Try one under 2 MB.");
    // The limit is inclusive: exactly 2,000,000 bytes passes, and one byte more is refused.
    EXPECT_EQ(soundFileProblem("audio/wav", "edge.wav", 2'000'000), std::nullopt);
}

TEST(SoundsSection, ImportedSoundsAreNamedApartAndStoredWithTheirType) {
    Editor editor;
    showDocument(editor, testing::ballGame(), "Ball", std::nullopt);
    // The second name differs only in case, so it becomes "HIT 2". Its type comes from the ".wav"
    // ending because the MIME type is empty, and the data URL's octet-stream part is replaced by
    // audio/wav.
    const auto first = importSound(editor, "hit.wav", "audio/x-wav", "data:audio/x-wav;base64,UklGRg==");
    const auto second = importSound(editor, "HIT.wav", "", "data:application/octet-stream;base64,UklGRg==");
    ASSERT_TRUE(first && second);
    const auto& sounds = editor.store.project.assets.sounds;
    EXPECT_EQ(sounds.find(*first)->name, "hit");
    EXPECT_EQ(sounds.find(*second)->name, "HIT 2");
    EXPECT_EQ(*sounds.find(*second)->data, "data:audio/wav;base64,UklGRg==");
    EXPECT_EQ(sounds.find(*second)->mime, SoundMime::Wav);
    EXPECT_EQ(undoLabel(editor.store), "Import sound");

    // Refused files change nothing and say why.
    const std::string tooBig = "data:audio/wav;base64," + std::string(2'000'004 / 3 * 4, 'A');
    for (const auto& [name, data, message] : {
             std::tuple{"notes.txt", std::string("data:text/plain;base64,AA=="), wrongSoundType},
             std::tuple{"big.wav", tooBig, soundTooBig},
         }) {
        EXPECT_EQ(importSound(editor, name, "", data), std::nullopt);
        EXPECT_EQ(editor.view.toast, message);
    }
    // Neither refusal added a sound, so the two earlier imports are still the only ones.
    EXPECT_EQ(sounds.size(), 2u);

    applyEdit(editor.store, "Delete sound", [&](Project& p) { deleteSound(p, *first); });
    EXPECT_EQ(sounds.size(), 1u);
    // An unknown sound id throws even outside applyEdit, so the delete command can answer with an
    // error.
    EXPECT_THROW(deleteSound(editor.store.project, "nothing"), EditError);
}

TEST(SoundsSection, TheStoredDataUrlAlwaysStartsWithTheStoredType) {
    // An existing MIME part is replaced, an empty one is filled in, and a URL with no parameters
    // gains ";charset=binary". Anything that is not a data URL gives none.
    EXPECT_EQ(storedSoundData("data:audio/mp3;base64,SUQz", SoundMime::Mpeg), "data:audio/mpeg;base64,SUQz");
    EXPECT_EQ(storedSoundData("data:;base64,T2dn", SoundMime::Ogg), "data:audio/ogg;base64,T2dn");
    EXPECT_EQ(storedSoundData("data:,abc", SoundMime::Wav), "data:audio/wav;charset=binary,abc");
    EXPECT_EQ(storedSoundData("http://example.com/a.wav", SoundMime::Wav), std::nullopt);
    EXPECT_EQ(soundNameOf("folder/drum loop.ogg"), "drum loop");
    // When nothing comes before the ending, the whole name is kept.
    EXPECT_EQ(soundNameOf(".wav"), ".wav");
}

}  // namespace
}  // namespace marzipod
