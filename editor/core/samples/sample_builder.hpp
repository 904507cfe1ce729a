#pragma once
// The small builder the sample games are written with: levels, objects from
// the built-in library, sounds and walls, placed copies, layers and events,
// every id fresh from makeId.

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"
#include "sample_rules.hpp"

namespace marzipod {

// A level of the game being built, by its place in `frames`: places stay
// valid while more levels are added, references into the list would not.
using LevelIndex = std::size_t;

// Changes a record before it joins the game ("the given fields laid over it").
template <typename Record>
using Adjust = std::function<void(Record&)>;

// Hands over a map character that is neither "." nor a wall, with the centre
// of its cell, so the sample can put the right object there.
using PlaceOnMap = std::function<void(LevelIndex level, char cell, double x, double y)>;

struct SampleBuilder {
    // A new game with that name and no levels yet.
    explicit SampleBuilder(std::string gameName);

    Project project;

    // Levels
    LevelIndex level(std::string name, const Adjust<Frame>& fields = {});
    // A first-person level 640 × 400 whose map has one row per string and one
    // column per character: characters in `legend` become those wall types,
    // the others open floor; characters other than "." also go to `place`.
    // Throws std::invalid_argument "All map rows must be the same length".
    LevelIndex level3d(std::string name, std::span<const std::string_view> rows,
                       const std::map<char, std::string>& legend, const PlaceOnMap& place,
                       const Adjust<Frame>& fields = {});
    Frame& frame(LevelIndex level);
    // Adds a built-in background's picture and shows it stretched over the level.
    void background(LevelIndex level, std::string_view backgroundId);
    // Three layers, back to front "Background tiles", "Things", "Score & text",
    // and every placed copy moved to the one for its kind.
    void tidyLayers(LevelIndex level);

    // Object types; each returns the new type's id
    // A built-in library item with its pictures. Throws std::invalid_argument
    // "No library item {id}".
    std::string fromLibrary(std::string_view itemId, const Adjust<ObjectType>& adjust = {});
    // A new empty object of a kind, with the given fields laid over it.
    std::string builtin(ObjectKind kind, const Adjust<ObjectType>& fields = {});
    // A text object as wide as the screen (640), shown at start or not.
    std::string text(std::string name, std::string words, bool visibleAtStart, DisplayStyle style);
    // The hidden button "Play again" (160 × 44) that a game's end shows.
    std::string playAgainButton();
    // Gives a lives object hearts for icons (the Heart drawn at 2 pixels an art pixel).
    void heartLives(const std::string& livesTypeId);
    // A built-in sound under exactly its name; returns the sound's id.
    // Throws std::invalid_argument "No sound {name}".
    std::string sound(std::string_view name);
    // The game's type for a built-in 3D wall. Throws std::invalid_argument "No wall {id}".
    std::string wall(std::string_view wallId);

    // Placing copies (x and y as the level stores them)
    Instance& place(LevelIndex level, const std::string& typeId, double x, double y);
    // Copies at xFrom, xFrom + step, … while below xTo.
    void row(LevelIndex level, const std::string& typeId, double xFrom, double xTo, double y, double step = 32);

    // Events
    void event(LevelIndex level, std::vector<Condition> conditions, std::vector<Action> actions);
    void event(LevelIndex level, samples::EventParts parts);
    void comment(LevelIndex level, std::string text);
};

// The colour of the comments in the samples' event lists.
inline constexpr const char* sampleCommentColor = "#fff6a8";

// The big centred text style of the samples.
DisplayStyle centredText(std::string color, double size = 40);

}  // namespace marzipod
