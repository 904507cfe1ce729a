#pragma once
// The family tables of the catalogue, one file each. Sprite and on-screen
// object families join this list as their own files.

#include "events/catalogue/catalogue.hpp"

namespace marzipod {

CatalogueFamily systemFamily();      // always, chance, groups, pause, gates, start of level, the end, shaking
CatalogueFamily timerFamily();       // every, timer reaches, compare the timer
CatalogueFamily keyboardFamily();    // keys pressed and held
CatalogueFamily mouseFamily();       // clicks, buttons, objects under the pointer, the pointer shown or hidden
CatalogueFamily playerFamily();      // player 1: score, lives, fire keys, controls
CatalogueFamily player2Family();     // player 2: score, lives, fire keys
CatalogueFamily storyboardFamily();  // level changes and scrolling
CatalogueFamily soundFamily();       // effects, music, volumes
CatalogueFamily gravityFamily();     // the level's gravity
CatalogueFamily saveFamily();        // the saved game
CatalogueFamily globalFamily();      // global values A to Z
CatalogueFamily createFamily();      // making new objects
CatalogueFamily view3dFamily();      // doors of 3D levels (the game-wide part)
CatalogueFamily spriteConditionFamily();  // sprites: collisions, edges, position, movement, values, gravity, 3D, counting
CatalogueFamily spriteActionFamily();     // sprites: placing, moving, animation, visibility, values, shooting, gravity, 3D
CatalogueFamily counterFamily();      // counters: compare, set, add, subtract within their limits
CatalogueFamily barFamily();          // bars: compare, empty, fill and empty
CatalogueFamily stringFamily();       // texts: the words shown and their lines (buttons and text boxes take words too)
CatalogueFamily textInputFamily();    // text boxes: Enter, typing into them, emptying them
CatalogueFamily timerDisplayFamily(); // clocks: running out, seconds shown, setting, pausing
CatalogueFamily spawnerFamily();      // spawners: starting, stopping, making one, how often
CatalogueFamily buttonFamily();       // buttons and tick boxes: clicks, ticks, greying out
CatalogueFamily quizFamily();         // questions: right and wrong answers, asking again
CatalogueFamily hiscoresFamily();     // the high-score table

}  // namespace marzipod
