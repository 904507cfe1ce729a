// The editor module: the editor core for the editor page. Its surface is
// small on purpose: run any command by name with JSON arguments, report what
// changed since a change count, and hand out picture and sound data by id.
// Everything answers a value; no C++ exception reaches JavaScript.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <string>

#include "editor/core/document/change_report.hpp"
#include "editor/core/command_table.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/level/level_picture.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/picture/picture_editor.hpp"
#include "editor/core/picture/picture_import.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "model/json_out.hpp"
#include "editor_page.hpp"

namespace marzipod::web {

namespace {

// The small pictures of the Game tab's cards and the samples' thumbnails:
// one buffer, replayed by the page at once, and the sample last drawn, whose
// pictures the page fetches by id before drawing it again.
struct SmallPictures {
    CommandBufferCanvas buffer{0, 0};
    std::string sampleId;
    std::unique_ptr<Project> sample;
    EditorImageStore sampleImages;
};

// The page holds one editor for its whole life.
struct EditorPage {
    Editor editor;
    ChangeReporter reporter;
    SmallPictures small;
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
        std::string out = R"({"error":)";
        appendJsonString(out, error.what());
        return out + "}";
    }
}

// The data URL of a picture or sound of the open game, or "" when there is none.
std::string pictureData(const std::string& id) {
    const ImageAsset* image = page().editor.store.project.assets.images.find(id);
    return image && image->png ? *image->png : std::string();
}

std::string soundData(const std::string& id) {
    const SoundAsset* sound = page().editor.store.project.assets.sounds.find(id);
    return sound && sound->data ? *sound->data : std::string();
}

// The Level tab's picture, drawn afresh into the level view's command
// buffer (with the level itself drawn again when `newPictures` came to the
// page since): the strings it names come back here (a level that cannot be
// drawn gives an empty picture), its numbers from levelCommands.
emscripten::val drawLevel(bool newPictures) {
    Editor& editor = page().editor;
    CommandBufferCanvas& buffer = editor.levelView.buffer;
    buffer.clear();
    if (newPictures) forgetLevelSurface(editor);
    try {
        drawLevelView(editor, buffer);
    } catch (const std::exception&) {
        buffer.clear();
        forgetLevelSurface(editor);
    }
    emscripten::val strings = emscripten::val::array();
    for (const std::string& text : buffer.strings) strings.call<void>("push", text);
    return strings;
}

// Room for a picture file the page decoded: `size` bytes of RGBA pixels as a
// view of the module's memory, which the page fills before useOwnBackground.
emscripten::val ownPicturePixels(double size) {
    std::vector<std::uint8_t>& pixels = importedPixels();
    pixels.assign(static_cast<std::size_t>(size), 0);
    return emscripten::val(emscripten::typed_memory_view(pixels.size(), pixels.data()));
}

// The last picture's numbers as a view of the module's memory, which the
// page replays at once, before anything else runs here.
emscripten::val levelCommands() {
    const std::vector<double>& numbers = page().editor.levelView.buffer.numbers;
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// The map editor's picture of a 3D level, drawn afresh into the map view's
// command buffer: the strings it names come back here (a map that cannot be
// drawn gives an empty picture), its numbers from mapCommands.
emscripten::val drawMap() {
    CommandBufferCanvas& buffer = page().editor.mapView.buffer;
    buffer.clear();
    try {
        drawMapView(page().editor, buffer);
    } catch (const std::exception&) {
        buffer.clear();
    }
    emscripten::val strings = emscripten::val::array();
    for (const std::string& text : buffer.strings) strings.call<void>("push", text);
    return strings;
}

emscripten::val mapCommands() {
    const std::vector<double>& numbers = page().editor.mapView.buffer.numbers;
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

emscripten::val stringsOf(const CommandBufferCanvas& buffer) {
    emscripten::val strings = emscripten::val::array();
    for (const std::string& text : buffer.strings) strings.call<void>("push", text);
    return strings;
}

// A card's picture of a level of the open game into the small pictures'
// buffer (empty for a level the game does not have): its strings here, its
// numbers from pictureCommands.
emscripten::val cardPicture(const std::string& frameId) {
    Editor& editor = page().editor;
    CommandBufferCanvas& buffer = page().small.buffer;
    buffer.clear();
    try {
        drawCardPicture(buffer, editor.store.project, editor.levelView.scene.images, frameId);
    } catch (const std::exception&) {
        buffer.clear();
    }
    return stringsOf(buffer);
}

// A sample's thumbnail, the sample built once for as long as it is the one drawn.
emscripten::val sampleThumbnail(const std::string& sampleId) {
    SmallPictures& small = page().small;
    small.buffer.clear();
    try {
        if (small.sampleId != sampleId || !small.sample) {
            const SampleGame* sample = sampleById(sampleId);
            if (!sample) return stringsOf(small.buffer);
            small.sample = std::make_unique<Project>(sample->build());
            small.sampleId = sampleId;
            small.sampleImages.update(*small.sample);
        }
        drawThumbnail(small.buffer, *small.sample, small.sampleImages);
    } catch (const std::exception&) {
        small.buffer.clear();
    }
    return stringsOf(small.buffer);
}

// A picture of the sample last drawn, or "".
std::string samplePictureData(const std::string& id) {
    const Project* sample = page().small.sample.get();
    const ImageAsset* image = sample ? sample->assets.images.find(id) : nullptr;
    return image && image->png ? *image->png : std::string();
}

emscripten::val pictureCommands() {
    const std::vector<double>& numbers = page().small.buffer.numbers;
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// The names of every command, as a JSON list.
std::string commandNames() {
    std::string out = "[";
    for (const CommandDef& command : editorCommands()) {
        if (out.size() > 1) out += ',';
        appendJsonString(out, command.name);
    }
    return out + "]";
}

// The picture editor's canvas: the buffer's strings, and the surface's size
// ({strings, width, height}); its numbers come from pictureEditorCommands and
// its pixels from pictureEditorSurface, both views of the module's memory.
emscripten::val drawPictureEditorCanvas() {
    Editor& editor = page().editor;
    PictureEditorState& state = pictureEditor(editor);
    try {
        drawPictureEditor(editor);
    } catch (const std::exception&) {
        state.buffer.clear();
        state.surface.clear();
    }
    emscripten::val answer = emscripten::val::object();
    emscripten::val strings = emscripten::val::array();
    for (const std::string& text : state.buffer.strings) strings.call<void>("push", text);
    answer.set("strings", strings);
    answer.set("width", state.surface.empty() ? 0 : state.image.width);
    answer.set("height", state.surface.empty() ? 0 : state.image.height);
    return answer;
}

emscripten::val pictureEditorCommands() {
    const std::vector<double>& numbers = pictureEditor(page().editor).buffer.numbers;
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

emscripten::val pictureEditorSurface() {
    const std::vector<std::uint8_t>& pixels = pictureEditor(page().editor).surface;
    return emscripten::val(emscripten::typed_memory_view(pixels.size(), pixels.data()));
}

// Room for a decoded file's pixels, which the page writes before pictureImport.
emscripten::val pictureImportBuffer(double bytes) {
    std::vector<std::uint8_t>& pixels = pictureEditor(page().editor).importPixels;
    pixels.assign(static_cast<std::size_t>(std::clamp(bytes, 0.0, 4096.0 * 4096.0 * 4)), 0);
    return emscripten::val(emscripten::typed_memory_view(pixels.size(), pixels.data()));
}

}  // namespace

Editor& pageEditor() { return page().editor; }

EMSCRIPTEN_BINDINGS(marzipod_editor) {
    emscripten::function("run", &run);
    emscripten::function("changes", &changes);
    emscripten::function("pictureData", &pictureData);
    emscripten::function("soundData", &soundData);
    emscripten::function("commandNames", &commandNames);
    emscripten::function("drawLevel", &drawLevel);
    emscripten::function("levelCommands", &levelCommands);
    emscripten::function("drawPictureEditor", &drawPictureEditorCanvas);
    emscripten::function("pictureEditorCommands", &pictureEditorCommands);
    emscripten::function("pictureEditorSurface", &pictureEditorSurface);
    emscripten::function("pictureImportBuffer", &pictureImportBuffer);
    emscripten::function("ownPicturePixels", &ownPicturePixels);
    emscripten::function("drawCardPicture", &cardPicture);
    emscripten::function("drawSampleThumbnail", &sampleThumbnail);
    emscripten::function("samplePictureData", &samplePictureData);
    emscripten::function("pictureCommands", &pictureCommands);
    emscripten::function("drawMap", &drawMap);
    emscripten::function("mapCommands", &mapCommands);
}

}  // namespace marzipod::web
