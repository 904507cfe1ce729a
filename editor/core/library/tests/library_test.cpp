// The library: its cards and search, putting a card into a game, My library's
// items, and borrowing from another game without leaving an id behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/core/library/borrowed_game.hpp"
#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/builtin/walls.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/library/library_entries.hpp"
#include "editor/core/library/library_use.hpp"
#include "editor/core/library/my_library.hpp"
#include "engine/player.hpp"
#include "model/game_file.hpp"
#include "model/model_queries.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// Collects the names in the entries' own order, so a whole search result can be compared against
// an expected list in a single EXPECT_EQ.
std::vector<std::string> namesOf(const std::vector<LibraryEntry>& entries) {
    std::vector<std::string> names;
    for (const LibraryEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// Returns the first entry whose name matches exactly, with case counted. It throws when nothing
// matches, so a missing card fails the test with its name. The reference points into the given
// vector and stays valid only while that vector lives unchanged.
const LibraryEntry& entryNamed(const std::vector<LibraryEntry>& entries, std::string_view name) {
    for (const LibraryEntry& entry : entries)
        if (entry.name == name) return entry;
    throw std::runtime_error("no entry " + std::string(name));
}

// Lowers ASCII letters one byte at a time. The cast to unsigned char keeps bytes above 127 from
// reaching std::tolower as negative values.
std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rebuilds the "a word of the name starts with the query" rule here, so the tests can check the
// search's ranking on their own terms. Words are split on single spaces, and the name is lowered
// before comparing, so the word passed in must already be lowercase.
bool nameWordStartsWith(const std::string& name, const std::string& word) {
    std::string lower = lowered(name);
    for (std::size_t at = 0; at != std::string::npos; at = lower.find(' ', at + 1)) {
        // On the first pass, at is 0, and the comparison starts at 0 unless the name opens with a
        // space. On later passes, at sits on a space, so the word starts one past it. For "Red
        // Brick" and "bri": at 0 compares "red", then find returns 3, start becomes 4, and "bri"
        // matches.
        std::size_t start = at == 0 && lower[0] != ' ' ? 0 : at + 1;
        if (lower.compare(start, word.size(), word) == 0) return true;
    }
    return false;
}

// Saves a one-sprite game through mineItemFor, so the item is built the same way a real save
// builds one. The id is then overwritten, which gives the tests fixed keys such as "mine:mine-1".
MineItem savedItem(std::string id, std::string name, double savedAt) {
    Project game = newProject();
    testing::spriteType(game, "hero", name);
    MineItem item = mineItemFor(game, "hero", savedAt);
    item.id = std::move(id);
    return item;
}

TEST(LibraryEntries, ListedInLibraryOrderWithTheirKindsAndModes) {
    std::vector<MineItem> mine{savedItem("mine-old", "Old", 10), savedItem("mine-new", "New", 20)};
    std::vector<LibraryEntry> advanced = libraryEntries(CatalogueMode::Advanced, mine);
    std::size_t items = builtinItems().size(), backgrounds = builtinBackgrounds().size(),
                sounds = builtinSounds().size(), walls = builtinWalls().size();
    // The +2 counts the two saved items. The fixed counts 10, 17 and 9 pin the sizes of the
    // built-in background, sound and wall catalogues.
    ASSERT_EQ(advanced.size(), items + backgrounds + sounds + walls + 2);
    EXPECT_EQ(backgrounds, 10u);
    EXPECT_EQ(sounds, 17u);
    EXPECT_EQ(walls, 9u);
    // Built-in items come first, in builtinItems order. An item in the tiles category becomes a
    // Tile card, and any other item a Sprite card.
    for (std::size_t i = 0; i < items; ++i) {
        const BuiltinItem& item = builtinItems()[i];
        EXPECT_EQ(advanced[i].partId, item.id);
        EXPECT_EQ(advanced[i].kind, item.category == tilesCategory ? EntryKind::Tile : EntryKind::Sprite) << item.id;
    }
    // Each kind starts at an offset worked out from the counts: backgrounds start right after the
    // items, sounds after the backgrounds, and walls after the sounds.
    EXPECT_EQ(advanced[items].kind, EntryKind::Background);
    EXPECT_EQ(advanced[items + backgrounds].kind, EntryKind::Sound);
    const LibraryEntry& firstWall = advanced[items + backgrounds + sounds];
    EXPECT_EQ(firstWall.name, "Grey Stone");
    EXPECT_EQ(firstWall.mode, CatalogueMode::Advanced);
    EXPECT_EQ(std::vector<std::string>(firstWall.tags.begin(), firstWall.tags.begin() + 3),
              (std::vector<std::string>{"3d", "block", "castle"}));
    // My library last, newest first, tagged "mine" while it has no tags of its own.
    EXPECT_EQ(advanced[advanced.size() - 2].name, "New");
    // "Old" was saved at 10 and comes after "New", saved at 20, because saved items are listed
    // with the larger savedAt first.
    EXPECT_EQ(advanced.back().name, "Old");
    EXPECT_EQ(advanced.back().kind, EntryKind::Sprite);
    EXPECT_EQ(advanced.back().category, "My library");
    EXPECT_EQ(advanced.back().tags, std::vector<std::string>{"mine"});
    EXPECT_EQ(advanced.back().description, "Saved from one of your games.");

    // Walls are offered from Advanced on, and so is their tab.
    std::vector<LibraryEntry> simple = libraryEntries(CatalogueMode::Simple);
    // Simple mode, with no saved items passed, gives the same built-ins without the walls.
    EXPECT_EQ(simple.size(), items + backgrounds + sounds);
    EXPECT_TRUE(std::none_of(simple.begin(), simple.end(), [](auto& e) { return e.kind == EntryKind::Wall; }));
    std::vector<EntryKind> all{EntryKind::Sprite, EntryKind::Tile, EntryKind::Background, EntryKind::Sound, EntryKind::Wall};
    EXPECT_EQ(libraryTabs(CatalogueMode::Simple, all),
              (std::vector<EntryKind>{EntryKind::Sprite, EntryKind::Tile, EntryKind::Background, EntryKind::Sound}));
    EXPECT_EQ(libraryTabs(CatalogueMode::Advanced, all), all);
    // libraryTabs returns the kinds in a fixed order, whatever order it is given: Tile then Sprite
    // goes in, and Sprite then Tile comes out.
    EXPECT_EQ(libraryTabs(CatalogueMode::Advanced, {EntryKind::Tile, EntryKind::Sprite}),
              (std::vector<EntryKind>{EntryKind::Sprite, EntryKind::Tile}));
    EXPECT_STREQ(entryKindLabel(EntryKind::Wall), "3D walls");
}

// Keys are "kind:partId" for built-ins and "mine:<id>" for saved items. Anchors use "library-<id>"
// for sprites and tiles, but "lib-" plus the key for walls and saved items.
TEST(LibraryEntries, CardKeysAndAnchorsStayTheSame) {
    std::vector<LibraryEntry> entries = libraryEntries(CatalogueMode::Advanced, {savedItem("mine-1", "Mine", 1)});
    struct Case { const char* name; const char* key; const char* anchor; };
    const Case cases[] = {
        {"Paddle", "sprite:paddle", "library-paddle"},
        {"Dungeon Floor", "tile:dungeonfloor", "library-dungeonfloor"},
        {"Coin", "sprite:coin", "library-coin"},
        {"Grey Stone", "wall:stone", "lib-wall:stone"},
        {"Mine", "mine:mine-1", "lib-mine:mine-1"},
    };
    for (const Case& c : cases) {
        const LibraryEntry& entry = entryNamed(entries, c.name);
        EXPECT_EQ(cardKey(entry), c.key);
        EXPECT_EQ(cardAnchor(entry), c.anchor);
    }
    // The third argument filters by kind, so "coin" finds the sound rather than the Coin sprite. A
    // sound's key uses its name "Coin", not a lowered id.
    LibraryEntry sound = searchLibrary(entries, "coin", "sound").at(0);
    EXPECT_EQ(cardKey(sound), "sound:Coin");
    // An empty query with a kind filter returns every card of that kind. The key is checked
    // against whichever partId the first background has.
    LibraryEntry background = searchLibrary(entries, "", "background").at(0);
    EXPECT_EQ(cardKey(background), "background:" + background.partId);
}

TEST(LibrarySearch, RanksByWordsThenName) {
    std::vector<LibraryEntry> simple = libraryEntries(CatalogueMode::Simple);
    std::vector<LibraryEntry> advanced = libraryEntries(CatalogueMode::Advanced);

    // "bri": every name word starting with it scores 4, alphabetically.
    std::vector<std::string> bri = namesOf(searchLibrary(advanced, "bri"));
    std::vector<std::string> best;
    for (const std::string& name : bri)
        if (nameWordStartsWith(name, "bri")) best.push_back(name);
    EXPECT_EQ(std::vector<std::string>(bri.begin(), bri.begin() + static_cast<std::ptrdiff_t>(best.size())), best);
    EXPECT_TRUE(std::is_sorted(best.begin(), best.end(), [](auto& a, auto& b) { return libraryNameLess(a, b); }));
    EXPECT_NE(std::find(best.begin(), best.end(), "Red Brick"), best.end());
    // Red Brick is a wall, and walls are left out below Advanced, so the Simple list never finds
    // it.
    std::vector<std::string> simpleBri = namesOf(searchLibrary(simple, "bri"));
    EXPECT_EQ(std::find(simpleBri.begin(), simpleBri.end(), "Red Brick"), simpleBri.end());

    // "jump": what is found names jumping in its tags or its text.
    std::vector<LibraryEntry> jump = searchLibrary(simple, "jump");
    ASSERT_FALSE(jump.empty());
    for (const LibraryEntry& entry : jump) {
        std::string all = lowered(entry.name + " " + entry.description + " " + entry.category);
        for (const std::string& tag : entry.tags) all += " " + lowered(tag);
        EXPECT_NE(all.find("jump"), std::string::npos) << entry.name;
    }

    // "ghost maze": both words, so the ghost and nothing merely mazy.
    std::vector<std::string> ghostMaze = namesOf(searchLibrary(simple, "  Ghost   MAZE "));
    ASSERT_FALSE(ghostMaze.empty());
    EXPECT_EQ(ghostMaze.front(), "Ghost");
    std::vector<std::string> ghost = namesOf(searchLibrary(simple, "ghost")), maze = namesOf(searchLibrary(simple, "maze"));
    EXPECT_LT(ghostMaze.size(), maze.size());
    for (const std::string& name : ghostMaze) {
        EXPECT_NE(std::find(ghost.begin(), ghost.end(), name), ghost.end()) << name;
        EXPECT_NE(std::find(maze.begin(), maze.end(), name), maze.end()) << name;
    }

    // "b": names starting with b above those with only a tag starting with b.
    std::vector<LibraryEntry> b = searchLibrary(simple, "b");
    // firstWeak marks where name-word matches end and tag-only matches begin. Ball must sit above
    // that point, and Paddle, found only through its tag "bat", below it.
    auto firstWeak = std::find_if(b.begin(), b.end(), [](auto& e) { return !nameWordStartsWith(e.name, "b"); });
    EXPECT_TRUE(std::all_of(firstWeak, b.end(), [](auto& e) { return !nameWordStartsWith(e.name, "b"); }));
    EXPECT_NE(firstWeak, b.begin());
    EXPECT_EQ(std::find_if(b.begin(), firstWeak, [](auto& e) { return e.name == "Ball"; }) == firstWeak, false);
    EXPECT_EQ(entryNamed(simple, "Paddle").tags.front(), "bat");
    EXPECT_TRUE(std::find_if(firstWeak, b.end(), [](auto& e) { return e.name == "Paddle"; }) != b.end());

    // "space": Spaceship and Starry space first.
    std::vector<std::string> space = namesOf(searchLibrary(simple, "space"));
    ASSERT_GE(space.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(space.begin(), space.begin() + 2),
              (std::vector<std::string>{"Spaceship", "Starry space"}));

    EXPECT_TRUE(searchLibrary(advanced, "xylophonezz").empty());
    // No words: every card of the kind, alphabetically.
    std::vector<std::string> sounds = namesOf(searchLibrary(simple, " ", "sound"));
    EXPECT_EQ(sounds.size(), 17u);
    EXPECT_TRUE(std::is_sorted(sounds.begin(), sounds.end(), [](auto& x, auto& y) { return libraryNameLess(x, y); }));
    // The filter "mine" keeps only My library's cards.
    std::vector<LibraryEntry> withMine = libraryEntries(CatalogueMode::Simple, {savedItem("m", "Hero", 1)});
    // The kind filter "mine" picks out the saved items' cards.
    EXPECT_EQ(namesOf(searchLibrary(withMine, "", "mine")), std::vector<std::string>{"Hero"});
}

TEST(LibrarySearch, NameOrderFoldsAsciiCaseOnly) {
    struct Case { const char* a; const char* b; bool less; };
    const Case cases[] = {
        {"apple", "Banana", true}, {"Banana", "apple", false}, {"Ball", "ball", true}, {"Ball", "Balloon", true},
        {"Zebra", "Äpfel", true},  // bytes above ASCII come after the letters, on every build
    };
    // Letters are compared with ASCII case folded, so "apple" comes before "Banana". Names that
    // are equal once folded still get an order, with "Ball" before "ball". A prefix sorts before
    // the longer name, and bytes above ASCII sort after every letter.
    for (const Case& c : cases) EXPECT_EQ(libraryNameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(LibraryEntries, CategoryChipsFollowTheCardsByName) {
    std::vector<LibraryEntry> cards{
        {"Zed", EntryKind::Sprite, "Enemies", {}, "", EntrySource::Builtin, CatalogueMode::Simple, "z", {}},
        {"Apple", EntryKind::Sprite, "Food", {}, "", EntrySource::Builtin, CatalogueMode::Simple, "a", {}},
        {"Bat", EntryKind::Sprite, "Enemies", {}, "", EntrySource::Builtin, CatalogueMode::Simple, "b", {}},
    };
    // Chips are ordered by the alphabetically first card name in each category, so Apple puts Food
    // ahead of Bat's Enemies. When the cards leave a single category, no chips are returned.
    EXPECT_EQ(categoryChips(cards), (std::vector<std::string>{"Food", "Enemies"}));
    cards.erase(cards.begin() + 1);
    EXPECT_TRUE(categoryChips(cards).empty());
}

TEST(LibraryEntries, MovementBadges) {
    struct Case { Movement movement; const char* badge; };
    EightDirectionsMovement sideways;
    // A directions value other than the default switches the arrow-keys badge to the left and
    // right one. A static movement gets no badge at all.
    sideways.directions = 65537;
    const Case cases[] = {
        {StaticMovement{}, ""},          {EightDirectionsMovement{}, "🎮 Arrow keys"}, {sideways, "🎮 ← → keys"},
        {PlatformMovement{}, "🎮 Walks & jumps"}, {BouncingBallMovement{}, "➡ Flies straight"},
        {PathMovement{}, "〰 Follows a path"}, {MouseMovement{}, "🖱 Follows the mouse"}, {PatrolMovement{}, "🚶 Patrols"},
        {FollowMovement{}, "👀 Chases"}, {RacerMovement{}, "🏎 Drives"}, {FirstPersonMovement{}, "👁 First-person"},
    };
    for (const Case& c : cases) EXPECT_EQ(movementBadge(c.movement), c.badge);
}

// ---- using a card ----

Editor editorWithGame() {
    // Each use gets a fresh editor with the ball test game loaded, so no edit or undo label
    // carries over from one case to the next.
    Editor editor;
    loadDocument(editor.store, testing::ballGame(), "Ball");
    return editor;
}

// Finds, in the first frame, the first selected instance. The tests rely on using a card to select
// what it placed.
const Instance& placedInstance(const Editor& editor) {
    const Frame& frame = editor.store.project.frames[0];
    for (const Instance& instance : frame.instances)
        if (instance.id == editor.view.selectedInstanceIds.at(0)) return instance;
    throw std::runtime_error("nothing selected");
}

TEST(LibraryUse, EachKindMakesItsEditAndMessage) {
    std::vector<LibraryEntry> entries = libraryEntries(CatalogueMode::Advanced);
    struct Case { const char* entry; const char* label; const char* message; };
    const Case cases[] = {
        {"Hero", "Add Hero", "Added Hero"},
        {"Starry space", "Background picture", "Starry space is now behind this level"},
        {"Grey Stone", "Add a 3D block", "Grey Stone is ready to paint on 3D maps"},
    };
    // A new editor for each case makes undoLabel report the edit that this one use made.
    for (const Case& c : cases) {
        Editor editor = editorWithGame();
        const LibraryEntry* entry = &entryNamed(entries, c.entry);
        EXPECT_EQ(useEntry(editor, *entry).message, c.message);
        EXPECT_EQ(undoLabel(editor.store), c.label);
    }
    Editor editor = editorWithGame();
    EXPECT_EQ(useEntry(editor, searchLibrary(entries, "coin", "sound").at(0)).message, "Added the sound “Coin”");
    EXPECT_EQ(undoLabel(editor.store), "Add sound");
}

TEST(LibraryUse, SpritesLandAtTheSpotOrTheMiddleAndSayHowTheyMove) {
    std::vector<LibraryEntry> entries = libraryEntries(CatalogueMode::Simple);
    Editor editor = editorWithGame();
    // Without a spot, the sprite lands at 320, 240. A sprite that moves by itself gets a notice
    // describing its movement, and that same text becomes the editor's toast.
    EntryUse paddle = useEntry(editor, entryNamed(entries, "Paddle"));
    EXPECT_EQ(placedInstance(editor).x, 320);
    EXPECT_EQ(placedInstance(editor).y, 240);
    ASSERT_TRUE(paddle.movingNotice);
    EXPECT_EQ(*paddle.movingNotice,
              "Paddle moves by itself: The player moves it with ← →. Walls stop it. Change it in its settings on the right.");
    EXPECT_EQ(editor.view.toast, paddle.movingNotice);

    // Given a Point, the instance goes exactly there.
    useEntry(editor, entryNamed(entries, "Coin"), Point{100, 50});
    EXPECT_EQ(placedInstance(editor).x, 100);
    EXPECT_EQ(placedInstance(editor).y, 50);
}

TEST(LibraryUse, TheSameThingTwiceKeepsBothApart) {
    std::vector<LibraryEntry> entries = libraryEntries(CatalogueMode::Advanced);
    Editor editor = editorWithGame();
    Project& game = editor.store.project;
    AddedObject first{}, second{};
    // Using the same card twice gives two types with different ids, the second named "Hero 2", and
    // no picture id is shared between them. Editing one copy's pictures therefore cannot change
    // the other copy.
    useEntry(editor, entryNamed(entries, "Hero"));
    first.typeId = placedInstance(editor).typeId;
    useEntry(editor, entryNamed(entries, "Hero"));
    second.typeId = placedInstance(editor).typeId;
    EXPECT_NE(first.typeId, second.typeId);
    EXPECT_EQ(game.objectTypes.find(first.typeId)->name, "Hero");
    EXPECT_EQ(game.objectTypes.find(second.typeId)->name, "Hero 2");
    std::vector<std::string> firstPictures = imagesUsedBy(*game.objectTypes.find(first.typeId));
    for (const std::string& id : imagesUsedBy(*game.objectTypes.find(second.typeId)))
        EXPECT_EQ(std::count(firstPictures.begin(), firstPictures.end(), id), 0);

    LibraryEntry coin = searchLibrary(entries, "coin", "sound").at(0);
    // Sounds are renamed the same way, so the second Coin becomes "Coin 2".
    useEntry(editor, coin);
    useEntry(editor, coin);
    std::vector<std::string> sounds;
    for (const auto& [id, sound] : game.assets.sounds) sounds.push_back(sound.name);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Coin", "Coin 2"}));

    // A wall the game has by name is reused, and becomes the map's brush.
    const LibraryEntry& stone = entryNamed(entries, "Grey Stone");
    useEntry(editor, stone);
    std::string wallId = *editor.view.mapBlockTypeId;
    // The tool is set to Eraser on purpose. A second use of a wall already in the game adds no
    // type, makes the existing id the brush again, and switches back to the Pencil.
    editor.view.mapTool = MapTool::Eraser;
    std::size_t types = game.objectTypes.size();
    useEntry(editor, stone);
    EXPECT_EQ(game.objectTypes.size(), types);
    EXPECT_EQ(editor.view.mapBlockTypeId, wallId);
    EXPECT_EQ(editor.view.mapTool, MapTool::Pencil);
}

TEST(LibraryUse, NewObjectsAndTheirTable) {
    // The new-object table has 13 rows. The third row is offered from Advanced on.
    ASSERT_EQ(newObjectRows().size(), 13u);
    EXPECT_EQ(newObjectRows()[0].name, "Sprite");
    EXPECT_EQ(newObjectRows()[2].mode, CatalogueMode::Advanced);
    Editor editor = editorWithGame();
    placeNewObject(editor, ObjectKind::Score, "Score", Point{10, 20});
    EXPECT_EQ(undoLabel(editor.store), "Add Score");
    EXPECT_EQ(editor.store.project.objectTypes.find(placedInstance(editor).typeId)->kind(), ObjectKind::Score);
    EXPECT_EQ(placedInstance(editor).x, 10);
    // A new text is centred on the spot, its words centred in their box.
    placeNewObject(editor, ObjectKind::String, "Text", Point{320, 240});
    const Instance& text = placedInstance(editor);
    const auto& words = *fieldsOf<StringType>(*editor.store.project.objectTypes.find(text.typeId));
    EXPECT_EQ(words.display.align, TextAlign::Center);
    // The text box is placed so the spot falls on its middle. A width of 200 at x 320 gives an x
    // of 220, and y is lowered by half the font size.
    EXPECT_EQ(text.x, 320 - words.width / 2);
    EXPECT_EQ(text.y, 240 - words.display.size / 2);
}

// ---- My library ----

TEST(MyLibrary, ItemsReadBackAndDamagedOnesAreSkipped) {
    Project game = newProject();
    testing::spriteType(game, "hero", "Hero");
    testing::spriteType(game, "chaser", "Chaser");
    FollowMovement follow;
    follow.targetTypeId = "hero";
    // Chaser follows hero, so saving it shows that the follow target is cleared. That target would
    // name a type missing from other games.
    std::get<ActiveType>(game.objectTypes.find("chaser")->fields).movement = follow;

    MineItem chaser = mineItemFor(game, "chaser", 200);
    EXPECT_EQ(chaser.id.rfind("mine", 0), 0u);
    EXPECT_EQ(std::get<FollowMovement>(std::get<ActiveType>(chaser.created.type.fields).movement).targetTypeId, "");
    EXPECT_EQ(chaser.created.images.size(), 1u);
    MineItem hero = mineItemFor(game, "hero", 100);

    // Two good texts surround four bad ones: text that is not JSON, an id without a type, a type
    // without an id, and a type whose kind value is rejected. Only the two good texts come back,
    // with the larger savedAt first.
    std::vector<MineItem> read = readMineItems({mineItemText(hero), "not json", R"({"id":"x"})",
                                                R"({"created":{"type":{}}})", R"({"id":"y","created":{"type":{"kind":7}}})",
                                                mineItemText(chaser)});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "Chaser");  // newest first
    // Writing the read item gives exactly the text it came from, so reading and writing lose
    // nothing.
    EXPECT_EQ(mineItemText(read[1]), mineItemText(hero));

    EXPECT_THROW(mineItemFor(game, "gone", 1), EditError);
    // Both sprites can be saved, and they are returned in the game's order.
    EXPECT_EQ(savableTypeIds(game), (std::vector<std::string>{"hero", "chaser"}));

    // Renaming trims the new name and sets both the item's name and its type's name. A name that
    // is only spaces gives none.
    std::optional<MineItem> renamed = renamedMineItem(hero, "  Bob ");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->name, "Bob");
    EXPECT_EQ(renamed->created.type.name, "Bob");
    EXPECT_FALSE(renamedMineItem(hero, "   "));
}

TEST(MyLibrary, Messages) {
    // A length of 10 gets the hint about where to find the item. 524289 is one past
    // bigMineItemLength, so it gets the warning about size instead.
    EXPECT_EQ(savedToMineMessage("Hero", 10), "Saved “Hero” to My library. Find it in 📚 Library → ⭐ My library.");
    EXPECT_EQ(savedToMineMessage("Hero", 524289), "Saved “Hero” to My library. It's quite big, so it may slow the library down.");
    EXPECT_EQ(savedAllMessage(3), "Saved 3 objects to My library.");
    EXPECT_EQ(saveFailedMessage("disk full"), "Couldn't save it: disk full");
    EXPECT_EQ(removeMineQuestion("Hero"), "Remove “Hero” from My library? Games that use it keep their copy.");
}

TEST(MyLibrary, AddingASavedObjectGivesItNewIds) {
    Editor editor = editorWithGame();
    MineItem saved = mineItemFor(editor.store.project, "ball", 1);
    // The item is also added to editor.library.mine, as the editor holds saved items, before its
    // card is used.
    editor.library.mine.push_back(saved);
    useEntry(editor, mineEntry(saved));
    const ObjectType& copy = *editor.store.project.objectTypes.find(placedInstance(editor).typeId);
    // Added back into the game it came from, the copy gets a new type id, the name "Ball 2", and a
    // new picture id that is really stored in the game's images.
    EXPECT_NE(copy.id, "ball");
    EXPECT_EQ(copy.name, "Ball 2");
    std::vector<std::string> pictures = imagesUsedBy(copy);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0], "img-ball");
    EXPECT_TRUE(editor.store.project.assets.images.contains(pictures[0]));
}

