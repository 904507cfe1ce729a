/*
 * Builds one test game that fills in every object kind, movement, parameter kind and formula kind,
 * plus the optional settings, under fixed ids the tests name. It starts from newProject and fills
 * its first level. It adds one picture and one sound, object types through addType, two layers,
 * two instances and a group of events. Last, it appends a first-person level "frame-2". The ids
 * point at each other: "frame-2" is the go-to target, "group-1" the group reference,
 * "obj-platform" the follower's target, and "img-1" and "snd-1" the pictures and sound used
 * throughout.
 */
#include "rich_project.hpp"

#include "model/defaults.hpp"

namespace marzipod::testing {
namespace {

// Wraps a number as a formula node, for positions and formula trees.
ExpressionPtr num(double v) { return makeExpression(NumberExpr{v}); }

// The id is used both as the map key and as the record's own id, so the two match; the repeated-id
// tests break that match on purpose.
void addType(Project& p, std::string id, std::string name, ObjectKindFields fields) {
    p.objectTypes.set(id, ObjectType{id, std::move(name), true, std::move(fields)});
}

}  // namespace

Project richProject() {
    Project p = newProject("Every Record");
    p.settings.twoPlayers = true;
    p.settings.controls2 = Controls{"KeyW", "KeyS", "KeyA", "KeyD", "KeyQ", "KeyE"};
    // A non-ASCII letter and a line feed, so round trips carry both.
    p.settings.about = About{"Zoë", "Jump!\nRun."};
    p.settings.touchControls = TouchControls{TouchShow::Always, TouchPad::LeftRight, std::vector<std::string>{"Space"}};

    // Picture and sound payloads are data URL text held through shareText; the repeated-id tests
    // copy these payloads into new records.
    p.assets.images.set("img-1", ImageAsset{"img-1", "Dot", 2, 2, shareText("data:image/png;base64,AAAA")});
    p.assets.sounds.set("snd-1", SoundAsset{"snd-1", "Boing", SoundMime::Wav, shareText("data:audio/wav;base64,UklG")});

    ActiveType active;
    active.gravity = false;
    Animation walking;
    walking.fps = 12.5;
    walking.followSpeed = true;
    walking.directions.set("0", AnimationDirection{{AnimationFrame{"img-1", {1, 1}, {2, 1}}}});
    walking.directions.set("16", AnimationDirection{{AnimationFrame{"img-1", {1, 1}, {0, 1}}}});
    active.animations.set("walking", walking);
    active.movement = BouncingBallMovement{30, 0, 10, 16, 4112, true, false};
    active.altValueNames = {"A", "B"};
    active.playerTwo = true;
    active.waitsAtStart = true;
    addType(p, "obj-active", "Ball", active);
    // "obj-platform" is also the target of the follow movement below.
    addType(p, "obj-platform", "Hero", ActiveType{std::nullopt, {}, PlatformMovement{}, false, true, {}, false, std::nullopt});
    addType(p, "obj-path", "Slime", ActiveType{std::nullopt, {}, PathMovement{{{64, 0, 15}, {0, 0, 15}}, true, false}, true, true, {}, false, std::nullopt});
    addType(p, "obj-mouse", "Cursor", ActiveType{std::nullopt, {}, MouseMovement{MouseBounds{0, 0, 640, 480}}, true, true, {}, false, std::nullopt});
    addType(p, "obj-follow", "Bat", ActiveType{std::nullopt, {}, FollowMovement{"obj-platform", 20, 200}, true, true, {}, false, std::nullopt});
    addType(p, "obj-racer", "Car", ActiveType{std::nullopt, {}, RacerMovement{70, 30, 50, true}, true, true, {}, false, std::nullopt});
    addType(p, "obj-eye", "Eye", ActiveType{std::nullopt, {}, FirstPersonMovement{}, true, true, {}, false, std::nullopt});
    addType(p, "obj-patrol", "Frog", ActiveType{std::nullopt, {}, PatrolMovement{}, true, true, {}, false, std::nullopt});
    addType(p, "obj-eight", "Ship", ActiveType{std::nullopt, {}, EightDirectionsMovement{}, true, true, {}, false, std::nullopt});
    addType(p, "obj-backdrop", "Ground", BackdropType{"img-1", Obstacle::Platform});
    addType(p, "obj-block", "Block", QuickBackdropType{128, 32, Obstacle::Ladder, GradientFill{"#000000", "#ffffff", true}});
    addType(p, "obj-wall", "Door", WallType{"img-1", true, true});
    // The group lists two movers by id; the condition's "other" parameter refers to this group.
    addType(p, "obj-group", "Enemies", GroupType{{"obj-follow", "obj-patrol"}});
    addType(p, "obj-counter", "Counter", CounterType{0, -5, 5, "Coins: ", defaultDisplay()});
    addType(p, "obj-score", "Score", ScoreType{"Score: ", defaultDisplay(), true});
    addType(p, "obj-lives", "Lives", LivesType{"Lives: ", defaultDisplay(), "img-1", true});
    addType(p, "obj-string", "Text", StringType{"Hello!", 200, DisplayStyle{"serif", 14.5, "#ff004d", TextAlign::Center}, std::vector<std::string>{"one", "two"}});
    addType(p, "obj-input", "Name box", TextInputType{240, "Type your name", 12, defaultDisplay()});
    addType(p, "obj-quiz", "Question", QuizType{"2 + 2?", {"3", "4"}, 1, 360, "#29adff", defaultDisplay()});
    addType(p, "obj-hiscores", "High scores", HiscoresType{5, defaultDisplay()});
    addType(p, "obj-timer", "Timer", TimerDisplayType{"Time: ", 60, true, defaultDisplay()});
    addType(p, "obj-bar", "Health", BarType{120, 14, 100, 100, "#00e436", "#7e2553", true});
    addType(p, "obj-button", "Button", ButtonType{"Start", 120, 40, "#29adff", "#ffffff", true, "img-1"});
    // The spawner makes "obj-active" objects, another cross-reference to check.
    addType(p, "obj-spawner", "Spawner", SpawnerType{"obj-active", 2000, 3, 4, -1, false});

    Frame& level = p.frames[0];
    level.id = "frame-1";
    level.gravity = GravitySettings{25, GravityDirection::Up};
    level.background = BackgroundPicture{"img-1", BackgroundMode::Tile};
    // Two layers; inst-1 sits on "layer-2", and inst-2 has no layer.
    level.layers = std::vector<Layer>{{"layer-1", "Layer 1", true, false}, {"layer-2", "Front", false, true}};
    level.screen = ScreenSize{320, 240};
    level.follow = "obj-active";
    level.followAxes = FollowAxes::X;
    level.fade = true;
    level.showName = true;
    // inst-1 sets every optional field, while inst-2 leaves them all empty, so both forms
    // round-trip.
    level.instances.push_back(Instance{"inst-1", "obj-active", "layer-2", 10.5, -3, 8, std::vector<double>{1, 2.25}, "hi"});
    level.instances.push_back(Instance{"inst-2", "obj-block", std::nullopt, 0, 448, std::nullopt, std::nullopt, std::nullopt});

    // The condition's parameters and the action's together cover all fourteen parameter kinds, one
    // name each.
    Condition condition{"cond-1", "active.collidesWith", "obj-active", true, {}};
    condition.params.set("other", ObjectRefParam{"obj-group"});
    condition.params.set("mask", DirectionParam{286331153});
    condition.params.set("key", KeyParam{"Space"});
    condition.params.set("anim", AnimationParam{"walking"});
    condition.params.set("cmp", ComparisonParam{Comparison::LessOrEqual});
    condition.params.set("choice", ChoiceParam{"left"});
    condition.params.set("flag", FlagParam{31});
    condition.params.set("alt", AltValueParam{25});
    condition.params.set("edges", PlayAreaParam{{true, false, true, false}});
    Action action{"act-1", "system.goTo", std::nullopt, {}};
    // One target of each frame target kind: a named level, next, previous and restart.
    action.params.set("to", FrameRefParam{GoToFrame{"frame-2"}});
    action.params.set("next", FrameRefParam{NextFrame{}});
    action.params.set("back", FrameRefParam{PreviousFrame{}});
    action.params.set("again", FrameRefParam{RestartFrame{}});
    action.params.set("sound", SoundRefParam{"snd-1"});
    action.params.set("group", GroupRefParam{"group-1"});
    // One position relative to an object and one without, to cover the optional object.
    action.params.set("where", PositionParam{num(1), num(-2), "obj-active"});
    action.params.set("here", PositionParam{num(0), num(0), std::nullopt});
    // ScrollY % -(0.1): a binary, a game value, a negation and a number node.
    auto sum = makeExpression(BinaryExpr{BinaryOperator::Modulo, makeExpression(GlobalExpr{GlobalName::ScrollY}),
                                         makeExpression(NegateExpr{num(0.1)})});
    // Text with a quote, a backslash and a line feed, to test escaping. The whole amount is
    // Mid(text, 1, ScrollY % -0.1) + obj-active's Value("A"), which uses all seven formula kinds.
    auto call = makeExpression(CallExpr{FunctionName::Mid, {makeExpression(TextExpr{"a\"b\\c\n"}), num(1), sum}});
    auto value = makeExpression(ObjectExpr{"obj-active", ObjectProperty::Value, {makeExpression(TextExpr{"A"})}});
    action.params.set("amount", ExprParam{makeExpression(BinaryExpr{BinaryOperator::Add, call, value})});
    Event event{{condition}, {action}, true};
    // The group holds a comment row and an empty event "ev-2", which secondEvent in the
    // repeated-id tests reaches.
    EventGroup group{"Enemies", false, true, true, {EventRow{"comment-1", Comment{"Write a note here", "#fff6a8"}},
                                                   EventRow{"ev-2", Event{{}, {}, std::nullopt}}}};
    // Row ids "ev-1" and "group-1"; the latter matches the action's group reference.
    level.events.push_back(EventRow{"ev-1", event});
    level.events.push_back(EventRow{"group-1", group});

    // The id "frame-2" matches the go-to target set above.
    Frame maze = newFrame("Maze", std::string("frame-2"));
    maze.view = LevelView::FirstPerson;
    // A 4 by 4 map needs 16 cells; only cell 0 holds the wall, and the rest are empty.
    maze.map = LevelMap{4, 4, std::vector<std::string>(16, "")};
    maze.map->cells[0] = "obj-wall";
    maze.camera = "obj-eye";
    maze.floorColor = "#5f574f";
    maze.ceilingColor = "#3d3a52";
    p.frames.push_back(maze);
    return p;
}

}  // namespace marzipod::testing
