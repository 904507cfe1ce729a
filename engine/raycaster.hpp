#pragma once
// The first-person picture of a 3D level: one ray per column of a half-size
// off-screen picture, textured walls shaded by distance and facing, sprites
// as upright pictures hidden behind nearer walls, the picture enlarged to the
// screen without smoothing, and the on-screen objects flat on top.

#include "canvas.hpp"
#include "globals.hpp"
#include "image_store.hpp"
#include "scene.hpp"

namespace marzipod {

inline constexpr double cameraPlane = 0.66;  // about 66 degrees across
inline constexpr const char* defaultCeilingColor = "#3d3a52";
inline constexpr const char* defaultFloorColor = "#5f574f";
inline constexpr const char* horizonColor = "#111018";
inline constexpr const char* noCameraMessage = "Give a sprite \u201cFirst-person\u201d movement to look through its eyes";

struct Raycaster {
    const ImageStore& assets;
    SurfaceId off = 1;  // the off-screen picture, made once and resized as needed

    void draw(Canvas& g, Scene& scene, const Globals& globals) const;
};

// The off-screen picture: half the screen, at least 64 x 48.
Size offscreenSize(const Frame& frame);
// Darkening of a wall column at a distance; `side` 1 walls face north or south.
double wallShade(double distance, int side);

}  // namespace marzipod
