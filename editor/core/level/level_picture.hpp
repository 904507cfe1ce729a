#pragma once
// A small picture of a level, as the game shows it at its first moment (the
// screen it starts on, without the objects hidden at the start), scaled down
// with hard-edged pixels: the Game tab's cards and the sample games'
// thumbnails. A 3D level
// shows its map from above. Drawing a level is a card's whole cost, so each
// card carries a key that changes only when its own picture would.

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/core/document/document_store.hpp"
#include "editor_image_store.hpp"
#include "engine/canvas.hpp"
#include "engine/image_store.hpp"

namespace marzipod {

struct LevelScene;

inline constexpr std::int64_t cardPictureWidth = 160, cardPictureHeight = 120;
inline constexpr double thumbnailScale = 0.5;

// What the game shows at its first moment: the whole level, or the screen a
// scrolling level starts on; in level pixels.
struct StartScreen {
    double x, y;
    std::int64_t width, height;
};
StartScreen startScreen(const LevelScene& level);
// Draws it at its own pixels into the canvas's current target, leaving out
// objects hidden at the start (level_drawing.cpp: the level view's own drawing).
void drawStartScreen(Canvas& g, const LevelScene& level);

// The key of a level's card picture: the level's own state in the undo
// history together with what every level is drawn from (the game's settings,
// object types and pictures). Another level's edit leaves it as it was. ""
// for a level the game does not have.
std::string levelPictureKey(const DocumentStore& store, std::string_view frameId);

// Draws the level's start screen (by the level's index in the game) on black
// into the canvas's screen, resized to width × height, fitted inside and centred.
void drawLevelPicture(Canvas& g, const Project& project, std::size_t frameIndex, const ImageStore& images,
                      std::int64_t width, std::int64_t height);

// A card's picture of a level of the open game, cardPictureWidth ×
// cardPictureHeight, with `images` brought up to date first; false (nothing
// drawn) for a level the game does not have.
bool drawCardPicture(Canvas& g, const Project& project, EditorImageStore& images, std::string_view frameId);

// A sample's thumbnail: its first level's start screen at half its size.
void drawThumbnail(Canvas& g, const Project& sample, const ImageStore& images);

}  // namespace marzipod
