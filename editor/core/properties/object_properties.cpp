// The properties panel's sections of a selected object: its first section (name, look, groups), the
// section of its kind, its text style, and the rows of several objects selected.
#include "editor/core/builtin/sprite_art.hpp"
#include "model/pixel_art.hpp"
#include "property_rows.hpp"

namespace marzipod {

namespace {

// ---- the object: its first section ----
bool isSprite(const PanelContext& c) { return isKind<ActiveType>(c); }
// Sprites and backdrops own pictures, so only they get the "Open sprite editor" and "Save to My
// library" buttons.
bool hasPictures(const PanelContext& c) { return isKind<ActiveType>(c) || isKind<BackdropType>(c); }

// Builds the JSON for the Groups control. It holds one chip per group that lists this object type,
// plus the placeholder and label text of its new-group field.
std::string readGroups(const PanelContext& c) {
    JsonOut out(false);
    out.beginObject();
    out.key("chips");
    out.beginArray();
    // Scans every object type in the project, because membership is stored on the group, not on
    // the member.
    for (const auto& [id, type] : c.project.objectTypes) {
        const GroupType* group = fieldsOf<GroupType>(type);
        // Skips types that are not groups, and groups whose member list lacks this type's id.
        if (!group || std::find(group->members.begin(), group->members.end(), c.type->id) == group->members.end())
            continue;
        // Each chip carries the group's id, so leaving a group can name the group that
        // groups.leave should change.
        out.element();
        out.beginObject();
        out.member("id", id);
        out.member("label", "👥 " + type.name);
        // The remove text of each chip names the group it takes the object out of.
        out.member("remove", "Take it out of " + type.name);
        out.endObject();
    }
    out.endArray();
    // The placeholder and new-label text sit beside the chips in the same object, so one read
    // feeds the whole composite control.
    out.member("placeholder", "Group name, like Baddies");
    out.member("newLabel", "New group name");
    out.endObject();
    return out.take();
}

// Builds the complement of readGroups. It starts with a placeholder entry whose value is empty,
// then lists the groups that do not yet contain this type, then a "new" entry. A group the object
// is already in never appears twice.
Options groupOptions(const PanelContext& c) {
    Options options{{"", "+ Add to a group…", ""}};
    for (const auto& [id, type] : c.project.objectTypes) {
        const GroupType* group = fieldsOf<GroupType>(type);
        // fieldsOf gives null for types that are not groups, so only groups reach the list.
        if (group && std::find(group->members.begin(), group->members.end(), c.type->id) == group->members.end())
            options.push_back({id, type.name, ""});
    }
    // The "new" entry always comes last, after any existing groups.
    options.push_back({"new", "New group…", ""});
    return options;
}

// The rows of the first section, shared by every kind of object. Rows with no shown predicate here
// include the name, position, front/back and grid controls.
const PropertyRow objectTable[] = {
    {.id = "object.name", .kind = ControlKind::Text, .label = "Name", .undoLabel = "Rename object",
     .read = [](const PanelContext& c) { return jText(c.type->name); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { renameType(p, t.typeId, in.value); },
     .hint = "Every copy of this object shares the name and settings"},
    {.id = "object.x", .kind = ControlKind::Number, .label = "X (across)", .undoLabel = "Move object",
     .read = [](const PanelContext& c) { return jNumber(c.instance->x); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Moves the selected copy through moveInstances, giving the typed X and keeping the
         // copy's current Y. Editing the number goes through the same call as a one-item move
         // list.
         moveInstances(p, t.frameId, {{t.instanceId, in.number, instanceIn(p, t).y}});
     }},
    {.id = "object.y", .kind = ControlKind::Number, .label = "Y (down)", .undoLabel = "Move object",
     .read = [](const PanelContext& c) { return jNumber(c.instance->y); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // The Y counterpart: keeps the current X and takes the typed number as Y.
         moveInstances(p, t.frameId, {{t.instanceId, instanceIn(p, t).x, in.number}});
     }},
    {.id = "object.visible", .kind = ControlKind::Checkbox, .label = "Visible when the level starts",
     .undoLabel = "Visible at start", .read = [](const PanelContext& c) { return jBool(c.type->visibleAtStart); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { typeIn(p, t).visibleAtStart = on(in); }},
    {.id = "object.gravity", .kind = ControlKind::Checkbox, .label = "Falls with gravity",
     .undoLabel = "Falls with gravity", .read = [](const PanelContext& c) { return jBool(spriteOf(c)->gravity.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Stores true or leaves the field empty. The movement banner reads the same field with
         // value_or(false).
         kindIn<ActiveType>(p, t).gravity = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .shown = [](const PanelContext& c) { return isSprite(c) && !moves<PlatformMovement>(c); },
     .hint = "Falls down and lands on solid backgrounds"},
    {.id = "object.groups", .kind = ControlKind::Groups, .label = "Groups", .undoLabel = "Add to group",
     .read = readGroups,
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // An empty value is the "+ Add to a group…" placeholder, so choosing it changes nothing.
         if (!in.value.empty()) setGroupMember(p, in.value, t.typeId, true);
     },
     .mode = CatalogueMode::Advanced, .shown = isSprite, .options = groupOptions,
     .hint = "An event for a group works for every sprite in it, like “Baddies collides with Hero”.",
     .anchor = "object-groups"},
    {.id = "object.editPictures", .kind = ControlKind::Button, .label = "✎ Open sprite editor", .undoLabel = "",
     .shown = hasPictures, .anchor = "edit-pictures", .command = "editPictures"},
    {.id = "object.saveToMine", .kind = ControlKind::Button, .label = "⭐ Save to My library", .undoLabel = "",
     .shown = hasPictures, .hint = "Keep a copy to use in your other games", .anchor = "save-to-mine",
     .command = "saveToMine"},
    {.id = "object.toFront", .kind = ControlKind::Button, .label = "To front", .undoLabel = "Bring to front",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput&) { bringToFront(p, t.frameId, {t.instanceId}); }},
    {.id = "object.toBack", .kind = ControlKind::Button, .label = "To back", .undoLabel = "Send to back",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput&) { sendToBack(p, t.frameId, {t.instanceId}); }},
    {.id = "object.makeGrid", .kind = ControlKind::Button, .label = "Make grid…", .undoLabel = "",
     .anchor = "make-grid", .command = "openGrid"},
};

// Parts of composite controls: changed from inside them, never shown alone.
const PropertyRow partTable[] = {
    {.id = "groups.leave", .kind = ControlKind::Button, .label = "", .undoLabel = "Leave group",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setGroupMember(p, in.value, t.typeId, false); }},
    {.id = "groups.new", .kind = ControlKind::Text, .label = "", .undoLabel = "New group",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Surrounding spaces are trimmed first, so a name of only spaces is refused like an empty
         // one.
         std::string name = trimmedText(in.value);
         if (name.empty()) throw EditError("A group needs a name.");
         // addGroupType gives back the new group's id, and the object is put into that group
         // straight away. Creating and joining therefore happen in one edit.
         setGroupMember(p, addGroupType(p, name), t.typeId, true);
     }},
    {.id = "touch.buttonKey", .kind = ControlKind::Key, .label = "", .undoLabel = "Touch button key",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         // The change goes through patchTouch, which hands the touch controls to the lambda. The
         // lambda checks the index before writing.
         patchTouch(p, [&](TouchControls& t) {
             // Refuses the edit when there is no button list or the index is outside it. The
             // message counts from 1, so index 0 is reported as button 1.
             if (!t.buttons || in.index < 0 || in.index >= static_cast<std::int64_t>(t.buttons->size()))
                 throw EditError("There is no touch button " + std::to_string(in.index + 1) + ".");
             (*t.buttons)[static_cast<std::size_t>(in.index)] = in.value;
         });
     }},
    {.id = "touch.removeButton", .kind = ControlKind::Button, .label = "", .undoLabel = "Remove touch button",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         // Removal uses the same bounds check as the key edit, so an out-of-range index throws
         // instead of erasing.
         patchTouch(p, [&](TouchControls& t) {
             if (!t.buttons || in.index < 0 || in.index >= static_cast<std::int64_t>(t.buttons->size()))
                 throw EditError("There is no touch button " + std::to_string(in.index + 1) + ".");
             t.buttons->erase(t.buttons->begin() + in.index);
         });
     }},
    {.id = "touch.addButton", .kind = ControlKind::Button, .label = "", .undoLabel = "Add touch button",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput&) {
         // Adding creates the button list on first use, then appends a button bound to "Space".
         patchTouch(p, [](TouchControls& t) {
             if (!t.buttons) t.buttons.emplace();
             // The list stops at four buttons. A fifth add does nothing and raises no error.
             if (t.buttons->size() < 4) t.buttons->push_back("Space");
         });
     }},
};

