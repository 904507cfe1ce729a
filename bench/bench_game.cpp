/*
 * Builds one large game from a single Noise generator that is passed by reference through the
 * picture, sprite and event helpers in a fixed order. Each helper draws from that shared state, so
 * the same size always gives the same game, and any change to the order of draws changes every
 * value that follows. All cross references (pictures in animations, types in instances and events)
 * use the same numberedId scheme, so they point at ids that exist once every picture and type has
 * been made.
 */
#include "bench_game.hpp"

#include <cstdint>
#include <string>

#include "model/base64.hpp"
#include "model/defaults.hpp"

namespace marzipod::bench {

namespace {

// Numbered ids keep the game the same from run to run.
std::string numberedId(const char* prefix, int number) { return std::string(prefix) + "-" + std::to_string(number); }

// A small deterministic generator (xorshift), so pictures and positions vary
// without depending on the standard library's distributions.
struct Noise {
    // The seed must be non-zero: a zero state stays zero through every shift and xor.
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Takes next() % 1000000 as a fraction in steps of 1e-6, so the result lies in [low, high); a
    // draw of 250000 with between(0, 64) gives 16.
    double between(double low, double high) { return low + (high - low) * double(next() % 1000000) / 1e6; }
    // The result lies in [0, limit), so limit must be positive.
    int below(int limit) { return int(next() % std::uint64_t(limit)); }
};

// Picture bytes need not decode: the file reader checks only the data URL's beginning.
ImageAsset picture(int number, int bytes, Noise& noise) {
    std::string png(std::size_t(bytes), '\0');
    for (char& byte : png) byte = char(noise.next() & 0xff);
    ImageAsset image;
    image.id = numberedId("img", number);
    image.name = "Picture " + std::to_string(number);
    // Sizes stay in 32..95 by 32..79; picture 70 is 38 x 54.
    image.width = 32 + number % 64;
    image.height = 32 + number % 48;
    image.png = shareText("data:image/png;base64," + encodeBase64(png));
    return image;
}

ObjectType sprite(int number, const BenchGameSize& size, Noise& noise) {
    // Starts from the default Active type and then overwrites its id, name and animations.
    ObjectType type = newObjectType(ObjectKind::Active)->type;
    type.id = numberedId("obj", number);
    type.name = "Sprite " + std::to_string(number);
    ActiveType& active = std::get<ActiveType>(type.fields);
    active.animations.clear();
    for (const char* name : {"stopped", "walking", "jumping"}) {
        Animation animation;
        animation.fps = 8 + number % 5;
        // Steps by 4 over 0..28, so each animation has eight directions of three frames each.
        for (int direction = 0; direction < 32; direction += 4) {
            AnimationDirection pictures;
            for (int frame = 0; frame < 3; ++frame) {
                // The braced arguments are evaluated left to right, so the picture id and both
                // points always draw from Noise in this order. The first point has whole-number
                // coordinates in 0..63; the second has fractional ones in [0, 64).
                pictures.frames.push_back({numberedId("img", noise.below(size.pictures)),
                                           {double(noise.below(64)), double(noise.below(64))},
                                           {noise.between(0, 64), noise.between(0, 64)}});
            }
            animation.directions.set(std::to_string(direction), std::move(pictures));
        }
        active.animations.set(name, std::move(animation));
    }
    // Every third type (0, 3, 6, …) gets platform movement and the rest get bouncing-ball
    // movement.
    active.movement = number % 3 == 0 ? defaultMovement(MovementKind::Platform)
                                      : defaultMovement(MovementKind::BouncingBall);
    return type;
}

// Builds a full binary tree: depth 3 has 8 leaves and 7 operators. Each leaf is a number, the
// score or the X of a random type. The operands in the braces are built left to right, so the left
// subtree always draws first.
ExpressionPtr formula(int depth, int types, Noise& noise) {
    if (depth == 0) {
        switch (noise.below(3)) {
            case 0: return makeExpression(NumberExpr{noise.between(-1000, 1000)});
            case 1: return makeExpression(GlobalExpr{GlobalName::Score});
            default: return makeExpression(ObjectExpr{numberedId("obj", noise.below(types)), ObjectProperty::X, {}});
        }
    }
    return makeExpression(
        BinaryExpr{BinaryOperator(noise.below(5)), formula(depth - 1, types, noise), formula(depth - 1, types, noise)});
}

// Every id comes from level * 1000 + number, so ids stay unique only while a level has fewer than
// 1000 events. For level 2, event 5 this gives "cond-2005", "cond-2005b", actions "act-6015" to
// "act-6017" and "ev-2005".
EventRow event(int level, int number, int types, Noise& noise) {
    std::string object = numberedId("obj", noise.below(types));
    Event body;
    Condition collides{numberedId("cond", level * 1000 + number), "active.collidesWith", object, false, {}};
    collides.params.set("other", ObjectRefParam{numberedId("obj", noise.below(types))});
    // Even-numbered events set this flag, odd ones leave it clear.
    Condition compare{numberedId("cond", level * 1000 + number) + "b", "system.compare", std::nullopt, number % 2 == 0, {}};
    compare.params.set("value", ExprParam{formula(3, types, noise)});
    compare.params.set("op", ComparisonParam{Comparison::Greater});
    body.conditions = {std::move(collides), std::move(compare)};
    for (int index = 0; index < 3; ++index) {
        Action action{numberedId("act", (level * 1000 + number) * 3 + index), "active.setPosition", object, {}};
        action.params.set("at", PositionParam{formula(2, types, noise), formula(1, types, noise), object});
        action.params.set("value", AltValueParam{noise.below(26)});
        body.actions.push_back(std::move(action));
    }
    return {numberedId("ev", level * 1000 + number), std::move(body)};
}

}  // namespace

// Pictures come first, then types, then levels; this order fixes the sequence of Noise draws.
Project makeBenchGame(const BenchGameSize& size) {
    Noise noise;
    Project project = newProject("Benchmark Marathon");
    for (int number = 0; number < size.pictures; ++number) {
        ImageAsset image = picture(number, size.pictureBytes, noise);
        project.assets.images.set(image.id, image);
    }
    for (int number = 0; number < size.spriteTypes; ++number) {
        ObjectType type = sprite(number, size, noise);
        // The key is copied before the type is moved: the order in which a
        // call's arguments are made is the compiler's choice.
        std::string id = type.id;
        project.objectTypes.set(std::move(id), std::move(type));
    }
    // Drops the frame newProject makes, so the project holds only the generated levels.
    project.frames.clear();
    for (int level = 0; level < size.levels; ++level) {
        Frame frame = newFrame("Level " + std::to_string(level + 1), numberedId("frame", level));
        frame.width = 4000;
        frame.layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"layer-2", "Front", true, false}};
        for (int number = 0; number < size.instancesPerLevel; ++number) {
            Instance instance;
            // Unique while instancesPerLevel stays under 10000; level 3, instance 7 is
            // "inst-30007".
            instance.id = numberedId("inst", level * 10000 + number);
            instance.typeId = numberedId("obj", noise.below(size.spriteTypes));
            // Odd instances go on the front layer, and even ones keep the Instance default.
            if (number % 2) instance.layer = "layer-2";
            // x is a whole number across the 4000-wide level, and y is fractional in [0, 480).
            instance.x = noise.below(4000);
            instance.y = noise.between(0, 480);
            instance.direction = noise.below(32);
            // Only every fourth instance (0, 4, 8, …) gets alt values.
            if (number % 4 == 0) instance.altValues = std::vector<double>{1, 2.5, noise.between(-1, 1)};
            frame.instances.push_back(std::move(instance));
        }
        for (int number = 0; number < size.eventsPerLevel; ++number) {
            frame.events.push_back(event(level, number, size.spriteTypes, noise));
        }
        project.frames.push_back(std::move(frame));
    }
    return project;
}

}  // namespace marzipod::bench
