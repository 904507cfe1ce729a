/*
 * Paints the built-in wall textures pixel by pixel and turns them into game assets. Each painter
 * hands paintImage a per-pixel lambda built from the drawing helpers. The table ties each painter
 * to its id, name, door and locked flags, tags and description. makeWall and ensureWallType both
 * go through wallOrFail, so an unknown id throws before anything is made or added to a project.
 */
#include "walls.hpp"

#include <cmath>
#include <stdexcept>

#include "drawing.hpp"
#include "model/ids.hpp"
#include "picture_source.hpp"

namespace marzipod {

using namespace drawing;
using namespace drawing::palette;

namespace {

constexpr int S = wallTextureSize;

double centre(int v) { return v + 0.5; }

// Staggered blocks with mortar: the shade of the block a pixel is in, with a
// light top-left and dark bottom-right edge, or the mortar colour.
Rgba masonry(int x, int y, int blockWidth, int blockHeight, Rgba light, Rgba dark, Rgba mortar, std::uint32_t seed) {
    const int row = y / blockHeight;
    // Odd rows shift by half a block, which staggers the joints the way bricks are laid.
    const int shift = row % 2 ? blockWidth / 2 : 0;
    const int u = (x + shift) % blockWidth;
    const int v = y % blockHeight;
    // Mortar is only the first column and first row of each block, so each block carries its own
    // left and top joint and the tiled texture has no doubled lines.
    if (u == 0 || v == 0) return mortar;
    // The block's column is wrapped by the number of blocks across, so a block cut by the right
    // edge gets the same shade as its other part at the left edge. For 32 × 16 blocks in an odd
    // row, x = 60 gives (60 + 16) / 32 = 2, which wraps to 0, the same as x = 0 with (0 + 16) / 32
    // = 0.
    const Rgba base = mix(light, dark, hash01(((x + shift) / blockWidth) % (S / blockWidth), row, seed));
    Rgba colour = stoneGrain(x, y, base, seed + 1);
    if (u == 1 || v == 1) colour = mix(colour, white, 0.25);
    if (u == blockWidth - 1 || v == blockHeight - 1) colour = shade(colour, 0.7);
    return colour;
}

RgbaImage greyStone() {
    return paintImage(S, S,
                      [](int x, int y) { return masonry(x, y, 32, 16, lightGrey, darkGrey, shade(navy, 0.6), 301); });
}

RgbaImage redBrick() {
    return paintImage(S, S, [](int x, int y) {
        return masonry(x, y, 16, 8, mix(red, brown, 0.3), mix(red, plum, 0.5), mix(lightGrey, darkGrey, 0.4), 311);
    });
}

RgbaImage mossyStone() {
    return paintImage(S, S, [](int x, int y) {
        Rgba colour = masonry(x, y, 32, 16, mix(lightGrey, darkGreen, 0.2), darkGrey, shade(navy, 0.5), 321);
        // Moss is noise plus a bias that fades down the texture: 0.35 on the top row and almost
        // nothing at y = 63, so moss thickens toward the top. Values above 0.85 become dark moss
        // and values above 1.05 bright green.
        const double moss = valueNoise(x, y, 9, 322) + 0.35 * (1 - y / 64.0) + 0.15 * hash01(x, y, 323);
        if (moss > 0.85) colour = shade(moss > 1.05 ? green : darkGreen, 0.8 + 0.3 * hash01(x, y, 324));
        // Moss trickling down from the top.
        const int drip = static_cast<int>(6 + 14 * hash01(x / 3, 0, 325));
        // The drip length is chosen per three-column strip through x / 3; a hash01 of 0.5 gives 6
        // + 14 × 0.5 = 13 rows. Every third column is skipped so the drips stay apart.
        if (y < drip && x % 3 != 0) colour = shade(darkGreen, 0.9 + 0.2 * hash01(x, y, 326));
        return colour;
    });
}

RgbaImage woodPanels() {
    return paintImage(S, S, [](int x, int y) {
        const int u = x % 16;
        // There are four 16-pixel planks. x / 16 picks each plank's tint and grain seed, so
        // neighbouring planks differ while each plank stays uniform.
        Rgba colour = woodGrain(x, y, mix(wood, brown, 0.3 * hash01(x / 16, 0, 331)), 332 + x / 16, true);
        if (u == 0) colour = shade(darkWood, 0.7);
        if (u == 1) colour = mix(colour, white, 0.2);
        if (u == 15) colour = shade(colour, 0.7);
        if ((y == 5 || y == 58) && (u == 4 || u == 11)) colour = darkGrey;  // nails
        return colour;
    });
}

RgbaImage blueTiles() {
    return paintImage(S, S, [](int x, int y) {
        const int u = x % 16;
        const int v = y % 16;
        if (u == 0 || v == 0) return mix(white, lightGrey, 0.3);
        Rgba colour = mix(sky, navy, 0.15 + 0.25 * hash01(x / 16, y / 16, 341));
        if (u + v < 9 && u + v > 5) colour = mix(colour, white, 0.45);  // shine
        if (u == 15 || v == 15) colour = shade(colour, 0.75);
        return colour;
    });
}

RgbaImage metalPlates() {
    // There are four 32 × 32 plates. The seed 351 + column + 2 × row gives each plate its own
    // value, from 351 to 354.
    return paintImage(S, S,
                      [](int x, int y) { return rivetedSteel(x % 32, y % 32, 32, 351 + (x / 32) + 2 * (y / 32)); });
}

// The frame of every door: a dark border around the opening.
bool inDoorFrame(int x, int y) { return x < 4 || x >= S - 4 || y < 4; }

RgbaImage woodenDoor() {
    return paintImage(S, S, [](int x, int y) {
        // The frame is 4 pixels wide on the left, right and top only. Its innermost line (x = 3, x
        // = 60, y = 3) is drawn darker as the edge of the opening.
        if (inDoorFrame(x, y))
            return (x == 3 || x == S - 4 || y == 3) ? shade(darkWood, 0.6) : stoneGrain(x, y, lightGrey, 361);
        // Seven 8-pixel planks fill the 56 pixels inside the frame. (x - 4) / 8 gives each plank
        // its grain seed, and (x - 4) % 8 == 7 gives its dark seam.
        Rgba colour = woodGrain(x, y, wood, 362 + (x - 4) / 8, true);
        if ((x - 4) % 8 == 7) colour = darkWood;
        if ((y >= 12 && y < 16) || (y >= 48 && y < 52)) colour = darkGrey;  // iron bands
        if ((y == 13 || y == 49) && (x - 4) % 8 == 3) colour = lightGrey;
        const double handle = distance(centre(x), centre(y), 50, 33);
        if (handle < 3) colour = handle < 1.5 ? white : yellow;
        return colour;
    });
}

RgbaImage metalDoor() {
    return paintImage(S, S, [](int x, int y) {
        if (inDoorFrame(x, y)) return (x == 3 || x == S - 4 || y == 3) ? shade(navy, 0.7) : darkGrey;
        Rgba colour = mix(lightGrey, darkGrey, 0.2 + 0.3 * y / 64.0);
        colour = shade(colour, 0.95 + 0.08 * hash01(0, y, 371));
        if (x == 31 || x == 32) colour = shade(navy, 0.6);  // where the halves slide apart
        // Yellow and black warning stripes along the bottom.
        if (y >= 52) colour = ((x + y) / 5) % 2 ? yellow : shade(navy, 0.4);
        // Row 51 is a dark line above the stripes. The stripes fill rows 52 to 63 and run
        // diagonally because they follow (x + y) / 5, each band 5 pixels across.
        if (y == 51) colour = shade(navy, 0.5);
        for (int rx : {8, 27, 36, 55}) {
            for (int ry : {9, 30, 46}) {
                if (distance(centre(x), centre(y), rx + 0.5, ry + 0.5) < 1.6) colour = x <= rx ? white : darkGrey;
            }
        }
        // Handles beside the seam.
        if (inRect(x, y, 25, 26, 3, 10) || inRect(x, y, 36, 26, 3, 10)) colour = shade(navy, 0.8);
        return colour;
    });
}

RgbaImage lockedDoor() {
    return paintImage(S, S, [](int x, int y) {
        if (inDoorFrame(x, y))
            return (x == 3 || x == S - 4 || y == 3) ? shade(plum, 0.5) : stoneGrain(x, y, darkGrey, 381);
        Rgba colour = woodGrain(x, y, mix(brown, plum, 0.45), 382 + (x - 4) / 8, true);
        if ((x - 4) % 8 == 7) colour = shade(plum, 0.5);
        if ((y >= 10 && y < 14) || (y >= 52 && y < 56)) colour = darkGrey;
        // A big golden padlock with a keyhole.
        const double px = centre(x);
        const double py = centre(y);
        const double shackle = distance(px, py, 32, 30);
        // The shackle is a ring between radii 5.5 and 9 about (32, 30). It is kept only above py =
        // 33, so it arches over the lock body.
        if (shackle < 9 && shackle > 5.5 && py < 33) colour = lightGrey;
        if (inRoundedRect(px, py, 20, 30, 24, 20, 3)) {
            colour = mix(yellow, orange, (py - 30) / 24);
            if (px < 22.5 || py < 32.5) colour = mix(yellow, white, 0.5);
            if (distance(px, py, 32, 38) < 3 || inTriangle(px, py, 30.5, 39, 33.5, 39, 32, 46)) colour = black;
        }
        return colour;
    });
}

// clang-format off
const std::vector<BuiltinWall> wallTable = {
    {"stone", "Grey Stone", false, false, {"castle", "dungeon", "grey"}, "Big grey stone blocks.", greyStone},
    {"brick", "Red Brick", false, false, {"house", "red"}, "Small red bricks.", redBrick},
    {"mossy", "Mossy Stone", false, false, {"dungeon", "cave", "green"}, "Old stone with green moss.", mossyStone},
    {"wood", "Wood Panels", false, false, {"house", "cabin", "brown"}, "Warm wooden panels.", woodPanels},
    {"tiles", "Blue Tiles", false, false, {"lab", "pool", "blue"}, "Shiny blue wall tiles.", blueTiles},
    {"metal", "Metal", false, false, {"space", "base", "grey"}, "Riveted steel plates.", metalPlates},
    {"wooddoor", "Wooden Door", true, false, {"door", "exit", "brown"},
     "A door that slides open. Press Space in front of it.", woodenDoor},
    {"metaldoor", "Metal Door", true, false, {"door", "exit", "space", "grey"},
     "A heavy sliding door. Press Space in front of it.", metalDoor},
    {"lockeddoor", "Locked Door", true, true, {"door", "key", "locked", "exit"},
     "Only opens when an event says “Open the door in front”, e.g. once you have a key.", lockedDoor},
};
// clang-format on

const BuiltinWall& wallOrFail(std::string_view id) {
    const BuiltinWall* wall = findBuiltinWall(id);
    if (wall == nullptr) throw std::invalid_argument("No wall " + std::string(id));
    return *wall;
}

}  // namespace

std::span<const BuiltinWall> builtinWalls() { return wallTable; }

const BuiltinWall* findBuiltinWall(std::string_view id) {
    for (const BuiltinWall& wall : wallTable) {
        if (wall.id == id) return &wall;
    }
    return nullptr;
}

std::string_view wallCategory(const BuiltinWall& wall) { return wall.door ? "Doors" : "Blocks"; }

MadeWall makeWall(std::string_view id) {
    const BuiltinWall& wall = wallOrFail(id);
    return MadeWall{newImage(std::string(wall.name), formulaPicture("wall:" + std::string(id), wall.draw)),
                    std::string(wall.name), wall.door, wall.locked};
}

std::string ensureWallType(Project& project, std::string_view wallId) {
    const BuiltinWall& wall = wallOrFail(wallId);
    for (const auto& [id, type] : project.objectTypes) {
        // An existing type is matched by kind and display name, not by id. Any wall type the game
        // already has under that name is reused, and nothing is added.
        if (type.kind() == ObjectKind::Wall && type.name == wall.name) return id;
    }
    MadeWall made = makeWall(wallId);
    WallType fields{made.image.id, made.door, made.locked ? std::optional<bool>(true) : std::nullopt};
    ObjectType type{makeId("wall"), made.name, true, std::move(fields)};
    std::string typeId = type.id;
    // Both ids are copied out first because the type and the image are moved into the project
    // below. Reading made.image.id in the same call that moves made.image would depend on argument
    // order.
    std::string imageId = made.image.id;
    project.assets.images.set(std::move(imageId), std::move(made.image));
    project.objectTypes.set(typeId, std::move(type));
    return typeId;
}

}  // namespace marzipod
