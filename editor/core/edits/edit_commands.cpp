/*
 * Bridge commands that turn the page's arguments into edits on the project. Most commands read
 * their arguments, wrap the matching operation in a lambda and hand it to edit(), which records
 * one undo step under the command's default label and turns the operation's return value into the
 * answer, or noResult when it returns nothing. Arguments that need parsing, such as conditions,
 * actions, params, movements, library items and row places, are parsed before edit() is called, so
 * a bad one throws before any undo step is recorded. The two commands that skip edit() do not go
 * through the undo history here.
 */
#include "edit_commands.hpp"

#include "command_edit.hpp"
#include "editor/core/document/model_json.hpp"
#include "model/json_out.hpp"

namespace marzipod {

// An explicit frameId is passed on without checking that the level exists; without one the current
// level is used, which is an empty string when the project has no levels.
std::string frameArg(const Editor& editor, const CommandArgs& args) {
    if (auto id = args.optionalText("frameId")) return *id;
    return currentFrameId(editor.view, editor.store.project);
}

// The answer for operations that return an AddedObject; edit() reaches it through overload
// resolution on the operation's result type.
std::string toJson(const AddedObject& added) {
    JsonOut out(false);
    out.beginObject();
    out.member("typeId", added.typeId);
    out.member("instanceId", added.instanceId);
    out.endObject();
    return out.take();
}

namespace {

// Reads a nested record: "def" is required, while a missing "params" is read as the empty object
// {} and a missing "negated" as false.
Condition conditionArg(const CommandArgs& args, std::string_view name) {
    CommandArgs c = args.record(name);
    return newCondition(c.text("def"), c.optionalText("object"), paramsFromJson(c.optionalJson("params").value_or("{}")),
                        c.optionalFlag("negated").value_or(false));
}

// Built like conditionArg, but an action carries no negation.
Action actionArg(const CommandArgs& args, std::string_view name) {
    CommandArgs a = args.record(name);
    return newAction(a.text("def"), a.optionalText("object"), paramsFromJson(a.optionalJson("params").value_or("{}")));
}

// An absent picture gives nullopt rather than an error; the operation receiving it decides what
// that means.
std::optional<ImageAsset> pictureArg(const CommandArgs& args, std::string_view name) {
    if (auto picture = args.optionalJson(name)) return imageFromJson(*picture);
    return std::nullopt;
}

// Only the exact lowercase words are accepted; any other, for example "Before", throws with the
// command's name in the message.
RowPlace placeArg(const CommandArgs& args) {
    std::string where = args.text("where");
    if (where == "before") return RowPlace::Before;
    if (where == "after") return RowPlace::After;
    if (where == "inside") return RowPlace::Inside;
    throw CommandError(std::string(args.command()) + " needs \"where\" as before, after or inside.");
}

}  // namespace

std::string addLevelCommand(Editor& editor, const CommandArgs& args) {
    // "after" is optional and passed on as it is; where the new level goes is left to addLevel.
    return edit(editor, args, "Add level", [&](Project& p) { return addLevel(p, args.optionalInteger("after")); });
}

std::string duplicateLevelCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Duplicate level", [&](Project& p) { return duplicateLevel(p, frameArg(editor, args)); });
}

std::string deleteLevelCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete level", [&](Project& p) { return deleteLevel(p, frameArg(editor, args)); });
}

std::string moveLevelCommand(Editor& editor, const CommandArgs& args) {
    // moveLevel returns nothing, so the answer is noResult; "from" and "to" are read only when the
    // operation runs inside edit().
    return edit(editor, args, "Reorder levels",
                [&](Project& p) { moveLevel(p, args.integer("from"), args.integer("to")); });
}

std::string patchLevelCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Change level", [&](Project& p) { patchLevel(p, frameArg(editor, args), args.json("fields")); });
}

std::string makeLevelScrollCommand(Editor& editor, const CommandArgs& args) {
    // Calls the operation directly on the project without edit(), so no undo step, label or
    // mergeKey is involved.
    return makeLevelScroll(editor.store.project, frameArg(editor, args));
}

