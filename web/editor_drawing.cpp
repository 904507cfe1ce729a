// The editor page's canvases and pixel buffers. Each drawing call draws a
// picture afresh into a command buffer of the editor and answers the
// strings it names; the page then asks for its numbers (and the picture
// editor's pixels), which come as views of the module's memory. A view is
// good only until the next call into the module, which may move or reuse
// that memory, so the page replays or reads it at once. The buffers the page
// fills (a decoded file's pixels) are views the same way: the page writes
// them at once and then runs the command that reads them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "editor/core/level/level_picture.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/picture/picture_editor.hpp"
#include "editor/core/picture/picture_import.hpp"
#include "editor_page.hpp"

namespace marzipod::web {

namespace {

using emscripten::val;

val stringsOf(const CommandBufferCanvas& buffer) {
    val strings = val::array();
    for (const std::string& text : buffer.strings) strings.call<void>("push", text);
    return strings;
}

template <typename Number>
val viewOf(const std::vector<Number>& numbers) {
    return val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// Room for `bytes` bytes that the page fills, as a view.
val roomFor(std::vector<std::uint8_t>& bytes, double size) {
    bytes.assign(static_cast<std::size_t>(size), 0);
    return viewOf(bytes);
}

// The Level tab's picture (with the level itself drawn again when
// `newPictures` came to the page since); a level that cannot be drawn gives
// an empty picture.
val drawLevel(bool newPictures) {
    Editor& editor = pageEditor();
    CommandBufferCanvas& buffer = editor.levelView.buffer;
    buffer.clear();
    if (newPictures) forgetLevelSurface(editor);
    try {
        drawLevelView(editor, buffer);
    } catch (const std::exception&) {
        buffer.clear();
        forgetLevelSurface(editor);
    }
    return stringsOf(buffer);
}
val levelCommands() { return viewOf(pageEditor().levelView.buffer.numbers); }

// The map editor's picture of a 3D level; a map that cannot be drawn gives an empty picture.
val drawMap() {
    CommandBufferCanvas& buffer = pageEditor().mapView.buffer;
    buffer.clear();
    try {
        drawMapView(pageEditor(), buffer);
    } catch (const std::exception&) {
        buffer.clear();
    }
    return stringsOf(buffer);
}
val mapCommands() { return viewOf(pageEditor().mapView.buffer.numbers); }

// A card's picture of a level of the open game, and a sample's thumbnail,
// into the small pictures' one buffer.
val cardPicture(const std::string& frameId) {
    drawSmallCard(pageSmallPictures(), pageEditor(), frameId);
    return stringsOf(pageSmallPictures().buffer);
}
val sampleThumbnail(const std::string& sampleId) {
    drawSmallThumbnail(pageSmallPictures(), sampleId);
    return stringsOf(pageSmallPictures().buffer);
}
std::string samplePicture(const std::string& id) { return samplePictureData(pageSmallPictures(), id); }
val pictureCommands() { return viewOf(pageSmallPictures().buffer.numbers); }

// The picture editor's canvas: {strings, width, height}, the surface's size;
// its numbers from pictureEditorCommands, its pixels from pictureEditorSurface.
val drawPictureEditorCanvas() {
    Editor& editor = pageEditor();
    PictureEditorState& state = pictureEditor(editor);
    try {
        drawPictureEditor(editor);
    } catch (const std::exception&) {
        state.buffer.clear();
        state.surface.clear();
    }
    val answer = val::object();
    answer.set("strings", stringsOf(state.buffer));
    answer.set("width", state.surface.empty() ? 0 : state.image.width);
    answer.set("height", state.surface.empty() ? 0 : state.image.height);
    return answer;
}
val pictureEditorCommands() { return viewOf(pictureEditor(pageEditor()).buffer.numbers); }
val pictureEditorSurface() { return viewOf(pictureEditor(pageEditor()).surface); }

// A decoded file's RGBA pixels, written by the page before pictureImport
// (at most a 4096 × 4096 picture) or before useOwnBackground.
val pictureImportBuffer(double bytes) {
    return roomFor(pictureEditor(pageEditor()).importPixels, std::clamp(bytes, 0.0, 4096.0 * 4096.0 * 4));
}
val ownPicturePixels(double bytes) { return roomFor(importedPixels(), bytes); }

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_editor_drawing) {
    emscripten::function("drawLevel", &drawLevel);
    emscripten::function("levelCommands", &levelCommands);
    emscripten::function("drawMap", &drawMap);
    emscripten::function("mapCommands", &mapCommands);
    emscripten::function("drawCardPicture", &cardPicture);
    emscripten::function("drawSampleThumbnail", &sampleThumbnail);
    emscripten::function("samplePictureData", &samplePicture);
    emscripten::function("pictureCommands", &pictureCommands);
    emscripten::function("drawPictureEditor", &drawPictureEditorCanvas);
    emscripten::function("pictureEditorCommands", &pictureEditorCommands);
    emscripten::function("pictureEditorSurface", &pictureEditorSurface);
    emscripten::function("pictureImportBuffer", &pictureImportBuffer);
    emscripten::function("ownPicturePixels", &ownPicturePixels);
}

}  // namespace marzipod::web
