// The collision conditions of a sprite type against itself, played in a
// crowd: they pick, number and bounce the sprites exactly as the same rows
// against a group holding only that type, whose pairs come both ways round.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/player.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/defaults.hpp"
#include "model/expression.hpp"

namespace marzipod {
namespace {

ParamValue number(double value) { return ExprParam{makeExpression(NumberExpr{value})}; }

// Balls bouncing in a small level, crowded enough that most touch a few
// others, with rows that pick by collision and by overlap (and not), number
// the picked balls in the order picked and count what each one was picked for.
Project crowd(const std::string& other) {
    Project project = newProject("Crowd");
    project.assets.images.set("img-ball", ImageAsset{"img-ball", "Ball", 10, 10, shareText("")});
    ActiveType ball;
    Animation stopped;
    stopped.directions.set("0", AnimationDirection{{AnimationFrame{"img-ball", Point{5, 5}, Point{10, 5}}}});
    ball.animations.set("stopped", stopped);
    ball.movement = BouncingBallMovement{120, 0, 0, 32, 4294967295, true, std::nullopt};
    project.objectTypes.set("obj-ball", ObjectType{"obj-ball", "Ball", true, ball});
    project.objectTypes.set("obj-balls", ObjectType{"obj-balls", "Balls", true, GroupType{{"obj-ball"}}});
    Frame& level = project.frames.front();
    level.width = project.settings.width = 240;
    level.height = project.settings.height = 180;
    level.instances.clear();
    for (int i = 0; i < 300; ++i) {
        Instance instance;
        instance.id = "b" + std::to_string(i);
        instance.typeId = "obj-ball";
        instance.x = 5 + (i * 23) % 230;
        instance.y = 5 + (i * 7) % 170;
        level.instances.push_back(std::move(instance));
    }
    auto row = [&](const char* id, const char* condition, bool negated, std::vector<Action> actions) {
        Condition when{std::string("c-") + id, condition, std::string("obj-ball"), negated, {}};
        when.params.set("other", ObjectRefParam{other});
        Event body;
        body.conditions = {std::move(when)};
        body.actions = std::move(actions);
        return EventRow{id, std::move(body)};
    };
    auto action = [](const char* id, const char* def, std::size_t alt, double value) {
        Action result{id, def, std::string("obj-ball"), {}};
        result.params.set("alt", AltValueParam{static_cast<std::int64_t>(alt)});
        result.params.set("value", number(value));
        return result;
    };
    level.events = {
        row("collides", "active.collidesWith", false,
            {Action{"bounce", "active.bounce", std::string("obj-ball"), {}},
             action("number", "active.spreadValue", 0, 0), action("count", "active.addAltValue", 1, 1)}),
        row("overlaps", "active.overlapsObject", false, {action("overlaps", "active.addAltValue", 2, 1)}),
        row("apart", "active.overlapsObject", true, {action("apart", "active.addAltValue", 3, 1)}),
    };
    return project;
}

TEST(SpriteCollisionRows, ATypeAgainstItselfPlaysAsAgainstAGroupOfItself) {
    auto play = [](const std::string& other) {
        PlayerOptions options;
        options.rng = Rng(5);
        options.registry = builtinEventSystem();
        return std::make_unique<Player>(crowd(other), options);
    };
    auto itself = play("obj-ball"), group = play("obj-balls");
    for (int tick = 1; tick <= 120; ++tick) {
        itself->tick();
        group->tick();
        const auto &a = itself->scene->instances, &b = group->scene->instances;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(std::pair(a[i]->x, a[i]->y), std::pair(b[i]->x, b[i]->y)) << "tick " << tick << " ball " << i;
            ASSERT_EQ(a[i]->alt, b[i]->alt) << "tick " << tick << " ball " << i;
        }
    }
    double collisions = 0;
    for (const auto& ball : itself->scene->instances) collisions += ball->alt[1];
    EXPECT_GT(collisions, 2000);  // crowded enough to mean something
}

}  // namespace
}  // namespace marzipod
