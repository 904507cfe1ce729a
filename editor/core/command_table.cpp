#include "command_table.hpp"

#include <array>
#include <rapidjson/document.h>

#include "builtin/builtin_sounds.hpp"
#include "editor/core/document/clipboard.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/events/event_editor_json.hpp"
#include "editor/core/events/event_tab.hpp"
#include "editor/core/events/formula_panel.hpp"
#include "editor/core/shell/editor_commands.hpp"
#include "editor/core/level/grid_dialog.hpp"
#include "editor/core/dialogs/help_topics.hpp"
#include "editor/core/level/layers_panel.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/level/level_view_json.hpp"
#include "editor/core/map/map_palette.hpp"
#include "editor/core/map/map_view_json.hpp"
#include "editor/core/library/library_browser.hpp"
#include "model/json_out.hpp"
#include "editor/core/document/model_json.hpp"
#include "editor/core/play/play_session.hpp"
#include "editor/core/dialogs/share_dialog.hpp"
#include "editor/core/shell/shell_actions.hpp"
#include "editor/core/shell/shell_keys.hpp"
#include "editor/core/shell/shell_menu.hpp"
#include "editor/core/shell/shell_view.hpp"
#include "editor/core/level/path_drawing.hpp"
#include "editor/core/picture/picture_commands.hpp"
#include "editor/core/properties/properties_panel.hpp"
#include "editor/core/shell/sidebar.hpp"
#include "editor/core/storyboard/sounds_section.hpp"
#include "editor/core/storyboard/storyboard.hpp"
#include "editor/core/tutorial/tutorial_engine.hpp"
#include "editor/core/dialogs/welcome_dialog.hpp"
#include "editor/core/document/view_state_json.hpp"

