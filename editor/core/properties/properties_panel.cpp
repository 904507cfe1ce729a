#include "properties_panel.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/sprite_art.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "engine/key_names.hpp"
#include "engine/touch_plan.hpp"
#include "editor/core/library/library_entries.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"
#include "model/pixel_art.hpp"
#include "editor/core/level/path_drawing.hpp"
#include "editor/core/picture/picture_import.hpp"
#include "property_parsers.hpp"

namespace marzipod {

namespace {

using Rows = std::span<const PropertyRow>;
using Options = std::vector<ControlOption>;

// ---- values as JSON ----
std::string jText(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}
std::string jNumber(double value) { return numberText(value); }
std::string jBool(bool value) { return value ? "true" : "false"; }
bool on(const PropertyInput& in) { return in.value == "true"; }

// ---- what a row reads ----
template <typename Fields>
const Fields* kindOf(const PanelContext& c) {
    return c.type ? fieldsOf<Fields>(*c.type) : nullptr;
}
template <typename Fields>
bool isKind(const PanelContext& c) {
    return kindOf<Fields>(c) != nullptr;
}
const ActiveType* spriteOf(const PanelContext& c) { return kindOf<ActiveType>(c); }
template <typename M>
const M* movementOf(const PanelContext& c) {
    const ActiveType* sprite = spriteOf(c);
    return sprite ? std::get_if<M>(&sprite->movement) : nullptr;
}
template <typename M>
bool moves(const PanelContext& c) {
    return movementOf<M>(c) != nullptr;
}
bool twoPlayers(const PanelContext& c) { return c.project.settings.twoPlayers.value_or(false); }
bool scrolling(const PanelContext& c) { return c.frame.screen.has_value(); }
GravitySettings gravityOf(const Frame& frame) { return frame.gravity.value_or(GravitySettings{}); }
TouchControls touchOf(const Project& project) { return project.settings.touchControls.value_or(TouchControls{}); }

// ---- what a row changes ----
Frame& levelIn(Project& p, const PanelTarget& t) { return frameById(p, t.frameId); }
ObjectType& typeIn(Project& p, const PanelTarget& t) { return typeById(p, t.typeId); }
template <typename Fields>
Fields& kindIn(Project& p, const PanelTarget& t) {
    if (Fields* fields = fieldsOf<Fields>(typeIn(p, t))) return *fields;
    throw EditError("That object has no such setting.");
}
template <typename M>
M& movementIn(Project& p, const PanelTarget& t) {
    if (M* movement = std::get_if<M>(&kindIn<ActiveType>(p, t).movement)) return *movement;
    throw EditError("That object moves another way.");
}
Instance& instanceIn(Project& p, const PanelTarget& t) {
    for (Instance& instance : levelIn(p, t).instances)
        if (instance.id == t.instanceId) return instance;
    throw EditError("No object " + t.instanceId);
}
std::int64_t whole(double value) { return static_cast<std::int64_t>(std::floor(value + 0.5)); }

// Row makers for the common shapes: a field of a kind, a field of a movement.
template <typename Fields, double Fields::*Field>
std::string readKind(const PanelContext& c) { return jNumber(kindOf<Fields>(c)->*Field); }
template <typename Fields, double Fields::*Field>
void applyKind(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = in.number; }
template <typename Fields, std::string Fields::*Field>
std::string readKindText(const PanelContext& c) { return jText(kindOf<Fields>(c)->*Field); }
template <typename Fields, std::string Fields::*Field>
void applyKindText(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = in.value; }
template <typename Fields, std::int64_t Fields::*Field>
std::string readKindWhole(const PanelContext& c) { return jNumber(static_cast<double>(kindOf<Fields>(c)->*Field)); }
template <typename Fields, std::int64_t Fields::*Field>
void applyKindWhole(Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).*Field = whole(in.number); }
template <typename M, double M::*Field>
std::string readMove(const PanelContext& c) { return jNumber(movementOf<M>(c)->*Field); }
template <typename M, double M::*Field>
void applyMove(Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<M>(p, t).*Field = in.number; }
template <typename M, bool M::*Field>
std::string readMoveFlag(const PanelContext& c) { return jBool(movementOf<M>(c)->*Field); }
template <typename M, bool M::*Field>
void applyMoveFlag(Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<M>(p, t).*Field = on(in); }

// ---- option lists ----
Options sprites(const Project& project, std::string_view noneLabel, std::string_view exceptId = {}) {
    Options options;
    if (!noneLabel.empty()) options.push_back({"", std::string(noneLabel), ""});
    for (const auto& [id, type] : project.objectTypes)
        if (type.kind() == ObjectKind::Active && id != exceptId) options.push_back({id, type.name, ""});
    return options;
}
template <typename Enum>
Options words(std::initializer_list<std::pair<Enum, std::string_view>> rows) {
    Options options;
    for (const auto& [value, label] : rows) options.push_back({std::string(wordOf(value)), std::string(label), ""});
    return options;
}
Options fixed(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    Options options;
    for (const auto& [value, label] : rows) options.push_back({std::string(value), std::string(label), ""});
    return options;
}
template <typename Enum>
Enum chosenWord(const PropertyInput& in) {
    if (auto value = fromWord<Enum>(in.value)) return *value;
    throw EditError("\"" + in.value + "\" is not one of the choices.");
}

// ---- the level ----
void renameLevel(Project& p, const PanelTarget& t, const PropertyInput& in) {
    std::string name = trimmedText(in.value);
    if (!name.empty()) levelIn(p, t).name = name;
}

void turnScrolling(Project& p, const PanelTarget& t, const PropertyInput& in) {
    patchLevel(p, t.frameId, on(in) ? makeLevelScroll(p, t.frameId) : levelScrollOffFields());
}

void chooseScene(Project& p, const PanelTarget& t, const PropertyInput& in) {
    if (in.value.empty()) setBackground(p, t.frameId, std::nullopt);
    else if (findBuiltinBackground(in.value)) setBackground(p, t.frameId, makeBackground(in.value), BackgroundMode::Stretch);
    else throw EditError("There is no background called \"" + in.value + "\".");
}

std::string readBackgroundRow(const PanelContext& c) {
    JsonOut out(false);
    out.beginObject();
    out.member("color", c.frame.backgroundColor);
    out.key("scene");
    const ImageAsset* picture = c.frame.background ? c.project.assets.images.find(c.frame.background->imageId) : nullptr;
    std::optional<std::string> scene;
    if (picture)
        for (const BuiltinBackground& background : builtinBackgrounds())
            if (background.name == picture->name) scene = std::string(background.id);
    if (scene) out.string(*scene);
    else out.null();
    out.member("picture", picture != nullptr);
    out.endObject();
    return out.take();
}

Options sceneOptions(const PanelContext&) {
    Options options{{"", "No picture, just the colour", ""}};
    for (const BuiltinBackground& background : builtinBackgrounds())
        options.push_back({std::string(background.id), std::string(background.name),
                           std::string(background.name) + ": " + std::string(background.description)});
    return options;
}

void setScreenSide(Project& p, const PanelTarget& t, const PropertyInput& in, bool width) {
    Frame& frame = levelIn(p, t);
    ScreenSize screen = frame.screen.value_or(ScreenSize{frame.width, frame.height});
    (width ? screen.width : screen.height) = whole(in.number);
    frame.screen = screen;
}

const PropertyRow levelRows[] = {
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
         levelIn(p, t).fade = on(in) ? std::optional<bool>(true) : std::nullopt;
     }},
    {.id = "level.showName", .kind = ControlKind::Checkbox, .label = "Show the level's name as it starts",
     .undoLabel = "Show level name", .undoLabelOff = "Hide level name",
     .read = [](const PanelContext& c) { return jBool(c.frame.showName.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         levelIn(p, t).showName = on(in) ? std::optional<bool>(true) : std::nullopt;
     }},
    {.id = "level.gravity", .kind = ControlKind::List, .label = "Gravity pulls", .undoLabel = "Gravity direction",
     .read = [](const PanelContext& c) { return jText(wordOf(gravityOf(c.frame).direction)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         Frame& frame = levelIn(p, t);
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
    if (!frame.map) frame.map = LevelMap{16, 16, std::vector<std::string>(256)};
    double newCols = cols ? in.number : static_cast<double>(frame.map->cols);
    double newRows = cols ? static_cast<double>(frame.map->rows) : in.number;
    resizeMap(p, t.frameId, newCols, newRows);
}

const PropertyRow level3dRows[] = {
    levelRows[0],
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
    levelRows[12],  // fade
    levelRows[13],  // show name
    {.id = "level.hint3d", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Sprites in a 3D level always turn to face you. The player walks with ↑ ↓, turns with ← →, and opens "
             "doors with Space."},
};

// ---- the whole game ----
std::string* controlKey(Controls& keys, std::string_view which) {
    if (which == "up") return &keys.up;
    if (which == "down") return &keys.down;
    if (which == "left") return &keys.left;
    if (which == "right") return &keys.right;
    if (which == "fire1") return &keys.fire1;
    return &keys.fire2;
}
const std::string& controlKey(const Controls& keys, std::string_view which) {
    return *controlKey(const_cast<Controls&>(keys), which);
}
// A key picker's value: the code and the name it shows.
std::string keyValue(std::string_view code) {
    return R"({"code":)" + jText(code) + R"(,"name":)" + jText(keyDisplayName(code)) + "}";
}
template <int Player>
void setKey(Project& p, std::string_view which, const PropertyInput& in) {
    if (in.value.empty()) throw EditError("A key needs a key code.");
    if constexpr (Player == 1) {
        *controlKey(p.settings.controls, which) = in.value;
    } else {
        if (!p.settings.controls2) p.settings.controls2 = playerTwoControls;
        *controlKey(*p.settings.controls2, which) = in.value;
    }
}
#define MARZIPOD_KEY_ROW(player, which, label_, undo)                                                       \
    PropertyRow{.id = "game.keys" #player "." which, .kind = ControlKind::Key, .label = label_, .undoLabel = undo, \
                .read = [](const PanelContext& c) { return keyValue(controlKey(controlsFor(c.project, player), which)); }, \
                .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setKey<player>(p, which, in); }, \
                .shown = player == 1 ? nullptr : twoPlayers}

const PropertyRow gameRows[] = {
    {.id = "game.lives", .kind = ControlKind::Number, .label = "Lives at start", .undoLabel = "Starting lives",
     .read = [](const PanelContext& c) { return jNumber(static_cast<double>(c.project.settings.initialLives)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { p.settings.initialLives = whole(in.number); },
     .min = 0, .max = 99},
};

const PropertyRow keyRows[] = {
    {.id = "game.keysHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "The keys that move sprites and fire, for movements and the Player events."},
    MARZIPOD_KEY_ROW(1, "up", "Up", "Player keys"),
    MARZIPOD_KEY_ROW(1, "down", "Down", "Player keys"),
    MARZIPOD_KEY_ROW(1, "left", "Left", "Player keys"),
    MARZIPOD_KEY_ROW(1, "right", "Right", "Player keys"),
    MARZIPOD_KEY_ROW(1, "fire1", "Fire 1", "Player keys"),
    MARZIPOD_KEY_ROW(1, "fire2", "Fire 2", "Player keys"),
    {.id = "game.twoPlayers", .kind = ControlKind::Checkbox, .label = "Two players on one keyboard",
     .undoLabel = "Two players", .undoLabelOff = "One player",
     .read = [](const PanelContext& c) { return jBool(twoPlayers(c)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         if (on(in)) {
             p.settings.twoPlayers = true;
             if (!p.settings.controls2) p.settings.controls2 = playerTwoControls;
         } else {
             p.settings.twoPlayers.reset();
         }
     }},
    {.id = "game.keys2Hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "", .shown = twoPlayers,
     .hint = "Player 2's keys. Pick “Moved by player 2” on a sprite's movement, and use the Player 2 events."},
    MARZIPOD_KEY_ROW(2, "up", "Up", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "down", "Down", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "left", "Left", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "right", "Right", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "fire1", "Fire 1", "Player 2 keys"),
    MARZIPOD_KEY_ROW(2, "fire2", "Fire 2", "Player 2 keys"),
};
#undef MARZIPOD_KEY_ROW

void setAbout(Project& p, const PropertyInput& in, bool author) {
    std::string text = trimmedText(in.value);
    About about = p.settings.about.value_or(About{});
    std::optional<std::string>& field = author ? about.author : about.howToPlay;
    if (text.empty()) field.reset();
    else field = text;
    if (!about.author && !about.howToPlay) p.settings.about.reset();
    else p.settings.about = about;
}
std::optional<std::string> aboutField(const Project& project, bool author) {
    if (!project.settings.about) return std::nullopt;
    return author ? project.settings.about->author : project.settings.about->howToPlay;
}

const PropertyRow aboutRows[] = {
    {.id = "game.author", .kind = ControlKind::Text, .label = "Made by", .undoLabel = "Made by",
     .read = [](const PanelContext& c) { return jText(aboutField(c.project, true).value_or("")); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setAbout(p, in, true); }},
    {.id = "game.howToPlay", .kind = ControlKind::TextArea, .label = "How to play", .undoLabel = "How to play",
     .read = [](const PanelContext& c) { return jText(aboutField(c.project, false).value_or("")); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) { setAbout(p, in, false); },
     .placeholder = "Arrow keys to move, Space to jump. Collect every coin!"},
    {.id = "game.aboutHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Shown before the game starts when you share it."},
};

// ---- touch buttons ----
void patchTouch(Project& p, auto change) {
    TouchControls touch = touchOf(p);
    change(touch);
    p.settings.touchControls = touch;
}
bool touchShown(const PanelContext& c) { return touchOf(c.project).show != TouchShow::Never; }
bool buttonsChosen(const PanelContext& c) { return touchShown(c) && touchOf(c.project).buttons.has_value(); }

std::string readTouchButtons(const PanelContext& c) {
    const std::vector<std::string> codes = touchOf(c.project).buttons.value_or(std::vector<std::string>{});
    JsonOut out(false);
    out.beginObject();
    out.key("buttons");
    out.beginArray();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        out.element();
        out.beginObject();
        out.member("code", codes[i]);
        out.member("name", keyDisplayName(codes[i]));
        out.member("label", "Button " + std::to_string(i + 1));
        out.member("remove", "Remove button " + std::to_string(i + 1));
        out.endObject();
    }
    out.endArray();
    out.key("add");
    if (codes.size() < 4) out.string("+ Add a button");
    else out.null();
    out.endObject();
    return out.take();
}

const PropertyRow touchRows[] = {
    {.id = "touch.show", .kind = ControlKind::List, .label = "Show them", .undoLabel = "Touch buttons",
     .read = [](const PanelContext& c) { return jText(wordOf(touchOf(c.project).show)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         TouchShow show = chosenWord<TouchShow>(in);
         patchTouch(p, [&](TouchControls& t) { t.show = show; });
     },
     .options = [](const PanelContext&) {
         return words<TouchShow>({{TouchShow::Auto, "When the screen is touched"},
                                  {TouchShow::Always, "Always"},
                                  {TouchShow::Never, "Never"}});
     }},
    {.id = "touch.pad", .kind = ControlKind::List, .label = "Arrow pad", .undoLabel = "Touch arrow pad",
     .read = [](const PanelContext& c) { return jText(wordOf(touchOf(c.project).pad)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         TouchPad pad = chosenWord<TouchPad>(in);
         patchTouch(p, [&](TouchControls& t) { t.pad = pad; });
     },
     .shown = touchShown,
     .options = [](const PanelContext&) {
         return words<TouchPad>({{TouchPad::Auto, "Marzipod picks"},
                                 {TouchPad::All, "All four arrows"},
                                 {TouchPad::LeftRight, "Left and right"},
                                 {TouchPad::UpDown, "Up and down"},
                                 {TouchPad::None, "No arrows"}});
     }},
    {.id = "touch.extra", .kind = ControlKind::List, .label = "Extra buttons", .undoLabel = "Touch buttons",
     .read = [](const PanelContext& c) { return jText(touchOf(c.project).buttons ? "choose" : "auto"); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         if (in.value == "auto") {
             patchTouch(p, [](TouchControls& t) { t.buttons.reset(); });
         } else if (in.value == "choose") {
             if (touchOf(p).buttons) return;
             std::vector<std::string> codes;
             for (const TouchButton& button : touchPlan(p).buttons) codes.push_back(button.code);
             patchTouch(p, [&](TouchControls& t) { t.buttons = codes; });
         } else {
             throw EditError("\"" + in.value + "\" is not one of the choices.");
         }
     },
     .shown = touchShown,
     .options = [](const PanelContext&) { return fixed({{"auto", "Marzipod picks"}, {"choose", "I will choose"}}); }},
    {.id = "touch.buttons", .kind = ControlKind::TouchButtons, .label = "", .undoLabel = "",
     .read = readTouchButtons, .shown = buttonsChosen},
    {.id = "touch.summary", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hintOf = [](const PanelContext& c) { return touchSummary(c.project); }},
};

// ---- the object: its first section ----
bool isSprite(const PanelContext& c) { return isKind<ActiveType>(c); }
bool hasPictures(const PanelContext& c) { return isKind<ActiveType>(c) || isKind<BackdropType>(c); }

std::string readGroups(const PanelContext& c) {
    JsonOut out(false);
    out.beginObject();
    out.key("chips");
    out.beginArray();
    for (const auto& [id, type] : c.project.objectTypes) {
        const GroupType* group = fieldsOf<GroupType>(type);
        if (!group || std::find(group->members.begin(), group->members.end(), c.type->id) == group->members.end())
            continue;
        out.element();
        out.beginObject();
        out.member("id", id);
        out.member("label", "👥 " + type.name);
        out.member("remove", "Take it out of " + type.name);
        out.endObject();
    }
    out.endArray();
    out.member("placeholder", "Group name, like Baddies");
    out.member("newLabel", "New group name");
    out.endObject();
    return out.take();
}

Options groupOptions(const PanelContext& c) {
    Options options{{"", "+ Add to a group…", ""}};
    for (const auto& [id, type] : c.project.objectTypes) {
        const GroupType* group = fieldsOf<GroupType>(type);
        if (group && std::find(group->members.begin(), group->members.end(), c.type->id) == group->members.end())
            options.push_back({id, type.name, ""});
    }
    options.push_back({"new", "New group…", ""});
    return options;
}

const PropertyRow objectRows[] = {
    {.id = "object.name", .kind = ControlKind::Text, .label = "Name", .undoLabel = "Rename object",
     .read = [](const PanelContext& c) { return jText(c.type->name); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { renameType(p, t.typeId, in.value); },
     .hint = "Every copy of this object shares the name and settings"},
    {.id = "object.x", .kind = ControlKind::Number, .label = "X (across)", .undoLabel = "Move object",
     .read = [](const PanelContext& c) { return jNumber(c.instance->x); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         moveInstances(p, t.frameId, {{t.instanceId, in.number, instanceIn(p, t).y}});
     }},
    {.id = "object.y", .kind = ControlKind::Number, .label = "Y (down)", .undoLabel = "Move object",
     .read = [](const PanelContext& c) { return jNumber(c.instance->y); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         moveInstances(p, t.frameId, {{t.instanceId, instanceIn(p, t).x, in.number}});
     }},
    {.id = "object.visible", .kind = ControlKind::Checkbox, .label = "Visible when the level starts",
     .undoLabel = "Visible at start", .read = [](const PanelContext& c) { return jBool(c.type->visibleAtStart); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { typeIn(p, t).visibleAtStart = on(in); }},
    {.id = "object.gravity", .kind = ControlKind::Checkbox, .label = "Falls with gravity",
     .undoLabel = "Falls with gravity", .read = [](const PanelContext& c) { return jBool(spriteOf(c)->gravity.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         kindIn<ActiveType>(p, t).gravity = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .shown = [](const PanelContext& c) { return isSprite(c) && !moves<PlatformMovement>(c); },
     .hint = "Falls down and lands on solid backgrounds"},
    {.id = "object.groups", .kind = ControlKind::Groups, .label = "Groups", .undoLabel = "Add to group",
     .read = readGroups,
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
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
const PropertyRow partRows[] = {
    {.id = "groups.leave", .kind = ControlKind::Button, .label = "", .undoLabel = "Leave group",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { setGroupMember(p, in.value, t.typeId, false); }},
    {.id = "groups.new", .kind = ControlKind::Text, .label = "", .undoLabel = "New group",
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         std::string name = trimmedText(in.value);
         if (name.empty()) throw EditError("A group needs a name.");
         setGroupMember(p, addGroupType(p, name), t.typeId, true);
     }},
    {.id = "touch.buttonKey", .kind = ControlKind::Key, .label = "", .undoLabel = "Touch button key",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         patchTouch(p, [&](TouchControls& t) {
             if (!t.buttons || in.index < 0 || in.index >= static_cast<std::int64_t>(t.buttons->size()))
                 throw EditError("There is no touch button " + std::to_string(in.index + 1) + ".");
             (*t.buttons)[static_cast<std::size_t>(in.index)] = in.value;
         });
     }},
    {.id = "touch.removeButton", .kind = ControlKind::Button, .label = "", .undoLabel = "Remove touch button",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         patchTouch(p, [&](TouchControls& t) {
             if (!t.buttons || in.index < 0 || in.index >= static_cast<std::int64_t>(t.buttons->size()))
                 throw EditError("There is no touch button " + std::to_string(in.index + 1) + ".");
             t.buttons->erase(t.buttons->begin() + in.index);
         });
     }},
    {.id = "touch.addButton", .kind = ControlKind::Button, .label = "", .undoLabel = "Add touch button",
     .apply = [](Project& p, const PanelTarget&, const PropertyInput&) {
         patchTouch(p, [](TouchControls& t) {
             if (!t.buttons) t.buttons.emplace();
             if (t.buttons->size() < 4) t.buttons->push_back("Space");
         });
     }},
};

// ---- text style ----
template <typename Fields>
concept Styled = requires(Fields f) { f.display; };
const DisplayStyle* styleOf(const PanelContext& c) {
    if (!c.type) return nullptr;
    return std::visit([](const auto& f) -> const DisplayStyle* {
        if constexpr (Styled<std::decay_t<decltype(f)>>) return &f.display;
        else return nullptr;
    }, c.type->fields);
}
DisplayStyle& styleIn(Project& p, const PanelTarget& t) {
    DisplayStyle* style = std::visit([](auto& f) -> DisplayStyle* {
        if constexpr (Styled<std::decay_t<decltype(f)>>) return &f.display;
        else return nullptr;
    }, typeIn(p, t).fields);
    if (!style) throw EditError("That object shows no text.");
    return *style;
}

const PropertyRow styleRows[] = {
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
         return words<TextAlign>({{TextAlign::Left, "Left"}, {TextAlign::Center, "Centre"}, {TextAlign::Right, "Right"}});
     }},
};

// ---- kind sections ----
Options obstacleOptions(const PanelContext&) {
    return words<Obstacle>({{Obstacle::None, "Just decoration"},
                            {Obstacle::Obstacle, "Solid (blocks everything)"},
                            {Obstacle::Platform, "Platform (jump up through it)"},
                            {Obstacle::Ladder, "Ladder"}});
}
template <typename Fields>
PropertyRow obstacleRow(std::string_view id) {
    return {.id = id, .kind = ControlKind::List, .label = "Is it solid?", .undoLabel = "Obstacle type",
            .read = [](const PanelContext& c) { return jText(wordOf(kindOf<Fields>(c)->obstacle)); },
            .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
                kindIn<Fields>(p, t).obstacle = chosenWord<Obstacle>(in);
            },
            .shown = isKind<Fields>, .options = obstacleOptions};
}

std::string blockColour(const BlockFill& fill) {
    if (const auto* solid = std::get_if<SolidFill>(&fill)) return solid->color;
    return std::get<GradientFill>(fill).from;
}

const PropertyRow blockRows[] = {
    {.id = "block.width", .kind = ControlKind::Number, .label = "Width", .undoLabel = "Block size",
     .read = readKind<QuickBackdropType, &QuickBackdropType::width>,
     .apply = applyKind<QuickBackdropType, &QuickBackdropType::width>, .min = 1},
    {.id = "block.height", .kind = ControlKind::Number, .label = "Height", .undoLabel = "Block size",
     .read = readKind<QuickBackdropType, &QuickBackdropType::height>,
     .apply = applyKind<QuickBackdropType, &QuickBackdropType::height>, .min = 1},
    {.id = "block.color", .kind = ControlKind::Colour, .label = "Colour", .undoLabel = "Block colour",
     .read = [](const PanelContext& c) { return jText(blockColour(kindOf<QuickBackdropType>(c)->fill)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         kindIn<QuickBackdropType>(p, t).fill = SolidFill{in.value};
     }},
    obstacleRow<QuickBackdropType>("block.obstacle"),
};
const PropertyRow backdropRows[] = {obstacleRow<BackdropType>("backdrop.obstacle")};

const PropertyRow counterRows[] = {
    {.id = "counter.initial", .kind = ControlKind::Number, .label = "Starts at", .undoLabel = "Counter start",
     .read = readKind<CounterType, &CounterType::initial>, .apply = applyKind<CounterType, &CounterType::initial>},
    {.id = "counter.min", .kind = ControlKind::Number, .label = "Lowest", .undoLabel = "Counter range",
     .read = readKind<CounterType, &CounterType::min>, .apply = applyKind<CounterType, &CounterType::min>},
    {.id = "counter.max", .kind = ControlKind::Number, .label = "Highest", .undoLabel = "Counter range",
     .read = readKind<CounterType, &CounterType::max>, .apply = applyKind<CounterType, &CounterType::max>},
    {.id = "counter.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Counter label",
     .read = readKindText<CounterType, &CounterType::label>, .apply = applyKindText<CounterType, &CounterType::label>},
};

template <typename Fields>
PropertyRow whichPlayerRow(std::string_view id) {
    return {.id = id, .kind = ControlKind::List, .label = "Shows", .undoLabel = "Which player",
            .read = [](const PanelContext& c) { return jText(kindOf<Fields>(c)->playerTwo ? "2" : "1"); },
            .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<Fields>(p, t).playerTwo = in.value == "2"; },
            .shown = twoPlayers,
            .options = [](const PanelContext&) { return fixed({{"1", "Player 1"}, {"2", "Player 2"}}); }};
}

const PropertyRow scoreRows[] = {
    {.id = "score.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Label",
     .read = readKindText<ScoreType, &ScoreType::label>, .apply = applyKindText<ScoreType, &ScoreType::label>},
    whichPlayerRow<ScoreType>("score.player"),
};

// "Show lives as": the picture a lives object shows its lives with.
void showLivesAs(Project& p, const PanelTarget& t, const PropertyInput& in) {
    if (in.value == "chosen") return;
    if (in.value == "number") return setLivesIcon(p, t.typeId, std::nullopt);
    if (in.value == "hearts") {
        RgbaImage heart = renderPixelArt(art::heart, 2);
        ImageAsset picture;
        picture.width = heart.width;
        picture.height = heart.height;
        picture.png = shareText(pngDataUrl(heart));
        return setLivesIcon(p, t.typeId, std::move(picture));
    }
    if (in.value.rfind("sprite:", 0) == 0) {
        const ActiveType* sprite = fieldsOf<ActiveType>(typeById(p, in.value.substr(7)));
        const std::string* id = sprite ? firstPictureId(*sprite) : nullptr;
        const ImageAsset* picture = id ? p.assets.images.find(*id) : nullptr;
        if (!picture) throw EditError("That sprite has no picture.");
        return setLivesIcon(p, t.typeId, *picture);
    }
    throw EditError("\"" + in.value + "\" is not one of the choices.");
}

const PropertyRow livesRows[] = {
    {.id = "lives.label", .kind = ControlKind::Text, .label = "Label in front", .undoLabel = "Label",
     .read = readKindText<LivesType, &LivesType::label>, .apply = applyKindText<LivesType, &LivesType::label>},
    whichPlayerRow<LivesType>("lives.player"),
    {.id = "lives.initial", .kind = ControlKind::Number, .label = "Lives at start (whole game)",
     .undoLabel = "Starting lives", .read = gameRows[0].read, .apply = gameRows[0].apply, .min = 0, .max = 99},
    {.id = "lives.picture", .kind = ControlKind::List, .label = "Show lives as", .undoLabel = "Lives picture",
     .read = [](const PanelContext& c) { return jText(kindOf<LivesType>(c)->iconImageId ? "chosen" : "number"); },
     .apply = showLivesAs,
     .options = [](const PanelContext& c) {
         Options options = fixed({{"number", "A number"}, {"hearts", "A row of hearts ♥♥♥"}});
         for (const auto& [id, type] : c.project.objectTypes)
             if (type.kind() == ObjectKind::Active) options.push_back({"sprite:" + id, "A row of " + type.name + " pictures", ""});
         if (kindOf<LivesType>(c)->iconImageId) options.push_back({"chosen", "A row of pictures (chosen)", ""});
         return options;
     }},
};

const PropertyRow textRows[] = {
    {.id = "text.words", .kind = ControlKind::Text, .label = "Words", .undoLabel = "Change text",
     .read = readKindText<StringType, &StringType::text>, .apply = applyKindText<StringType, &StringType::text>},
    {.id = "text.lines", .kind = ControlKind::TextArea, .label = "More lines to step through (one per line)",
     .undoLabel = "Text lines",
     .read = [](const PanelContext& c) {
         std::string text;
         for (const std::string& line : kindOf<StringType>(c)->lines.value_or(std::vector<std::string>{}))
             text += (text.empty() ? "" : "\n") + line;
         return jText(text);
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         StringType& text = kindIn<StringType>(p, t);
         std::vector<std::string> lines = textLines(in.value);
         if (lines.empty()) {
             text.lines.reset();
         } else {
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

const PropertyRow textInputRows[] = {
    {.id = "textInput.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hintOf = [](const PanelContext& c) {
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

const PropertyRow quizRows[] = {
    {.id = "quiz.question", .kind = ControlKind::Text, .label = "Question", .undoLabel = "Question",
     .read = readKindText<QuizType, &QuizType::question>, .apply = applyKindText<QuizType, &QuizType::question>},
    {.id = "quiz.answers", .kind = ControlKind::TextArea, .label = "Answers (one per line)", .undoLabel = "Answers",
     .read = [](const PanelContext& c) {
         std::string text;
         for (const std::string& answer : kindOf<QuizType>(c)->answers) text += (text.empty() ? "" : "\n") + answer;
         return jText(text);
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         QuizType& quiz = kindIn<QuizType>(p, t);
         std::vector<std::string> answers = answerLines(in.value);
         if (answers.empty()) return;
         quiz.correct = std::min<std::int64_t>(quiz.correct, static_cast<std::int64_t>(answers.size()) - 1);
         quiz.answers = std::move(answers);
     }},
    {.id = "quiz.correct", .kind = ControlKind::List, .label = "The right answer", .undoLabel = "Right answer",
     .read = [](const PanelContext& c) { return jText(std::to_string(kindOf<QuizType>(c)->correct)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         QuizType& quiz = kindIn<QuizType>(p, t);
         auto chosen = parseNumberInput(in.value);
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

const PropertyRow hiscoresRows[] = {
    {.id = "hiscores.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Scores are kept on this computer. Add one with “Add the score to the table”, usually when the game ends."},
    {.id = "hiscores.count", .kind = ControlKind::Number, .label = "How many names", .undoLabel = "High score size",
     .read = readKindWhole<HiscoresType, &HiscoresType::count>,
     .apply = applyKindWhole<HiscoresType, &HiscoresType::count>, .min = 1, .max = 20},
};

const PropertyRow timerRows[] = {
    {.id = "timer.counts", .kind = ControlKind::List, .label = "Counts", .undoLabel = "Timer direction",
     .read = [](const PanelContext& c) { return jText(kindOf<TimerDisplayType>(c)->countDown ? "down" : "up"); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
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

const PropertyRow barRows[] = {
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
         kindIn<BarType>(p, t).vertical = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .hint = "Like a fuel gauge or thermometer."},
};

const PropertyRow buttonRows[] = {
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
         const ButtonType* button = kindOf<ButtonType>(c);
         return jText(button->imageId ? "chosen" : button->checkbox.value_or(false) ? "checkbox" : "push");
     },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         if (in.value == "chosen") return;
         if (in.value == "push" || in.value == "checkbox") return setButtonLook(p, t.typeId, in.value);
         if (in.value.rfind("sprite:", 0) == 0) return setButtonLook(p, t.typeId, in.value.substr(7));
         throw EditError("\"" + in.value + "\" is not one of the choices.");
     },
     .mode = CatalogueMode::Advanced,
     .options = [](const PanelContext& c) {
         Options options = fixed({{"push", "A button"}, {"checkbox", "A tick box ☑"}});
         for (const auto& [id, type] : c.project.objectTypes)
             if (type.kind() == ObjectKind::Active) options.push_back({"sprite:" + id, "A picture of " + type.name, ""});
         if (kindOf<ButtonType>(c)->imageId) options.push_back({"chosen", "A picture (chosen)", ""});
         return options;
     }},
    {.id = "button.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Use the event “Button is clicked” to make it do something."},
};

const PropertyRow spawnerRows[] = {
    {.id = "spawner.makes", .kind = ControlKind::List, .label = "Makes", .undoLabel = "Spawner makes",
     .read = readKindText<SpawnerType, &SpawnerType::spawnTypeId>,
     .apply = applyKindText<SpawnerType, &SpawnerType::spawnTypeId>,
     .options = [](const PanelContext& c) { return sprites(c.project, "Pick a sprite…"); }},
    {.id = "spawner.every", .kind = ControlKind::Number, .label = "Every (seconds)", .undoLabel = "Spawner time",
     .read = [](const PanelContext& c) { return jNumber(kindOf<SpawnerType>(c)->everyMs / 1000); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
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

// ---- movement ----
struct MovementChoice {
    MovementKind kind;
    std::string_view label, hint;
    CatalogueMode mode;
};
constexpr MovementChoice movementChoices[] = {
    {MovementKind::Static, "Stays still", "Doesn't move by itself.", CatalogueMode::Simple},
    {MovementKind::EightDirections, "Arrow keys (8 directions)", "The player moves it with the arrow keys.", CatalogueMode::Simple},
    {MovementKind::Platform, "Platform (walk and jump)", "Walks left and right, falls, and jumps onto backgrounds.", CatalogueMode::Simple},
    {MovementKind::BouncingBall, "Bouncing ball", "Flies in a straight line. Use a Bounce action to bounce it.", CatalogueMode::Simple},
    {MovementKind::Patrol, "Patrols back and forth", "Walks left and right by itself, turning round at walls.", CatalogueMode::Simple},
    {MovementKind::Follow, "Chases another object", "Heads towards the nearest copy of another object.", CatalogueMode::Simple},
    {MovementKind::Racer, "Racing car (seen from above)", "Left and right steer, up goes, down brakes.", CatalogueMode::Advanced},
    {MovementKind::FirstPerson, "First-person (3D levels)", "See through its eyes in a 3D level: ↑↓ walk, ←→ turn.", CatalogueMode::Advanced},
    {MovementKind::Path, "Follows a path", "Moves along points you set.", CatalogueMode::Advanced},
    {MovementKind::Mouse, "Follows the mouse", "Sticks to the mouse pointer.", CatalogueMode::Advanced},
};
const MovementChoice& choiceFor(MovementKind kind) {
    for (const MovementChoice& choice : movementChoices)
        if (choice.kind == kind) return choice;
    return movementChoices[0];
}
MovementKind movementKindOf(const PanelContext& c) { return movementKind(spriteOf(c)->movement); }

std::string readBanner(const PanelContext& c) {
    const ActiveType& sprite = *spriteOf(c);
    JsonOut out(false);
    out.beginObject();
    out.member("bold", movementKind(sprite.movement) == MovementKind::Static ? "No movement:" : "Moves by itself:");
    bool gravity = sprite.gravity.value_or(false) && movementKind(sprite.movement) != MovementKind::Platform;
    out.member("text", movementDescription(sprite.movement, gravity, c.project, sprite.playerTwo));
    out.endObject();
    return out.take();
}

bool playerMoved(const PanelContext& c) {
    MovementKind kind = movementKindOf(c);
    return twoPlayers(c) && (kind == MovementKind::EightDirections || kind == MovementKind::Platform ||
                             kind == MovementKind::Racer || kind == MovementKind::FirstPerson);
}

// Direction masks of the chips: bit d is direction d (0 right, 8 up, 16 left, 24 down).
constexpr std::int64_t bit(int direction) { return std::int64_t{1} << direction; }
Options directionChips(const PanelContext&) {
    return {{std::to_string(286331153), "All 8", ""},
            {std::to_string(bit(0) | bit(8) | bit(16) | bit(24)), "4 ways", ""},
            {std::to_string(bit(0) | bit(16)), "Left/Right only", ""},
            {std::to_string(bit(8) | bit(24)), "Up/Down only", ""}};
}
Options startChips(const PanelContext&) {
    return {{std::to_string(4294967295LL), "Any direction", ""},
            {std::to_string(bit(4) | bit(12)), "Up diagonals", ""},
            {std::to_string(bit(0) | bit(16)), "Left or right", ""},
            {std::to_string(bit(20) | bit(28)), "Down diagonals", ""}};
}
std::int64_t chosenMask(const PropertyInput& in) {
    auto mask = parseNumberInput(in.value);
    if (!mask || *mask < 0 || *mask > 4294967295.0 || *mask != std::floor(*mask))
        throw EditError("\"" + in.value + "\" is not a set of directions.");
    return static_cast<std::int64_t>(*mask);
}

constexpr std::string_view moveLabel = "Change movement of {name}";
constexpr CatalogueMode finer = CatalogueMode::Advanced;

template <typename M, double M::*Field>
PropertyRow slider(std::string_view id, std::string_view label, std::string_view hint = {},
                   CatalogueMode mode = CatalogueMode::Simple) {
    return {.id = id, .kind = ControlKind::Slider, .label = label, .undoLabel = moveLabel,
            .read = readMove<M, Field>, .apply = applyMove<M, Field>, .min = 0, .max = 100, .mode = mode,
            .shown = moves<M>, .hint = hint};
}
template <typename M, bool M::*Field>
PropertyRow tick(std::string_view id, std::string_view label, std::string_view hint = {},
                 CatalogueMode mode = CatalogueMode::Simple) {
    return {.id = id, .kind = ControlKind::Checkbox, .label = label, .undoLabel = moveLabel,
            .read = readMoveFlag<M, Field>, .apply = applyMoveFlag<M, Field>, .mode = mode, .shown = moves<M>,
            .hint = hint};
}

using Eight = EightDirectionsMovement;
using Platform = PlatformMovement;
using Ball = BouncingBallMovement;

const PropertyRow movementRows[] = {
    {.id = "move.banner", .kind = ControlKind::Banner, .label = "", .undoLabel = "", .read = readBanner},
    {.id = "move.waits", .kind = ControlKind::Checkbox, .label = "Waits for “Start moving”",
     .undoLabel = "Waits at start", .read = [](const PanelContext& c) { return jBool(spriteOf(c)->waitsAtStart.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         kindIn<ActiveType>(p, t).waitsAtStart = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .mode = CatalogueMode::Advanced,
     .shown = [](const PanelContext& c) { return movementKindOf(c) != MovementKind::Static; },
     .hint = "It stays still until an event says “Start moving”, like a car waiting for the green light."},
    {.id = "move.player", .kind = ControlKind::List, .label = "Moved by", .undoLabel = "Moved by",
     .read = [](const PanelContext& c) { return jText(spriteOf(c)->playerTwo ? "2" : "1"); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<ActiveType>(p, t).playerTwo = in.value == "2"; },
     .shown = playerMoved,
     .options = [](const PanelContext&) { return fixed({{"1", "Player 1"}, {"2", "Player 2"}}); }},
    {.id = "move.kind", .kind = ControlKind::List, .label = "How it moves", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(wordOf(movementKindOf(c))); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         setMovement(p, t.typeId, defaultMovement(chosenWord<MovementKind>(in)));
     },
     .options = [](const PanelContext& c) {
         Options options;
         for (const MovementChoice& choice : movementChoices)
             if (choice.mode <= c.mode || choice.kind == movementKindOf(c))
                 options.push_back({std::string(wordOf(choice.kind)), std::string(choice.label), std::string(choice.hint)});
         return options;
     },
     .hintOf = [](const PanelContext& c) { return std::string(choiceFor(movementKindOf(c)).hint); }},

    slider<Eight, &Eight::speed>("eight.speed", "Speed", "How fast it goes"),
    slider<Eight, &Eight::acceleration>("eight.acceleration", "Speeding up", {}, finer),
    slider<Eight, &Eight::deceleration>("eight.deceleration", "Slowing down", {}, finer),
    {.id = "eight.directions", .kind = ControlKind::Chips, .label = "Allowed directions", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Eight>(c)->directions)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Eight>(p, t).directions = chosenMask(in); },
     .shown = moves<Eight>, .options = directionChips},

    slider<Ball, &Ball::speed>("ball.speed", "Speed"),
    slider<Ball, &Ball::randomizer>("ball.randomizer", "Wobble when bouncing", "Makes bounces a little random"),
    {.id = "ball.unstick", .kind = ControlKind::Checkbox, .label = "Gets itself out of corners", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jBool(movementOf<Ball>(c)->unstick.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         movementIn<Ball>(p, t).unstick = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .mode = finer, .shown = moves<Ball>},
    {.id = "ball.angles", .kind = ControlKind::List, .label = "Angles", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Ball>(c)->angles)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         if (in.value != "8" && in.value != "16" && in.value != "32") throw EditError("Angles are 8, 16 or 32.");
         movementIn<Ball>(p, t).angles = std::stoll(in.value);
     },
     .mode = finer, .shown = moves<Ball>,
     .options = [](const PanelContext&) { return fixed({{"8", "8 (chunky)"}, {"16", "16"}, {"32", "32 (smooth)"}}); }},
    {.id = "ball.start", .kind = ControlKind::Chips, .label = "Starts moving", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Ball>(c)->initialDirections)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Ball>(p, t).initialDirections = chosenMask(in); },
     .mode = finer, .shown = moves<Ball>, .options = startChips},
    tick<Ball, &Ball::moveAtStart>("ball.moveAtStart", "Moving when the level starts", {}, finer),

    slider<Platform, &Platform::speed>("platform.speed", "Speed"),
    slider<Platform, &Platform::acceleration>("platform.acceleration", "Speeding up", {}, finer),
    slider<Platform, &Platform::deceleration>("platform.deceleration", "Slowing down", {}, finer),
    slider<Platform, &Platform::gravity>("platform.gravity", "Gravity", {}, finer),
    slider<Platform, &Platform::jumpStrength>("platform.jumpStrength", "Jump strength", {}, finer),
    {.id = "platform.jump", .kind = ControlKind::List, .label = "Jump with", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(wordOf(movementOf<Platform>(c)->jumpControl)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Platform>(p, t).jumpControl = chosenWord<JumpControl>(in); },
     .mode = finer, .shown = moves<Platform>,
     .options = [](const PanelContext&) {
         return words<JumpControl>({{JumpControl::Up, "Up arrow"}, {JumpControl::Fire1, "Space bar"}, {JumpControl::Fire2, "Shift"}});
     }},

    slider<PatrolMovement, &PatrolMovement::speed>("patrol.speed", "Speed"),
    tick<PatrolMovement, &PatrolMovement::turnAtEdges>("patrol.turnAtEdges", "Turn round at the edge of a ledge",
                                                       "Only matters when it falls with gravity"),

    {.id = "follow.target", .kind = ControlKind::List, .label = "Chases", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(movementOf<FollowMovement>(c)->targetTypeId); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<FollowMovement>(p, t).targetTypeId = in.value; },
     .shown = moves<FollowMovement>,
     .options = [](const PanelContext& c) { return sprites(c.project, "Pick an object…", c.type->id); }},
    slider<FollowMovement, &FollowMovement::speed>("follow.speed", "Speed"),
    {.id = "follow.range", .kind = ControlKind::Number, .label = "Only when closer than (pixels, 0 = always)",
     .undoLabel = moveLabel, .read = readMove<FollowMovement, &FollowMovement::range>,
     .apply = applyMove<FollowMovement, &FollowMovement::range>, .min = 0, .max = 4096, .shown = moves<FollowMovement>},

    slider<RacerMovement, &RacerMovement::speed>("racer.speed", "Top speed"),
    slider<RacerMovement, &RacerMovement::turnSpeed>("racer.turnSpeed", "Steering"),
    {.id = "racer.reverse", .kind = ControlKind::Checkbox, .label = "↓ can reverse", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jBool(!movementOf<RacerMovement>(c)->noReverse.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         movementIn<RacerMovement>(p, t).noReverse = on(in) ? std::nullopt : std::optional<bool>(true);
     },
     .shown = moves<RacerMovement>},
    slider<RacerMovement, &RacerMovement::acceleration>("racer.acceleration", "Speeding up", {}, finer),

    slider<FirstPersonMovement, &FirstPersonMovement::speed>("firstPerson.speed", "Walking speed"),
    slider<FirstPersonMovement, &FirstPersonMovement::turnSpeed>("firstPerson.turnSpeed", "Turning speed"),
    tick<FirstPersonMovement, &FirstPersonMovement::strafeWithShift>("firstPerson.strafe", "Hold Shift to step sideways"),

    {.id = "path.draw", .kind = ControlKind::Button, .label = "✏️ Draw the path with the mouse", .undoLabel = "",
     .read = [](const PanelContext& c) {
         std::optional<PathButton> button = c.instance ? pathButtonFor(c.project, c.view, c.instance->id) : std::nullopt;
         JsonOut out(false);
         out.beginObject();
         out.member("label", button ? button->label : std::string("✏️ Draw the path with the mouse"));
         out.member("disabled", !button || button->drawing);
         if (!button) out.member("tooltip", "Select this sprite in the level first");
         out.endObject();
         return out.take();
     },
     .shown = moves<PathMovement>, .anchor = "draw-path", .command = "drawPath"},
    {.id = "path.points", .kind = ControlKind::TextArea, .label = "Path points", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(pathPointsText(movementOf<PathMovement>(c)->nodes)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<PathMovement>(p, t).nodes = pathPoints(in.value); },
     .shown = moves<PathMovement>,
     .hint = "One point per line: across, down, speed. Measured from where the object starts."},
    {.id = "path.pointsHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "", .shown = moves<PathMovement>,
     .hint = "One point per line: across, down, speed."},
    tick<PathMovement, &PathMovement::loop>("path.loop", "Loop forever"),
    tick<PathMovement, &PathMovement::reverseAtEnd>("path.reverse", "Go back the same way at the end"),
};

const PropertyRow deleteRows[] = {
    {.id = "object.delete", .kind = ControlKind::Button, .label = "Delete this object", .undoLabel = "",
     .command = "deleteObjects"},
};
const PropertyRow severalRows[] = {
    {.id = "several.hint", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hint = "Drag them together, or press Delete to remove them."},
    {.id = "several.delete", .kind = ControlKind::Button, .label = "Delete them", .undoLabel = "", .command = "deleteObjects"},
};

// ---- the panels ----
struct Section {
    std::string heading;
    std::string_view anchor;
    bool fold = false;
    Rows rows;
};

Rows kindRows(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::QuickBackdrop: return blockRows;
        case ObjectKind::Backdrop: return backdropRows;
        case ObjectKind::Counter: return counterRows;
        case ObjectKind::Score: return scoreRows;
        case ObjectKind::Lives: return livesRows;
        case ObjectKind::String: return textRows;
        case ObjectKind::TextInput: return textInputRows;
        case ObjectKind::Quiz: return quizRows;
        case ObjectKind::Hiscores: return hiscoresRows;
        case ObjectKind::TimerDisplay: return timerRows;
        case ObjectKind::Bar: return barRows;
        case ObjectKind::Button: return buttonRows;
        case ObjectKind::Spawner: return spawnerRows;
        case ObjectKind::Active: return movementRows;
        case ObjectKind::Wall:
        case ObjectKind::Group: return {};
    }
    return {};
}

std::vector<Section> sectionsFor(const PanelContext& c, std::size_t selected) {
    if (selected > 1) return {{std::to_string(selected) + " objects selected", {}, false, severalRows}};
    if (c.type) {
        std::vector<Section> sections{{std::string(objectKindHeading(c.type->kind())), {}, false, objectRows}};
        Rows rows = kindRows(c.type->kind());
        if (!rows.empty()) {
            bool sprite = c.type->kind() == ObjectKind::Active;
            sections.push_back({sprite ? "Movement" : std::string(objectKindHeading(c.type->kind())),
                                sprite ? "prop-movement" : "", false, rows});
        }
        if (styleOf(c)) sections.push_back({"Text style", {}, false, styleRows});
        sections.push_back({"", {}, false, deleteRows});
        return sections;
    }
    bool firstPerson = c.frame.view == LevelView::FirstPerson;
    return {{firstPerson ? "3D level" : "Level", {}, false, firstPerson ? Rows(level3dRows) : Rows(levelRows)},
            {"Whole game", "game-settings", false, gameRows},
            {"Player keys", {}, true, keyRows},
            {"About this game", {}, true, aboutRows},
            {"Touch buttons (whole game)", {}, false, touchRows}};
}

bool offered(const PropertyRow& row, const PanelContext& c) {
    return c.mode >= row.mode && (!row.shown || row.shown(c));
}

const char* kindName(ControlKind kind) {
    constexpr const char* names[] = {"text", "textArea", "number", "slider", "colour", "list", "checkbox", "key",
                                     "chips", "backgroundRow", "groups", "touchButtons", "banner", "hint", "button"};
    return names[static_cast<std::size_t>(kind)];
}

void writeControl(JsonOut& out, const PropertyRow& row, const PanelContext& c) {
    out.element();
    out.beginObject();
    out.member("id", row.id);
    out.member("kind", kindName(row.kind));
    if (!row.label.empty()) out.member("label", row.label);
    if (row.read) {
        out.key("value");
        out.raw(row.read(c));
    }
    std::string hint = row.hintOf ? row.hintOf(c) : std::string(row.hint);
    if (!hint.empty()) out.member("hint", hint);
    if (std::isfinite(row.min)) out.member("min", row.min);
    if (std::isfinite(row.max)) out.member("max", row.max);
    if (row.step != 1) out.member("step", row.step);
    if (row.options) {
        out.key("options");
        out.beginArray();
        for (const ControlOption& option : row.options(c)) {
            out.element();
            out.beginObject();
            out.member("value", option.value);
            out.member("label", option.label);
            if (!option.tooltip.empty()) out.member("tooltip", option.tooltip);
            out.endObject();
        }
        out.endArray();
    }
    if (!row.anchor.empty()) out.member("anchor", row.anchor);
    if (!row.placeholder.empty()) out.member("placeholder", row.placeholder);
    if (!row.command.empty()) out.member("command", row.command);
    out.endObject();
}

// The selection the panel is about; the instance only when exactly one is selected in this level.
struct PanelSelection {
    const Frame* frame = nullptr;
    const Instance* instance = nullptr;
    const ObjectType* type = nullptr;
    std::size_t count = 0;
};
PanelSelection selectionOf(const Editor& editor) {
    const Project& project = editor.store.project;
    PanelSelection selection;
    selection.frame = &project.frames.at(currentFrameIndex(editor.view, project));
    for (const Instance& instance : selection.frame->instances)
        if (std::find(editor.view.selectedInstanceIds.begin(), editor.view.selectedInstanceIds.end(), instance.id) !=
            editor.view.selectedInstanceIds.end()) {
            ++selection.count;
            selection.instance = &instance;
        }
    if (selection.count != 1) selection.instance = nullptr;
    if (selection.instance) {
        selection.type = project.objectTypes.find(selection.instance->typeId);
        if (!selection.type) selection.instance = nullptr;
    }
    return selection;
}

PanelContext contextOf(const Editor& editor, const PanelSelection& s) {
    return PanelContext{editor.store.project, *s.frame, s.instance, s.type, editor.view.mode, editor.view};
}

std::string labelFor(const PropertyRow& row, const PanelContext& c, const PropertyInput& in) {
    std::string label(row.undoLabelOff.empty() || (in.value != "false" && !in.value.empty()) ? row.undoLabel
                                                                                           : row.undoLabelOff);
    if (auto at = label.find("{name}"); at != std::string::npos && c.type) label.replace(at, 6, c.type->name);
    return label;
}

}  // namespace

std::string_view objectKindHeading(ObjectKind kind) {
    constexpr std::string_view headings[] = {"Sprite", "Background", "Block", "3D wall block", "Group of sprites",
                                             "Counter", "Score", "Lives", "Text", "Text box", "Question",
                                             "High scores", "Timer display", "Health bar", "Button", "Spawner"};
    return headings[static_cast<std::size_t>(kind)];
}

const PropertyRow* findPropertyRow(std::string_view id) {
    for (Rows rows : {Rows(levelRows), Rows(level3dRows), Rows(gameRows), Rows(keyRows), Rows(aboutRows),
                      Rows(touchRows), Rows(objectRows), Rows(partRows), Rows(styleRows), Rows(blockRows),
                      Rows(backdropRows), Rows(counterRows), Rows(scoreRows), Rows(livesRows), Rows(textRows),
                      Rows(textInputRows), Rows(quizRows), Rows(hiscoresRows), Rows(timerRows), Rows(barRows),
                      Rows(buttonRows), Rows(spawnerRows), Rows(movementRows), Rows(deleteRows), Rows(severalRows)})
        for (const PropertyRow& row : rows)
            if (row.id == id) return &row;
    return nullptr;
}

std::string propertiesPanelJson(const Editor& editor) {
    PanelSelection selection = selectionOf(editor);
    PanelContext c = contextOf(editor, selection);
    JsonOut out(false);
    out.beginObject();
    out.member("panel", selection.count > 1 ? "several" : selection.type ? "object" : "level");
    if (selection.type) {
        out.member("typeId", selection.type->id);
        out.member("instanceId", selection.instance->id);
    }
    out.key("texts");
    out.beginObject();
    out.member("listening", "Press a key now…");
    out.member("listeningHint", "Press the key you want (Esc to cancel).");
    out.member("more", "More…");
    out.member("ownPicture", "My own picture…");
    out.member("remove", "✕");
    out.endObject();
    out.key("sections");
    out.beginArray();
    for (const Section& section : sectionsFor(c, selection.count)) {
        out.element();
        out.beginObject();
        out.member("heading", section.heading);
        if (!section.anchor.empty()) out.member("anchor", section.anchor);
        if (section.fold) out.member("fold", true);
        out.key("controls");
        out.beginArray();
        for (const PropertyRow& row : section.rows)
            if (offered(row, c)) writeControl(out, row, c);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

bool setProperty(Editor& editor, std::string_view id, const PropertyInput& given,
                 const std::optional<std::string>& mergeKey) {
    const PropertyRow* row = findPropertyRow(id);
    if (!row) throw EditError("There is no setting called \"" + std::string(id) + "\".");
    if (!row->apply) throw EditError("The page carries out \"" + std::string(id) + "\" itself.");
    PanelSelection selection = selectionOf(editor);
    PanelContext c = contextOf(editor, selection);
    bool part = std::any_of(std::begin(partRows), std::end(partRows), [&](const PropertyRow& r) { return &r == row; });
    if (!part && !offered(*row, c)) throw EditError("That setting isn't offered here.");
    PropertyInput input = given;
    if (row->kind == ControlKind::Number || row->kind == ControlKind::Slider) {
        std::optional<double> number = parseNumberInput(input.value);
        if (!number) return false;
        input.number = clampToRange(*number, row->min, row->max);
    }
    PanelTarget target{c.frame.id, c.instance ? c.instance->id : "", c.type ? c.type->id : ""};
    applyEdit(editor.store, labelFor(*row, c, input), [&](Project& p) { row->apply(p, target, input); }, mergeKey);
    return true;
}

bool useOwnBackground(Editor& editor, std::int64_t width, std::int64_t height, std::string_view fileName) {
    std::optional<RgbaImage> image = importedImage(width, height, importedPixels());
    importedPixels().clear();
    importedPixels().shrink_to_fit();
    if (!image) {
        showToast(editor.view, std::string(unreadablePictureMessage));
        return false;
    }
    const Project& project = editor.store.project;
    const Frame& frame = project.frames.at(currentFrameIndex(editor.view, project));
    ImageAsset picture = pictureFromImage(scaledToFit(*image, frame.width, frame.height), pictureNameFromFile(fileName));
    bool big = picture.png->size() > bigPictureLength;
    std::string frameId = frame.id;
    applyEdit(editor.store, "Background picture",
              [&](Project& p) { setBackground(p, frameId, std::move(picture), BackgroundMode::Stretch); });
    if (big) showToast(editor.view, std::string(bigPictureMessage));
    return true;
}

std::string touchSummary(const Project& project) {
    TouchPlan plan = touchPlan(project);
    if (plan.pad == TouchPad::None && plan.buttons.empty())
        return "This game needs no buttons: it is played by tapping the screen.";
    std::vector<std::string> parts;
    if (plan.pad == TouchPad::All) parts.push_back("← → ↑ ↓ arrows");
    else if (plan.pad == TouchPad::LeftRight) parts.push_back("← → arrows");
    else if (plan.pad == TouchPad::UpDown) parts.push_back("↑ ↓ arrows");
    for (const TouchButton& button : plan.buttons) parts.push_back("a " + button.label + " button");
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) list += i + 1 == parts.size() ? " and " : ", ";
        list += parts[i];
    }
    return "Players on an iPad or phone will see " + list + ".";
}

}  // namespace marzipod
