// The properties panel's Level section, of a 2D level and of a 3D level.
#include "editor/core/builtin/backgrounds.hpp"
#include "property_rows.hpp"

namespace marzipod {

namespace {

// ---- the level ----
void renameLevel(Project& p, const PanelTarget& t, const PropertyInput& in) {
    // A blank name is ignored without an error, unlike the game's name, and the level keeps its
    // old name.
    std::string name = trimmedText(in.value);
    if (!name.empty()) levelIn(p, t).name = name;
}

void turnScrolling(Project& p, const PanelTarget& t, const PropertyInput& in) {
    // Both directions go through patchLevel: on applies the scroll fields made for this level, off
    // applies levelScrollOffFields.
    patchLevel(p, t.frameId, on(in) ? makeLevelScroll(p, t.frameId) : levelScrollOffFields());
}

void chooseScene(Project& p, const PanelTarget& t, const PropertyInput& in) {
    // An empty choice removes the picture. A built-in id sets that background stretched. Any other
    // value throws, with the value quoted in the message.
    if (in.value.empty()) setBackground(p, t.frameId, std::nullopt);
    else if (findBuiltinBackground(in.value)) setBackground(p, t.frameId, makeBackground(in.value), BackgroundMode::Stretch);
    else throw EditError("There is no background called \"" + in.value + "\".");
}

std::string readBackgroundRow(const PanelContext& c) {
    // The row's value is a JSON object with the colour, the built-in scene's id or null, and
    // whether any picture is set.
    JsonOut out(false);
    out.beginObject();
    out.member("color", c.frame.backgroundColor);
    out.key("scene");
    // The picture is looked up through the level's background image id. A missing background or a
    // missing image both mean no picture.
    const ImageAsset* picture = c.frame.background ? c.project.assets.images.find(c.frame.background->imageId) : nullptr;
    std::optional<std::string> scene;
    // The scene is recognised by matching the image's name against the built-in backgrounds'
    // names. If several names matched, the last one would win.
    if (picture)
        for (const BuiltinBackground& background : builtinBackgrounds())
            if (background.name == picture->name) scene = std::string(background.id);
    if (scene) out.string(*scene);
    else out.null();
    // `picture` stays true for a picture that matches no built-in, so such a picture still shows
    // as present even though `scene` is null.
    out.member("picture", picture != nullptr);
    out.endObject();
    return out.take();
}

Options sceneOptions(const PanelContext&) {
    // The first option, with an empty id, means no picture; chooseScene treats that empty value as
    // removing the background.
    Options options{{"", "No picture, just the colour", ""}};
    for (const BuiltinBackground& background : builtinBackgrounds())
        options.push_back({std::string(background.id), std::string(background.name),
                           std::string(background.name) + ": " + std::string(background.description)});
    return options;
}

void setScreenSide(Project& p, const PanelTarget& t, const PropertyInput& in, bool width) {
    Frame& frame = levelIn(p, t);
    // Without a stored screen size, the level's own size is the starting point. For example, a 640
    // × 240 level given a screen width of 320 stores a 320 × 240 screen.
    ScreenSize screen = frame.screen.value_or(ScreenSize{frame.width, frame.height});
    (width ? screen.width : screen.height) = whole(in.number);
    frame.screen = screen;
}

// level3dTable copies rows 0, 12 and 13 of this table by position, so adding or moving a row here
// changes what the 3D table shows.
const PropertyRow levelTable[] = {
    {.id = "level.name", .kind = ControlKind::Text, .label = "Name", .undoLabel = "Rename level",
     .read = [](const PanelContext& c) { return jText(c.frame.name); }, .apply = renameLevel},
    {.id = "level.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Level size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.width)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).width = whole(in.number); },
     .min = 64, .max = 4096},
    {.id = "level.height", .kind = ControlKind::Number, .label = "Height", .undoLabel = "Level size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.height)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).height = whole(in.number); },
     .min = 64, .max = 4096},
    {.id = "level.backgroundColor", .kind = ControlKind::Colour, .label = "Background colour",
     .undoLabel = "Background colour", .read = [](const PanelContext& c) { return jText(c.frame.backgroundColor); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).backgroundColor = in.value; }},
    {.id = "level.background", .kind = ControlKind::BackgroundRow, .label = "Background picture",
     .undoLabel = "Background picture", .undoLabelOff = "No background picture", .read = readBackgroundRow,
     .apply = chooseScene, .options = sceneOptions},
    {.id = "level.backgroundMode", .kind = ControlKind::List, .label = "The picture", .undoLabel = "Background fit",
     .read = [](const PanelContext& c) { return jText(wordOf(c.frame.background->mode)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
         if (frame.background) frame.background->mode = chosenWord<BackgroundMode>(in);
     },
     .shown = [](const PanelContext& c) { return c.frame.background.has_value(); },
     .options = [](const PanelContext&) {
         return words<BackgroundMode>({{BackgroundMode::Stretch, "Stretches to fill the level"},
                                       {BackgroundMode::Across, "Repeats along (good for scrolling)"},
                                       {BackgroundMode::Tile, "Repeats like tiles"}});
     }},
    {.id = "level.scrolls", .kind = ControlKind::Checkbox, .label = "Bigger than the screen (it scrolls)",
     .undoLabel = "Make the level scroll", .undoLabelOff = "Stop scrolling",
     .read = [](const PanelContext& c) { return jBool(scrolling(c)); }, .apply = turnScrolling,
     .hint = "Make a long level and let the screen slide along with your player.", .anchor = "scrolling"},
    {.id = "level.screenWidth", .kind = ControlKind::Number, .label = "Screen width", .undoLabel = "Screen size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.screen->width)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setScreenSide(p, t, in, true); },
     .min = 160, .max = 1920, .shown = scrolling},
    {.id = "level.screenHeight", .kind = ControlKind::Number, .label = "Screen height", .undoLabel = "Screen size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.screen->height)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setScreenSide(p, t, in, false); },
     .min = 120, .max = 1080, .shown = scrolling},
    {.id = "level.follow", .kind = ControlKind::List, .label = "The screen follows", .undoLabel = "Screen follows",
     .read = [](const PanelContext& c) { return jText(c.frame.follow.value_or("")); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
         // An empty choice stores no followed sprite, so the "Nothing" option leaves the screen to
         // be moved by events.
         if (in.value.empty()) frame.follow.reset();
         else frame.follow = in.value;
     },
     .shown = scrolling,
     .options = [](const PanelContext& c) { return sprites(c.project, "Nothing (use events to move it)"); }},
    {.id = "level.followAxes", .kind = ControlKind::List, .label = "Scroll", .undoLabel = "Scroll direction",
     .read = [](const PanelContext& c) { return jText(wordOf(c.frame.followAxes.value_or(FollowAxes::Both))); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         FollowAxes axes = chosenWord<FollowAxes>(in);
         Frame& frame = levelIn(p, t);
         // Both is stored as absent, which is also what reading an absent value gives.
         if (axes == FollowAxes::Both) frame.followAxes.reset();
         else frame.followAxes = axes;
     },
     .shown = [](const PanelContext& c) { return scrolling(c) && c.frame.follow.has_value(); },
     .options = [](const PanelContext&) {
         return words<FollowAxes>({{FollowAxes::Both, "Across and up/down"},
                                   {FollowAxes::X, "Only across"},
                                   {FollowAxes::Y, "Only up and down"}});
     }},
    {.id = "level.scrollHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "", .shown = scrolling,
     .hint = "The dashed box on the level shows the screen at the start. Score, lives, text, bars and buttons stay "
             "put on the screen."},
    {.id = "level.fade", .kind = ControlKind::Checkbox, .label = "Fade in and out", .undoLabel = "Fade in and out",
     .undoLabelOff = "No fading", .read = [](const PanelContext& c) { return jBool(c.frame.fade.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Off is stored as absent rather than false, so an unticked level keeps no fade field.
         levelIn(p, t).fade = on(in) ? std::optional<bool>(true) : std::nullopt;
     }},
    {.id = "level.showName", .kind = ControlKind::Checkbox, .label = "Show the level's name as it starts",
     .undoLabel = "Show level name", .undoLabelOff = "Hide level name",
     .read = [](const PanelContext& c) { return jBool(c.frame.showName.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // As with fading, off removes the field instead of storing false.
         levelIn(p, t).showName = on(in) ? std::optional<bool>(true) : std::nullopt;
     }},
    {.id = "level.gravity", .kind = ControlKind::List, .label = "Gravity pulls", .undoLabel = "Gravity direction",
     .read = [](const PanelContext& c) { return jText(wordOf(gravityOf(c.frame).direction)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
         // gravityOf gives the level's effective settings, and the whole settings are written
         // back. The first change to the direction therefore also stores the current strength
         // explicitly.
         GravitySettings gravity = gravityOf(frame);
         gravity.direction = chosenWord<GravityDirection>(in);
         frame.gravity = gravity;
     },
     .options = [](const PanelContext&) {
         return words<GravityDirection>({{GravityDirection::Down, "Down"},
                                         {GravityDirection::Up, "Up"},
                                         {GravityDirection::Off, "Off (everything floats)"}});
     }},
    {.id = "level.gravityStrength", .kind = ControlKind::Slider, .label = "Gravity strength",
     .undoLabel = "Gravity strength", .read = [](const PanelContext& c) { return jNumber(gravityOf(c.frame).strength); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
         GravitySettings gravity = gravityOf(frame);
         // The slider's number, between 0 and 100, is stored unrounded.
         gravity.strength = in.number;
         frame.gravity = gravity;
     },
     .min = 0, .max = 100,
     .shown = [](const PanelContext& c) { return gravityOf(c.frame).direction != GravityDirection::Off; },
     .hint = "How fast things fall"},
    {.id = "level.gravityHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Gravity pulls Platform characters, and any sprite with “Falls with gravity” ticked."},
    {.id = "level.clickHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Click an object to see its settings. Double-click an empty spot to add a new object."},
};

// ---- a 3D level ----
void setMapSide(Project& p, const PanelTarget& t, const PropertyInput& in, bool cols) {
    Frame& frame = levelIn(p, t);
    // A level without a map gets a 16 × 16 map, with 256 empty strings, before resizing.
    if (!frame.map) frame.map = LevelMap{16, 16, std::vector<std::string>(256)};
    // Only the edited side takes the new number, and the other keeps its current size. For
    // example, setting columns to 24 on a 16 × 16 map resizes it to 24 × 16.
    double newCols = cols ? in.number : static_cast<double>(frame.map->cols);
    double newRows = cols ? static_cast<double>(frame.map->rows) : in.number;
    resizeMap(p, t.frameId, newCols, newRows);
}

const PropertyRow level3dTable[] = {
    levelTable[0],
    {.id = "level.mapCols", .kind = ControlKind::Number, .label = "Map width (blocks)", .undoLabel = "Map size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.map ? c.frame.map->cols : 16)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setMapSide(p, t, in, true); },
     .min = 8, .max = 64},
    {.id = "level.mapRows", .kind = ControlKind::Number, .label = "Map height (blocks)", .undoLabel = "Map size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.map ? c.frame.map->rows : 16)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setMapSide(p, t, in, false); },
     .min = 8, .max = 64},
    {.id = "level.camera", .kind = ControlKind::List, .label = "See through the eyes of", .undoLabel = "Camera",
     .read = [](const PanelContext& c) { return jText(c.frame.camera.value_or("")); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
         // An empty choice clears the camera; the option's label says the first First-person
         // sprite is then used.
         if (in.value.empty()) frame.camera.reset();
         else frame.camera = in.value;
     },
     .options = [](const PanelContext& c) { return sprites(c.project, "The first First-person sprite"); }},
    {.id = "level.ceilingColor", .kind = ControlKind::Colour, .label = "Ceiling colour", .undoLabel = "Ceiling colour",
     .read = [](const PanelContext& c) { return jText(c.frame.ceilingColor.value_or("#3d3a52")); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).ceilingColor = in.value; }},
    {.id = "level.floorColor", .kind = ControlKind::Colour, .label = "Floor colour", .undoLabel = "Floor colour",
     .read = [](const PanelContext& c) { return jText(c.frame.floorColor.value_or("#5f574f")); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).floorColor = in.value; }},
    {.id = "level.viewWidth", .kind = ControlKind::Number, .label = "Screen width", .undoLabel = "Screen size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.width)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).width = whole(in.number); },
     .min = 160, .max = 1920},
    {.id = "level.viewHeight", .kind = ControlKind::Number, .label = "Screen height", .undoLabel = "Screen size",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.frame.height)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { levelIn(p, t).height = whole(in.number); },
     .min = 120, .max = 1080},
    levelTable[12],  // fade
    levelTable[13],  // show name
    {.id = "level.hint3d", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Sprites in a 3D level always turn to face you. The player walks with ↑ ↓, turns with ← →, and opens "
             "doors with Space."},
};

}  // namespace

// Each table is returned as Rows, in the order the panel shows it.
Rows levelRows() { return levelTable; }
Rows level3dRows() { return level3dTable; }

}  // namespace marzipod