// Uses neither the editor nor the arguments.
std::string levelScrollOffFieldsCommand(Editor&, const CommandArgs&) {
    return levelScrollOffFields();
}

std::string setBackgroundCommand(Editor& editor, const CommandArgs& args) {
    // With no "mode" the background stretches; a mode word that fromWord cannot read throws here,
    // before any undo step.
    BackgroundMode mode = BackgroundMode::Stretch;
    if (auto word = args.optionalText("mode")) {
        auto parsed = fromWord<BackgroundMode>(*word);
        if (!parsed) throw CommandError("setBackground needs \"mode\" as stretch, across or tile.");
        mode = *parsed;
    }
    return edit(editor, args, "Change background",
                [&](Project& p) { setBackground(p, frameArg(editor, args), pictureArg(args, "picture"), mode); });
}

std::string addInstanceCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Add object", [&](Project& p) {
        // x and y are numbers; layerId is optional and passed on as nullopt when absent.
        return addInstance(p, frameArg(editor, args), args.text("typeId"), args.number("x"), args.number("y"),
                           args.optionalText("layerId"));
    });
}

std::string addFromLibraryCommand(Editor& editor, const CommandArgs& args) {
    // The library item is turned into a NewObjectType once, before edit(); "images" is optional,
    // and each of its records must hold a "picture".
    CommandArgs item = args.record("item");
    NewObjectType made;
    made.type = typeFromJson(item.json("type"));
    if (item.has("images"))
        for (const CommandArgs& image : item.records("images"))
            made.images.push_back(imageFromJson(image.json("picture")));
    return edit(editor, args, "Add object", [&](Project& p) {
        return addFromLibrary(p, frameArg(editor, args), made, args.number("x"), args.number("y"),
                              args.optionalText("layerId"));
    });
}

std::string moveInstancesCommand(Editor& editor, const CommandArgs& args) {
    std::vector<InstancePosition> moves;
    // Every move record needs id, x and y; a record missing one throws while the list is built, so
    // no move is applied.
    for (const CommandArgs& m : args.records("moves")) moves.push_back({m.text("id"), m.number("x"), m.number("y")});
    return edit(editor, args, "Move object", [&](Project& p) { moveInstances(p, frameArg(editor, args), moves); });
}

std::string deleteInstancesCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete object", [&](Project& p) { deleteInstances(p, frameArg(editor, args), args.texts("ids")); });
}

std::string duplicateInstancesCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Duplicate", [&](Project& p) {
        // Without dx or dy, each defaults to 16.
        return duplicateInstances(p, frameArg(editor, args), args.texts("ids"), args.optionalNumber("dx").value_or(16),
                                  args.optionalNumber("dy").value_or(16));
    });
}

std::string makeGridCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Make a grid", [&](Project& p) {
        // columns and rows are read as integers, stepX and stepY as numbers.
        return makeGrid(p, frameArg(editor, args), args.text("instanceId"), args.integer("columns"), args.integer("rows"),
                        args.number("stepX"), args.number("stepY"));
    });
}

std::string bringToFrontCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Bring to front", [&](Project& p) { bringToFront(p, frameArg(editor, args), args.texts("ids")); });
}

std::string sendToBackCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Send to back", [&](Project& p) { sendToBack(p, frameArg(editor, args), args.texts("ids")); });
}

std::string patchInstanceCommand(Editor& editor, const CommandArgs& args) {
    // patchInstance receives the raw "fields" JSON; which fields it accepts is decided there.
    return edit(editor, args, "Change object", [&](Project& p) {
        patchInstance(p, frameArg(editor, args), args.text("instanceId"), args.json("fields"));
    });
}

std::string renameTypeCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Rename object", [&](Project& p) { return renameType(p, args.text("typeId"), args.text("name")); });
}

std::string patchTypeCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Change object", [&](Project& p) { patchType(p, args.text("typeId"), args.json("fields")); });
}

std::string setMovementCommand(Editor& editor, const CommandArgs& args) {
    // The movement is parsed before edit(), so a malformed one adds no undo step.
    Movement movement = movementFromJson(args.json("movement"));
    return edit(editor, args, "Change movement", [&](Project& p) { setMovement(p, args.text("typeId"), movement); });
}

