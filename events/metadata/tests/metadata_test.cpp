// Catalogue metadata: tiers and what each mode offers, the columns of a level,
// menus, sentences, and the first values and checks of parameters.

#include <gtest/gtest.h>

#include "events/catalogue/catalogue.hpp"
#include "events/metadata/catalogue_tiers.hpp"
#include "events/metadata/event_columns.hpp"
#include "events/metadata/param_kinds.hpp"
#include "events/metadata/row_sentence.hpp"
#include "model/direction.hpp"

namespace marzipod {
namespace {

// Every test reads the same built-in catalogue through the pointer builtinRegistry returns.
const Registry& registry() { return *builtinRegistry(); }

ObjectType sprite(std::string id, std::string name) { return ObjectType{id, name, true, ActiveType{}}; }

// Only kind and label are set: no objectKinds list, so every kind is allowed, and no initial
// value.
ParamSpec spec(ParamKind kind, std::string label) {
    ParamSpec result;
    result.kind = kind;
    result.label = std::move(label);
    return result;
}

EventGroup group(std::string name, std::vector<EventRow> rows = {}) {
    EventGroup result;
    result.name = std::move(name);
    result.rows = std::move(rows);
    return result;
}

// chooseObject only reads typeId; the instance id just has to be distinct.
Instance placed(std::string id, std::string typeId) {
    Instance instance;
    instance.id = std::move(id);
    instance.typeId = std::move(typeId);
    return instance;
}

// Ball, Paddle and Ghost sprites, a score and a group {Ghost}; level "lv-1"
// holds a Ball and a Paddle.
Project ballGame() {
    // Insertion order fixes the type order Ball, Paddle, Ghost, Score, Ghosts, which the at(0) and
    // at(3) lookups below rely on.
    Project project;
    project.objectTypes.set("obj-ball", sprite("obj-ball", "Ball"));
    project.objectTypes.set("obj-paddle", sprite("obj-paddle", "Paddle"));
    project.objectTypes.set("obj-ghost", sprite("obj-ghost", "Ghost"));
    project.objectTypes.set("obj-score", ObjectType{"obj-score", "Score", true, ScoreType{}});
    project.objectTypes.set("obj-ghosts", ObjectType{"obj-ghosts", "Ghosts", true, GroupType{{"obj-ghost"}}});
    Frame level;
    level.id = "lv-1";
    level.name = "Cave";
    level.instances = {placed("in-1", "obj-ball"), placed("in-2", "obj-paddle")};
    project.frames.push_back(level);
    return project;
}

// Tiers ------------------------------------------------------------------------

TEST(CatalogueTiers, EachModeOffersItsShareOfTheCatalogue) {
    struct Expected {
        CatalogueMode mode;
        std::size_t conditions, actions;
    };
    // Totals over the whole registry. Each mode also offers the lower tiers, so the counts only
    // grow from Simple to Expert. Moving any definition to another tier changes them.
    for (const Expected& expected : {Expected{CatalogueMode::Simple, 35, 56}, Expected{CatalogueMode::Advanced, 74, 106},
                                     Expected{CatalogueMode::Expert, 79, 115}}) {
        std::size_t conditions = 0, actions = 0;
        for (const auto& [id, def] : registry().conditions) conditions += offeredAt(tierOf(def), expected.mode);
        for (const auto& [id, def] : registry().actions) actions += offeredAt(tierOf(def), expected.mode);
        EXPECT_EQ(conditions, expected.conditions) << tierInfo(expected.mode).label;
        EXPECT_EQ(actions, expected.actions) << tierInfo(expected.mode).label;
    }
}

TEST(CatalogueTiers, RowsGiveTheirTierAndStoredWordsFallBackToSimple) {
    EXPECT_EQ(tierOf(ActionDef{.id = "active.shootAt", .mode = CatalogueMode::Simple}), CatalogueMode::Simple);
    EXPECT_EQ(tierOf(ConditionDef{.id = "timer.equals", .mode = CatalogueMode::Expert}), CatalogueMode::Expert);
    // A definition with no mode of its own counts as Advanced.
    EXPECT_EQ(tierOf(ConditionDef{.id = "made.up"}), CatalogueMode::Advanced);
    EXPECT_TRUE(offeredAt(CatalogueMode::Simple, CatalogueMode::Advanced));
    EXPECT_FALSE(offeredAt(CatalogueMode::Expert, CatalogueMode::Advanced));
    // Only the exact lowercase word is recognised; a capitalised word or no stored value falls
    // back to Simple.
    EXPECT_EQ(modeFromStored("expert"), CatalogueMode::Expert);
    EXPECT_EQ(modeFromStored("Expert"), CatalogueMode::Simple);
    EXPECT_EQ(modeFromStored(std::nullopt), CatalogueMode::Simple);
}

// Columns and menus -------------------------------------------------------------

TEST(EventColumns, ObjectsThatMatterFollowTheFixedColumns) {
    Project project = ballGame();
    Event event;
    // The ghost has no instance in the level; this row is what makes it matter.
    event.conditions.push_back(Condition{"c-1", "active.collidesWith", "obj-ghost", false, {}});
    project.frames[0].events.push_back(EventRow{"grp-1", group("Ghosts", {EventRow{"ev-1", event}})});

    std::string keys;
    for (const EventColumn& column : columnsFor(project, "lv-1")) keys += column.key + " ";
    // The ghost matters through the event inside the group, the group through its member;
    // the score has no copy and no row.
    EXPECT_EQ(keys, "system sound storyboard timer create keyboardMouse player gravity "
                    "obj:obj-ball obj:obj-paddle obj:obj-ghost obj:obj-ghosts ");
    // With two players, player2 is inserted at index 7, after the eight other fixed columns.
    project.settings.twoPlayers = true;
    const std::vector<EventColumn> columns = columnsFor(project, "lv-1");
    EXPECT_EQ(columns[7].key, "player2");
    EXPECT_EQ(columns.back().glyph, "👥");
    // twoPlayers is still set, so an unknown level has the nine fixed columns.
    EXPECT_EQ(columnsFor(project, "no-such-level").size(), 9u);
    // at(3) is Score, which has no picture, so its glyph comes from its kind.
    EXPECT_EQ(objectColumn(project.objectTypes.at(3).second).glyph, "★");
}

TEST(EventColumns, RowsBelongToTheirObjectElseTheirDefinition) {
    // The row's object wins; with no object the definition's column is used, and an unknown
    // definition falls to "system".
    EXPECT_EQ(columnOfRow(Condition{"c", "active.collidesWith", "obj-ball", false, {}}, registry()), "obj:obj-ball");
    EXPECT_EQ(columnOfRow(Action{"a", "sound.play", std::nullopt, {}}, registry()), "sound");
    EXPECT_EQ(columnOfRow(Action{"a", "no.such", std::nullopt, {}}, registry()), "system");
}

TEST(EventColumns, SpecialColumnOffersByMode) {
    const Project project = ballGame();
    // front() is the "system" column, whose label is "Special".
    const EventColumn special = columnsFor(project, "lv-1").front();
    auto names = [&](CatalogueMode mode) {
        std::string text;
        for (const auto& group : definitionsFor(registry(), project, special, mode).conditions)
            for (const ConditionDef* def : group.definitions) text += def->name + "|";
        return text;
    };
    EXPECT_EQ(names(CatalogueMode::Simple), "Always|Only the first time|Only once while this keeps happening|");
    EXPECT_NE(names(CatalogueMode::Expert).find("Group is active"), std::string::npos);
}

TEST(EventColumns, MenusKeepTheOrderOfFirstUse) {
    // Score first appears at a, the no-menu group at b, and Lives at c. d then joins Score and e
    // joins the no-menu group.
    ConditionDef a{.id = "a", .menu = "Score"}, b{.id = "b"}, c{.id = "c", .menu = "Lives"}, d{.id = "d", .menu = "Score"},
        e{.id = "e"};
    const auto groups = menuGroups(std::vector<const ConditionDef*>{&a, &b, &c, &d, &e});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].heading, "Score");
    EXPECT_EQ(groups[0].definitions, (std::vector<const ConditionDef*>{&a, &d}));
    EXPECT_EQ(groups[1].heading, std::nullopt);
    EXPECT_EQ(groups[1].definitions, (std::vector<const ConditionDef*>{&b, &e}));
    EXPECT_EQ(groups[2].heading, "Lives");
}

