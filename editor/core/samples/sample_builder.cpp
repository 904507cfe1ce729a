/*
 * SampleBuilder grows one Project in place: levels are appended to `frames` and addressed by
 * index, and object types go through addType so their names stay unique. The pictures and sounds
 * those types bring are stored in the project's assets under their own ids. Placing copies, adding
 * events and adding comments all reach a level through frame(), which checks the index. tidyLayers
 * reads the types of copies already placed, so a sample calls it after its placing and then moves
 * `project` out as its result.
 */
#include "sample_builder.hpp"

#include <stdexcept>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/builtin/picture_source.hpp"
#include "editor/core/builtin/sprite_art.hpp"
#include "editor/core/builtin/walls.hpp"
#include "model/defaults.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"
#include "model/pixel_art.hpp"

namespace marzipod {

namespace {

// Screen pixels per art pixel of the hearts a lives object shows: smaller
// than the library's pictures so that a row of them fits in a corner.
constexpr int heartIconScale = 2;

// Renames the type to a name the project does not use yet (the test expects a second "player" to
// become "player 2"), then stores it under its id. The id is copied first because the type itself
// is moved into the map.
std::string addType(Project& project, ObjectType type) {
    type.name = uniqueTypeName(project, type.name, type.id);
    std::string id = type.id;
    project.objectTypes.set(id, std::move(type));
    return id;
}

// Which of the three tidy layers a kind of object goes on.
std::size_t tidyLayerOf(ObjectKind kind) {
    // The number indexes the three layers tidyLayers builds. Backdrops go at the back, actives and
    // spawners in the middle, and every other kind, such as a score, at the front.
    switch (kind) {
        case ObjectKind::Backdrop:
        case ObjectKind::QuickBackdrop:
            return 0;
        case ObjectKind::Active:
        case ObjectKind::Spawner:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

DisplayStyle centredText(std::string color, double size) {
    // Starting from the default display keeps every field not set here at its default.
    DisplayStyle style = defaultDisplay();
    style.color = std::move(color);
    style.size = size;
    style.align = TextAlign::Center;
    return style;
}

SampleBuilder::SampleBuilder(std::string gameName) : project(newProject(std::move(gameName))) {
    // Any frames the new project starts with are dropped, so the first level() call returns index
    // 0 and each index matches the level's place in `frames`.
    project.frames.clear();
}

// The caller's fields run on the fresh frame before it is appended, and the index is size - 1
// after the push, so the first level is 0.
LevelIndex SampleBuilder::level(std::string name, const Adjust<Frame>& fields) {
    Frame made = newFrame(std::move(name));
    if (fields) fields(made);
    project.frames.push_back(std::move(made));
    return project.frames.size() - 1;
}

LevelIndex SampleBuilder::level3d(std::string name, std::span<const std::string_view> rows,
                                  const std::map<char, std::string>& legend, const PlaceOnMap& place,
                                  const Adjust<Frame>& fields) {
    // The first row sets the width, and every row must match it. The check runs before anything is
    // built, so a ragged map adds no level. No rows at all gives a 0 × 0 map.
    const std::size_t cols = rows.empty() ? 0 : rows.front().size();
    for (std::string_view row : rows) {
        if (row.size() != cols) throw std::invalid_argument("All map rows must be the same length");
    }
    LevelMap map;
    map.cols = static_cast<std::int64_t>(cols);
    map.rows = static_cast<std::int64_t>(rows.size());
    map.cells.reserve(cols * rows.size());
    for (std::string_view row : rows) {
        for (char cell : row) {
            auto wall = legend.find(cell);
            // Cells are stored row after row, so cell (r, c) sits at r * cols + c; for example,
            // 'D' in row 1, column 3 of a 5-wide map is cell 8. A character missing from the
            // legend becomes an empty string, which means open floor.
            map.cells.push_back(wall == legend.end() ? std::string() : wall->second);
        }
    }
    // These first-person defaults are set before the caller's fields run, so a field the caller
    // gives, such as floorColor, wins.
    const LevelIndex index = level(std::move(name), [&](Frame& frame) {
        frame.width = 640;
        frame.height = 400;
        frame.backgroundColor = "#111018";
        frame.view = LevelView::FirstPerson;
        frame.floorColor = "#5f574f";
        frame.ceilingColor = "#3d3a52";
        frame.gravity = GravitySettings{0, GravityDirection::Off};
        frame.map = std::move(map);
        if (fields) fields(frame);
    });
    // Placing happens only after the level exists, so the callback can place into `index`. Each
    // map cell is 64 units wide and the copy goes at its centre: column 1, row 1 gives (96, 96).
    // Floor dots and wall characters are skipped.
    if (place) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < cols; ++c) {
                const char cell = rows[r][c];
                if (cell == '.' || legend.count(cell) != 0) continue;
                place(index, cell, static_cast<double>(c) * 64 + 32, static_cast<double>(r) * 64 + 32);
            }
        }
    }
    return index;
}

// at() throws std::out_of_range for an index past the last level.
Frame& SampleBuilder::frame(LevelIndex level) { return project.frames.at(level); }

void SampleBuilder::background(LevelIndex level, std::string_view backgroundId) {
    ImageAsset image = makeBackground(backgroundId);
    std::string id = image.id;
    // The id is copied before the image is moved into the assets, so the background can still
    // refer to it.
    frame(level).background = BackgroundPicture{id, BackgroundMode::Stretch};
    project.assets.images.set(std::move(id), std::move(image));
}

void SampleBuilder::tidyLayers(LevelIndex level) {
    Frame& target = frame(level);
    // Fresh layer ids are made on each call, and the list replaces any layers the level had, so
    // calling it again gives new ids.
    const std::vector<Layer> layers = {
        {makeId("layer"), "Background tiles", true, false},
        {makeId("layer"), "Things", true, false},
        {makeId("layer"), "Score & text", true, false},
    };
    for (Instance& instance : target.instances) {
        const ObjectType* type = project.objectTypes.find(instance.typeId);
        // A copy whose type is not in the project goes to the front layer.
        const std::size_t layer = type ? tidyLayerOf(type->kind()) : 2;
        instance.layer = layers[layer].id;
    }
    target.layers = layers;
}

std::string SampleBuilder::fromLibrary(std::string_view itemId, const Adjust<ObjectType>& adjust) {
    const BuiltinItem* item = findBuiltinItem(itemId);
    // An unknown id throws before anything is added to the project.
    if (item == nullptr) throw std::invalid_argument("No library item " + std::string(itemId));
    NewObjectType made = item->make();
    // The item's pictures are stored before `adjust` runs; `adjust` sees only the type, not its
    // pictures.
    for (ImageAsset& image : made.images) {
        std::string id = image.id;
        project.assets.images.set(std::move(id), std::move(image));
    }
    if (adjust) adjust(made.type);
    return addType(project, std::move(made.type));
}

std::string SampleBuilder::builtin(ObjectKind kind, const Adjust<ObjectType>& fields) {
    std::optional<NewObjectType> made = newObjectType(kind);
    // Kinds that have no empty object throw with the kind's word, and nothing is added.
    if (!made) throw std::invalid_argument("No empty object of kind " + std::string(wordOf(kind)));
    for (ImageAsset& image : made->images) {
        std::string id = image.id;
        project.assets.images.set(std::move(id), std::move(image));
    }
    if (fields) fields(made->type);
    return addType(project, std::move(made->type));
}

// Built on builtin(String): the name, visibility, words, 640-unit width and style are laid over
// the empty text object.
std::string SampleBuilder::text(std::string name, std::string words, bool visibleAtStart, DisplayStyle style) {
    return builtin(ObjectKind::String, [&](ObjectType& type) {
        type.name = std::move(name);
        type.visibleAtStart = visibleAtStart;
        StringType& fields = std::get<StringType>(type.fields);
        fields.text = std::move(words);
        fields.width = 640;
        fields.display = std::move(style);
    });
}

std::string SampleBuilder::playAgainButton() {
    // Hidden at start, so a game's end has to show it.
    return builtin(ObjectKind::Button, [](ObjectType& type) {
        type.name = "Play Again";
        type.visibleAtStart = false;
        ButtonType& button = std::get<ButtonType>(type.fields);
        button.text = "Play again";
        button.width = 160;
        button.height = 44;
    });
}

void SampleBuilder::heartLives(const std::string& livesTypeId) {
    ObjectType* type = project.objectTypes.find(livesTypeId);
    LivesType* lives = type ? fieldsOf<LivesType>(*type) : nullptr;
    // Throws unless the id names a type whose fields are lives fields.
    if (lives == nullptr) throw std::invalid_argument("No lives object " + livesTypeId);
    // The picture source is made once and shared by every call. Each call still adds its own new
    // "Heart" image asset from it.
    static const PictureSource hearts = formulaPicture("heart-icon", [] {
        return renderPixelArt(std::span<const std::string_view>(art::heart), heartIconScale);
    });
    ImageAsset image = newImage("Heart", hearts);
    std::string id = image.id;
    lives->iconImageId = id;
    project.assets.images.set(std::move(id), std::move(image));
}

std::string SampleBuilder::sound(std::string_view name) {
    // The name is checked first, so an unknown sound throws before any asset is made. Each call
    // adds another sound asset with a new id.
    if (findBuiltinSound(name) == nullptr) throw std::invalid_argument("No sound " + std::string(name));
    SoundAsset made = makeBuiltinSound(name);
    std::string id = made.id;
    project.assets.sounds.set(id, std::move(made));
    return id;
}

// The test expects the same id back when the same wall is asked for twice.
std::string SampleBuilder::wall(std::string_view wallId) { return ensureWallType(project, wallId); }

Instance& SampleBuilder::place(LevelIndex level, const std::string& typeId, double x, double y) {
    Instance instance;
    // Each copy gets a fresh id and no layer; tidyLayers assigns layers later. The returned
    // reference points into `instances`, so a later place on the same level can invalidate it.
    instance.id = makeId("inst");
    instance.typeId = typeId;
    instance.x = x;
    instance.y = y;
    return frame(level).instances.emplace_back(std::move(instance));
}

void SampleBuilder::row(LevelIndex level, const std::string& typeId, double xFrom, double xTo, double y,
                        double step) {
    // A step of 0 or less would never reach xTo, so the loop could not end. With xFrom 0, xTo 100
    // and step 32, copies go at 0, 32, 64 and 96; xTo itself is never reached.
    if (step <= 0) throw std::invalid_argument("A row of objects needs a step above 0");
    for (double x = xFrom; x < xTo; x += step) place(level, typeId, x, y);
}

void SampleBuilder::event(LevelIndex level, std::vector<Condition> conditions, std::vector<Action> actions) {
    // Rows come from sample_rules with empty ids; every condition, action and event row gets its
    // own fresh id here.
    for (Condition& condition : conditions) condition.id = makeId("c");
    for (Action& action : actions) action.id = makeId("a");
    frame(level).events.push_back(EventRow{makeId("e"), Event{std::move(conditions), std::move(actions), std::nullopt}});
}

void SampleBuilder::event(LevelIndex level, samples::EventParts parts) {
    event(level, std::move(parts.conditions), std::move(parts.actions));
}

void SampleBuilder::comment(LevelIndex level, std::string text) {
    // A comment row also gets its own id, and it always uses the shared sample comment colour.
    frame(level).events.push_back(EventRow{makeId("note"), Comment{std::move(text), sampleCommentColor}});
}

}  // namespace marzipod
