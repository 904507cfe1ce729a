/*
 * Tests the game writer: the exact indented text of a new game, round trips through readGame in
 * both layouts, which characters get escaped, when optional members appear, and that copies of a
 * game share picture and sound data. Several tests write what readGame returned and compare it
 * with the text that was read, so writer and reader are checked against each other.
 */
#include <gtest/gtest.h>

#include "model/defaults.hpp"
#include "model/game_file.hpp"
#include "rich_project.hpp"

namespace marzipod {
namespace {

TEST(WriteGame, NewGameLayout) {
    Project project = newProject();
    // The level id is fixed so the expected text does not depend on the id newProject gives.
    project.frames[0].id = "frame-1";
    // Two-space indent, ": " after names, empty maps and arrays as {} and [] on one line, and no
    // newline after the final brace.
    EXPECT_EQ(writeGame(project),
              "{\n"
              "  \"version\": 1,\n"
              "  \"name\": \"My Game\",\n"
              "  \"settings\": {\n"
              "    \"width\": 640,\n"
              "    \"height\": 480,\n"
              "    \"controls\": {\n"
              "      \"up\": \"ArrowUp\",\n"
              "      \"down\": \"ArrowDown\",\n"
              "      \"left\": \"ArrowLeft\",\n"
              "      \"right\": \"ArrowRight\",\n"
              "      \"fire1\": \"Space\",\n"
              "      \"fire2\": \"ShiftLeft\"\n"
              "    },\n"
              "    \"initialLives\": 3\n"
              "  },\n"
              "  \"objectTypes\": {},\n"
              "  \"frames\": [\n"
              "    {\n"
              "      \"id\": \"frame-1\",\n"
              "      \"name\": \"Level 1\",\n"
              "      \"width\": 640,\n"
              "      \"height\": 480,\n"
              "      \"backgroundColor\": \"#1d2b53\",\n"
              "      \"instances\": [],\n"
              "      \"events\": []\n"
              "    }\n"
              "  ],\n"
              "  \"assets\": {\n"
              "    \"images\": {},\n"
              "    \"sounds\": {}\n"
              "  }\n"
              "}");
}

TEST(WriteGame, EveryRecordRoundTripsInBothLayouts) {
    Project project = testing::richProject();
    std::string indented = writeGame(project);
    std::string compact = writeGame(project, GameTextLayout::Compact);
    // Either layout reads to the same game: writing it indented gives the indented text, and
    // writing it compactly gives the compact text back.
    EXPECT_EQ(writeGame(readGame(indented)), indented);
    EXPECT_EQ(writeGame(readGame(compact)), indented);
    EXPECT_EQ(writeGame(readGame(indented), GameTextLayout::Compact), compact);
    // The compact text has no line breaks at all, and the indented text ends at its closing brace.
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_NE(indented.back(), '\n');
}

TEST(WriteGame, TextIsEscapedOnlyWhereJsonRequires) {
    // The name mixes a quote, a backslash, a tab, a bell control, two multibyte characters and a
    // closing script tag.
    Project project = newProject("Quote \" slash \\ tab \t bell \x07 é 🎮 </script>");
    std::string text = writeGame(project, GameTextLayout::Compact);
    EXPECT_NE(text.find(R"("name":"Quote \" slash \\ tab \t bell \u0007 é 🎮 </script>")"), std::string::npos);
    EXPECT_EQ(readGame(text).name, project.name);
}

TEST(WriteGame, OptionalFieldsOnlyWhenPresent) {
    Project project = newProject();
    std::string plain = writeGame(project);
    // A new game writes none of these names anywhere in its text.
    for (const char* absent : {"twoPlayers", "about", "touchControls", "layers", "fade", "showName", "gravity"})
        EXPECT_EQ(plain.find(absent), std::string::npos) << absent;
    project.frames[0].fade = false;  // a stored false is kept as it was read
    EXPECT_NE(writeGame(project).find("\"fade\": false"), std::string::npos);
}

TEST(WriteGame, CopiesSharePictureData) {
    Project project = testing::richProject();
    // Copying a Project copies the handle to the picture data, not the data: both png pointers
    // hold one address.
    Project copy = project;
    EXPECT_EQ(copy.assets.images.find("img-1")->png.get(), project.assets.images.find("img-1")->png.get());
    // The same holds for sound data in a game made by readGame.
    Project reread = readGame(writeGame(project));
    Project rereadCopy = reread;
    EXPECT_EQ(rereadCopy.assets.sounds.find("snd-1")->data.get(), reread.assets.sounds.find("snd-1")->data.get());
}

}  // namespace
}  // namespace marzipod
