/*
 * Serves the bridge's commands for a 3D level's map. Each command reads its arguments by name,
 * calls the matching map operation on the editor, and answers with JSON. View commands send the
 * resulting view state through mapViewJson, block edits go through toJson, and the two choice
 * commands answer noResult. Argument errors raise CommandError before anything in the editor
 * changes.
 */
#include "map_commands.hpp"

#include "map_palette.hpp"
#include "map_view.hpp"
#include "map_view_json.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/level/pointer_args.hpp"

namespace marzipod {

std::string mapViewCommand(Editor& editor, const CommandArgs&) {
    return mapViewJson(editor, syncMapView(editor));
}

std::string mapViewOpenCommand(Editor& editor, const CommandArgs& args) {
    return mapViewJson(editor, openMapView(editor, args.number("width"), args.number("height")));
}

std::string mapViewResizeCommand(Editor& editor, const CommandArgs& args) {
    return mapViewJson(editor, resizeMapView(editor, args.number("width"), args.number("height")));
}

std::string mapPointerCommand(Editor& editor, const CommandArgs& args) {
    return mapViewJson(editor, mapPointer(editor, pointerArg(args)));
}

std::string mapWheelCommand(Editor& editor, const CommandArgs& args) {
    // The map view's current canvas height is given to wheelArg along with the arguments.
    return mapViewJson(editor, mapWheel(editor, wheelArg(args, editor.mapView.canvasHeight)));
}

std::string mapZoomCommand(Editor& editor, const CommandArgs& args) {
    // An unknown kind name gives no value, and the command stops before the view is touched.
    auto kind = zoomRequestFromName(args.text("kind"));
    if (!kind) throw CommandError("mapZoom needs \"kind\" as in, out or fit.");
    return mapViewJson(editor, mapZoom(editor, *kind));
}

std::string mapFilledCommand(Editor& editor, const CommandArgs& args) {
    return mapViewJson(editor, setBoxFilled(editor, args.flag("filled")));
}

std::string mapKeyCommand(Editor& editor, const CommandArgs& args) {
    // Shift is optional and counts as not held. The handled flag is passed on to the JSON, so the
    // caller learns whether the map used the key.
    const MapKeyAnswer key = mapKey(editor, args.text("code"), args.optionalFlag("shift").value_or(false));
    return mapViewJson(editor, key.answer, key.handled);
}

std::string chooseMapBlockCommand(Editor& editor, const CommandArgs& args) {
    const std::string typeId = args.text("typeId");
    const ObjectType* type = editor.store.project.objectTypes.find(typeId);
    // The id must name a type whose fields are WallType. A missing or non-wall type leaves the
    // view's choice unchanged.
    if (!type || !fieldsOf<WallType>(*type)) throw CommandError("No block " + typeId);
    chooseBlock(editor.view, typeId);
    return noResult();
}

std::string chooseMapSpriteCommand(Editor& editor, const CommandArgs& args) {
    const std::string typeId = args.text("typeId");
    const ObjectType* type = editor.store.project.objectTypes.find(typeId);
    // Only a type with ActiveType fields counts as a sprite here. Any other type raises
    // CommandError before the choice changes.
    if (!type || !fieldsOf<ActiveType>(*type)) throw CommandError("No sprite " + typeId);
    chooseSprite(editor.view, typeId);
    return noResult();
}

std::string renameBlockCommand(Editor& editor, const CommandArgs& args) {
    return toJson(renameBlock(editor, args.text("name")));
}

std::string setBlockDoorCommand(Editor& editor, const CommandArgs& args) {
    return toJson(setBlockDoor(editor, args.flag("door")));
}

std::string setBlockLockedCommand(Editor& editor, const CommandArgs& args) {
    return toJson(setBlockLocked(editor, args.flag("locked")));
}

}  // namespace marzipod
