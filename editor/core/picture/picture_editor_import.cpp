// Pictures and sprite sheets from files: the page decodes the file (every
// format the browser knows) and hands over its pixels.
#include <algorithm>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "picture_editor.hpp"
#include "picture_strip.hpp"

namespace marzipod {

// The limit is inclusive: a 4096 × 4096 picture is accepted and 4097 is refused.
bool pictureTooBig(double width, double height) { return width > maxImportSide || height > maxImportSide; }

void importPicture(Editor& editor, int width, int height, const std::string& fileName, bool sheet) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    // Negative sides count as zero, so the byte count is never built from a negative number. The
    // size check below refuses such input anyway.
    const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
    if (pictureTooBig(width, height)) {
        showToast(editor.view, pictureTooBigMessage);
        return;
    }
    // The buffer may hold more bytes than needed; only the first width × height × 4 are used.
    if (width <= 0 || height <= 0 || state.importPixels.size() < bytes) {
        showToast(editor.view, "That file could not be read.");
        return;
    }
    // With no edited object, the import is dropped without any message.
    if (!type) return;
    PixelImage picture{width, height, std::vector<std::uint8_t>(state.importPixels.begin(), state.importPixels.begin() + static_cast<std::ptrdiff_t>(bytes))};
    // The buffer is emptied, so the same pixels cannot be imported twice.
    state.importPixels.clear();
    const Rgba corner = get(picture, 0, 0);
    // When the top-left pixel has any opacity, every pixel of that colour becomes transparent.
    if (state.seeThroughImport && corner[3] != 0) replaceColour(picture, corner, transparent);
    // A sheet is cut into across × down pieces; a single picture is the only piece.
    std::vector<PixelImage> pieces = sheet ? slice(picture, state.across, state.down) : std::vector<PixelImage>{picture};

    // A background tile has one picture, so only the first piece is used, and it replaces the
    // shown picture as one undo step.
    if (fieldsOf<BackdropType>(*type)) {
        if (!state.imageId) return;
        state.image = pieces.front();
        state.readable = true;
        commitPicture(editor, "Import picture");
        state.selection.reset();
        state.newWidth = state.image.width;
        state.newHeight = state.image.height;
        fitPictureZoom(editor);
        return;
    }
    std::string name = fileName;
    // Only an extension is removed: "hero.png" becomes "hero", while ".png" is kept because its
    // dot is at 0. An empty result takes the object's name.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    if (name.empty()) name = type->name;
    std::vector<NewPicture> pictures;
    for (PixelImage& piece : pieces) {
        const AnimationFrame points = frameWithDefaultPoints("", piece.width, piece.height);
        pictures.push_back(NewPicture{std::move(piece), name, points.hotspot, points.actionPoint});
    }
    const std::size_t count = pictures.size();
    if (!insertPictures(editor, "Import pictures", std::move(pictures))) return;
    fitPictureZoom(editor);
    // For example, "Added 1 picture" or "Added 6 pictures".
    showToast(editor.view, "Added " + std::to_string(count) + " picture" + (count > 1 ? "s" : ""));
}

}  // namespace marzipod