namespace marzipod {

namespace {

// ---- results as JSON ----
std::string json(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}
std::string json(const std::string& text) { return json(std::string_view(text)); }
std::string json(bool value) { return value ? "true" : "false"; }
std::string json(std::int64_t value) {
    JsonOut out(false);
    out.number(static_cast<double>(value));
    return out.take();
}
std::string json(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) {
        if (out.size() > 1) out += ',';
        appendJsonString(out, text);
    }
    return out + "]";
}
std::string json(const std::optional<std::string>& text) { return text ? json(*text) : "null"; }
std::string json(const AddedObject& added) {
    return R"({"typeId":)" + json(added.typeId) + R"(,"instanceId":)" + json(added.instanceId) + "}";
}

// ---- arguments ----
std::string frameArg(const Editor& editor, const CommandArgs& args) {
    if (auto id = args.optionalText("frameId")) return *id;
    return currentFrameId(editor.view, editor.store.project);
}

// One undo step with the row's default label unless the page gives its own.
template <typename Operation>
std::string edit(Editor& editor, const CommandArgs& args, const char* defaultLabel, Operation operation) {
    std::string label = args.optionalText("label").value_or(defaultLabel);
    std::optional<std::string> mergeKey = args.optionalText("mergeKey");
    using Result = std::invoke_result_t<Operation, Project&>;
    if constexpr (std::is_void_v<Result>) {
        applyEdit(editor.store, label, operation, mergeKey);
        return "null";
    } else {
        return json(applyEdit(editor.store, label, operation, mergeKey));
    }
}

Condition conditionArg(const CommandArgs& args, std::string_view name) {
    CommandArgs c = args.record(name);
    return newCondition(c.text("def"), c.optionalText("object"), paramsFromJson(c.optionalJson("params").value_or("{}")),
                        c.optionalFlag("negated").value_or(false));
}

Action actionArg(const CommandArgs& args, std::string_view name) {
    CommandArgs a = args.record(name);
    return newAction(a.text("def"), a.optionalText("object"), paramsFromJson(a.optionalJson("params").value_or("{}")));
}

std::optional<ImageAsset> pictureArg(const CommandArgs& args, std::string_view name) {
    if (auto picture = args.optionalJson(name)) return imageFromJson(*picture);
    return std::nullopt;
}

RowPlace placeArg(const CommandArgs& args) {
    std::string where = args.text("where");
    if (where == "before") return RowPlace::Before;
    if (where == "after") return RowPlace::After;
    if (where == "inside") return RowPlace::Inside;
    throw CommandError(std::string(args.command()) + " needs \"where\" as before, after or inside.");
}

EditorTab tabArg(const CommandArgs& args, std::string_view name, EditorTab fallback) {
    auto word = args.optionalText(name);
    if (!word) return fallback;
    if (auto tab = tabFromName(*word)) return *tab;
    throw CommandError(std::string(args.command()) + " needs \"" + std::string(name) +
                       "\" as one of storyboard, frame, events, picture.");
}

// Runs an action of the toolbar, the menu bar or the keyboard: here when it
// is the editor's, else {"pageAction": name} for the page to carry out.
std::string runAction(Editor& editor, std::optional<ShellAction> action, double dx = 0, double dy = 0) {
    bool done = false;
    std::optional<std::string> forPage;
    if (action) {
        if (pageAction(*action)) forPage = std::string(actionName(*action));
        else done = performAction(editor, *action, dx, dy);
    }
    return R"({"done":)" + json(done) + R"(,"pageAction":)" + json(forPage) + "}";
}

Question questionArg(const CommandArgs& args) {
    std::string kind = args.text("kind");
    if (kind == "discard") return Question::Discard;
    if (kind == "quit") return Question::Quit;
    if (kind == "tutorial") return Question::Tutorial;
    throw CommandError("question needs \"kind\" as discard, quit or tutorial.");
}

PointerPhase phaseArg(const CommandArgs& args) {
    constexpr std::pair<std::string_view, PointerPhase> phases[] = {
        {"down", PointerPhase::Down},   {"move", PointerPhase::Move},   {"up", PointerPhase::Up},
        {"cancel", PointerPhase::Cancel}, {"leave", PointerPhase::Leave}, {"double", PointerPhase::DoubleClick},
    };
    const std::string phase = args.text("phase");
    for (const auto& [name, value] : phases)
        if (name == phase) return value;
    throw CommandError(std::string(args.command()) + " needs \"phase\" as down, move, up, cancel, leave or double.");
}

// The grid dialog's numbers as typed (text or numbers): each read by its field's rule.
GridChoice gridChoiceArg(const CommandArgs& args) {
    GridChoice choice;
    std::int64_t* values[] = {&choice.columns, &choice.rows, &choice.gap};
    for (std::size_t i = 0; i < gridFields.size(); ++i) {
        const std::string name(gridFields[i].name);
        if (!args.has(name)) continue;
        std::string typed = args.json(name);
        if (!typed.empty() && typed.front() == '"') typed = args.text(name);
        *values[i] = typedGridValue(gridFields[i], typed, *values[i]);
    }
    return choice;
}

using Args = const CommandArgs&;

// One row per command, in the groups of the header.
const std::array commands{
    // ---- document ----
    CommandDef{"undo", [](Editor& e, Args) { undo(e.store); return std::string("null"); }},
    CommandDef{"redo", [](Editor& e, Args) { redo(e.store); return std::string("null"); }},
    CommandDef{"sealEdit", [](Editor& e, Args) { sealEdit(e.store); return std::string("null"); }},
    CommandDef{"newGame", [](Editor& e, Args) { newGame(e); return std::string("null"); }},
    CommandDef{"openGameFromText",
               [](Editor& e, Args a) {
                   return json(openGameFromText(e, a.text("text"), a.text("fileName"), a.optionalText("handle")));
               }},
    CommandDef{"openFailed", [](Editor& e, Args a) { openFailed(e, a.text("error")); return std::string("null"); }},
    CommandDef{"saveText",
               [](Editor& e, Args) {
                   return R"({"text":)" + json(saveText(e)) + R"(,"suggestedName":)" + json(suggestedFileName(e)) + "}";
               }},
    CommandDef{"saveSucceeded",
               [](Editor& e, Args a) {
                   saveSucceeded(e, a.text("fileName"), a.optionalText("handle"));
                   return std::string("null");
               }},
    CommandDef{"saveFailed", [](Editor& e, Args a) { saveFailed(e, a.text("error")); return std::string("null"); }},
    CommandDef{"autosaveText", [](Editor& e, Args a) { return json(autosaveText(e, a.number("at"))); }},
    CommandDef{"peekAutosave",
               [](Editor&, Args a) {
                   auto info = peekAutosave(a.text("text"));
                   if (!info) return std::string("null");
                   JsonOut out(false);
                   out.beginObject();
                   out.member("name", info->name);
                   out.member("at", info->at);
                   out.endObject();
                   return out.take();
               }},
    CommandDef{"recoverAutosave", [](Editor& e, Args a) { return json(recoverAutosave(e, a.text("text"))); }},

    // ---- view ----
    CommandDef{"selectFrame",
               [](Editor& e, Args a) {
                   selectFrame(e.view, a.text("frameId"), tabArg(a, "view", EditorTab::Frame));
                   return std::string("null");
               }},
    CommandDef{"editPictures", [](Editor& e, Args a) { return json(editPictures(e.view, e.store.project, a.text("typeId"))); }},
    CommandDef{"setView", [](Editor& e, Args a) { setViewFields(e.view, a); return std::string("null"); }},
    CommandDef{"requestView",
               [](Editor& e, Args a) {
                   auto kind = zoomRequestFromName(a.text("kind"));
                   if (!kind) throw CommandError("requestView needs \"kind\" as in, out or fit.");
                   std::int64_t n = e.view.viewRequest ? e.view.viewRequest->n + 1 : 1;
                   e.view.viewRequest = ViewRequest{*kind, n};
                   return std::string("null");
               }},
    CommandDef{"startPlay",
               [](Editor& e, Args a) {
                   return json(startPlay(e.view, a.optionalInteger("startFrame").value_or(0)));
               }},
    CommandDef{"stopPlay", [](Editor& e, Args) { e.view.play.reset(); return std::string("null"); }},
    CommandDef{"openDialog",
               [](Editor& e, Args a) {
                   std::string fields = a.optionalJson("fields").value_or("{}");
                   if (fields.empty() || fields.front() != '{')
                       throw CommandError("openDialog needs \"fields\" as a record.");
                   e.view.dialog = DialogState{a.text("kind"), fields};
                   return std::string("null");
               }},
    CommandDef{"closeDialog", [](Editor& e, Args) { e.view.dialog.reset(); return std::string("null"); }},
    CommandDef{"showToast", [](Editor& e, Args a) { showToast(e.view, a.text("message")); return std::string("null"); }},

    // ---- the editor's frame: toolbar, keys, menu bar, sidebar, dialogs ----
    CommandDef{"shellView", [](Editor& e, Args) { return shellViewJson(e); }},
    CommandDef{"action",
               [](Editor& e, Args a) {
                   auto action = actionFromName(a.text("name"));
                   if (!action) throw CommandError("There is no action called \"" + a.text("name") + "\".");
                   return runAction(e, action, a.optionalNumber("dx").value_or(0), a.optionalNumber("dy").value_or(0));
               }},
    CommandDef{"pressKey",
               [](Editor& e, Args a) {
                   KeyPress key{a.text("code"), a.optionalText("key").value_or(""), a.optionalFlag("command").value_or(false),
                                a.optionalFlag("shift").value_or(false), a.optionalFlag("alt").value_or(false)};
                   KeySituation situation = situationOf(e);
                   situation.typing = a.optionalFlag("typing").value_or(false);
                   situation.popoverOpen = a.optionalFlag("popoverOpen").value_or(false);
                   situation.keyPickerListening = a.optionalFlag("keyPickerListening").value_or(false);
                   situation.dialogOpen = situation.dialogOpen || a.optionalFlag("dialogShowing").value_or(false);
                   KeyAnswer answer = shortcutFor(key, situation);
                   std::string result = runAction(e, answer.action, answer.dx, answer.dy);
                   return R"({"handled":)" + json(answer.handled) + "," + result.substr(1);
               }},
    CommandDef{"menu",
               [](Editor& e, Args a) { return runAction(e, menuAction(a.text("id"), e.view.play.has_value())); }},
    CommandDef{"chooseLevel", [](Editor& e, Args a) { chooseLevel(e, a.text("frameId")); return std::string("null"); }},
    CommandDef{"newLevel",
               [](Editor& e, Args a) { return json(addLevelFromSidebar(e, a.optionalFlag("firstPerson").value_or(false))); }},
    CommandDef{"selectEveryCopy",
               [](Editor& e, Args a) { selectEveryCopy(e, a.text("typeId")); return std::string("null"); }},
    CommandDef{"question", [](Editor& e, Args a) { return json(questionBefore(e, questionArg(a))); }},
    CommandDef{"startTutorial", [](Editor& e, Args) { startTutorial(e); return std::string("null"); }},
    CommandDef{"tutorialView", [](Editor& e, Args) { return tutorialViewJson(e); }},
    CommandDef{"tutorialNext", [](Editor& e, Args) { tutorialNext(e); return std::string("null"); }},
    CommandDef{"tutorialBack", [](Editor& e, Args) { tutorialBack(e); return std::string("null"); }},
    CommandDef{"tutorialDoIt", [](Editor& e, Args) { return json(tutorialDoIt(e)); }},
    CommandDef{"tutorialAdvance", [](Editor& e, Args a) { return json(tutorialAdvance(e, a.integer("serial"))); }},
    CommandDef{"stopTutorial", [](Editor& e, Args) { stopTutorial(e); return std::string("null"); }},
    CommandDef{"sampleList", [](Editor&, Args) { return sampleListJson(); }},
    CommandDef{"welcomeTexts", [](Editor&, Args) { return welcomeTextsJson(); }},
    CommandDef{"helpTopics", [](Editor&, Args) { return helpTopicsJson(); }},
    CommandDef{"openSample", [](Editor& e, Args a) { return json(openSample(e, a.text("sampleId"))); }},
    CommandDef{"setPlayerScript",
               [](Editor& e, Args a) { e.playerScript = a.text("text"); return std::string("null"); }},
    CommandDef{"shareDialog",
               [](Editor& e, Args a) {
                   auto title = a.optionalText("title");
                   return shareDialogJson(e, title ? &*title : nullptr);
               }},
    CommandDef{"sharedPage",
               [](Editor& e, Args a) {
                   SharedPage page = sharedPage(e, a.text("title"));
                   return R"({"html":)" + json(page.html) + R"(,"fileName":)" + json(page.fileName) + "}";
               }},
    CommandDef{"shareSucceeded",
               [](Editor& e, Args a) { shareSucceeded(e, a.text("fileName")); return std::string("null"); }},
    CommandDef{"shareFailed", [](Editor& e, Args a) { shareFailed(e, a.text("error")); return std::string("null"); }},

    // ---- editor commands ----
    CommandDef{"deleteObjects", [](Editor& e, Args) { return json(deleteObjects(e)); }},
    CommandDef{"duplicateObjects", [](Editor& e, Args) { return json(duplicateObjects(e)); }},
    CommandDef{"nudge", [](Editor& e, Args a) { return json(nudge(e, a.number("dx"), a.number("dy"))); }},
    CommandDef{"selectAll", [](Editor& e, Args) { return json(selectAll(e)); }},
    CommandDef{"deleteEventRow", [](Editor& e, Args) { return json(deleteEventRow(e)); }},
    CommandDef{"duplicateEventRow", [](Editor& e, Args) { return json(duplicateEventRow(e)); }},
    CommandDef{"copy", [](Editor& e, Args) { return json(copySelection(e)); }},
    CommandDef{"cut", [](Editor& e, Args) { return json(cutSelection(e)); }},
    CommandDef{"paste", [](Editor& e, Args) { return json(paste(e)); }},

    // ---- levels ----
    CommandDef{"addLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add level", [&](Project& p) { return addLevel(p, a.optionalInteger("after")); });
               }},
    CommandDef{"duplicateLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Duplicate level", [&](Project& p) { return duplicateLevel(p, frameArg(e, a)); });
               }},
    CommandDef{"deleteLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete level", [&](Project& p) { return deleteLevel(p, frameArg(e, a)); });
               }},
    CommandDef{"moveLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Reorder levels",
                               [&](Project& p) { moveLevel(p, a.integer("from"), a.integer("to")); });
               }},
    CommandDef{"patchLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change level", [&](Project& p) { patchLevel(p, frameArg(e, a), a.json("fields")); });
               }},
    CommandDef{"makeLevelScroll",
               [](Editor& e, Args a) { return makeLevelScroll(e.store.project, frameArg(e, a)); }},
    CommandDef{"levelScrollOffFields", [](Editor&, Args) { return levelScrollOffFields(); }},
    CommandDef{"setBackground",
               [](Editor& e, Args a) {
                   BackgroundMode mode = BackgroundMode::Stretch;
                   if (auto word = a.optionalText("mode")) {
                       auto parsed = fromWord<BackgroundMode>(*word);
                       if (!parsed) throw CommandError("setBackground needs \"mode\" as stretch, across or tile.");
                       mode = *parsed;
                   }
                   return edit(e, a, "Change background",
                               [&](Project& p) { setBackground(p, frameArg(e, a), pictureArg(a, "picture"), mode); });
               }},

    // ---- objects placed in a level ----
    CommandDef{"addInstance",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add object", [&](Project& p) {
                       return addInstance(p, frameArg(e, a), a.text("typeId"), a.number("x"), a.number("y"),
                                          a.optionalText("layerId"));
                   });
               }},
    CommandDef{"addFromLibrary",
               [](Editor& e, Args a) {
                   CommandArgs item = a.record("item");
                   NewObjectType made;
                   made.type = typeFromJson(item.json("type"));
                   if (item.has("images"))
                       for (const CommandArgs& image : item.records("images"))
                           made.images.push_back(imageFromJson(image.json("picture")));
                   return edit(e, a, "Add object", [&](Project& p) {
                       return addFromLibrary(p, frameArg(e, a), made, a.number("x"), a.number("y"),
                                             a.optionalText("layerId"));
                   });
               }},
    CommandDef{"moveInstances",
               [](Editor& e, Args a) {
                   std::vector<InstancePosition> moves;
                   for (const CommandArgs& m : a.records("moves")) moves.push_back({m.text("id"), m.number("x"), m.number("y")});
                   return edit(e, a, "Move object", [&](Project& p) { moveInstances(p, frameArg(e, a), moves); });
               }},
    CommandDef{"deleteInstances",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete object", [&](Project& p) { deleteInstances(p, frameArg(e, a), a.texts("ids")); });
               }},
    CommandDef{"duplicateInstances",
               [](Editor& e, Args a) {
                   return edit(e, a, "Duplicate", [&](Project& p) {
                       return duplicateInstances(p, frameArg(e, a), a.texts("ids"), a.optionalNumber("dx").value_or(16),
                                                 a.optionalNumber("dy").value_or(16));
                   });
               }},
    CommandDef{"makeGrid",
               [](Editor& e, Args a) {
                   return edit(e, a, "Make a grid", [&](Project& p) {
                       return makeGrid(p, frameArg(e, a), a.text("instanceId"), a.integer("columns"), a.integer("rows"),
                                       a.number("stepX"), a.number("stepY"));
                   });
               }},
    CommandDef{"bringToFront",
               [](Editor& e, Args a) {
                   return edit(e, a, "Bring to front", [&](Project& p) { bringToFront(p, frameArg(e, a), a.texts("ids")); });
               }},
    CommandDef{"sendToBack",
               [](Editor& e, Args a) {
                   return edit(e, a, "Send to back", [&](Project& p) { sendToBack(p, frameArg(e, a), a.texts("ids")); });
               }},
    CommandDef{"patchInstance",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change object", [&](Project& p) {
                       patchInstance(p, frameArg(e, a), a.text("instanceId"), a.json("fields"));
                   });
               }},

    // ---- object types ----
    CommandDef{"renameType",
               [](Editor& e, Args a) {
                   return edit(e, a, "Rename object", [&](Project& p) { return renameType(p, a.text("typeId"), a.text("name")); });
               }},
    CommandDef{"patchType",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change object", [&](Project& p) { patchType(p, a.text("typeId"), a.json("fields")); });
               }},
    CommandDef{"setMovement",
               [](Editor& e, Args a) {
                   Movement movement = movementFromJson(a.json("movement"));
                   return edit(e, a, "Change movement", [&](Project& p) { setMovement(p, a.text("typeId"), movement); });
               }},
    CommandDef{"setLivesIcon",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change icon",
                               [&](Project& p) { setLivesIcon(p, a.text("typeId"), pictureArg(a, "picture")); });
               }},
    CommandDef{"addGroupType",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add group", [&](Project& p) { return addGroupType(p, a.optionalText("name").value_or("")); });
               }},
    CommandDef{"setGroupMember",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change group", [&](Project& p) {
                       setGroupMember(p, a.text("groupId"), a.text("typeId"), a.flag("inGroup"));
                   });
               }},
    CommandDef{"setButtonLook",
               [](Editor& e, Args a) {
                   return edit(e, a, "Change button", [&](Project& p) { setButtonLook(p, a.text("typeId"), a.text("look")); });
               }},
    CommandDef{"pruneImages",
               [](Editor& e, Args a) { return edit(e, a, "Tidy pictures", [&](Project& p) { pruneImages(p); }); }},

    // ---- layers ----
    CommandDef{"addLayer",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add layer", [&](Project& p) { return addLayer(p, frameArg(e, a), a.optionalText("name")); });
               }},
    CommandDef{"patchLayer",
               [](Editor& e, Args a) {
                   LayerPatch patch{a.optionalFlag("visible"), a.optionalFlag("locked"), a.optionalText("name")};
                   return edit(e, a, "Change layer",
                               [&](Project& p) { patchLayer(p, frameArg(e, a), a.text("layerId"), patch); });
               }},
    CommandDef{"moveLayer",
               [](Editor& e, Args a) {
                   return edit(e, a, "Reorder layers",
                               [&](Project& p) { moveLayer(p, frameArg(e, a), a.text("layerId"), a.integer("step")); });
               }},
    CommandDef{"deleteLayer",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete layer",
                               [&](Project& p) { return deleteLayer(p, frameArg(e, a), a.text("layerId")); });
               }},
    CommandDef{"moveToLayer",
               [](Editor& e, Args a) {
                   return edit(e, a, "Move to layer",
                               [&](Project& p) { moveToLayer(p, frameArg(e, a), a.texts("ids"), a.text("layerId")); });
               }},

    // ---- event rows ----
    CommandDef{"addEvent",
               [](Editor& e, Args a) {
                   Condition condition = conditionArg(a, "condition");
                   return edit(e, a, "Add event", [&](Project& p) {
                       return addEvent(p, frameArg(e, a), condition, a.optionalText("groupId"));
                   });
               }},
    CommandDef{"addCondition",
               [](Editor& e, Args a) {
                   Condition condition = conditionArg(a, "condition");
                   return edit(e, a, "Add condition", [&](Project& p) {
                       addCondition(p, frameArg(e, a), a.text("eventId"), condition);
                   });
               }},
    CommandDef{"setConditionParams",
               [](Editor& e, Args a) {
                   auto params = paramsFromJson(a.json("params"));
                   return edit(e, a, "Change condition", [&](Project& p) {
                       setConditionParams(p, frameArg(e, a), a.text("eventId"), a.text("conditionId"), params);
                   });
               }},
    CommandDef{"setActionParams",
               [](Editor& e, Args a) {
                   auto params = paramsFromJson(a.json("params"));
                   return edit(e, a, "Change action", [&](Project& p) {
                       setActionParams(p, frameArg(e, a), a.text("eventId"), a.text("actionId"), params);
                   });
               }},
    CommandDef{"toggleNegated",
               [](Editor& e, Args a) {
                   return edit(e, a, "Negate condition", [&](Project& p) {
                       toggleNegated(p, frameArg(e, a), a.text("eventId"), a.text("conditionId"));
                   });
               }},
    CommandDef{"deleteCondition",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete condition", [&](Project& p) {
                       deleteCondition(p, frameArg(e, a), a.text("eventId"), a.text("conditionId"));
                   });
               }},
    CommandDef{"addAction",
               [](Editor& e, Args a) {
                   Action action = actionArg(a, "action");
                   return edit(e, a, "Add action",
                               [&](Project& p) { addAction(p, frameArg(e, a), a.text("eventId"), action); });
               }},
    CommandDef{"deleteAction",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete action", [&](Project& p) {
                       deleteAction(p, frameArg(e, a), a.text("eventId"), a.text("actionId"));
                   });
               }},
    CommandDef{"moveAction",
               [](Editor& e, Args a) {
                   return edit(e, a, "Move action", [&](Project& p) {
                       moveAction(p, frameArg(e, a), a.text("eventId"), a.text("actionId"), a.integer("step"));
                   });
               }},
    CommandDef{"deleteRow",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete event", [&](Project& p) { deleteRow(p, frameArg(e, a), a.text("rowId")); });
               }},
    CommandDef{"duplicateRow",
               [](Editor& e, Args a) {
                   return edit(e, a, "Duplicate", [&](Project& p) { return duplicateRow(p, frameArg(e, a), a.text("rowId")); });
               }},
    CommandDef{"moveRow",
               [](Editor& e, Args a) {
                   RowPlace where = placeArg(a);
                   return edit(e, a, "Move event", [&](Project& p) {
                       moveRow(p, frameArg(e, a), a.text("rowId"), a.text("targetId"), where);
                   });
               }},
    CommandDef{"addEventGroup",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add group", [&](Project& p) {
                       return addEventGroup(p, frameArg(e, a), a.optionalText("name").value_or("New group"));
                   });
               }},
    CommandDef{"patchEventGroup",
               [](Editor& e, Args a) {
                   EventGroupPatch patch{a.optionalText("name"), a.optionalFlag("activeAtStart"),
                                         a.optionalFlag("collapsed"), a.optionalFlag("everyLevel")};
                   return edit(e, a, "Change group",
                               [&](Project& p) { patchEventGroup(p, frameArg(e, a), a.text("groupId"), patch); });
               }},
    CommandDef{"addComment",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add comment", [&](Project& p) {
                       return addComment(p, frameArg(e, a), a.optionalText("text").value_or("Write a note here"));
                   });
               }},
    CommandDef{"setCommentText",
               [](Editor& e, Args a) {
                   return edit(e, a, "Edit comment",
                               [&](Project& p) { setCommentText(p, frameArg(e, a), a.text("rowId"), a.text("text")); });
               }},
    CommandDef{"setEventDisabled",
               [](Editor& e, Args a) {
                   bool disabled = a.flag("disabled");
                   return edit(e, a, disabled ? "Turn event off" : "Turn event on",
                               [&](Project& p) { setEventDisabled(p, frameArg(e, a), a.text("eventId"), disabled); });
               }},

    // ---- the Events tab ----
    CommandDef{"eventGrid",
               [](Editor& e, Args a) {
                   EventFilter filter{a.optionalText("search").value_or(""), a.optionalText("objectFilter")};
                   if (filter.objectId && filter.objectId->empty()) filter.objectId.reset();
                   return eventGridJson(e, filter);
               }},
    CommandDef{"eventList", [](Editor& e, Args) { return eventListJson(e); }},
    CommandDef{"eventRowMenu",
               [](Editor& e, Args a) {
                   return eventMenuJson(rowMenu(e.store.project, frameArg(e, a), a.text("rowId")));
               }},
    CommandDef{"eventConditionMenu",
               [](Editor& e, Args a) {
                   return eventMenuJson(
                       conditionMenu(e.store.project, frameArg(e, a), a.text("eventId"), a.text("conditionId")));
               }},
    CommandDef{"eventCellMenu",
               [](Editor& e, Args a) {
                   return eventMenuJson(
                       cellMenu(e.store.project, frameArg(e, a), a.text("eventId"), a.text("columnKey"), e.view.mode));
               }},
    CommandDef{"eventPicker",
               [](Editor& e, Args a) {
                   return eventPickerJson(eventPicker(e.store.project, frameArg(e, a), e.view.mode, a.flag("forNewEvent"),
                                                      a.optionalText("search").value_or(""), a.optionalText("column")),
                                          e.store.project);
               }},
    CommandDef{"parameterDialog",
               [](Editor& e, Args a) {
                   return parameterDialogJson(parameterDialog(e.store.project, e.view.mode, dialogRequestArg(e, a)));
               }},
    CommandDef{"confirmParameterDialog",
               [](Editor& e, Args a) { return json(confirmParameterDialog(e, dialogRequestArg(e, a), dialogIdsArg(a))); }},
    CommandDef{"eventDropTarget",
               [](Editor& e, Args a) {
                   return dropTargetJson(dropTargetFor(e.store.project, frameArg(e, a), a.text("rowId"),
                                                       a.text("targetId"), a.number("fraction")));
               }},
    CommandDef{"dropEventRow",
               [](Editor& e, Args a) {
                   return json(dropEventRow(e, a.text("rowId"), a.text("targetId"), a.number("fraction")));
               }},
    CommandDef{"newEventGroup", [](Editor& e, Args) { return json(newEventGroup(e)); }},
    CommandDef{"newEventComment", [](Editor& e, Args) { return json(newEventComment(e)); }},
    CommandDef{"renameEventGroup",
               [](Editor& e, Args a) {
                   renameEventGroup(e, a.text("groupId"), a.text("name"));
                   return std::string("null");
               }},
    CommandDef{"setGroupSwitch",
               [](Editor& e, Args a) {
                   auto which = groupSwitchFromName(a.text("switch"));
                   if (!which) throw CommandError("setGroupSwitch needs \"switch\" as open, activeAtStart or everyLevel.");
                   setGroupSwitch(e, a.text("groupId"), *which, a.flag("on"));
                   return std::string("null");
               }},
    CommandDef{"editComment",
               [](Editor& e, Args a) {
                   editComment(e, a.text("rowId"), a.text("text"));
                   return std::string("null");
               }},
    CommandDef{"duplicateEventRowById", [](Editor& e, Args a) { return json(duplicateEventRowById(e, a.text("rowId"))); }},
    CommandDef{"formulaPanel", [](Editor& e, Args) { return formulaPanelJson(e.store.project); }},
    CommandDef{"insertIntoFormula",
               [](Editor&, Args a) {
                   return insertionJson(a.text("text"), static_cast<std::size_t>(std::max<std::int64_t>(0, a.integer("start"))),
                                        static_cast<std::size_t>(std::max<std::int64_t>(0, a.integer("end"))),
                                        a.text("inserted"));
               }},
    CommandDef{"deleteEventRowById",
               [](Editor& e, Args a) {
                   deleteEventRowById(e, a.text("rowId"));
                   return std::string("null");
               }},

    // ---- 3D maps ----
    CommandDef{"add3dLevel",
               [](Editor& e, Args a) {
                   return edit(e, a, "Add 3D level", [&](Project& p) {
                       return add3dLevel(p, a.optionalInteger("cols").value_or(16),
                                         a.optionalInteger("rows").value_or(16));
                   });
               }},
    CommandDef{"paintCells",
               [](Editor& e, Args a) {
                   return edit(e, a, "Paint blocks", [&](Project& p) {
                       paintCells(p, frameArg(e, a), a.integers("indices"), a.optionalText("value").value_or(""));
                   });
               }},
    CommandDef{"fillCells",
               [](Editor& e, Args a) {
                   return edit(e, a, "Fill blocks", [&](Project& p) {
                       return fillCells(p, frameArg(e, a), a.integer("index"), a.optionalText("value").value_or(""));
                   });
               }},
    CommandDef{"resizeMap",
               [](Editor& e, Args a) {
                   return edit(e, a, "Resize map",
                               [&](Project& p) { resizeMap(p, frameArg(e, a), a.number("cols"), a.number("rows")); });
               }},

    // ---- the level view ----
    CommandDef{"levelView", [](Editor& e, Args) { return levelViewJson(e, syncLevelView(e)); }},
    CommandDef{"levelViewOpen",
               [](Editor& e, Args a) { return levelViewJson(e, openLevelView(e, a.number("width"), a.number("height"))); }},
    CommandDef{"levelViewResize",
               [](Editor& e, Args a) {
                   return levelViewJson(e, resizeLevelView(e, a.number("width"), a.number("height")));
               }},
    CommandDef{"levelPointer",
               [](Editor& e, Args a) {
                   PointerEvent event;
                   event.phase = phaseArg(a);
                   event.x = a.number("x");
                   event.y = a.number("y");
                   event.button = static_cast<int>(a.optionalInteger("button").value_or(0));
                   event.shift = a.optionalFlag("shift").value_or(false);
                   event.alt = a.optionalFlag("alt").value_or(false);
                   event.command = a.optionalFlag("command").value_or(false);
                   return levelViewJson(e, levelPointer(e, event));
               }},
    CommandDef{"levelWheel",
               [](Editor& e, Args a) {
                   // Wheels that count lines or pages: a line is 16 pixels, a page the canvas's height.
                   const std::int64_t mode = a.optionalInteger("deltaMode").value_or(0);
                   const double unit = mode == 1 ? 16 : mode == 2 ? std::max(1.0, e.levelView.canvasHeight) : 1;
                   WheelEvent event{a.number("x"), a.number("y"), a.number("dx") * unit, a.number("dy") * unit,
                                    a.optionalFlag("command").value_or(false)};
                   return levelViewJson(e, levelWheel(e, event));
               }},
    CommandDef{"levelSpace", [](Editor& e, Args a) { return levelViewJson(e, levelSpace(e, a.flag("held"))); }},
    CommandDef{"levelZoom",
               [](Editor& e, Args a) {
                   auto kind = zoomRequestFromName(a.text("kind"));
                   if (!kind) throw CommandError("levelZoom needs \"kind\" as in, out or fit.");
                   return levelViewJson(e, levelZoom(e, *kind));
               }},
    CommandDef{"levelAnimate", [](Editor& e, Args) { return levelViewJson(e, levelAnimate(e)); }},

    // ---- the map view of a 3D level ----
    CommandDef{"mapView", [](Editor& e, Args) { return mapViewJson(e, syncMapView(e)); }},
    CommandDef{"mapViewOpen",
               [](Editor& e, Args a) { return mapViewJson(e, openMapView(e, a.number("width"), a.number("height"))); }},
    CommandDef{"mapViewResize",
               [](Editor& e, Args a) { return mapViewJson(e, resizeMapView(e, a.number("width"), a.number("height"))); }},
    CommandDef{"mapPointer",
               [](Editor& e, Args a) {
                   PointerEvent event;
                   event.phase = phaseArg(a);
                   event.x = a.number("x");
                   event.y = a.number("y");
                   event.button = static_cast<int>(a.optionalInteger("button").value_or(0));
                   event.shift = a.optionalFlag("shift").value_or(false);
                   event.alt = a.optionalFlag("alt").value_or(false);
                   event.command = a.optionalFlag("command").value_or(false);
                   return mapViewJson(e, mapPointer(e, event));
               }},
    CommandDef{"mapWheel",
               [](Editor& e, Args a) {
                   const std::int64_t mode = a.optionalInteger("deltaMode").value_or(0);
                   const double unit = mode == 1 ? 16 : mode == 2 ? std::max(1.0, e.mapView.canvasHeight) : 1;
                   WheelEvent event{a.number("x"), a.number("y"), a.number("dx") * unit, a.number("dy") * unit,
                                    a.optionalFlag("command").value_or(false)};
                   return mapViewJson(e, mapWheel(e, event));
               }},
    CommandDef{"mapZoom",
               [](Editor& e, Args a) {
                   auto kind = zoomRequestFromName(a.text("kind"));
                   if (!kind) throw CommandError("mapZoom needs \"kind\" as in, out or fit.");
                   return mapViewJson(e, mapZoom(e, *kind));
               }},
    CommandDef{"mapFilled", [](Editor& e, Args a) { return mapViewJson(e, setBoxFilled(e, a.flag("filled"))); }},
    CommandDef{"mapKey",
               [](Editor& e, Args a) {
                   const MapKeyAnswer key = mapKey(e, a.text("code"), a.optionalFlag("shift").value_or(false));
                   return mapViewJson(e, key.answer, key.handled);
               }},
    CommandDef{"chooseMapBlock",
               [](Editor& e, Args a) {
                   const std::string typeId = a.text("typeId");
                   const ObjectType* type = e.store.project.objectTypes.find(typeId);
                   if (!type || !fieldsOf<WallType>(*type)) throw CommandError("No block " + typeId);
                   chooseBlock(e.view, typeId);
                   return std::string("null");
               }},
    CommandDef{"chooseMapSprite",
               [](Editor& e, Args a) {
                   const std::string typeId = a.text("typeId");
                   const ObjectType* type = e.store.project.objectTypes.find(typeId);
                   if (!type || !fieldsOf<ActiveType>(*type)) throw CommandError("No sprite " + typeId);
                   chooseSprite(e.view, typeId);
                   return std::string("null");
               }},
    CommandDef{"renameBlock", [](Editor& e, Args a) { return json(renameBlock(e, a.text("name"))); }},
    CommandDef{"setBlockDoor", [](Editor& e, Args a) { return json(setBlockDoor(e, a.flag("door"))); }},
    CommandDef{"setBlockLocked", [](Editor& e, Args a) { return json(setBlockLocked(e, a.flag("locked"))); }},
    CommandDef{"layersPanel", [](Editor& e, Args) { return layersPanelJson(e); }},
    CommandDef{"newLayer", [](Editor& e, Args) { return json(addLayerInFront(e)); }},
    CommandDef{"showLayer",
               [](Editor& e, Args a) { showLayer(e, a.text("layerId"), a.flag("visible")); return std::string("null"); }},
    CommandDef{"lockLayer",
               [](Editor& e, Args a) { lockLayer(e, a.text("layerId"), a.flag("locked")); return std::string("null"); }},
    CommandDef{"renameLayer",
               [](Editor& e, Args a) { renameLayer(e, a.text("layerId"), a.text("name")); return std::string("null"); }},
    CommandDef{"moveObjectsToLayer",
               [](Editor& e, Args a) {
                   std::vector<std::string> ids = a.has("ids") ? a.texts("ids") : e.view.selectedInstanceIds;
                   moveObjectsToLayer(e, ids, a.text("layerId"));
                   return std::string("null");
               }},
    CommandDef{"deleteLayerQuestion",
               [](Editor& e, Args a) { return json(deleteLayerQuestion(e, a.text("layerId"))); }},
    CommandDef{"removeLayer", [](Editor& e, Args a) { return json(removeLayer(e, a.text("layerId"))); }},
    CommandDef{"dropLayer",
               [](Editor& e, Args a) {
                   dropLayer(e, a.text("layerId"), a.text("targetLayerId"));
                   return std::string("null");
               }},
    CommandDef{"highlightLayer",
               [](Editor& e, Args a) { highlightLayer(e, a.text("layerId")); return std::string("null"); }},
    CommandDef{"expandLayer",
               [](Editor& e, Args a) {
                   expandLayer(e, a.text("layerId"), a.flag("expanded"));
                   return std::string("null");
               }},
    CommandDef{"selectLayerObject",
               [](Editor& e, Args a) { selectLayerObject(e, a.text("instanceId")); return std::string("null"); }},
    CommandDef{"draggedObjects", [](Editor& e, Args a) { return json(draggedObjects(e, a.text("instanceId"))); }},
    CommandDef{"gridDialog",
               [](Editor& e, Args a) { return gridDialogJson(e, a.text("instanceId"), gridChoiceArg(a)); }},
    CommandDef{"makeGridFromDialog",
               [](Editor& e, Args a) { return json(makeGridFromDialog(e, a.text("instanceId"), gridChoiceArg(a))); }},

    // ---- the picture editor ----
    CommandDef{"pictureEditor", pictureEditorCommand},
    CommandDef{"pictureCanvas", pictureCanvasCommand},
    CommandDef{"picturePointer", picturePointerCommand},
    CommandDef{"pictureWheel", pictureWheelCommand},
    CommandDef{"pictureKey", pictureKeyCommand},
    CommandDef{"pictureSet", pictureSetCommand},
    CommandDef{"pictureDo", pictureDoCommand},
    CommandDef{"pictureImport", pictureImportCommand},

    // ---- library ----
    CommandDef{"libraryBrowser",
               [](Editor& e, Args a) {
                   return libraryBrowserJson(e, a.optionalText("tab").value_or("all"),
                                             a.optionalText("search").value_or(""), a.optionalText("category"),
                                             a.has("kinds") ? a.texts("kinds") : std::vector<std::string>{});
               }},
    CommandDef{"cardPicture",
               [](Editor& e, Args a) {
                   std::optional<SharedText> picture = cardPicture(e, a.text("key"));
                   return picture ? json(std::string_view(**picture)) : std::string("null");
               }},
    CommandDef{"cardSound",
               [](Editor& e, Args a) {
                   LibraryEntry entry = entryByKey(e, a.text("key"));
                   if (entry.kind != EntryKind::Sound) throw EditError("That card is not a sound.");
                   return json(std::string_view(*builtinSoundData(entry.partId)));
               }},
    CommandDef{"useLibraryCard",
               [](Editor& e, Args a) {
                   std::optional<Point> at;
                   if (a.has("x") && a.has("y")) at = Point{a.number("x"), a.number("y")};
                   EntryUse use = useEntry(e, entryByKey(e, a.text("key")), at);
                   if (a.optionalFlag("toast").value_or(false)) showToast(e.view, use.message);
                   return R"({"message":)" + json(use.message) + R"(,"movingNotice":)" + json(use.movingNotice) + "}";
               }},
    CommandDef{"newObjectCards", [](Editor& e, Args) { return newObjectCardsJson(e); }},
    CommandDef{"placeNewObject",
               [](Editor& e, Args a) {
                   std::optional<ObjectKind> kind = fromWord<ObjectKind>(a.text("kind"));
                   if (!kind) throw EditError("There is no object kind " + a.text("kind") + ".");
                   std::optional<Point> at;
                   if (a.has("x") && a.has("y")) at = Point{a.number("x"), a.number("y")};
                   return json(placeNewObject(e, *kind, a.text("name"), at).message);
               }},
    CommandDef{"pathButton",
               [](Editor& e, Args a) {
                   auto button = pathButtonFor(e.store.project, e.view, a.text("instanceId"));
                   if (!button) return std::string("null");
                   return R"({"label":)" + json(button->label) + R"(,"drawing":)" + json(button->drawing) + "}";
               }},
    CommandDef{"startPathDrawing",
               [](Editor& e, Args a) { return json(startPathDrawing(e.store.project, e.view, a.text("instanceId"))); }},
    CommandDef{"saveToMineButton",
               [](Editor& e, Args a) {
                   // Offered for a placed sprite or background picture: {"typeId","label"}, else null.
                   for (const Frame& frame : e.store.project.frames)
                       for (const Instance& instance : frame.instances)
                           if (instance.id == a.text("instanceId")) {
                               const ObjectType* type = e.store.project.objectTypes.find(instance.typeId);
                               if (!type || !savableToMine(*type)) return std::string("null");
                               return R"({"typeId":)" + json(type->id) + R"(,"label":)" +
                                      json(std::string_view("⭐ Save to My library")) + "}";
                           }
                   return std::string("null");
               }},
    CommandDef{"mineLoaded", [](Editor& e, Args) { return json(e.library.mineLoaded); }},
    CommandDef{"loadMine",
               [](Editor& e, Args a) { return json(static_cast<std::int64_t>(loadMine(e, a.texts("texts")))); }},
    CommandDef{"mineItemToSave",
               [](Editor& e, Args a) {
                   MineItem item = mineItemFor(e.store.project, a.text("typeId"), a.number("savedAt"));
                   return R"({"id":)" + json(item.id) + R"(,"name":)" + json(item.name) + R"(,"text":)" +
                          json(mineItemText(item)) + "}";
               }},
    CommandDef{"keepMine",
               [](Editor& e, Args a) {
                   std::string text = a.text("text");
                   return json(savedToMineMessage(keepMine(e, text).name, text.size()));
               }},
    CommandDef{"mineSaveFailed", [](Editor&, Args a) { return json(saveFailedMessage(a.text("error"))); }},
    CommandDef{"savableObjects", [](Editor& e, Args) { return json(savableTypeIds(e.store.project)); }},
    CommandDef{"savedAllMessage",
               [](Editor&, Args a) { return json(savedAllMessage(static_cast<std::size_t>(a.integer("count")))); }},
    CommandDef{"renamedMine",
               [](Editor& e, Args a) {
                   std::optional<MineItem> renamed = renamedMineItem(mineById(e, a.text("id")), a.text("name"));
                   return renamed ? json(mineItemText(*renamed)) : std::string("null");
               }},
    CommandDef{"removeMineQuestion", [](Editor& e, Args a) { return json(removeMineQuestion(mineById(e, a.text("id")).name)); }},
    CommandDef{"forgetMine",
               [](Editor& e, Args a) {
                   forgetMine(e, a.text("id"));
                   return json(removedFromMineMessage);
               }},
    CommandDef{"borrowGame",
               [](Editor& e, Args a) {
                   e.library.borrowed = readBorrowedGame(a.text("text"), a.text("fileName"));
                   return json(e.library.borrowed->gameName);
               }},
    CommandDef{"closeLibrary", [](Editor& e, Args) { e.library.borrowed.reset(); return std::string("null"); }},

    // ---- the properties panel ----
    CommandDef{"propertiesPanel", [](Editor& e, Args) { return propertiesPanelJson(e); }},
    CommandDef{"setProperty",
               [](Editor& e, Args a) {
                   PropertyInput input{a.optionalText("value").value_or(""), 0, a.optionalInteger("index").value_or(0)};
                   return json(setProperty(e, a.text("id"), input, a.optionalText("mergeKey")));
               }},
    CommandDef{"useOwnBackground",
               [](Editor& e, Args a) {
                   return json(useOwnBackground(e, a.integer("width"), a.integer("height"), a.text("fileName")));
               }},

    // ---- the Game tab and the sounds ----
    CommandDef{"storyboard", [](Editor& e, Args) { return storyboardJson(e); }},
    CommandDef{"storyboardAddLevel",
               [](Editor& e, Args a) {
                   return json(addLevelFromStoryboard(e, a.optionalFlag("firstPerson").value_or(false)));
               }},
    CommandDef{"moveCard", [](Editor& e, Args a) { return json(moveCard(e, a.text("frameId"), a.integer("step"))); }},
    CommandDef{"duplicateCard", [](Editor& e, Args a) { return json(duplicateCard(e, a.text("frameId"))); }},
    CommandDef{"deleteCardQuestion", [](Editor& e, Args a) { return json(deleteCardQuestion(e, a.text("frameId"))); }},
    CommandDef{"deleteCard", [](Editor& e, Args a) { return json(deleteCard(e, a.text("frameId"))); }},
    CommandDef{"dropCard",
               [](Editor& e, Args a) {
                   return json(dropCard(e, a.integer("from"), a.integer("to"), a.optionalFlag("copy").value_or(false)));
               }},
    CommandDef{"soundsSection", [](Editor& e, Args) { return soundsSectionJson(e); }},
    CommandDef{"soundFileProblem",
               [](Editor& e, Args a) {
                   auto problem = soundFileProblem(a.optionalText("type").value_or(""), a.text("fileName"), a.integer("size"));
                   if (problem) showToast(e.view, *problem);
                   return json(problem);
               }},
    CommandDef{"importSound",
               [](Editor& e, Args a) {
                   return json(importSound(e, a.text("fileName"), a.optionalText("type").value_or(""), a.text("data")));
               }},
    CommandDef{"deleteSound",
               [](Editor& e, Args a) {
                   return edit(e, a, "Delete sound", [&](Project& p) { deleteSound(p, a.text("soundId")); });
               }},

    // ---- playing in the editor ----
    CommandDef{"playSession", [](Editor& e, Args) { return playSessionJson(e); }},
    CommandDef{"pausePlay", [](Editor& e, Args) { pausePlay(e); return playSessionJson(e); }},
    CommandDef{"restartPlay", [](Editor& e, Args) { restartPlay(e); return playSessionJson(e); }},
    CommandDef{"mutePlay", [](Editor& e, Args) { mutePlay(e); return playSessionJson(e); }},
    CommandDef{"teachPlay", [](Editor& e, Args a) { teachPlay(e, a.flag("on")); return playSessionJson(e); }},
    CommandDef{"answerTeachMe", [](Editor& e, Args a) { return json(answerTeachMe(e, a.texts("answers"))); }},
    CommandDef{"endPlay", [](Editor& e, Args) { endPlaySession(e); return std::string("null"); }},
};

}  // namespace

std::span<const CommandDef> editorCommands() { return commands; }

const CommandDef* findCommand(std::string_view name) {
    for (const CommandDef& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string runCommand(Editor& editor, std::string_view name, std::string_view argsJson) {
    auto failure = [](std::string_view message) {
        std::string out = R"({"ok":false,"error":)";
        appendJsonString(out, message);
        return out + "}";
    };
    const CommandDef* command = findCommand(name);
    if (!command) return failure("There is no command called \"" + std::string(name) + "\".");
    try {
        rapidjson::Document args;
        std::string_view text = argsJson.empty() ? std::string_view("{}") : argsJson;
        args.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
        if (args.HasParseError() || !args.IsObject())
            return failure(std::string(name) + " needs its arguments as a JSON record.");
        CommandArgs commandArgs(command->name, &args);
        std::string result = command->run(editor, commandArgs);
        // The tutorial notices the user's work after every command.
        watchTutorial(editor);
        return R"({"ok":true,"result":)" + result + "}";
    } catch (const std::exception& error) {
        return failure(error.what());
    } catch (...) {
        return failure("Something went wrong in " + std::string(name) + ".");
    }
}

}  // namespace marzipod