std::string setLivesIconCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Change icon",
                [&](Project& p) { setLivesIcon(p, args.text("typeId"), pictureArg(args, "picture")); });
}

std::string addGroupTypeCommand(Editor& editor, const CommandArgs& args) {
    // A missing name is passed as an empty string.
    return edit(editor, args, "Add group", [&](Project& p) { return addGroupType(p, args.optionalText("name").value_or("")); });
}

std::string setGroupMemberCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Change group", [&](Project& p) {
        // "inGroup" is required, so this one command both puts a type into a group and takes it
        // out.
        setGroupMember(p, args.text("groupId"), args.text("typeId"), args.flag("inGroup"));
    });
}

std::string setButtonLookCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Change button", [&](Project& p) { setButtonLook(p, args.text("typeId"), args.text("look")); });
}

std::string pruneImagesCommand(Editor& editor, const CommandArgs& args) {
    // Takes no arguments besides label and mergeKey.
    return edit(editor, args, "Tidy pictures", [&](Project& p) { pruneImages(p);
    });
}

std::string addLayerCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Add layer", [&](Project& p) { return addLayer(p, frameArg(editor, args), args.optionalText("name")); });
}

std::string patchLayerCommand(Editor& editor, const CommandArgs& args) {
    // The three values are matched to LayerPatch by position, so their order must stay in step
    // with its members; an absent flag or name stays nullopt.
    LayerPatch patch{args.optionalFlag("visible"), args.optionalFlag("locked"), args.optionalText("name")};
    return edit(editor, args, "Change layer",
                [&](Project& p) { patchLayer(p, frameArg(editor, args), args.text("layerId"), patch); });
}

std::string moveLayerCommand(Editor& editor, const CommandArgs& args) {
    // "step" is an integer whose sign and size are left to moveLayer.
    return edit(editor, args, "Reorder layers",
                [&](Project& p) { moveLayer(p, frameArg(editor, args), args.text("layerId"), args.integer("step")); });
}

std::string deleteLayerCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete layer",
                [&](Project& p) { return deleteLayer(p, frameArg(editor, args), args.text("layerId")); });
}

std::string moveToLayerCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Move to layer",
                [&](Project& p) { moveToLayer(p, frameArg(editor, args), args.texts("ids"), args.text("layerId")); });
}

std::string addEventCommand(Editor& editor, const CommandArgs& args) {
    // The condition is parsed before edit(), so a malformed one throws before any undo step;
    // groupId is optional.
    Condition condition = conditionArg(args, "condition");
    return edit(editor, args, "Add event", [&](Project& p) {
        return addEvent(p, frameArg(editor, args), condition, args.optionalText("groupId"));
    });
}

std::string addConditionCommand(Editor& editor, const CommandArgs& args) {
    Condition condition = conditionArg(args, "condition");
    return edit(editor, args, "Add condition", [&](Project& p) {
        addCondition(p, frameArg(editor, args), args.text("eventId"), condition);
    });
}

std::string setConditionParamsCommand(Editor& editor, const CommandArgs& args) {
    // The params are parsed before edit(), so bad params add no undo step.
    auto params = paramsFromJson(args.json("params"));
    return edit(editor, args, "Change condition", [&](Project& p) {
        setConditionParams(p, frameArg(editor, args), args.text("eventId"), args.text("conditionId"), params);
    });
}

std::string setActionParamsCommand(Editor& editor, const CommandArgs& args) {
    auto params = paramsFromJson(args.json("params"));
    return edit(editor, args, "Change action", [&](Project& p) {
        setActionParams(p, frameArg(editor, args), args.text("eventId"), args.text("actionId"), params);
    });
}

std::string toggleNegatedCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Negate condition", [&](Project& p) {
        toggleNegated(p, frameArg(editor, args), args.text("eventId"), args.text("conditionId"));
    });
}

std::string deleteConditionCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete condition", [&](Project& p) {
        deleteCondition(p, frameArg(editor, args), args.text("eventId"), args.text("conditionId"));
    });
}

