// Zozerovove, the breakout game the tutorial builds, written out record by
// record without the builder. Its ids are fixed (a counter that starts again
// at 1 for every build), so every build gives the very same game.

#include <string>

#include "editor/core/builtin/formula_pictures.hpp"
#include "editor/core/builtin/picture_source.hpp"
#include "model/defaults.hpp"
#include "model/direction.hpp"
#include "sample_games.hpp"
#include "sample_rules.hpp"

namespace marzipod {

namespace {

using namespace samples;

// Ids "{prefix}-{n}", n counting every id made in this build.
struct CountedIds {
    // Shared by every prefix and increased before use. The first id is "inst-1", and the 45
    // instances placed below make the first condition "c-46".
    int last = 0;
    std::string next(const char* prefix) { return std::string(prefix) + "-" + std::to_string(++last); }
};

// Renders the source through sharedPicture and copies its size and PNG into an asset with the
// given id and name.
ImageAsset picture(std::string id, std::string name, const PictureSource& source) {
    const SharedPicture shared = sharedPicture(source);
    return ImageAsset{std::move(id), std::move(name), shared.width, shared.height, shared.png};
}

// Gives each sprite a single "stopped" animation made from its one image, fine collision, and
// destruction when it goes too far.
ObjectType sprite(std::string id, std::string name, const ImageAsset& image, Movement movement) {
    ActiveType fields;
    fields.animations.set("stopped", defaultAnimation(image, 12));
    fields.movement = std::move(movement);
    fields.fineCollision = true;
    fields.destroyIfTooFar = true;
    fields.altValueNames = defaultAltValueNames();
    return ObjectType{std::move(id), std::move(name), true, std::move(fields)};
}

}  // namespace

Project buildZozerovove() {
    CountedIds ids;
    Project game = newProject("Zozerovove");
    // newProject's frames are dropped, so the Level 1 pushed at the end is the game's only frame.
    game.frames.clear();
    Frame level = newFrame("Level 1", "frame-level1");

    // Pictures
    const ImageAsset paddleImage = picture("img-paddle", "Paddle", formulaPicture("paddle", paddlePicture));
    const ImageAsset ballImage = picture("img-ball", "Ball", formulaPicture("ball", ballPicture));
    constexpr std::uint32_t red = 0xff004d;
    // The colour is part of the formula key ("brick:" followed by its decimal value), so bricks of
    // another colour would get their own key.
    const ImageAsset brickImage = picture("img-brick", "Red Brick",
                                          formulaPicture("brick:" + std::to_string(red), [] { return brickPicture(red); }));
    // Pointers avoid copying each asset into the initializer list. Every image is stored under its
    // own id.
    for (const ImageAsset* image : {&paddleImage, &ballImage, &brickImage}) game.assets.images.set(image->id, *image);

    // Object types
    game.objectTypes.set("obj-paddle", sprite("obj-paddle", "Paddle", paddleImage,
                                              EightDirectionsMovement{60, 60, 60, leftAndRight}));
    BouncingBallMovement ballMovement;
    ballMovement.speed = 30;
    ballMovement.deceleration = 0;
    ballMovement.randomizer = 10;
    ballMovement.angles = 32;
    ballMovement.initialDirections = upRightAndUpLeft;
    // moveAtStart sets the ball going without any event. initialDirections limits its first move
    // to up-right or up-left.
    ballMovement.moveAtStart = true;
    game.objectTypes.set("obj-ball", sprite("obj-ball", "Ball", ballImage, ballMovement));
    game.objectTypes.set("obj-brick", sprite("obj-brick", "Brick", brickImage, StaticMovement{}));
    game.objectTypes.set("obj-score", ObjectType{"obj-score", "Score", true, ScoreType{"Score: ", defaultDisplay(), false}});
    game.objectTypes.set("obj-lives", ObjectType{"obj-lives", "Lives", true, LivesType{"Lives: ", defaultDisplay(), std::nullopt, false}});
    StringType youWin;
    youWin.text = "You Win!";
    youWin.width = 640;
    youWin.display = DisplayStyle{"monospace", 48, "#ffec27", TextAlign::Center};
    // The third field is false here, unlike every other type. An event below shows the text once
    // the bricks are gone.
    game.objectTypes.set("obj-youwin", ObjectType{"obj-youwin", "You Win", false, youWin});

    // The wall of bricks: 10 across, 48 wide with 4-pixel gaps, centred.
    auto place = [&](const char* typeId, double x, double y) {
        Instance instance;
        // Ids come from the shared counter in call order, so the bricks are inst-1 to inst-40, row
        // by row, and the paddle is inst-41.
        instance.id = ids.next("inst");
        instance.typeId = typeId;
        instance.x = x;
        instance.y = y;
        level.instances.push_back(std::move(instance));
    };
    for (int r = 0; r < 4; ++r) {
        // Columns step 52 (48 wide plus a 4-pixel gap), so x runs from 86 to 554, and rows step
        // 20, from y 68 to 128. Read as centres, 86 − 24 = 62 and 640 − (554 + 24) = 62, which
        // gives equal margins.
        for (int c = 0; c < 10; ++c) place("obj-brick", 86 + 52 * c, 68 + 20 * r);
    }
    place("obj-paddle", 320, 440);
    place("obj-ball", 320, 400);
    place("obj-score", 8, 8);
    place("obj-lives", 520, 8);
    place("obj-youwin", 0, 216);

    // Events: each one's conditions get their ids first, then its actions, then the event.
    auto addEvent = [&](std::vector<Condition> conditions, std::vector<Action> actions) {
        // The fixed order (conditions, then actions, then the event) is what makes each build give
        // the same ids. Reordering these steps would renumber every event.
        for (Condition& condition : conditions) condition.id = ids.next("c");
        for (Action& action : actions) action.id = ids.next("a");
        level.events.push_back(EventRow{ids.next("e"), Event{std::move(conditions), std::move(actions), std::nullopt}});
    };
    // The paddle stops at the sides.
    addEvent({condition("active.leavesPlayArea", "obj-paddle", {{"edges", edges(false, false, true, true)}})},
             {action("active.stop", "obj-paddle")});
    // A brick the ball hits is smashed for 10 points.
    addEvent({condition("active.collidesWith", "obj-ball", {{"other", objectRef("obj-brick")}})},
             {action("active.destroy", "obj-brick"), action("active.bounce", "obj-ball"),
              action("player.addScore", std::nullopt, {{"value", number(10)}})});
    addEvent({condition("active.collidesWith", "obj-ball", {{"other", objectRef("obj-paddle")}})},
             {action("active.bounce", "obj-ball")});
    // The ball bounces off the edges in this mask. The next event's mask holds the one remaining
    // edge, so every edge of the play area is handled.
    addEvent({condition("active.leavesPlayArea", "obj-ball", {{"edges", edges(true, false, true, true)}})},
             {action("active.bounce", "obj-ball")});
    // A missed ball costs a life and comes back above the paddle.
    addEvent({condition("active.leavesPlayArea", "obj-ball", {{"edges", edges(false, true, false, false)}})},
             {action("player.subLives", std::nullopt, {{"value", number(1)}}),
              action("active.setPosition", "obj-ball", {{"pos", position(0, -24, "obj-paddle")}})});
    // Once the lives reach 0 the whole game restarts, not just the level.
    addEvent({condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
             {action("storyboard.restartGame", std::nullopt)});
    // An empty wall shows the You Win text and stops the ball.
    addEvent({condition("active.countIs", "obj-brick", {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
             {action("active.show", "obj-youwin"), action("active.stop", "obj-ball")});

    // The level is moved in last, after all its instances and events are filled in.
    game.frames.push_back(std::move(level));
    return game;
}

}  // namespace marzipod
