/*
 * Defines the library of ready-made object types and builds each one on request. Every make
 * function pairs a display name with pictures and a movement. The pictures are single pixel-art
 * images, mirrored copies for left-facing frames, or formula pictures that carry a string key plus
 * a function that paints them. The pieces go through shared helpers (onePictureSprite,
 * spriteWithPictures, animatedSprite, twoSidedSprite, tile). The local movement helpers either
 * return library defaults or fill in only the settings an item changes. itemTable binds each maker
 * to its id, name, category, tags and description; builtinItems exposes the table, findBuiltinItem
 * searches it by id, and makeBuiltinItem runs the maker, so no item is built until it is asked
 * for.
 */
#include "builtin_items.hpp"

#include <stdexcept>
#include <string>

#include "formula_pictures.hpp"
#include "model/direction.hpp"
#include "sprite_art.hpp"
#include "sprite_makers.hpp"

namespace marzipod {

namespace {

// Movements: the defaults with the settings each item changes.
Movement eightDirections(double speed, double acceleration, double deceleration, DirectionMask directions) {
    // Fills every field of the eight-direction movement directly instead of starting from the
    // library default.
    return EightDirectionsMovement{speed, acceleration, deceleration, directions};
}
// The no-argument forms return the library default for their kind unchanged.
Movement eightDirections() { return defaultMovement(MovementKind::EightDirections); }
Movement platform() { return defaultMovement(MovementKind::Platform); }
Movement racer() { return defaultMovement(MovementKind::Racer); }
// Starts from the default bouncing-ball settings and overrides only these: deceleration 0 so the
// speed is kept, 32 angles, the given randomizer and start directions, and moving from the start.
// Anything else, such as unstick, keeps its default.
Movement bouncingBall(double speed, double randomizer, DirectionMask startDirections) {
    auto movement = std::get<BouncingBallMovement>(defaultMovement(MovementKind::BouncingBall));
    movement.speed = speed;
    movement.deceleration = 0;
    movement.randomizer = randomizer;
    movement.angles = 32;
    movement.initialDirections = startDirections;
    movement.moveAtStart = true;
    return movement;
}
// Fills both fields of the patrol movement directly.
Movement patrol(double speed, bool turnAtEdges) { return PatrolMovement{speed, turnAtEdges}; }
// Follows nothing until the game maker picks a target; range 0 is any distance.
Movement follow(double speed, double range) { return FollowMovement{"", speed, range}; }

// One bit per Direction value: only(3) is 1 shifted left by 3.
constexpr DirectionMask only(Direction direction) { return DirectionMask{1} << direction; }
// Four direction bits spaced 8 apart, used only by the top-down hero.
constexpr DirectionMask fourWays = only(0) | only(8) | only(16) | only(24);

// A thin wrapper that passes a plain function pointer as the formula picture's painter.
PictureSource formula(std::string key, RgbaImage (*draw)()) { return formulaPicture(std::move(key), draw); }
// Items made without a movement get StaticMovement.
NewObjectType artSprite(std::string name, PixelArt art, Movement movement = StaticMovement{}) {
    return onePictureSprite(std::move(name), artPicture(art), std::move(movement));
}
// onePictureSprite always receives the name "Brick", and made.type.name is replaced afterwards
// with the display name. The key appends the colour number in decimal, so each colour gets its own
// picture key, and the lambda copies colour so the picture can be painted later.
NewObjectType brick(std::string name, std::uint32_t colour) {
    NewObjectType made = onePictureSprite(
        "Brick", formulaPicture("brick:" + std::to_string(colour), [colour] { return brickPicture(colour); }));
    made.type.name = std::move(name);
    return made;
}
// The picture key is "tile:" plus the id, the lambda keeps the id view for painting, and obstacle
// is passed straight through to tile.
NewObjectType formulaTile(std::string name, std::string_view id, Obstacle obstacle) {
    return tile(std::move(name), formulaPicture("tile:" + std::string(id), [id] { return tilePicture(id); }), obstacle);
}

// Balls & Paddles, Bricks & Blocks
NewObjectType makePaddle() {
    // Steered left and right only, with speed, acceleration and deceleration all 60.
    return onePictureSprite("Paddle", formula("paddle", paddlePicture), eightDirections(60, 60, 60, leftAndRight));
}
NewObjectType makeBall() {
    // Speed 30 with randomizer 10, starting in one of the two upward diagonals that
    // upRightAndUpLeft allows.
    Movement movement = bouncingBall(30, 10, upRightAndUpLeft);
    // unstick is an optional, and reset() removes the default value that bouncingBall kept for it.
    std::get<BouncingBallMovement>(movement).unstick.reset();
    return onePictureSprite("Ball", formula("ball", ballPicture), std::move(movement));
}
// The four bricks share brick(); only the display name and the colour number differ.
NewObjectType makeBrickRed() { return brick("Brick", 0xff004d); }
NewObjectType makeBrickBlue() { return brick("Blue Brick", 0x29adff); }
NewObjectType makeBrickGreen() { return brick("Green Brick", 0x00e436); }
NewObjectType makeBrickYellow() { return brick("Yellow Brick", 0xffec27); }

// Characters and creatures
NewObjectType makeHero() {
    // Pictures 0, 2 and 3 are unmirrored (standing, walk 1, walk 2), and 1, 4 and 5 are their
    // mirrored "left" copies.
    const NamedPicture pictures[] = {
        {"Hero", artPicture(art::heroStand)},
        {"Hero left", mirroredArtPicture(art::heroStand)},
        {"Hero walk 1", artPicture(art::heroWalk1)},
        {"Hero walk 2", artPicture(art::heroWalk2)},
        {"Hero walk 1 left", mirroredArtPicture(art::heroWalk1)},
        {"Hero walk 2 left", mirroredArtPicture(art::heroWalk2)},
    };
    // In each animation the first index list picks unmirrored pictures and the second picks the
    // mirrored ones, by position in the array above.
    const PictureAnimation animations[] = {
        {"stopped", 8, true, {0}, {1}},
        {"walking", 8, true, {2, 3}, {4, 5}},
    };
    return spriteWithPictures("Hero", pictures, animations, platform());
}
NewObjectType makeSlime() {
    const NamedPicture pictures[] = {
        {"Slime", artPicture(art::slime)},
        {"Slime squish", artPicture(art::slimeSquish)},
    };
    const PictureAnimation animations[] = {
        {"stopped", 4, true, {0, 1}, {}},
        {"walking", 4, true, {0, 1}, {}},
    };
    // Both animations alternate the same two pictures, with no mirrored list, and the slime moves
    // along a two-node path.
    return spriteWithPictures("Slime", pictures, animations,
                              PathMovement{{PathNode{64, 0, 15}, PathNode{0, 0, 15}}, true, false});
}
NewObjectType makeCoin() {
    const NamedPicture pictures[] = {
        {"Coin 1", artPicture(art::coin1)},
        {"Coin 2", artPicture(art::coin2)},
        {"Coin 3", artPicture(art::coin3)},
        {"Coin 4", artPicture(art::coin4)},
    };
    // One frame list and an empty second list, because the coin has no mirrored frames.
    const PictureAnimation animations[] = {{"stopped", 8, true, {0, 1, 2, 3}, {}}};
    return spriteWithPictures("Coin", pictures, animations);
}
// Single-picture items that keep StaticMovement.
NewObjectType makeStar() { return artSprite("Star", art::star); }
NewObjectType makeHeart() { return artSprite("Heart", art::heart); }
NewObjectType makeFlag() { return artSprite("Flag", art::flag); }
NewObjectType makeGirl() {
    const ArtAnimation animations[] = {
        {"stopped", {art::girlStand}},
        {"walking", {art::girlWalk1, art::girlWalk2}},
        {"jumping", {art::girlJump}},
        {"falling", {art::girlJump}},
    };
    // The type is named "Explorer" although its table id is "girl", and jumping and falling show
    // the same picture.
    return twoSidedSprite("Explorer", animations, platform());
}
NewObjectType makeTopdownHero() {
    const ArtAnimation animations[] = {
        {"stopped", {art::topdownStand}},
        {"walking", {art::topdownWalk1, art::topdownWalk2}},
    };
    // Four ways only, at speed 40, with acceleration and deceleration of 100.
    return twoSidedSprite("Hero", animations, eightDirections(40, 100, 100, fourWays));
}
NewObjectType makeBat() {
    const ArtAnimation animations[] = {
        {"stopped", {art::batUp, art::batDown}, 8},
        {"walking", {art::batUp, art::batDown}, 10},
    };
    // Follow movements start with an empty target. The two numbers are speed and range: here 20
    // and 200, and the ghost below uses 15 and 160.
    return animatedSprite("Bat", animations, follow(20, 200));
}
NewObjectType makeGhost() {
    const ArtAnimation animations[] = {
        {"stopped", {art::ghost1, art::ghost2}, 4},
        {"walking", {art::ghost1, art::ghost2}, 4},
    };
    return animatedSprite("Ghost", animations, follow(15, 160));
}
NewObjectType makeSpikes() { return artSprite("Spikes", art::spikes); }

// Space
NewObjectType makeShip() { return artSprite("Spaceship", art::ship, eightDirections(60, 80, 80, leftAndRight)); }
NewObjectType makeBlob() {
    const ArtAnimation animations[] = {{"stopped", {art::blob1, art::blob2}, 4}};
    return animatedSprite("Blob Alien", animations);
}
NewObjectType makeSaucer() {
    const ArtAnimation animations[] = {{"stopped", {art::saucer1, art::saucer2}, 4}};
    return animatedSprite("Flying Saucer", animations);
}
// Moves only in the single direction only(8) sets, at speed 90 with no randomizer.
NewObjectType makeLaser() { return artSprite("Laser", art::laser, bouncingBall(90, 0, only(8))); }
NewObjectType makeExplosion() {
    // The array is default-filled and then assigned in the loop. Steps 1 to 4 go to indexes 0 to 3
    // with keys "explosion:1" to "explosion:4", and each lambda copies its own step.
    NamedPicture pictures[4];
    for (int step = 1; step <= 4; ++step) {
        pictures[step - 1] = {
            "Explosion " + std::to_string(step),
            formulaPicture("explosion:" + std::to_string(step), [step] { return explosionPicture(step); })};
    }
    // Unlike every other PictureAnimation in this file, the third field here is false.
    const PictureAnimation animations[] = {{"stopped", 12, false, {0, 1, 2, 3}, {}}};
    return spriteWithPictures("Explosion", pictures, animations);
}

// Flyer and Maze
NewObjectType makeBird() {
    const ArtAnimation animations[] = {{"stopped", {art::birdUp, art::birdDown}, 8}};
    NewObjectType made = animatedSprite("Bird", animations);
    // std::get throws unless animatedSprite left ActiveType fields in the type; gravity is the
    // only setting changed.
    std::get<ActiveType>(made.type.fields).gravity = true;
    return made;
}
NewObjectType makePipes() {
    // Bouncing-ball movement at speed 20, only in the direction only(16) sets, with no randomizer.
    return onePictureSprite("Pipes", formula("pipes", pipesPicture), bouncingBall(20, 0, only(16)));
}
NewObjectType makeKey() { return artSprite("Key", art::key); }
NewObjectType makeDoor() {
    // Two formula pictures keyed "door:closed" and "door:open", one for each of the "stopped" and
    // "open" animations.
    const NamedPicture pictures[] = {
        {"Door", formulaPicture("door:closed", [] { return doorPicture(false); })},
        {"Door open", formulaPicture("door:open", [] { return doorPicture(true); })},
    };
    const PictureAnimation animations[] = {
        {"stopped", 8, true, {0}, {}},
        {"open", 8, true, {1}, {}},
    };
    return spriteWithPictures("Door", pictures, animations);
}
NewObjectType makeGem() { return artSprite("Gem", art::gem); }
NewObjectType makeTorch() {
    const ArtAnimation animations[] = {{"stopped", {art::torch1, art::torch2}, 6}};
    return animatedSprite("Torch", animations);
}
// Platform characters with one still picture each.
NewObjectType makeKnight() { return artSprite("Knight", art::knight, platform()); }
NewObjectType makeWizard() { return artSprite("Wizard", art::wizard, platform()); }
// Default eight-direction movement, like the astronaut and the rocket.
NewObjectType makeRobot() { return artSprite("Robot", art::robot, eightDirections()); }
NewObjectType makeAstronaut() { return artSprite("Astronaut", art::astronaut, eightDirections()); }

// Animals and Enemies
NewObjectType makeCat() { return artSprite("Cat", art::cat, platform()); }
// Patrols at speed 15 with turnAtEdges on; the fish below passes false.
NewObjectType makeFrog() { return artSprite("Frog", art::frog, patrol(15, true)); }
NewObjectType makeFish() {
    const ArtAnimation animations[] = {
        {"stopped", {art::fish1, art::fish2}, 4},
        {"walking", {art::fish1, art::fish2}, 6},
    };
    // Patrols at speed 12 without turning at edges.
    return animatedSprite("Fish", animations, patrol(12, false));
}
NewObjectType makeBee() {
    const ArtAnimation animations[] = {
        {"stopped", {art::bee1, art::bee2}, 12},
        {"walking", {art::bee1, art::bee2}, 12},
    };
    return animatedSprite("Bee", animations, follow(18, 150));
}
// At 8, the slowest of the patrol speeds in this file.
NewObjectType makeZombie() { return artSprite("Zombie", art::zombie, patrol(8, true)); }
NewObjectType makeSkeleton() { return artSprite("Skeleton", art::skeleton, patrol(12, true)); }
NewObjectType makeSpider() { return artSprite("Spider", art::spider, follow(14, 140)); }
NewObjectType makeSnake() {
    const ArtAnimation animations[] = {
        {"stopped", {art::snake1, art::snake2}, 4},
        {"walking", {art::snake1, art::snake2}, 6},
    };
    return animatedSprite("Snake", animations, patrol(10, true));
}
// The only follower here with range 0.
NewObjectType makeDrone() { return artSprite("Drone", art::drone, follow(16, 0)); }
NewObjectType makeLava() {
    const ArtAnimation animations[] = {{"stopped", {art::lava1, art::lava2}, 3}};
    return animatedSprite("Lava", animations);
}

// Items
NewObjectType makeChest() {
    // Like the door, the chest swaps pictures through its two animations.
    const NamedPicture pictures[] = {
        {"Chest", artPicture(art::chestShut)},
        {"Chest open", artPicture(art::chestOpen)},
    };
    const PictureAnimation animations[] = {
        {"stopped", 8, true, {0}, {}},
        {"open", 8, true, {1}, {}},
    };
    return spriteWithPictures("Treasure Chest", pictures, animations);
}
NewObjectType makePotion() { return artSprite("Potion", art::potion); }
NewObjectType makeSword() { return artSprite("Sword", art::sword); }
NewObjectType makeShield() { return artSprite("Shield", art::shield); }
NewObjectType makeBomb() {
    const ArtAnimation animations[] = {{"stopped", {art::bomb1, art::bomb2}, 8}};
    return animatedSprite("Bomb", animations);
}
NewObjectType makeCrystal() { return artSprite("Crystal", art::crystal); }
NewObjectType makeCar() { return artSprite("Racing Car", art::car, racer()); }
NewObjectType makeRocket() { return artSprite("Rocket", art::rocket, eightDirections()); }
// Speed 10, starting in any of allDirections, with no randomizer.
NewObjectType makeAsteroid() { return artSprite("Asteroid", art::asteroid, bouncingBall(10, 0, allDirections)); }
NewObjectType makeSatellite() { return artSprite("Satellite", art::satellite); }

// Scenery
NewObjectType makeTree() { return artSprite("Tree", art::tree); }
NewObjectType makeBush() { return artSprite("Bush", art::bush); }
NewObjectType makeRock() { return artSprite("Rock", art::rock); }
NewObjectType makeSign() { return artSprite("Sign", art::sign); }
NewObjectType makeMushroom() { return artSprite("Mushroom", art::mushroom); }

// Tiles
NewObjectType makeIce() { return formulaTile("Ice", "ice", Obstacle::Obstacle); }
NewObjectType makeSand() { return formulaTile("Sand", "sand", Obstacle::Obstacle); }
NewObjectType makeSnow() { return formulaTile("Snowy Ground", "snow", Obstacle::Obstacle); }
NewObjectType makeCrate() { return formulaTile("Crate", "crate", Obstacle::Obstacle); }
NewObjectType makeLadder() { return formulaTile("Ladder", "ladder", Obstacle::Ladder); }
NewObjectType makeBridge() { return formulaTile("Bridge", "bridge", Obstacle::Platform); }
NewObjectType makeGrass() { return formulaTile("Grass", "grass", Obstacle::Obstacle); }
NewObjectType makeStone() { return formulaTile("Stone Wall", "stone", Obstacle::Obstacle); }
NewObjectType makeBrickwall() { return formulaTile("Brick Wall", "brickwall", Obstacle::Obstacle); }
NewObjectType makeDungeonfloor() { return formulaTile("Dungeon Floor", "dungeonfloor", Obstacle::Obstacle); }
NewObjectType makeMetal() { return formulaTile("Metal Plate", "metal", Obstacle::Obstacle); }
NewObjectType makeLedge() { return formulaTile("Wooden Ledge", "ledge", Obstacle::Platform); }
NewObjectType makeCloud() { return formulaTile("Cloud", "cloud", Obstacle::Platform); }
// Water is the only tile passed Obstacle::None.
NewObjectType makeWater() { return formulaTile("Water", "water", Obstacle::None); }

// clang-format off
const std::vector<BuiltinItem> itemTable = {
    {"paddle", "Paddle", "Balls & Paddles", {"bat", "breakout", "player"},
     "A bat that slides left and right with the arrow keys.", makePaddle},
    {"ball", "Ball", "Balls & Paddles", {"breakout", "bounce"},
     "A ball that flies in straight lines. Add a Bounce action to make it bounce!", makeBall},
    {"brick-red", "Brick", "Bricks & Blocks", {"breakout", "block"},
     "A red brick to smash.", makeBrickRed},
    {"brick-blue", "Blue Brick", "Bricks & Blocks", {"breakout", "block"},
     "A blue brick to smash.", makeBrickBlue},
    {"brick-green", "Green Brick", "Bricks & Blocks", {"breakout", "block"},
     "A green brick to smash.", makeBrickGreen},
    {"brick-yellow", "Yellow Brick", "Bricks & Blocks", {"breakout", "block"},
     "A yellow brick to smash.", makeBrickYellow},
    {"hero", "Hero", "Characters", {"player", "person", "boy", "platformer"},
     "A little hero who walks and jumps (platform movement).", makeHero},
    {"slime", "Slime", "Enemies", {"enemy", "monster", "green"},
     "A wobbly enemy that patrols back and forth.", makeSlime},
    {"coin", "Coin", "Collectables", {"collect", "money", "gold", "pickup"},
     "A spinning coin to collect.", makeCoin},
    {"star", "Star", "Collectables", {"collect", "bonus", "pickup"},
     "A shiny star.", makeStar},
    {"heart", "Heart", "Collectables", {"life", "health", "pickup"},
     "An extra life?", makeHeart},
    {"flag", "Flag", "Collectables", {"goal", "finish", "end"},
     "Reach the flag to finish a level.", makeFlag},
    {"girl", "Explorer", "Characters", {"player", "person", "platformer", "explorer"},
     "A second hero with pink hair who walks and jumps (platform movement).", makeGirl},
    {"topdown-hero", "Hero (top-down)", "Characters", {"player", "person", "maze", "top-down"},
     "The hero for maze games: walks in 4 directions with the arrow keys.", makeTopdownHero},
    {"bat", "Bat", "Enemies", {"enemy", "flying", "animal", "night"},
     "A flapping bat that chases the nearest player when it gets close.", makeBat},
    {"ghost", "Ghost", "Enemies", {"enemy", "spooky", "maze", "flying"},
     "A spooky ghost. Set who it chases in its movement settings.", makeGhost},
    {"spikes", "Spikes", "Enemies", {"danger", "hurt", "trap"},
     "Sharp spikes. Use “collides with” to make them hurt.", makeSpikes},
    {"ship", "Spaceship", "Space", {"player", "space", "shooter", "rocket"},
     "The player's ship: slides left and right, and shoots lasers.", makeShip},
    {"blob", "Blob Alien", "Space", {"enemy", "alien", "space"},
     "A wiggly one-eyed alien.", makeBlob},
    {"saucer", "Flying Saucer", "Space", {"enemy", "alien", "ufo", "space"},
     "A saucer with blinking lights.", makeSaucer},
    {"laser", "Laser", "Space", {"bullet", "shoot", "space"},
     "A laser shot that flies straight up. Use it with the “Shoot” action.", makeLaser},
    {"explosion", "Explosion", "Space", {"boom", "effect", "space"},
     "A burst that plays once. Destroy it when its animation has finished.", makeExplosion},
    {"bird", "Bird", "Flyer", {"player", "flying", "animal", "flappy"},
     "A little bird that falls with gravity. Make it jump to flap!", makeBird},
    {"pipes", "Pipes", "Flyer", {"obstacle", "flyer"},
     "Two pipes with a gap to fly through. They slide to the left.", makePipes},
    {"key", "Key", "Maze", {"door", "unlock", "maze", "collect"},
     "Pick it up to open a door.", makeKey},
    {"door", "Door", "Maze", {"exit", "maze", "unlock"},
     "A door with “closed” and “open” animations. Change its animation to open it.", makeDoor},
    {"gem", "Gem", "Collectables", {"collect", "jewel", "diamond", "pickup"},
     "A sparkly blue gem.", makeGem},
    {"torch", "Torch", "Maze", {"fire", "light", "dungeon", "decoration"},
     "A flickering wall torch.", makeTorch},
    {"knight", "Knight", "Characters", {"player", "person", "castle", "armour"},
     "A brave knight in shiny armour (walks and jumps).", makeKnight},
    {"wizard", "Wizard", "Characters", {"player", "person", "magic", "castle"},
     "A wizard with a starry hat (walks and jumps).", makeWizard},
    {"robot", "Robot", "Characters", {"player", "machine", "space", "sci-fi"},
     "A friendly robot. Moves with the arrow keys.", makeRobot},
    {"astronaut", "Astronaut", "Characters", {"player", "person", "space"},
     "An astronaut who floats around with the arrow keys.", makeAstronaut},
    {"cat", "Cat", "Animals", {"pet", "animal", "player"},
     "A curious cat (walks and jumps).", makeCat},
    {"frog", "Frog", "Animals", {"animal", "pond", "jump"},
     "A hoppy frog that patrols back and forth.", makeFrog},
    {"fish", "Fish", "Animals", {"animal", "water", "sea", "underwater"},
     "A goldfish that swims left and right.", makeFish},
    {"bee", "Bee", "Animals", {"animal", "flying", "insect", "enemy"},
     "A buzzing bee that chases whoever comes close.", makeBee},
    {"zombie", "Zombie", "Enemies", {"enemy", "monster", "spooky", "undead"},
     "A slow zombie that shuffles back and forth.", makeZombie},
    {"skeleton", "Skeleton", "Enemies", {"enemy", "monster", "spooky", "dungeon", "undead"},
     "A rattly skeleton that patrols.", makeSkeleton},
    {"spider", "Spider", "Enemies", {"enemy", "creepy", "dungeon", "animal"},
     "A creepy spider that chases you when you get close.", makeSpider},
    {"snake", "Snake", "Enemies", {"enemy", "animal", "jungle", "desert"},
     "A wiggly snake that slithers back and forth.", makeSnake},
    {"drone", "Drone", "Enemies", {"enemy", "robot", "flying", "sci-fi"},
     "A buzzing robot drone that follows you around.", makeDrone},
    {"lava", "Lava", "Enemies", {"danger", "hurt", "fire", "trap"},
     "Bubbling lava. Use “collides with” to make it hurt.", makeLava},
    {"chest", "Treasure Chest", "Items", {"treasure", "gold", "collect", "open"},
     "A chest with “stopped” (shut) and “open” animations.", makeChest},
    {"potion", "Potion", "Items", {"health", "magic", "collect", "pickup"},
     "A pink potion. Give a health boost when it's picked up!", makePotion},
    {"sword", "Sword", "Items", {"weapon", "knight", "collect"},
     "A shiny sword.", makeSword},
    {"shield", "Shield", "Items", {"armour", "knight", "collect"},
     "A knight's shield.", makeShield},
    {"bomb", "Bomb", "Items", {"danger", "explosion", "boom"},
     "A bomb with a fizzing fuse.", makeBomb},
    {"crystal", "Crystal", "Collectables", {"collect", "jewel", "magic", "pickup"},
     "A glowing pink crystal.", makeCrystal},
    {"car", "Racing Car", "Vehicles", {"player", "race", "top-down", "drive"},
     "A car seen from above. ↑ to go, ← → to steer.", makeCar},
    {"rocket", "Rocket", "Space", {"player", "space", "flying"},
     "A rocket that moves with the arrow keys.", makeRocket},
    {"asteroid", "Asteroid", "Space", {"space", "rock", "danger", "obstacle"},
     "A space rock drifting in a random direction.", makeAsteroid},
    {"satellite", "Satellite", "Space", {"space", "decoration", "machine"},
     "A satellite with solar panels.", makeSatellite},
    {"tree", "Tree", "Scenery", {"nature", "forest", "decoration", "green"},
     "A leafy tree.", makeTree},
    {"bush", "Bush", "Scenery", {"nature", "decoration", "green"},
     "A round green bush.", makeBush},
    {"rock", "Rock", "Scenery", {"nature", "stone", "decoration"},
     "A grey rock.", makeRock},
    {"sign", "Sign", "Scenery", {"decoration", "wood", "hint"},
     "A wooden signpost.", makeSign},
    {"mushroom", "Mushroom", "Scenery", {"nature", "forest", "decoration", "collect"},
     "A spotty red mushroom.", makeMushroom},
    {"ice", "Ice", "Tiles", {"ground", "solid", "cold", "winter"},
     "A shiny block of ice. Solid.", makeIce},
    {"sand", "Sand", "Tiles", {"ground", "solid", "desert", "beach"},
     "Sandy ground. Solid.", makeSand},
    {"snow", "Snowy Ground", "Tiles", {"ground", "solid", "cold", "winter"},
     "Earth with snow on top. Solid.", makeSnow},
    {"crate", "Crate", "Tiles", {"box", "wood", "solid", "wall"},
     "A wooden crate. Solid.", makeCrate},
    {"ladder", "Ladder", "Tiles", {"climb", "platform", "wood"},
     "Platform characters climb it with ↑ and ↓, and can stand on top.", makeLadder},
    {"bridge", "Bridge", "Tiles", {"platform", "wood"},
     "A plank bridge you can jump up through and stand on.", makeBridge},
    {"grass", "Grass", "Tiles", {"ground", "floor", "solid", "platformer"},
     "Solid ground. Things with Platform movement can stand on it.", makeGrass},
    {"stone", "Stone Wall", "Tiles", {"wall", "solid"},
     "A solid wall nothing can walk through.", makeStone},
    {"brickwall", "Brick Wall", "Tiles", {"wall", "solid", "red"},
     "Red bricks. Solid.", makeBrickwall},
    {"dungeonfloor", "Dungeon Floor", "Tiles", {"wall", "floor", "maze", "dungeon"},
     "Stone slabs. Solid, good for maze walls.", makeDungeonfloor},
    {"metal", "Metal Plate", "Tiles", {"wall", "solid", "space"},
     "A riveted steel plate. Solid.", makeMetal},
    {"ledge", "Wooden Ledge", "Tiles", {"platform", "wood"},
     "A ledge you can jump up through and land on.", makeLedge},
    {"cloud", "Cloud", "Tiles", {"platform", "sky"},
     "A fluffy cloud you can jump up through and stand on.", makeCloud},
    {"water", "Water", "Tiles", {"decoration", "sea"},
     "Splashy water. Just decoration, things pass through.", makeWater},
};
// clang-format on

}  // namespace

// Views itemTable itself, in table order. The pointers returned by findBuiltinItem point into the
// same table.
std::span<const BuiltinItem> builtinItems() { return itemTable; }

// A linear search by exact id: returns the first match, or nullptr.
const BuiltinItem* findBuiltinItem(std::string_view id) {
    for (const BuiltinItem& item : itemTable) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// Unknown ids throw std::invalid_argument with the id in the message.
NewObjectType makeBuiltinItem(std::string_view id) {
    const BuiltinItem* item = findBuiltinItem(id);
    if (item == nullptr) throw std::invalid_argument("No built-in item " + std::string(id));
    // Each call runs the maker again, so every request gets a newly built object type.
    return item->make();
}

}  // namespace marzipod