std::string addActionCommand(Editor& editor, const CommandArgs& args) {
    Action action = actionArg(args, "action");
    return edit(editor, args, "Add action",
                [&](Project& p) { addAction(p, frameArg(editor, args), args.text("eventId"), action); });
}

std::string deleteActionCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete action", [&](Project& p) {
        deleteAction(p, frameArg(editor, args), args.text("eventId"), args.text("actionId"));
    });
}

std::string moveActionCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Move action", [&](Project& p) {
        moveAction(p, frameArg(editor, args), args.text("eventId"), args.text("actionId"), args.integer("step"));
    });
}

std::string deleteRowCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Delete event", [&](Project& p) { deleteRow(p, frameArg(editor, args), args.text("rowId")); });
}

std::string duplicateRowCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Duplicate", [&](Project& p) { return duplicateRow(p, frameArg(editor, args), args.text("rowId")); });
}

std::string moveRowCommand(Editor& editor, const CommandArgs& args) {
    // The place word is checked before edit(), so a bad one adds no undo step.
    RowPlace where = placeArg(args);
    return edit(editor, args, "Move event", [&](Project& p) {
        moveRow(p, frameArg(editor, args), args.text("rowId"), args.text("targetId"), where);
    });
}

std::string addEventGroupCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Add group", [&](Project& p) {
        // Without a name the group is called "New group".
        return addEventGroup(p, frameArg(editor, args), args.optionalText("name").value_or("New group"));
    });
}

std::string patchEventGroupCommand(Editor& editor, const CommandArgs& args) {
    // The four values are matched to EventGroupPatch by position, so their order must stay in step
    // with its members; an absent one stays nullopt.
    EventGroupPatch patch{args.optionalText("name"), args.optionalFlag("activeAtStart"),
                          args.optionalFlag("collapsed"), args.optionalFlag("everyLevel")};
    return edit(editor, args, "Change group",
                [&](Project& p) { patchEventGroup(p, frameArg(editor, args), args.text("groupId"), patch); });
}

std::string addCommentCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Add comment", [&](Project& p) {
        // Without text the comment holds "Write a note here".
        return addComment(p, frameArg(editor, args), args.optionalText("text").value_or("Write a note here"));
    });
}

std::string setCommentTextCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Edit comment",
                [&](Project& p) { setCommentText(p, frameArg(editor, args), args.text("rowId"), args.text("text")); });
}

std::string setEventDisabledCommand(Editor& editor, const CommandArgs& args) {
    // The flag is read first because it picks the default label: true gives "Turn event off",
    // false "Turn event on"; a "label" from the page still overrides either.
    bool disabled = args.flag("disabled");
    return edit(editor, args, disabled ? "Turn event off" : "Turn event on",
                [&](Project& p) { setEventDisabled(p, frameArg(editor, args), args.text("eventId"), disabled); });
}

std::string add3dLevelCommand(Editor& editor, const CommandArgs& args) {
    // Works on no existing level, so frameArg is not used; cols and rows each default to 16 when
    // absent.
    return edit(editor, args, "Add 3D level", [&](Project& p) {
        return add3dLevel(p, args.optionalInteger("cols").value_or(16),
                          args.optionalInteger("rows").value_or(16));
    });
}

std::string paintCellsCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Paint blocks", [&](Project& p) {
        // "indices" lists the cells to paint; a missing value is passed as an empty string.
        paintCells(p, frameArg(editor, args), args.integers("indices"), args.optionalText("value").value_or(""));
    });
}

std::string fillCellsCommand(Editor& editor, const CommandArgs& args) {
    return edit(editor, args, "Fill blocks", [&](Project& p) {
        // fillCells' return value becomes the answer; a missing value is passed as an empty
        // string.
        return fillCells(p, frameArg(editor, args), args.integer("index"), args.optionalText("value").value_or(""));
    });
}

std::string resizeMapCommand(Editor& editor, const CommandArgs& args) {
    // cols and rows are read as numbers and passed on to resizeMap.
    return edit(editor, args, "Resize map",
                [&](Project& p) { resizeMap(p, frameArg(editor, args), args.number("cols"), args.number("rows")); });
}

}  // namespace marzipod
