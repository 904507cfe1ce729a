/*
 * Builds the starting values the editor hands out: a project with one level, a level with a fresh
 * id, and for each object kind a type with its name, its fields and, for sprites, the picture it
 * needs. Ids come from makeId with a prefix per kind, so every call gives new ids even when the
 * content is the same. newObjectType returns the picture separately in NewObjectType, so the
 * caller can add it to the project alongside the type.
 */
#include "defaults.hpp"

#include "ids.hpp"
#include "smiley.hpp"

namespace marzipod {

Project newProject(std::string name) {
    Project project;
    project.name = std::move(name);
    // A project always starts with one level, named "Level 1" by newFrame's defaults.
    project.frames.push_back(newFrame());
    return project;
}

Frame newFrame(std::string name, std::optional<std::string> id) {
    Frame frame;
    // A given id is kept as it is; otherwise a new id with the "frame" prefix is made.
    frame.id = id ? std::move(*id) : makeId("frame");
    frame.name = std::move(name);
    return frame;
}

DisplayStyle defaultDisplay() { return DisplayStyle{"monospace", 20, "#ffffff", TextAlign::Left}; }

std::vector<std::string> defaultAltValueNames() {
    return {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
}

Animation defaultAnimation(const ImageAsset& image, double fps) {
    Animation animation;
    animation.fps = fps;
    animation.loop = true;
    animation.backTo = 0;
    // The animation has one picture, stored under direction "0". Its two points are the picture's
    // centre and the middle of its right edge.
    AnimationFrame frame{image.id,
                         Point{static_cast<double>(image.width / 2), static_cast<double>(image.height / 2)},
                         Point{static_cast<double>(image.width), static_cast<double>(image.height / 2)}};
    animation.directions.set("0", AnimationDirection{{frame}});
    return animation;
}

namespace {

ImageAsset newSmileyImage() {
    // The picture bytes are made once and shared by every new sprite.
    static const SharedText png = shareText(smileyPngDataUrl());
    return ImageAsset{makeId("img"), "Smiley", 36, 33, png};
}

DisplayStyle display(double size, std::string color) {
    return DisplayStyle{"monospace", size, std::move(color), TextAlign::Left};
}

}  // namespace

std::optional<NewObjectType> newObjectType(ObjectKind kind) {
    NewObjectType made;
    ObjectType& type = made.type;
    // Groups get a "group" id and every other kind an "obj" id; every new type is visible at
    // start.
    type.id = makeId(kind == ObjectKind::Group ? "group" : "obj");
    type.visibleAtStart = true;
    switch (kind) {
        case ObjectKind::Active: {
            // The sprite's only animation, "stopped", refers to this picture's id, so the picture
            // is pushed into made.images to travel with the type.
            ImageAsset smiley = newSmileyImage();
            ActiveType active;
            active.animations.set("stopped", defaultAnimation(smiley, 8));
            active.movement = StaticMovement{};
            active.fineCollision = true;
            active.destroyIfTooFar = true;
            active.altValueNames = defaultAltValueNames();
            type.name = "Sprite";
            type.fields = std::move(active);
            made.images.push_back(std::move(smiley));
            break;
        }
        case ObjectKind::QuickBackdrop:
            type.name = "Block";
            type.fields = QuickBackdropType{128, 32, Obstacle::Obstacle, SolidFill{"#5f574f"}};
            break;
        case ObjectKind::Counter:
            type.name = "Counter";
            type.fields = CounterType{0, -999999, 999999, "", defaultDisplay()};
            break;
        case ObjectKind::Score:
            type.name = "Score";
            type.fields = ScoreType{"Score: ", defaultDisplay(), false};
            break;
        case ObjectKind::Lives:
            type.name = "Lives";
            type.fields = LivesType{"Lives: ", defaultDisplay(), std::nullopt, false};
            break;
        case ObjectKind::String:
            type.name = "Text";
            type.fields = StringType{"Hello!", 200, defaultDisplay(), std::nullopt};
            break;
        case ObjectKind::TimerDisplay:
            type.name = "Timer";
            type.fields = TimerDisplayType{"Time: ", 60, true, defaultDisplay()};
            break;
        case ObjectKind::Bar:
            type.name = "Health";
            type.fields = BarType{120, 14, 100, 100, "#00e436", "#7e2553", std::nullopt};
            break;
        case ObjectKind::Button:
            type.name = "Button";
            type.fields = ButtonType{"Start", 120, 40, "#29adff", "#ffffff", std::nullopt, std::nullopt};
            break;
        case ObjectKind::Spawner:
            type.name = "Spawner";
            type.fields = SpawnerType{"", 2000, 0, 0, -1, true};
            break;
        case ObjectKind::TextInput:
            type.name = "Name box";
            type.fields = TextInputType{240, "Type your name", 12, display(18, "#1d2b53")};
            break;
        case ObjectKind::Quiz:
            type.name = "Question";
            type.fields = QuizType{"What colour is the sky?", {"Green", "Blue", "Purple"}, 1, 360,
                                   "#29adff", display(20, "#ffffff")};
            break;
        case ObjectKind::Hiscores:
            type.name = "High scores";
            type.fields = HiscoresType{5, display(18, "#ffffff")};
            break;
        case ObjectKind::Group:
            type.name = "Group";
            type.fields = GroupType{};
            break;
        case ObjectKind::Backdrop:
        // These kinds are never made here, so callers must handle the empty result.
        case ObjectKind::Wall:
            return std::nullopt;
    }
    return made;
}

Movement defaultMovement(MovementKind kind) {
    switch (kind) {
        case MovementKind::Static: return StaticMovement{};
        // 286331153 is the value of mainDirections, and the 4294967295 below is the value of
        // allDirections, both from direction.hpp.
        case MovementKind::EightDirections: return EightDirectionsMovement{50, 50, 50, 286331153};
        case MovementKind::Platform: return PlatformMovement{50, 50, 50, 50, 50, JumpControl::Up};
        case MovementKind::BouncingBall:
            return BouncingBallMovement{50, 0, 0, 32, 4294967295, true, true};
        case MovementKind::Path: return PathMovement{{}, true, false};
        case MovementKind::Mouse: return MouseMovement{std::nullopt};
        case MovementKind::Patrol: return PatrolMovement{20, true};
        case MovementKind::Follow: return FollowMovement{"", 20, 0};
        case MovementKind::Racer: return RacerMovement{70, 30, 50, std::nullopt};
        case MovementKind::FirstPerson: return FirstPersonMovement{40, 50, true};
    }
    // Reached only for a value outside the listed kinds, which then gets no movement.
    return StaticMovement{};
}

}  // namespace marzipod
