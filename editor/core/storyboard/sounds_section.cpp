/*
 * Accepts sound files by MIME type, or by file ending when the type is missing or unknown, and
 * checks their size. It rewrites their data URL to carry the stored type and adds them to the
 * project as one undoable "Import sound" edit. importSound runs these steps in order: soundTypeOf,
 * a size estimate, storedSoundData, soundNameOf, then applyEdit with addSound. Any refusal shows a
 * toast and returns nullopt. The same project sound map is erased by deleteSound and listed by
 * soundsSectionJson for the page.
 */
#include "sounds_section.hpp"

#include <array>
#include <utility>

#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/library/library_use.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// The MIME types a browser gives sound files, and the type each is stored as.
constexpr std::array<std::pair<std::string_view, SoundMime>, 6> soundMimeTypes{{
    {"audio/wav", SoundMime::Wav},
    {"audio/x-wav", SoundMime::Wav},
    {"audio/wave", SoundMime::Wav},
    {"audio/ogg", SoundMime::Ogg},
    {"audio/mpeg", SoundMime::Mpeg},
    {"audio/mp3", SoundMime::Mpeg},
}};

// Endings, for files whose MIME type the system leaves empty or gets wrong.
constexpr std::array<std::pair<std::string_view, SoundMime>, 3> soundEndings{{
    {".wav", SoundMime::Wav},
    {".ogg", SoundMime::Ogg},
    {".mp3", SoundMime::Mpeg},
}};

// Only the text's ASCII capitals are lowered, so each ending must already be written in lower
// case. For example, "Beep.MP3" matches ".mp3", while a text shorter than the ending never
// matches.
bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    text.remove_prefix(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

// The MIME type is checked first, so "audio/x-wav" gives Wav whatever the name is. With an empty
// type, the name decides: "boom.Ogg" gives Ogg, and "boom.flac" gives nullopt.
std::optional<SoundMime> soundTypeOf(std::string_view mimeType, std::string_view fileName) {
    for (const auto& [type, mime] : soundMimeTypes)
        if (!type.empty() && type == mimeType) return mime;
    // Systems name a file's type by its ending as the user wrote it, so ".MP3" counts as ".mp3".
    for (const auto& [ending, mime] : soundEndings)
        if (endsWithIgnoringCase(fileName, ending)) return mime;
    return std::nullopt;
}

// Type is checked before size, so a file that is both unknown and too large reports
// wrongSoundType.
std::optional<std::string> soundFileProblem(std::string_view mimeType, std::string_view fileName, std::int64_t size) {
    if (!soundTypeOf(mimeType, fileName)) return std::string(wrongSoundType);
    if (size > largestSoundFile) return std::string(soundTooBig);
    return std::nullopt;
}

// For example, "C:\sfx\jump.wav" gives "jump". A name that begins with its only dot, like ".wav",
// is kept whole. A name that ends up empty, as after "folder/", becomes "Sound".
std::string soundNameOf(std::string_view fileName) {
    // A path's folders are not part of the name.
    if (auto slash = fileName.find_last_of("/\\"); slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    const auto dot = fileName.rfind('.');
    std::string_view name = dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    return name.empty() ? std::string("Sound") : std::string(name);
}

// This needs the "data:" scheme followed somewhere by ';' or ','. Everything from that point is
// kept and the declared type is replaced. For example, "data:audio/x-wav;base64,AAA" becomes
// "data:" plus wordOf(Wav) plus ";base64,AAA".
std::optional<std::string> storedSoundData(std::string_view dataUrl, SoundMime mime) {
    constexpr std::string_view scheme = "data:";
    if (dataUrl.substr(0, scheme.size()) != scheme) return std::nullopt;
    const auto end = dataUrl.find_first_of(";,", scheme.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string rest(dataUrl.substr(end));
    // "data:x,AAA" (no parameters) still becomes "data:{mime};…" as the game file expects.
    if (rest.front() == ',') rest = ";charset=binary" + rest;
    return std::string(scheme) + std::string(wordOf(mime)) + rest;
}

std::optional<std::string> importSound(Editor& editor, std::string_view fileName, std::string_view mimeType,
                                       std::string_view dataUrl) {
    auto refuse = [&](std::string_view message) -> std::optional<std::string> {
        showToast(editor.view, std::string(message));
        return std::nullopt;
    };
    const std::optional<SoundMime> mime = soundTypeOf(mimeType, fileName);
    if (!mime) return refuse(wrongSoundType);
    // Base64 holds three bytes in four characters: the file's size, give or take padding.
    const auto comma = dataUrl.find(',');
    // Only the text after the first comma counts; the whole URL counts when there is no comma. For
    // example, 8 characters estimate 8/4*3 = 6 bytes. The +2 below allows for the bytes that
    // padding adds to the estimate.
    const std::size_t encoded = comma == std::string_view::npos ? dataUrl.size() : dataUrl.size() - comma - 1;
    if (static_cast<std::int64_t>(encoded / 4 * 3) > largestSoundFile + 2) return refuse(soundTooBig);
    std::optional<std::string> data = storedSoundData(dataUrl, *mime);
    if (!data) return refuse("That sound file couldn't be read.");
    // The decoded text is wrapped in a shared const string before the edit, and the lambda
    // captures it by reference.
    SharedText shared = std::make_shared<const std::string>(std::move(*data));
    const std::string name = soundNameOf(fileName);
    // The result is whatever addSound returns through applyEdit, recorded under the undo label
    // "Import sound".
    return applyEdit(editor.store, "Import sound", [&](Project& p) { return addSound(p, name, *mime, shared); });
}

// An unknown id throws EditError and leaves the project unchanged.
void deleteSound(Project& project, std::string_view soundId) {
    if (!project.assets.sounds.contains(soundId)) throw EditError("No sound " + std::string(soundId));
    project.assets.sounds.erase(soundId);
}

// Rows follow the iteration order of the project's sound map. Each row carries play and delete
// labels built from the sound's name.
std::string soundsSectionJson(const Editor& editor) {
    const Project& project = editor.store.project;
    JsonOut out(false);
    out.beginObject();
    out.member("heading", "Sounds");
    out.key("rows");
    out.beginArray();
    for (const auto& [id, sound] : project.assets.sounds) {
        out.element();
        out.beginObject();
        out.member("soundId", id);
        out.member("name", sound.name);
        out.member("playLabel", "Play " + sound.name);
        out.member("deleteLabel", "Delete " + sound.name);
        out.endObject();
    }
    out.endArray();
    out.key("empty");
    // "empty" holds text only when there are no sounds; otherwise it is null, so the page shows
    // either rows or the message.
    if (project.assets.sounds.size() == 0) out.string("No sounds yet.");
    else out.null();
    out.member("builtIn", "+ Built-in sound");
    out.member("import", "+ Import\u2026");
    out.member("fileTypes", soundFileTypes);
    out.endObject();
    return out.take();
}

}  // namespace marzipod
