/*
 * Gives each library, Add an object and My library command of the bridge one function. Each reads
 * named arguments from CommandArgs, calls the library code and returns JSON text, or noResult when
 * there is nothing to return. They share editor.library: the My library list, whether it has been
 * loaded, and the borrowed game. borrowGameCommand must run before the game tab and game cards
 * exist; after closeLibraryCommand, game card keys make entryByKey throw. Saving takes steps:
 * mineItemToSaveCommand builds an item's text, then keepMineCommand records it or
 * mineSaveFailedCommand words the failure.
 */
#include "library_commands.hpp"

#include "borrowed_game.hpp"
#include "library_browser.hpp"
#include "library_entries.hpp"
#include "library_use.hpp"
#include "my_library.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/document/view_state.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

std::string libraryBrowserCommand(Editor& editor, const CommandArgs& args) {
    // Defaults: the "all" tab, an empty search, no category, and no kinds, which means all kinds.
    return libraryBrowserJson(editor, args.optionalText("tab").value_or("all"),
                              args.optionalText("search").value_or(""), args.optionalText("category"),
                              args.has("kinds") ? args.texts("kinds") : std::vector<std::string>{});
}

std::string cardPictureCommand(Editor& editor, const CommandArgs& args) {
    std::optional<SharedText> picture = cardPicture(editor, args.text("key"));
    // No picture, as for a sound card, answers noResult rather than an empty string.
    return picture ? toJson(std::string_view(**picture)) : noResult();
}

std::string cardSoundCommand(Editor& editor, const CommandArgs& args) {
    LibraryEntry entry = entryByKey(editor, args.text("key"));
    if (entry.kind != EntryKind::Sound) throw EditError("That card is not a sound.");
    // A sound card's partId is the sound's name, as libraryEntries sets it.
    return toJson(std::string_view(*builtinSoundData(entry.partId)));
}

std::string useLibraryCardCommand(Editor& editor, const CommandArgs& args) {
    std::optional<Point> at;
    // A position is used only when both x and y are given; one alone is ignored.
    if (args.has("x") && args.has("y")) at = Point{args.number("x"), args.number("y")};
    EntryUse use = useEntry(editor, entryByKey(editor, args.text("key")), at);
    // The toast is shown only when asked for; the message is returned either way.
    if (args.optionalFlag("toast").value_or(false)) showToast(editor.view, use.message);
    return record({{"message", toJson(use.message)}, {"movingNotice", toJson(use.movingNotice)}});
}

std::string newObjectCardsCommand(Editor& editor, const CommandArgs&) {
    return newObjectCardsJson(editor);
}

std::string placeNewObjectCommand(Editor& editor, const CommandArgs& args) {
    std::optional<ObjectKind> kind = fromWord<ObjectKind>(args.text("kind"));
    if (!kind) throw EditError("There is no object kind " + args.text("kind") + ".");
    std::optional<Point> at;
    if (args.has("x") && args.has("y")) at = Point{args.number("x"), args.number("y")};
    return toJson(placeNewObject(editor, *kind, args.text("name"), at).message);
}

std::string saveToMineButtonCommand(Editor& editor, const CommandArgs& args) {
    // Offered for a placed sprite or background picture: {"typeId","label"}, else null.
    for (const Frame& frame : editor.store.project.frames)
        for (const Instance& instance : frame.instances)
            if (instance.id == args.text("instanceId")) {
                const ObjectType* type = editor.store.project.objectTypes.find(instance.typeId);
                if (!type || !savableToMine(*type)) return noResult();
                return record({{"typeId", toJson(type->id)}, {"label", toJson("⭐ Save to My library")}});
            }
    return noResult();
}

std::string mineLoadedCommand(Editor& editor, const CommandArgs&) {
    return toJson(editor.library.mineLoaded);
}

std::string loadMineCommand(Editor& editor, const CommandArgs& args) {
    // The count is widened to a 64-bit integer for the JSON number.
    return toJson(static_cast<std::int64_t>(loadMine(editor, args.texts("texts"))));
}

std::string mineItemToSaveCommand(Editor& editor, const CommandArgs& args) {
    // savedAt is passed through from the caller.
    MineItem item = mineItemFor(editor.store.project, args.text("typeId"), args.number("savedAt"));
    return record({{"id", toJson(item.id)}, {"name", toJson(item.name)}, {"text", toJson(mineItemText(item))}});
}

std::string keepMineCommand(Editor& editor, const CommandArgs& args) {
    std::string text = args.text("text");
    // The text's size in bytes goes into the saved message.
    return toJson(savedToMineMessage(keepMine(editor, text).name, text.size()));
}

std::string mineSaveFailedCommand(Editor&, const CommandArgs& args) {
    return toJson(saveFailedMessage(args.text("error")));
}

std::string savableObjectsCommand(Editor& editor, const CommandArgs&) {
    return toJson(savableTypeIds(editor.store.project));
}

std::string savedAllMessageCommand(Editor&, const CommandArgs& args) {
    return toJson(savedAllMessage(static_cast<std::size_t>(args.integer("count"))));
}

std::string renamedMineCommand(Editor& editor, const CommandArgs& args) {
    // mineById throws when the id is gone, and a rename that renamedMineItem refuses answers null.
    std::optional<MineItem> renamed = renamedMineItem(mineById(editor, args.text("id")), args.text("name"));
    return renamed ? toJson(mineItemText(*renamed)) : noResult();
}

std::string removeMineQuestionCommand(Editor& editor, const CommandArgs& args) {
    return toJson(removeMineQuestion(mineById(editor, args.text("id")).name));
}

std::string forgetMineCommand(Editor& editor, const CommandArgs& args) {
    forgetMine(editor, args.text("id"));
    // Answers the same message whether or not the id existed.
    return toJson(removedFromMineMessage);
}

std::string borrowGameCommand(Editor& editor, const CommandArgs& args) {
    // Replaces any game already borrowed. If reading throws, the assignment never happens and the
    // earlier game stays open.
    editor.library.borrowed = readBorrowedGame(args.text("text"), args.text("fileName"));
    return toJson(editor.library.borrowed->gameName);
}

std::string closeLibraryCommand(Editor& editor, const CommandArgs&) {
    editor.library.borrowed.reset();
    return noResult();
}

}  // namespace marzipod
