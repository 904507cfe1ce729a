// The editor module: the editor core for the editor page. Its surface is
// small on purpose: run any command by name with JSON arguments, report what
// changed since a change count, take in a game file's text as bytes, and
// hand out picture and sound data by id;
// the canvases' drawing calls are in editor_drawing.cpp, playing in
// editor_play_module.cpp. Everything answers a value; no C++ exception
// reaches JavaScript.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "editor/core/command_table.hpp"
#include "editor/core/document/change_report.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/level/small_pictures.hpp"
#include "engine/decoding_image_store.hpp"
#include "editor_page.hpp"
#include "model/game_size.hpp"
#include "model/json_out.hpp"

namespace marzipod::web {

namespace {

// The page holds one editor for its whole life.
struct EditorPage {
    Editor editor;
    ChangeReporter reporter;
    SmallPictures small;
    std::string pictureFile;  // the bytes pictureFile last handed out
};

EditorPage& page() {
    static EditorPage instance;
    return instance;
}

// {"ok":true,"result":...} or {"ok":false,"error":"..."} as JSON text.
std::string run(const std::string& name, const std::string& argsJson) {
    return runCommand(page().editor, name, argsJson);
}

// The change report (see change_report.hpp), or {"error":"..."}.
std::string changes(double since) {
    try {
        return reportChanges(page().editor, page().reporter, static_cast<std::int64_t>(since));
    } catch (const std::exception& error) {
        JsonOut out(false);
        out.beginObject();
        out.member("error", error.what());
        out.endObject();
        return out.take();
    }
}

// The data URL of a picture or sound of the open game, or "" when there is none.
std::string pictureData(const std::string& id) {
    const ImageAsset* image = page().editor.store.project.assets.images.find(id);
    return image && image->png ? *image->png : std::string();
}

// A picture of the open game as the bytes of its file (PNG, GIF or JPEG),
// for the page to decode without Base64 crossing the bridge: {type, bytes},
// the bytes a view good only until the next call into the module; null when
// there is no such picture or its data is not a picture's.
emscripten::val pictureFile(const std::string& id) {
    const ImageAsset* image = page().editor.store.project.assets.images.find(id);
    if (!image || !image->png) return emscripten::val::null();
    std::optional<std::string> bytes = pictureBytes(*image->png);
    if (!bytes) return emscripten::val::null();
    const std::string& data = *image->png;
    const std::size_t start = std::string_view("data:").size();
    page().pictureFile = std::move(*bytes);
    emscripten::val answer = emscripten::val::object();
    answer.set("type", data.substr(start, data.find(';') - start));
    answer.set("bytes", emscripten::val(emscripten::typed_memory_view(
        page().pictureFile.size(), reinterpret_cast<const std::uint8_t*>(page().pictureFile.data()))));
    return answer;
}

std::string soundData(const std::string& id) {
    const SoundAsset* sound = page().editor.store.project.assets.sounds.find(id);
    return sound && sound->data ? *sound->data : std::string();
}

// Room for a game file's text of `bytes` bytes of UTF-8, as a view the page
// fills at once before it runs openHandedGame; no larger than a game can be.
emscripten::val handedTextRoom(double bytes) {
    std::string& text = page().editor.handedText;
    text.assign(static_cast<std::size_t>(std::clamp(bytes, 0.0, static_cast<double>(maxGameBytes))), '\0');
    return emscripten::val(
        emscripten::typed_memory_view(text.size(), reinterpret_cast<std::uint8_t*>(text.data())));
}

// The names of every command, as a JSON list.
std::string commandNames() {
    JsonOut out(false);
    out.beginArray();
    for (const CommandDef& command : editorCommands()) {
        out.element();
        out.string(command.name);
    }
    out.endArray();
    return out.take();
}

}  // namespace

Editor& pageEditor() { return page().editor; }
SmallPictures& pageSmallPictures() { return page().small; }

EMSCRIPTEN_BINDINGS(marzipod_editor) {
    emscripten::function("run", &run);
    emscripten::function("changes", &changes);
    emscripten::function("pictureData", &pictureData);
    emscripten::function("pictureFile", &pictureFile);
    emscripten::function("soundData", &soundData);
    emscripten::function("handedTextRoom", &handedTextRoom);
    emscripten::function("commandNames", &commandNames);
}

}  // namespace marzipod::web