// ---- text style ----
template <typename Fields>
concept Styled = requires(Fields f) { f.display; };
}  // namespace

// Gives the text style of any object type whose fields have a display member, found by std::visit
// with the Styled test. Types without one, or a missing type, give nullptr. It sits outside the
// unnamed namespace, so it can be called from outside this file.
const DisplayStyle* styleOf(const PanelContext& c) {
    if (!c.type) return nullptr;
    return std::visit([](const auto& f) -> const DisplayStyle* {
        if constexpr (Styled<std::decay_t<decltype(f)>>) return &f.display;
        else return nullptr;
    }, c.type->fields);
}

namespace {

// The writable counterpart of styleOf for the edited type. Instead of returning null, it throws
// when the type shows no text, so an edit to a type without text is refused with a message.
DisplayStyle& styleIn(Project& p, const PanelTarget& t) {
    DisplayStyle* style = std::visit([](auto& f) -> DisplayStyle* {
        if constexpr (Styled<std::decay_t<decltype(f)>>) return &f.display;
        else return nullptr;
    }, typeIn(p, t).fields);
    if (!style) throw EditError("That object shows no text.");
    return *style;
}

// The size is limited to 6–200. All three rows write through styleIn, so each one refuses a type
// without a display style.
const PropertyRow styleTable[] = {
    {.id = "style.size", .kind = ControlKind::Number, .label = "Size", .undoLabel = "Text style",
     .read = [](const PanelContext& c) { return jNumber(styleOf(c)->size); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { styleIn(p, t).size = in.number; },
     .min = 6, .max = 200},
    {.id = "style.color", .kind = ControlKind::Colour, .label = "Colour", .undoLabel = "Text style",
     .read = [](const PanelContext& c) { return jText(styleOf(c)->color); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { styleIn(p, t).color = in.value; }},
    {.id = "style.align", .kind = ControlKind::List, .label = "Line up", .undoLabel = "Text style",
     .read = [](const PanelContext& c) { return jText(wordOf(styleOf(c)->align)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { styleIn(p, t).align = chosenWord<TextAlign>(in); },
     .options = [](const PanelContext&) {
         // Stores the TextAlign word chosen from these three entries.
         return words<TextAlign>({{TextAlign::Left, "Left"}, {TextAlign::Center, "Centre"}, {TextAlign::Right, "Right"}});
     }},
};

// ---- kind sections ----
Options obstacleOptions(const PanelContext&) {
    // The four obstacle settings offered for blocks and backdrops. The stored value is the
    // Obstacle word.
    return words<Obstacle>({{Obstacle::None, "Just decoration"},
                            {Obstacle::Obstacle, "Solid (blocks everything)"},
                            {Obstacle::Platform, "Platform (jump up through it)"},
                            {Obstacle::Ladder, "Ladder"}});
}
// Builds one "Is it solid?" list for any kind type that has an obstacle field. It is used for
// blocks and backdrops, and each row is shown only for its own kind.
template <typename Fields>
PropertyRow obstacleRow(std::string_view id) {
    return {.id = id, .kind = ControlKind::List, .label = "Is it solid?", .undoLabel = "Obstacle type",
            .read = [](const PanelContext& c) { return jText(wordOf(kindOf<Fields>(c)->obstacle)); },
            .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
                kindIn<Fields>(p, t).obstacle = chosenWord<Obstacle>(in);
            },
            .shown = isKind<Fields>, .options = obstacleOptions};
}

// A block's fill is either a solid colour or a gradient. The Colour control shows the solid
// colour, or else the gradient's from colour.
std::string blockColour(const BlockFill& fill) {
    if (const auto* solid = std::get_if<SolidFill>(&fill)) return solid->color;
    return std::get<GradientFill>(fill).from;
}

const PropertyRow blockTable[] = {
    {.id = "block.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Block size",
     .read = readKind<QuickBackdropType, &QuickBackdropType::width>,
     .apply = applyKind<QuickBackdropType, &QuickBackdropType::width>, .min = 1},
    {.id = "block.height", .kind = ControlKind::Number, .label = "Height", .undoLabel = "Block size",
     .read = readKind<QuickBackdropType, &QuickBackdropType::height>,
     .apply = applyKind<QuickBackdropType, &QuickBackdropType::height>, .min = 1},
    {.id = "block.color", .kind = ControlKind::Colour, .label = "Colour", .undoLabel = "Block colour",
     .read = [](const PanelContext& c) { return jText(blockColour(kindOf<QuickBackdropType>(c)->fill)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Setting a colour always writes a solid fill, so picking a colour turns a gradient block
         // into a plain one.
         kindIn<QuickBackdropType>(p, t).fill = SolidFill{in.value};
     }},
    obstacleRow<QuickBackdropType>("block.obstacle"),
};
// Backdrops have one kind row of their own, the obstacle list.
const PropertyRow backdropTable[] = {obstacleRow<BackdropType>("backdrop.obstacle")};

// Counter values go through the generic readKind and applyKind with no min or max set. Nothing
// here checks that Lowest stays below Highest.
const PropertyRow counterTable[] = {
    {.id = "counter.initial", .kind = ControlKind::Number, .label = "Starts at", .undoLabel = "Counter start",
     .read = readKind<CounterType, &CounterType::initial>, .apply = applyKind<CounterType, &CounterType::initial>},
    {.id = "counter.min", .kind = ControlKind::Number, .label = "Lowest", .undoLabel = "Counter range",
     .read = readKind<CounterType, &CounterType::min>, .apply = applyKind<CounterType, &CounterType::min>},
    {.id = "counter.max", .kind = ControlKind::Number, .label = "Highest", .undoLabel = "Counter range",
     .read = readKind<CounterType, &CounterType::max>, .apply = applyKind<CounterType, &CounterType::max>},
    {.id = "counter.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Counter label",
     .read = readKindText<CounterType, &CounterType::label>, .apply = applyKindText<CounterType, &CounterType::label>},
};

// The "Shows" list of score and lives objects, shown only in two-player games. It stores a bool:
// "2" means player two, and any other value means player one.
template <typename Fields>
PropertyRow whichPlayerRow(std::string_view id) {
    return {.id = id, .kind = ControlKind::List, .label = "Shows", .undoLabel = "Which player",
            .read = [](const PanelContext& c) { return jText(kindOf<Fields>(c)->playerTwo ? "2" : "1"); },
            .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).playerTwo = in.value == "2"; },
            .shown = twoPlayers,
            .options = [](const PanelContext&) { return fixed({{"1", "Player 1"}, {"2", "Player 2"}}); }};
}

// The score section is its label plus the player list.
const PropertyRow scoreTable[] = {
    {.id = "score.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Label",
     .read = readKindText<ScoreType, &ScoreType::label>, .apply = applyKindText<ScoreType, &ScoreType::label>},
    whichPlayerRow<ScoreType>("score.player"),
};

// "Show lives as": the picture a lives object shows its lives with.
void showLivesAs(Project& p, const PanelTarget& t, const PropertyInput& in) {
    // "chosen" stands for the picture already set, so picking it again leaves the project as it
    // is.
    if (in.value == "chosen") return;
    // "number" removes the icon, and the lives show as a plain number.
    if (in.value == "number") return setLivesIcon(p, t.typeId, std::nullopt);
    if (in.value == "hearts") {
        // Draws the built-in heart art at scale 2 and stores it as a PNG data URL with the image's
        // own width and height.
        RgbaImage heart = renderPixelArt(art::heart, 2);
        ImageAsset picture;
        picture.width = heart.width;
        picture.height = heart.height;
        picture.png = shareText(pngDataUrl(heart));
        return setLivesIcon(p, t.typeId, std::move(picture));
    }
    // A value starting "sprite:" names a sprite; substr(7) drops that seven-letter prefix, so
    // "sprite:abc" looks up type "abc".
    if (in.value.rfind("sprite:", 0) == 0) {
        // Each step can fail: the id may not be a sprite, the sprite may have no picture, or the
        // picture may not be among the project's images.
        const ActiveType* sprite = fieldsOf<ActiveType>(typeById(p, in.value.substr(7)));
        const std::string* id = sprite ? firstPictureId(*sprite) : nullptr;
        const ImageAsset* picture = id ? p.assets.images.find(*id) : nullptr;
        // Any of those failures is reported the same way, and the icon is left unchanged.
        if (!picture) throw EditError("That sprite has no picture.");
        // The sprite's picture is passed to setLivesIcon, so the lives use the same image the
        // sprite does.
        return setLivesIcon(p, t.typeId, *picture);
    }
    // Any other value is refused with the value quoted.
    throw EditError("\"" + in.value + "\" is not one of the choices.");
}

// The lives section. "Lives at start" goes through readStartingLives and applyStartingLives, and
// its label says it counts for the whole game. It is limited to 0–99.
const PropertyRow livesTable[] = {
    {.id = "lives.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Label",
     .read = readKindText<LivesType, &LivesType::label>, .apply = applyKindText<LivesType, &LivesType::label>},
    whichPlayerRow<LivesType>("lives.player"),
    {.id = "lives.initial", .kind = ControlKind::Number, .label = "Lives at start (whole game)",
     .undoLabel = "Starting lives", .read = readStartingLives, .apply = applyStartingLives, .min = 0, .max = 99},
    {.id = "lives.picture", .kind = ControlKind::List, .label = "Show lives as", .undoLabel = "Lives picture",
     .read = [](const PanelContext& c) { return jText(kindOf<LivesType>(c)->iconImageId ? "chosen" : "number"); },
     .apply = showLivesAs,
     .options = [](const PanelContext& c) {
         // The list always offers a plain number and hearts, then one entry per sprite in the
         // project.
         Options options = fixed({{"number", "A number"}, {"hearts", "A row of hearts ♥♥♥"}});
         for (const auto& [id, type] : c.project.objectTypes)
             if (type.kind() == ObjectKind::Active) options.push_back({"sprite:" + id, "A row of " + type.name + " pictures", ""});
         // The "chosen" entry is added only when an icon is set. Without it, the value that the
         // read function returns for an icon would match no option.
         if (kindOf<LivesType>(c)->iconImageId) options.push_back({"chosen", "A row of pictures (chosen)", ""});
         return options;
     }},
};

const PropertyRow textTable[] = {
    {.id = "text.words", .kind = ControlKind::Text, .label = "Words", .undoLabel = "Change text",
     .read = readKindText<StringType, &StringType::text>, .apply = applyKindText<StringType, &StringType::text>},
    {.id = "text.lines", .kind = ControlKind::TextArea, .label = "More lines to step through (one per line)",
     .undoLabel = "Text lines",
     .read = [](const PanelContext& c) {
         // Joins the extra lines with newlines, putting no newline before the first. A missing
         // list reads as empty text.
         std::string text;
         for (const std::string& line : kindOf<StringType>(c)->lines.value_or(std::vector<std::string>{}))
             text += (text.empty() ? "" : "\n") + line;
         return jText(text);
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         StringType& text = kindIn<StringType>(p, t);
         // The text is split with textLines before it is stored, so the editor's text is not
         // stored as typed.
         std::vector<std::string> lines = textLines(in.value);
         // An empty box removes the line list, but the Words text is left as it was.
         if (lines.empty()) {
             text.lines.reset();
         } else {
             // Otherwise the first line also becomes the Words text. For example, "Hi\nBye" stores
             // lines ["Hi", "Bye"] and sets the text to "Hi", so the object starts on the first
             // line.
             text.text = lines.front();
             text.lines = std::move(lines);
         }
     },
     .mode = CatalogueMode::Advanced,
     .hint = "Use “Show the next line” to step through them, like a character talking.", .anchor = "text-lines",
     .placeholder = "Hello, traveller!\nThe castle is to the east.\nGood luck!"},
    {.id = "text.width", .kind = ControlKind::Number, .label = "Box width", .undoLabel = "Text width",
     .read = readKind<StringType, &StringType::width>, .apply = applyKind<StringType, &StringType::width>, .min = 8},
};

const PropertyRow textInputTable[] = {
    {.id = "textInput.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hintOf = [](const PanelContext& c) {
         // The object's name is put into the Text(...) example, so the hint shows the exact
         // expression to use for this object.
         return "The player clicks the box and types. When they press Enter, “The player presses Enter” happens. "
                "What they typed is Text(\"" + c.type->name + "\").";
     }},
    {.id = "textInput.placeholder", .kind = ControlKind::Text, .label = "Grey hint while empty",
     .undoLabel = "Text box hint", .read = readKindText<TextInputType, &TextInputType::placeholder>,
     .apply = applyKindText<TextInputType, &TextInputType::placeholder>},
    {.id = "textInput.maxLength", .kind = ControlKind::Number, .label = "Most letters", .undoLabel = "Text box length",
     .read = readKindWhole<TextInputType, &TextInputType::maxLength>,
     .apply = applyKindWhole<TextInputType, &TextInputType::maxLength>, .min = 1, .max = 200},
    {.id = "textInput.width", .kind = ControlKind::Number, .label = "Box width", .undoLabel = "Text box width",
     .read = readKind<TextInputType, &TextInputType::width>, .apply = applyKind<TextInputType, &TextInputType::width>,
     .min = 40},
};

const PropertyRow quizTable[] = {
    {.id = "quiz.question", .kind = ControlKind::Text, .label = "Question", .undoLabel = "Question",
     .read = readKindText<QuizType, &QuizType::question>, .apply = applyKindText<QuizType, &QuizType::question>},
    {.id = "quiz.answers", .kind = ControlKind::TextArea, .label = "Answers (one per line)", .undoLabel = "Answers",
     .read = [](const PanelContext& c) {
         std::string text;
         // The answers are joined one per line, matching how the apply side splits them.
         for (const std::string& answer : kindOf<QuizType>(c)->answers) text += (text.empty() ? "" : "\n") + answer;
         return jText(text);
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         QuizType& quiz = kindIn<QuizType>(p, t);
         std::vector<std::string> answers = answerLines(in.value);
         // A box that leaves no answers is ignored, so a quiz always keeps at least the answers it
         // had.
         if (answers.empty()) return;
         // The right answer is clamped to the new list's last index. With correct = 3 and two new
         // answers it becomes 1, and a correct of 0 stays 0.
         quiz.correct = std::min<std::int64_t>(quiz.correct, static_cast<std::int64_t>(answers.size()) - 1);
         quiz.answers = std::move(answers);
     }},
    {.id = "quiz.correct", .kind = ControlKind::List, .label = "The right answer", .undoLabel = "Right answer",
     .read = [](const PanelContext& c) { return jText(std::to_string(kindOf<QuizType>(c)->correct)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         QuizType& quiz = kindIn<QuizType>(p, t);
         auto chosen = parseNumberInput(in.value);
         // The index must be a number from 0 up to one less than the answer count. A value of 2
         // with two answers is refused.
         if (!chosen || *chosen < 0 || *chosen >= static_cast<double>(quiz.answers.size()))
             throw EditError("\"" + in.value + "\" is not one of the answers.");
         quiz.correct = whole(*chosen);
     },
     .options = [](const PanelContext& c) {
         Options options;
         const auto& answers = kindOf<QuizType>(c)->answers;
         for (std::size_t i = 0; i < answers.size(); ++i)
             options.push_back({std::to_string(i), std::string(1, static_cast<char>('A' + i)) + ". " + answers[i], ""});
         return options;
     }},
    {.id = "quiz.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Use “The player picks the right answer” and “…a wrong answer”. Make one Question object per question."},
    {.id = "quiz.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Question width",
     .read = readKind<QuizType, &QuizType::width>, .apply = applyKind<QuizType, &QuizType::width>, .min = 80},
    {.id = "quiz.color", .kind = ControlKind::Colour, .label = "Answer colour", .undoLabel = "Answer colour",
     .read = readKindText<QuizType, &QuizType::color>, .apply = applyKindText<QuizType, &QuizType::color>},
};

// The high-score table keeps 1–20 names, stored as a whole number through readKindWhole and
// applyKindWhole.
const PropertyRow hiscoresTable[] = {
    {.id = "hiscores.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Scores are kept on this computer. Add one with “Add the score to the table”, usually when the game ends."},
    {.id = "hiscores.count", .kind = ControlKind::Number, .label = "How many names", .undoLabel = "High score size",
     .read = readKindWhole<HiscoresType, &HiscoresType::count>,
     .apply = applyKindWhole<HiscoresType, &HiscoresType::count>, .min = 1, .max = 20},
};

// The start time is shown only for a count-down timer and is limited to 1–5999 seconds. A timer
// counting up from zero has no start to set.
const PropertyRow timerTable[] = {
    {.id = "timer.counts", .kind = ControlKind::List, .label = "Counts", .undoLabel = "Timer direction",
     .read = [](const PanelContext& c) { return jText(kindOf<TimerDisplayType>(c)->countDown ? "down" : "up"); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Only "up" counts up; any other value counts down.
         kindIn<TimerDisplayType>(p, t).countDown = in.value != "up";
     },
     .options = [](const PanelContext&) { return fixed({{"down", "Down to zero"}, {"up", "Up from zero"}}); }},
    {.id = "timer.seconds", .kind = ControlKind::Number, .label = "Starts at (seconds)", .undoLabel = "Timer start",
     .read = readKind<TimerDisplayType, &TimerDisplayType::seconds>,
     .apply = applyKind<TimerDisplayType, &TimerDisplayType::seconds>, .min = 1, .max = 5999,
     .shown = [](const PanelContext& c) { return kindOf<TimerDisplayType>(c)->countDown; }},
    {.id = "timer.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Timer label",
     .read = readKindText<TimerDisplayType, &TimerDisplayType::label>,
     .apply = applyKindText<TimerDisplayType, &TimerDisplayType::label>},
};

// Each size has its own lower limit: width at least 4, height at least 2, "Full at" at least 1,
// and "Starts at" at least 0.
const PropertyRow barTable[] = {
    {.id = "bar.initial", .kind = ControlKind::Number, .label = "Starts at", .undoLabel = "Bar start",
     .read = readKind<BarType, &BarType::initial>, .apply = applyKind<BarType, &BarType::initial>, .min = 0},
    {.id = "bar.max", .kind = ControlKind::Number, .label = "Full at", .undoLabel = "Bar maximum",
     .read = readKind<BarType, &BarType::max>, .apply = applyKind<BarType, &BarType::max>, .min = 1},
    {.id = "bar.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Bar size",
     .read = readKind<BarType, &BarType::width>, .apply = applyKind<BarType, &BarType::width>, .min = 4},
    {.id = "bar.height", .kind = ControlKind::Number, .label = "Height", .undoLabel = "Bar size",
     .read = readKind<BarType, &BarType::height>, .apply = applyKind<BarType, &BarType::height>, .min = 2},
    {.id = "bar.color", .kind = ControlKind::Colour, .label = "Colour", .undoLabel = "Bar colour",
     .read = readKindText<BarType, &BarType::color>, .apply = applyKindText<BarType, &BarType::color>},
    {.id = "bar.back", .kind = ControlKind::Colour, .label = "Empty colour", .undoLabel = "Bar colour",
     .read = readKindText<BarType, &BarType::back>, .apply = applyKindText<BarType, &BarType::back>},
    {.id = "bar.vertical", .kind = ControlKind::Checkbox, .label = "Fills from the bottom up",
     .undoLabel = "Bar direction", .read = [](const PanelContext& c) { return jBool(kindOf<BarType>(c)->vertical.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Stores true or leaves the field empty, and the read side treats empty as false.
         kindIn<BarType>(p, t).vertical = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .hint = "Like a fuel gauge or thermometer."},
};

// The button section. Its look list reads and writes the button's image and tick-box setting
// together.
const PropertyRow buttonTable[] = {
    {.id = "button.words", .kind = ControlKind::Text, .label = "Words", .undoLabel = "Button words",
     .read = readKindText<ButtonType, &ButtonType::text>, .apply = applyKindText<ButtonType, &ButtonType::text>},
    {.id = "button.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Button size",
     .read = readKind<ButtonType, &ButtonType::width>, .apply = applyKind<ButtonType, &ButtonType::width>, .min = 8},
    {.id = "button.height", .kind = ControlKind::Number, .label = "Height", .undoLabel = "Button size",
     .read = readKind<ButtonType, &ButtonType::height>, .apply = applyKind<ButtonType, &ButtonType::height>, .min = 8},
    {.id = "button.color", .kind = ControlKind::Colour, .label = "Colour", .undoLabel = "Button colour",
     .read = readKindText<ButtonType, &ButtonType::color>, .apply = applyKindText<ButtonType, &ButtonType::color>},
    {.id = "button.textColor", .kind = ControlKind::Colour, .label = "Words colour", .undoLabel = "Button colour",
     .read = readKindText<ButtonType, &ButtonType::textColor>, .apply = applyKindText<ButtonType, &ButtonType::textColor>},
    {.id = "button.look", .kind = ControlKind::List, .label = "Looks like", .undoLabel = "Button look",
     .read = [](const PanelContext& c) {
         // A picture wins over the tick-box flag. A button with an imageId reads as "chosen"
         // whatever its checkbox flag holds.
         const ButtonType* button = kindOf<ButtonType>(c);
         return jText(button->imageId ? "chosen" : button->checkbox.value_or(false) ? "checkbox" : "push");
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // "chosen" is the picture already set, so picking it changes nothing.
         if (in.value == "chosen") return;
         // setButtonLook gets either a look word ("push" or "checkbox") or a sprite id in the same
         // argument.
         if (in.value == "push" || in.value == "checkbox") return setButtonLook(p, t.typeId, in.value);
         // Drops the seven-letter "sprite:" prefix, so only the sprite's id is passed on.
         if (in.value.rfind("sprite:", 0) == 0) return setButtonLook(p, t.typeId, in.value.substr(7));
         // Any other value is refused with the value quoted.
         throw EditError("\"" + in.value + "\" is not one of the choices.");
     },
     .mode = CatalogueMode::Advanced,
     .options = [](const PanelContext& c) {
         // Offers the two plain looks, then one picture per sprite in the project, then "chosen"
         // only while a picture is set.
         Options options = fixed({{"push", "A button"}, {"checkbox", "A tick box ☑"}});
         for (const auto& [id, type] : c.project.objectTypes)
             if (type.kind() == ObjectKind::Active) options.push_back({"sprite:" + id, "A picture of " + type.name, ""});
         if (kindOf<ButtonType>(c)->imageId) options.push_back({"chosen", "A picture (chosen)", ""});
         return options;
     }},
    {.id = "button.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Use the event “Button is clicked” to make it do something."},
};

// The spawner section. Unlike the Follow row's call, its sprite list passes no type id to sprites.
const PropertyRow spawnerTable[] = {
    {.id = "spawner.makes", .kind = ControlKind::List, .label = "Makes", .undoLabel = "Spawner makes",
     .read = readKindText<SpawnerType, &SpawnerType::spawnTypeId>,
     .apply = applyKindText<SpawnerType, &SpawnerType::spawnTypeId>,
     .options = [](const PanelContext& c) { return sprites(c.project, "Pick a sprite…"); }},
    {.id = "spawner.every", .kind = ControlKind::Number, .label = "Every (seconds)", .undoLabel = "Spawner time",
     .read = [](const PanelContext& c) { return jNumber(kindOf<SpawnerType>(c)->everyMs / 1000); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // The panel works in seconds and the project in milliseconds. The read side divides
         // everyMs by 1000, and spawnerMilliseconds converts the typed seconds back. The control
         // allows 0.1–600 in steps of 0.1.
         kindIn<SpawnerType>(p, t).everyMs = spawnerMilliseconds(in.number);
     },
     .min = 0.1, .max = 600, .step = 0.1},
    {.id = "spawner.spreadX", .kind = ControlKind::Number, .label = "Wander across", .undoLabel = "Spawner spread",
     .read = readKind<SpawnerType, &SpawnerType::spreadX>, .apply = applyKind<SpawnerType, &SpawnerType::spreadX>, .min = 0},
    {.id = "spawner.spreadY", .kind = ControlKind::Number, .label = "Wander down", .undoLabel = "Spawner spread",
     .read = readKind<SpawnerType, &SpawnerType::spreadY>, .apply = applyKind<SpawnerType, &SpawnerType::spreadY>, .min = 0},
    {.id = "spawner.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "“Wander” picks a random spot up to that far from the spawner. The spawner can't be seen while playing."},
    {.id = "spawner.running", .kind = ControlKind::Checkbox, .label = "Starts making things straight away",
     .undoLabel = "Spawner start", .read = [](const PanelContext& c) { return jBool(kindOf<SpawnerType>(c)->runningAtStart); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<SpawnerType>(p, t).runningAtStart = on(in); }},
};

// Counts the copies of the selected type in the shown level. With no type it counts nothing and
// returns 0.
std::int64_t copiesInLevel(const PanelContext& c) {
    std::int64_t copies = 0;
    for (const Instance& instance : c.frame.instances)
        if (c.type && instance.typeId == c.type->id) ++copies;
    return copies;
}

// "Select all" shows its count in its label, for example "Select all 3". It appears only when
// there is more than one copy. Both buttons send commands instead of applying an edit, so they
// have no undo label.
const PropertyRow deleteTable[] = {
    {.id = "object.selectAll", .kind = ControlKind::Button, .label = "Select all", .undoLabel = "",
     .read = [](const PanelContext& c) { return jText("Select all " + std::to_string(copiesInLevel(c))); },
     .shown = [](const PanelContext& c) { return copiesInLevel(c) > 1; },
     .hint = "Select every copy of this object in the level", .command = "selectEveryCopy"},
    {.id = "object.delete", .kind = ControlKind::Button, .label = "Delete this object", .undoLabel = "",
     .command = "deleteObjects"},
};
// The rows shown when several objects are selected: a hint and the same deleteObjects command as
// the single-object Delete button.
const PropertyRow severalTable[] = {
    {.id = "several.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Drag them together, or press Delete to remove them."},
    {.id = "several.delete", .kind = ControlKind::Button, .label = "Delete them", .undoLabel = "", .command = "deleteObjects"},
};


}  // namespace

// Chooses the kind section from the object's kind. Sprites get the movement table, and walls and
// groups get no kind rows.
Rows kindRows(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::QuickBackdrop: return blockTable;
        case ObjectKind::Backdrop: return backdropTable;
        case ObjectKind::Counter: return counterTable;
        case ObjectKind::Score: return scoreTable;
        case ObjectKind::Lives: return livesTable;
        case ObjectKind::String: return textTable;
        case ObjectKind::TextInput: return textInputTable;
        case ObjectKind::Quiz: return quizTable;
        case ObjectKind::Hiscores: return hiscoresTable;
        case ObjectKind::TimerDisplay: return timerTable;
        case ObjectKind::Bar: return barTable;
        case ObjectKind::Button: return buttonTable;
        case ObjectKind::Spawner: return spawnerTable;
        case ObjectKind::Active: return movementRows();
        case ObjectKind::Wall:
        case ObjectKind::Group: return {};
    }
    // Reached only for a value outside the listed kinds, which also gets no rows.
    return {};
}

// Each of these functions returns one fixed table, and the table decides the rows' order.
Rows objectRows() { return objectTable; }
// The parts table is looked up only for edits sent from inside composite controls. Its comment
// says these rows are never shown alone.
Rows partRows() { return partTable; }
Rows styleRows() { return styleTable; }
Rows deleteRows() { return deleteTable; }
Rows severalRows() { return severalTable; }

}  // namespace marzipod