TEST(EventColumns, SpriteColumnsOfferSpriteRowsOnly) {
    const Project project = ballGame();
    // Expert offers every tier, so only the column's kind can keep bounce away from the Score
    // column.
    const ColumnOffer ball = definitionsFor(registry(), project, objectColumn(project.objectTypes.at(0).second),
                                            CatalogueMode::Expert);
    const ColumnOffer score = definitionsFor(registry(), project, objectColumn(project.objectTypes.at(3).second),
                                             CatalogueMode::Expert);
    auto has = [](const ColumnOffer& offer, std::string_view id) {
        for (const auto& group : offer.actions)
            for (const ActionDef* def : group.definitions)
                if (def->id == id) return true;
        return false;
    };
    EXPECT_TRUE(has(ball, "active.bounce"));
    EXPECT_FALSE(has(score, "active.bounce"));
}

TEST(EventColumns, SearchLooksAtColumnLabelAndNameInColumnOrder) {
    const Project project = ballGame();
    const std::vector<EventColumn> columns = columnsFor(project, "lv-1");
    std::string found;
    // Surrounding spaces and case are ignored. The text is matched against "Ball {name}", so only
    // the Ball column's destroy action is found.
    for (const auto& hit : searchActions(registry(), project, columns, CatalogueMode::Simple, "  BALL destroy "))
        found += pickerColumnId(*hit.column) + " " + pickerItemId(*hit.definition) + "|";
    EXPECT_EQ(found, "pick-obj:obj-ball act-active.destroy|");
    // The column label counts: "Sound" finds every sound action Simple offers.
    for (const auto& hit : searchActions(registry(), project, columns, CatalogueMode::Simple, "sound"))
        EXPECT_EQ(hit.column->key, "sound") << hit.definition->id;
    // Empty text matches every offered definition.
    EXPECT_FALSE(searchConditions(registry(), project, columns, CatalogueMode::Simple, "").empty());
}