// ---- borrowing ----

// A game with a star, a spawner of stars, a button showing a picture, lives
// shown as icons and a chaser of stars.
std::string otherGameText() {
    // The game's objects refer to one another. The chaser and the spawner point at the star, and
    // the button and the lives both show img-icon, an 8 by 8 picture that reuses the star's PNG
    // bytes.
    Project game = newProject("Stars");
    testing::spriteType(game, "star", "Star");
    testing::spriteType(game, "chaser", "Chaser");
    FollowMovement follow;
    follow.targetTypeId = "star";
    std::get<ActiveType>(game.objectTypes.find("chaser")->fields).movement = follow;
    ImageAsset icon{"img-icon", "Icon", 8, 8, game.assets.images.find("img-star")->png};
    game.assets.images.set(icon.id, icon);
    ObjectType spawner = newObjectType(ObjectKind::Spawner)->type;
    spawner.id = "spawner";
    spawner.name = "Star maker";
    std::get<SpawnerType>(spawner.fields).spawnTypeId = "star";
    std::get<SpawnerType>(spawner.fields).everyMs = 100;
    game.objectTypes.set(spawner.id, spawner);
    ObjectType button = newObjectType(ObjectKind::Button)->type;
    button.id = "go";
    button.name = "Go";
    std::get<ButtonType>(button.fields).imageId = "img-icon";
    game.objectTypes.set(button.id, button);
    ObjectType lives = newObjectType(ObjectKind::Lives)->type;
    lives.id = "hearts";
    lives.name = "Hearts";
    std::get<LivesType>(lives.fields).iconImageId = "img-icon";
    game.objectTypes.set(lives.id, lives);
    return writeGame(game);
}

