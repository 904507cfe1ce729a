#pragma once
// Draws a running level onto a canvas once per display refresh: the level's
// colour and background picture, every visible object in stacking order with
// the on-screen ones fixed to the screen, the shake and blinking, then the
// level title and the fade. 3D levels go to the raycaster. The per-object
// drawing is shared with the editor, which draws previews and thumbnails
// with sample content.

#include <optional>

#include "canvas.hpp"
#include "effects.hpp"
#include "globals.hpp"
#include "image_store.hpp"
#include "raycaster.hpp"
#include "scene.hpp"

namespace marzipod {

struct Renderer {
    Canvas& canvas;
    const ImageStore& assets;
    std::optional<Raycaster> raycaster;  // made for the first 3D level, then kept

    // One picture: the scene, then the level title and the fade to black.
    void draw(Scene& scene, const Globals& globals, const Effects& effects = {});
    // The level and its objects only.
    void drawScene(Scene& scene, const Globals& globals);
};

// One object at its own position, in whatever coordinates the caller has set
// up; `editorPreview` shows sample content (placeholders, spawner marks, rows).
void drawObject(Canvas& g, const ImageStore& store, const RuntimeInstance& inst, const Scene& scene,
                const Globals& globals, bool editorPreview = false);
// The level's background picture in level coordinates, by its mode.
void drawBackground(Canvas& g, const Frame& frame, const ImageStore& store);

// Opacity of the level title in a tick of the level: full until tick 90, gone at 120.
double titleOpacity(std::int64_t tickIndex);
// Pixel size of the level title's font on a screen this wide.
double titleFontSize(double screenWidth);
// Whether a blinking object is hidden in this tick.
bool blinkedOff(const RuntimeInstance& inst);

}  // namespace marzipod