// Sentences -----------------------------------------------------------------------

TEST(RowSentences, NegatedAndUnknownRows) {
    const Project project = ballGame();
    EXPECT_EQ(sentenceOf(Condition{"c", "sound.musicPlaying", std::nullopt, true, {}}, registry(), project, 0),
              "NOT: Music is playing");
    EXPECT_EQ(sentenceOf(Condition{"c", "old.thing", std::nullopt, true, {}}, registry(), project, 0),
              "(unknown condition old.thing)");
    EXPECT_EQ(sentenceOf(Action{"a", "old.thing", std::nullopt, {}}, registry(), project, 0),
              "(unknown action old.thing)");
    // A level index past the end still describes, naming groups "?".
    EXPECT_EQ(sentenceOf(Condition{"c", "sound.musicPlaying", std::nullopt, false, {}}, registry(), project, 7),
              "Music is playing");
}

TEST(RowSentences, KeysAndDirectionsReadAsWords) {
    const Project project = ballGame();
    const std::pair<const char*, const char*> keys[] = {{"ArrowLeft", "Left arrow"}, {"KeyQ", "Q"}, {"Digit3", "3"},
                                                        {"Space", "Space bar"}, {"ShiftRight", "Shift Right"}};
    for (const auto& [code, name] : keys) {
        Params params;
        params.set("key", KeyParam{code});
        const std::string text =
            sentenceOf(Condition{"c", "keyboard.whilePressed", std::nullopt, false, params}, registry(), project, 0);
        EXPECT_NE(text.find(name), std::string::npos) << text;
    }
    // Directions wrap modulo 32: 33 reads as direction 1 and -2 as direction 30.
    const std::pair<double, const char*> directions[] = {{0, "right"}, {4, "up-right"}, {28, "down-right"},
                                                         {33, "direction 1"}, {-2, "direction 30"}};
    for (const auto& [number, name] : directions) EXPECT_EQ(directionName(number), name) << number;
}

// Parameters ------------------------------------------------------------------------