TEST(BorrowedGame, ObjectsAreListedAsTheirOwnCards) {
    // The file name without its extension becomes the category and the middle part of each key, as
    // in "game:stars:star".
    BorrowedGame game = readBorrowedGame(otherGameText(), "stars.marzipod");
    std::vector<LibraryEntry> entries = borrowedEntries(game);
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"Star", "Chaser", "Star maker", "Go", "Hearts"}));
    EXPECT_EQ(entries[0].category, "stars");
    EXPECT_EQ(entries[0].description, "From “Stars”");
    EXPECT_EQ(cardKey(entries[0]), "game:stars:star");
    EXPECT_EQ(cardAnchor(entries[0]), "lib-game:stars:star");
}

TEST(BorrowedGame, BorrowedObjectsKeepWorkingInTheOpenGame) {
    Editor editor = editorWithGame();
    editor.library.borrowed = readBorrowedGame(otherGameText(), "stars.marzipod");
    std::vector<LibraryEntry> entries = borrowedEntries(*editor.library.borrowed);
    auto use = [&](const char* name) {
        useEntry(editor, entryNamed(entries, name));
        return *editor.store.project.objectTypes.find(placedInstance(editor).typeId);
    };
    // The spawner comes before the star: its object is not in the game yet, so it makes nothing.
    ObjectType earlySpawner = use("Star maker");
    EXPECT_EQ(std::get<SpawnerType>(earlySpawner.fields).spawnTypeId, "");
    ObjectType star = use("Star");
    ObjectType spawner = use("Star maker");
    ObjectType chaser = use("Chaser");
    ObjectType button = use("Go");
    ObjectType hearts = use("Hearts");
    const Project& project = editor.store.project;
    // Once the star has been added, the spawner and chaser used later point at that copy's new id,
    // not at "star".
    EXPECT_EQ(std::get<SpawnerType>(spawner.fields).spawnTypeId, star.id);
    EXPECT_EQ(std::get<FollowMovement>(std::get<ActiveType>(chaser.fields).movement).targetTypeId, star.id);
    // The picture each of the star, the button and the hearts uses is copied under a new id
    // containing "img", and is stored in the open game.
    for (const ObjectType* type : {&star, &button, &hearts}) {
        std::vector<std::string> pictures = imagesUsedBy(*type);
        ASSERT_EQ(pictures.size(), 1u) << type->name;
        EXPECT_NE(pictures[0].find("img"), std::string::npos);
        EXPECT_NE(pictures[0], "img-icon");
        EXPECT_NE(pictures[0], "img-star");
        EXPECT_TRUE(project.assets.images.contains(pictures[0])) << type->name;
    }

    // The game reads back (what `marzipod check` asks) and plays: the spawner makes stars.
    std::string text = writeGame(project);
    EXPECT_NO_THROW(readGame(text));
    Player player(readGame(text), PlayerOptions{});
    for (int tick = 0; tick < 30; ++tick) player.tick();
    std::size_t stars = player.scene->byType(star.id)->size();
    EXPECT_GT(stars, 1u);
}

TEST(BorrowedGame, ADamagedFileChangesNothing) {
    Editor editor = editorWithGame();
    editor.library.borrowed = readBorrowedGame(otherGameText(), "stars.marzipod");
    // The failing read throws before the assignment happens, so the earlier borrowed game stays in
    // place.
    try {
        editor.library.borrowed = readBorrowedGame("{\"name\": ", "broken.marzipod");
        FAIL() << "a damaged game was read";
    } catch (const EditError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Couldn't open that game: This file is not a Marzipod game (it is not valid JSON).");
    }
    EXPECT_EQ(editor.library.borrowed->name, "stars");
}

}  // namespace
}  // namespace marzipod
