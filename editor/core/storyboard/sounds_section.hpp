#pragma once
// The sidebar's Sounds section: the game's sounds in order, each with play
// and delete, "+ Built-in sound" (the library on its sounds) and importing a
// sound file. The page chooses and reads the file; every rule about it (its
// type, its size, its name in the game) is here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

// Sound files: the type a file's MIME type gives, or failing that its name's
// ending (".wav", ".ogg", ".mp3", in any case); none for any other file.
std::optional<SoundMime> soundTypeOf(std::string_view mimeType, std::string_view fileName);
inline constexpr std::int64_t largestSoundFile = 2'000'000;  // bytes

inline constexpr std::string_view wrongSoundType = "Marzipod can use .wav, .ogg or .mp3 sounds.";
inline constexpr std::string_view soundTooBig = "That sound is too big. Try one under 2 MB.";
// What the file picker offers: the types by MIME type and by ending.
inline constexpr std::string_view soundFileTypes =
    "audio/wav,audio/x-wav,audio/wave,audio/ogg,audio/mpeg,audio/mp3,.wav,.ogg,.mp3";

// The problem with a chosen file before it is read (wrong type, too big), or none.
std::optional<std::string> soundFileProblem(std::string_view mimeType, std::string_view fileName, std::int64_t size);
// The game's name of an imported sound: the file's name without its ending.
std::string soundNameOf(std::string_view fileName);
// The file read as a data URL, with its MIME part replaced by the stored type
// ("data:{mime};…"); none when it is no data URL.
std::optional<std::string> storedSoundData(std::string_view dataUrl, SoundMime mime);

// "Import sound": checks the file again, adds it (named apart from the game's
// other sounds, ignoring case: "hit", "hit 2") and returns its id; a problem
// becomes the toast and nothing is added.
std::optional<std::string> importSound(Editor& editor, std::string_view fileName, std::string_view mimeType,
                                       std::string_view dataUrl);
// "Delete sound", at once: events that play it are left pointing at nothing.
void deleteSound(Project& project, std::string_view soundId);

// The section as JSON: {"heading", "rows": [{"soundId", "name", "playLabel",
// "deleteLabel"}], "empty" (null with sounds), "builtIn", "import", "fileTypes"}.
std::string soundsSectionJson(const Editor& editor);

}  // namespace marzipod