TEST(ParamKinds, NewRowsStartOnAnotherObjectAndTheFirstOfEachList) {
    Project project = ballGame();
    const ConditionDef* collides = registry().condition("active.collidesWith");
    ASSERT_NE(collides, nullptr);
    // Ball and Paddle are placed, and the row is about the Ball, so the other object starts on
    // Paddle.
    Params params = initialParams(collides->params, project, "lv-1", std::string("obj-ball"));
    EXPECT_EQ(std::get<ObjectRefParam>(*params.find("other")).typeId, "obj-paddle");
    project.frames[0].instances = {placed("in-1", "obj-ball")};
    // With only the Ball placed, the sole candidate is the row's own object, and it is used
    // anyway.
    params = initialParams(collides->params, project, "lv-1", std::string("obj-ball"));
    EXPECT_EQ(std::get<ObjectRefParam>(*params.find("other")).typeId, "obj-ball");

    const ActionDef* play = registry().action("sound.play");
    ASSERT_NE(play, nullptr);
    params = initialParams(play->params, project, "lv-1", std::nullopt);
    // No sounds exist, so the chosen id names no sound and the existence check fails.
    EXPECT_EQ(checkParams(play->params, params, project, "lv-1"), "There are no sounds yet");
    project.assets.sounds.set("snd-1", SoundAsset{"snd-1", "Boing", SoundMime::Wav, {}});
    params = initialParams(play->params, project, "lv-1", std::nullopt);
    EXPECT_EQ(checkParams(play->params, params, project, "lv-1"), std::nullopt);
    // An absent value is reported through the spec's label before any existence check.
    EXPECT_EQ(checkParams(play->params, Params{}, project, "lv-1"), "Choose sound");
}

TEST(ParamKinds, ChecksInTheDefinitionsOrder) {
    Project project = ballGame();
    OrderedMap<ParamSpec> specs;
    specs.set("dir", spec(ParamKind::Direction, "Direction"));
    specs.set("edges", spec(ParamKind::PlayArea, "Edges"));
    specs.set("group", spec(ParamKind::GroupRef, "Group"));
    specs.set("who", spec(ParamKind::ObjectRef, "Other Object"));
    // No rowObject is given, so "who" starts on the first placed sprite. The first check to fail
    // is the group, since direction and edges start valid.
    Params params = initialParams(specs, project, "lv-1", std::nullopt);
    EXPECT_EQ(std::get<DirectionParam>(*params.find("dir")).mask, 1);
    EXPECT_EQ(checkParams(specs, params, project, "lv-1"), "Make a group first");
    // A new top-level group becomes the group parameter's starting value.
    project.frames[0].events.push_back(EventRow{"grp-1", group("Bonus")});
    params = initialParams(specs, project, "lv-1", std::nullopt);
    EXPECT_EQ(std::get<GroupRefParam>(*params.find("group")).groupId, "grp-1");
    EXPECT_EQ(checkParams(specs, params, project, "lv-1"), std::nullopt);

    struct Case {
        const char* name;
        ParamValue value;
        const char* message;
    };
    // Each case changes one parameter of an otherwise passing set, so the message comes from that
    // parameter alone.
    const Case cases[] = {
        {"dir", DirectionParam{0}, "Pick at least one direction"},
        {"dir", DirectionParam{1LL << 40}, "Pick at least one direction"},
        {"edges", PlayAreaParam{}, "Pick at least one edge"},
        {"who", ObjectRefParam{"obj-gone"}, "Choose an object (add one to the level first)"},
        {"who", KeyParam{"Space"}, "Choose other object"},
    };
    for (const Case& c : cases) {
        Params changed = params;
        changed.set(c.name, c.value);
        EXPECT_EQ(checkParams(specs, changed, project, "lv-1"), c.message) << c.name;
    }
}

TEST(ParamKinds, ListsShowNamesTheWayEditorsDo) {
    Project project = ballGame();
    // Index 0 names Value A. Index 1 repeats its own letter, so it adds nothing.
    std::get<ActiveType>(project.objectTypes.find("obj-ball")->fields).altValueNames = {"health", "B"};
    const auto values = altValueOptions(project, std::string("obj-ball"));
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(values[0].label, "Value A (health)");
    EXPECT_EQ(values[1].label, "Value B");
    EXPECT_EQ(frameOptions(project).back().label, "Frame “Cave”");
    ParamSpec sprites = spec(ParamKind::ObjectRef, "Object");
    sprites.objectKinds = std::vector<ObjectKind>{ObjectKind::Active};
    std::string offered;
    for (const ParamOption& option : objectOptions(project, sprites)) offered += option.label + " ";
    // Score is not a sprite and is left out; the Ghosts group is offered as a sprite.
    EXPECT_EQ(offered, "Ball Paddle Ghost Ghosts ");
    sprites.noGroups = true;
    // noGroups drops only the Ghosts group, leaving the three sprites.
    EXPECT_EQ(objectOptions(project, sprites).size(), 3u);
    EXPECT_EQ(defaultLabelOf(ParamKind::Flag), "Switch");
}

}  // namespace
}  // namespace marzipod
