/*
 * Defines the Zozerovove tutorial: a starter game and a table of steps, each with an optional
 * check that decides when it is done and an optional Do-it that makes the change for the user.
 * Objects are looked up by name each time a check runs, so renaming or deleting them changes the
 * outcome. The event checks and Do-its build their WantedRows from the same helpers, so a Do-it
 * produces what its check looks for. Checks wrap lookups in holds, so a missing object counts as
 * not passing. A Do-it instead throws an EditError naming what is missing.
 */
#include "tutorial_steps.hpp"

#include <array>

#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/samples/sample_rules.hpp"
#include "model/defaults.hpp"
#include "model/direction.hpp"
#include "tutorial_objects.hpp"

namespace marzipod {

namespace {

using Snapshot = ViewSnapshot;

// ---- the objects ----
const ObjectType* paddle(const Project& g) { return findSprite(g, "paddle"); }
// Each lookup runs anew on every call; findSprite matches Active objects whose folded name equals
// or starts with the word.
const ObjectType* ball(const Project& g) { return findSprite(g, "ball"); }
const ObjectType* brick(const Project& g) { return findSprite(g, "brick"); }
// Score and Lives are matched by their own kinds, not as sprites.
const ObjectType* score(const Project& g) { return findTutorialObject(g, ObjectKind::Score, "score"); }
const ObjectType* lives(const Project& g) { return findTutorialObject(g, ObjectKind::Lives, "lives"); }

// Turns a missing object into an EditError with a readable message, e.g. "There is no ball in the
// game yet.". holds turns that into a failing check.
const ObjectType& need(const ObjectType* type, std::string_view what) {
    if (!type) throw EditError("There is no " + std::string(what) + " in the game yet.");
    return *type;
}

// Do-its put everything in the first level, the same one copiesOf and the event search read.
const std::string& firstLevelId(const Project& g) {
    if (g.frames.empty()) throw EditError("The game has no level.");
    return g.frames.front().id;
}

// Counts copies in the first level only, so an object that exists but was never placed does not
// count.
bool placed(const ObjectType* type, const Project& g) { return !copiesOf(g, type).empty(); }

// ---- the rows the event steps look for ----
OrderedMap<ParamValue> params(samples::Params list) {
    // Converts a sample parameter list into the map WantedRow.madeParams uses.
    OrderedMap<ParamValue> out;
    for (auto& [name, value] : list) out.set(name, std::move(value));
    return out;
}

WantedRow row(std::string def, const ObjectType* object) {
    WantedRow wanted{std::move(def), std::nullopt, std::nullopt, {}, std::nullopt, {}};
    // The object both filters matches and becomes the object of a made row. With null, the row
    // matches any object and is made without one.
    if (object) wanted.object = wanted.madeObject = object->id;
    return wanted;
}

// The condition always belongs to the ball; `other` is tested and written as a reference to the
// hit type. Throws when either object is missing.
WantedRow collides(const Project& g, const ObjectType* other) {
    WantedRow wanted = row("active.collidesWith", &need(ball(g), "ball"));
    const ObjectType& with = need(other, "object to hit");
    wanted.params = {{"other", namesObject(with.id)}};
    wanted.madeParams = params({{"other", samples::objectRef(with.id)}});
    return wanted;
}
// Shared by the brick-collision checks and Do-its, so they all find and extend the same event.
WantedRow ballHitsBrick(const Project& g) { return collides(g, brick(g)); }

WantedRow leaves(const ObjectType& who, PlayAreaEdges edges) {
    // Tested with hasEdges, so exactly this set of edges must be ticked; ticking Bottom as well
    // fails the walls check.
    WantedRow wanted = row("active.leavesPlayArea", &who);
    wanted.params = {{"edges", hasEdges(edges)}};
    wanted.madeParams = params({{"edges", samples::edges(edges.top, edges.bottom, edges.left, edges.right)}});
    return wanted;
}
WantedRow ballLeavesWalls(const Project& g) { return leaves(need(ball(g), "ball"), {true, false, true, true}); }
// Bottom only: the lose-a-life rule, kept apart from the walls rule because all four edges are
// compared.
WantedRow ballLeavesBottom(const Project& g) { return leaves(need(ball(g), "ball"), {false, true, false, false}); }
// Left and right only, for the paddle.
WantedRow paddleLeavesSides(const Project& g) { return leaves(need(paddle(g), "paddle"), {false, false, true, true}); }

WantedRow equalsZero(std::string def, const ObjectType* object) {
    WantedRow wanted = row(std::move(def), object);
    // The operator must be Equal and the number a literal 0; made rows get the same values.
    wanted.params = {{"op", hasOperator(Comparison::Equal)}, {"n", isNumber(0)}};
    wanted.madeParams = params({{"op", samples::comparison(Comparison::Equal)}, {"n", samples::number(0)}});
    return wanted;
}
// A player condition, so no object.
WantedRow noLives() { return equalsZero("player.compareLives", nullptr); }
// Counts bricks; the condition belongs to the brick type.
WantedRow noBricks(const Project& g) { return equalsZero("active.countIs", &need(brick(g), "brick")); }

// No parameter tests are set, so only the Do-it fixes `value`. The matching checks use plain rows
// that accept any amount.
WantedRow withNumber(std::string def, double value) {
    WantedRow wanted = row(std::move(def), nullptr);
    wanted.madeParams = params({{"value", samples::number(value)}});
    return wanted;
}
WantedRow ballBackOnPaddle(const Project& g) {
    WantedRow wanted = row("active.setPosition", &need(ball(g), "ball"));
    // Position 0, -24 measured from the paddle's id, as the lose-a-life step describes. The check
    // for that step does not test the position.
    wanted.madeParams = params({{"pos", samples::position(0, -24, need(paddle(g), "paddle").id)}});
    return wanted;
}

// The event checks: false while an object they name is missing.
template <typename Check>
bool holds(Check&& check) {
    // Only EditError is caught, which is what need throws for a missing object; anything else
    // propagates.
    try {
        return check();
    } catch (const EditError&) {
        return false;
    }
}

// ---- the checks ----
bool ran(const Project&, const Snapshot& now, const Snapshot& atStart) { return now.runs > atStart.runs; }
// View checks like this and ran read only the snapshot. ran needs runs to exceed the count taken
// when the step began, so one Play press after the step opens is enough.
bool eventsShown(const Project&, const Snapshot& now, const Snapshot&) { return now.tab == EditorTab::Events; }
bool saved(const Project&, const Snapshot& now, const Snapshot&) { return !now.dirty; }

bool paddlePlaced(const Project& g, const Snapshot&, const Snapshot&) { return placed(paddle(g), g); }
// Any one copy with y ≥ 380 and 100 < x < 540 passes. addPaddle's (320, 240) fails because y <
// 380, and placePaddle's (320, 440) passes.
bool paddleAtBottom(const Project& g, const Snapshot&, const Snapshot&) {
    for (const Instance* copy : copiesOf(g, paddle(g)))
        if (copy->y >= 380 && copy->x > 100 && copy->x < 540) return true;
    return false;
}
bool ballPlaced(const Project& g, const Snapshot&, const Snapshot&) { return placed(ball(g), g); }
// Only y is tested, 280 ≤ y < 430, and x is ignored. addBall's y of 240 fails, and placeBall's 400
// passes.
bool ballAbovePaddle(const Project& g, const Snapshot&, const Snapshot&) {
    for (const Instance* copy : copiesOf(g, ball(g)))
        if (copy->y >= 280 && copy->y < 430) return true;
    return false;
}
// Passes only while the ball uses Bouncing ball movement at speed 40 or more; any other movement
// fails.
bool ballFast(const Project& g, const Snapshot&, const Snapshot&) {
    const ObjectType* type = ball(g);
    const ActiveType* fields = type ? fieldsOf<ActiveType>(*type) : nullptr;
    const auto* movement = fields ? std::get_if<BouncingBallMovement>(&fields->movement) : nullptr;
    return movement && movement->speed >= 40;
}
bool brickPlaced(const Project& g, const Snapshot&, const Snapshot&) { return placed(brick(g), g); }
// At least 20 copies are needed, so a single brick or a short row is not a wall.
bool brickWall(const Project& g, const Snapshot&, const Snapshot&) { return copiesOf(g, brick(g)).size() >= 20; }
bool scorePlaced(const Project& g, const Snapshot&, const Snapshot&) { return placed(score(g), g); }
bool livesPlaced(const Project& g, const Snapshot&, const Snapshot&) { return placed(lives(g), g); }
// Needs only a hidden text object to exist; its words are not checked.
bool winTextMade(const Project& g, const Snapshot&, const Snapshot&) { return findWinText(g) != nullptr; }

bool ballBrickEvent(const Project& g, const Snapshot&, const Snapshot&) {
    // Only the condition is needed here; the next two steps add their actions to this event.
    return holds([&] { return hasMatchingEvent(g, ballHitsBrick(g)); });
}
bool brickSmashed(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, ballHitsBrick(g), {row("active.destroy", brick(g))}); });
}
bool ballBouncesOffBrick(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, ballHitsBrick(g), {row("active.bounce", ball(g))}); });
}
bool ballBouncesOffPaddle(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, collides(g, paddle(g)), {row("active.bounce", ball(g))}); });
}
bool ballStaysIn(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, ballLeavesWalls(g), {row("active.bounce", ball(g))}); });
}
bool paddleStaysIn(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, paddleLeavesSides(g), {row("active.stop", paddle(g))}); });
}
bool brickScores(const Project& g, const Snapshot&, const Snapshot&) {
    // Any amount of score counts, since the row tests no parameters.
    return holds([&] { return hasMatchingEvent(g, ballHitsBrick(g), {row("player.addScore", nullptr)}); });
}
bool missCostsALife(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] {
        // Both actions must sit in an event with the bottom-edge condition; the set-position row
        // tests no position.
        return hasMatchingEvent(g, ballLeavesBottom(g), {row("player.subLives", nullptr), row("active.setPosition", ball(g))});
    });
}
bool gameOver(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] { return hasMatchingEvent(g, noLives(), {row("storyboard.restartGame", nullptr)}); });
}
bool winning(const Project& g, const Snapshot&, const Snapshot&) {
    return holds([&] {
        const ObjectType* text = findWinText(g);
        // Passes only when findWinText finds a hidden text and one event both shows it and stops
        // the ball.
        return text && hasMatchingEvent(g, noBricks(g), {row("active.show", text), row("active.stop", ball(g))});
    });
}

// ---- Do it for me ----
// The object made from the built-in item when the game has none of its
// name, else its first copy, else a new copy; placed at (x, y).
std::optional<std::string> addSprite(Project& g, const ObjectType* type, std::string_view itemId, double x, double y) {
    const std::string& level = firstLevelId(g);
    // With no matching object, the built-in item adds a new object and its copy. If the object
    // exists and is placed, its first copy is returned and x, y are ignored, so it is not moved.
    if (!type) return addFromLibrary(g, level, makeBuiltinItem(itemId), x, y).instanceId;
    if (auto copies = copiesOf(g, type); !copies.empty()) return copies.front()->id;
    return addInstance(g, level, type->id, x, y);
}

// A new object of the kind when the game has none, else a copy of the one it has.
std::optional<std::string> addNew(Project& g, const ObjectType* type, ObjectKind kind, double x, double y) {
    // Like addSprite, but a missing object is made as a fresh object of `kind` instead of from a
    // built-in item.
    const std::string& level = firstLevelId(g);
    if (type) {
        if (auto copies = copiesOf(g, type); !copies.empty()) return copies.front()->id;
        return addInstance(g, level, type->id, x, y);
    }
    return addFromLibrary(g, level, *newObjectType(kind), x, y).instanceId;
}

// Moves only the first copy and returns it for selection; throws when none is placed.
std::optional<std::string> moveFirst(Project& g, const ObjectType* type, std::string_view what, double x, double y) {
    auto copies = copiesOf(g, type);
    if (copies.empty()) throw EditError("There is no " + std::string(what) + " in the level yet.");
    std::string id = copies.front()->id;
    moveInstances(g, firstLevelId(g), {{id, x, y}});
    return id;
}

std::optional<std::string> addPaddle(Project& g) { return addSprite(g, paddle(g), "paddle", 320, 240); }
// (320, 440) lies inside the zone paddleAtBottom tests.
std::optional<std::string> placePaddle(Project& g) { return moveFirst(g, paddle(g), "paddle", 320, 440); }
std::optional<std::string> addBall(Project& g) { return addSprite(g, ball(g), "ball", 320, 240); }
// y 400 lies inside the 280–430 band ballAbovePaddle tests.
std::optional<std::string> placeBall(Project& g) { return moveFirst(g, ball(g), "ball", 320, 400); }
std::optional<std::string> speedUpBall(Project& g) {
    const ObjectType& type = need(ball(g), "ball");
    const ActiveType* fields = fieldsOf<ActiveType>(type);
    const auto* bouncing = fields ? std::get_if<BouncingBallMovement>(&fields->movement) : nullptr;
    BouncingBallMovement movement;
    // An existing Bouncing ball keeps its settings and only its speed changes. Any other movement
    // is replaced by a new bouncing movement with these settings, which starts moving at once.
    if (bouncing) {
        movement = *bouncing;
    } else {
        movement.deceleration = 0;
        movement.randomizer = 10;
        movement.angles = 32;
        movement.initialDirections = upRightAndUpLeft;
        movement.moveAtStart = true;
    }
    // Exactly the ballFast threshold.
    movement.speed = 40;
    setMovement(g, type.id, movement);
    auto copies = copiesOf(g, &type);
    // Nothing is selected when the ball is not placed, but the speed still changes.
    if (copies.empty()) return std::nullopt;
    return copies.front()->id;
}
std::optional<std::string> addBrick(Project& g) {
    // addSprite may return an already placed brick without moving it, so the first copy is moved
    // to (86, 68) either way.
    addSprite(g, brick(g), "brick-red", 86, 68);
    return moveFirst(g, brick(g), "brick", 86, 68);
}
std::optional<std::string> buildWall(Project& g) {
    auto copies = copiesOf(g, brick(g));
    // Throws when no brick is placed.
    if (copies.empty()) throw EditError("There is no brick in the level yet.");
    std::string first = copies.front()->id;
    // Asks for 10 columns and 4 rows, as the step text tells the user, from the first brick. That
    // brick is returned so it stays selected.
    makeGrid(g, firstLevelId(g), first, 10, 4, 52, 20);
    return first;
}
// (8, 8) and (520, 8) put the counters at the top-left and top-right corners, as the steps ask.
std::optional<std::string> addScore(Project& g) { return addNew(g, score(g), ObjectKind::Score, 8, 8); }
std::optional<std::string> addLives(Project& g) { return addNew(g, lives(g), ObjectKind::Lives, 520, 8); }
std::optional<std::string> addWinText(Project& g) {
    // An existing hidden text is reused, or copied into the level when unplaced. Otherwise a new
    // text type is made hidden at start and given its words, so winTextMade passes right after.
    if (const ObjectType* text = findWinText(g)) return addNew(g, text, ObjectKind::String, 220, 220);
    AddedObject added = addFromLibrary(g, firstLevelId(g), *newObjectType(ObjectKind::String), 220, 220);
    ObjectType& type = typeById(g, added.typeId);
    type.visibleAtStart = false;
    std::get<StringType>(type.fields).text = "You Win!";
    return added.instanceId;
}

std::optional<std::string> makeBallBrickEvent(Project& g) {
    // Event Do-its return nothing, so tutorialDoIt leaves the selection as it was.
    makeSureOfEvent(g, ballHitsBrick(g));
    return std::nullopt;
}
std::optional<std::string> smashBrick(Project& g) {
    // The condition and the Destroy action are made sure of separately, so this also completes an
    // event made in the previous step.
    makeSureOfEvent(g, ballHitsBrick(g), {row("active.destroy", &need(brick(g), "brick"))});
    return std::nullopt;
}
std::optional<std::string> bounceOffBrick(Project& g) {
    makeSureOfEvent(g, ballHitsBrick(g), {row("active.bounce", &need(ball(g), "ball"))});
    return std::nullopt;
}
std::optional<std::string> bounceOffPaddle(Project& g) {
    // A separate event from the brick one, since its condition names the paddle as the other
    // object.
    makeSureOfEvent(g, collides(g, paddle(g)), {row("active.bounce", &need(ball(g), "ball"))});
    return std::nullopt;
}
std::optional<std::string> keepBallIn(Project& g) {
    // Uses the top, left and right condition from ballLeavesWalls; the paddle rule below uses its
    // own side-only condition.
    makeSureOfEvent(g, ballLeavesWalls(g), {row("active.bounce", &need(ball(g), "ball"))});
    return std::nullopt;
}
std::optional<std::string> keepPaddleIn(Project& g) {
    makeSureOfEvent(g, paddleLeavesSides(g), {row("active.stop", &need(paddle(g), "paddle"))});
    return std::nullopt;
}
std::optional<std::string> scoreBricks(Project& g) {
    // Writes 10 points, though the check accepts any amount.
    makeSureOfEvent(g, ballHitsBrick(g), {withNumber("player.addScore", 10)});
    return std::nullopt;
}
std::optional<std::string> loseALife(Project& g) {
    // Subtracts 1 life and puts the ball back on the paddle. Each action is added only if no
    // bottom-edge event already has it.
    makeSureOfEvent(g, ballLeavesBottom(g), {withNumber("player.subLives", 1), ballBackOnPaddle(g)});
    return std::nullopt;
}
std::optional<std::string> restartWhenOut(Project& g) {
    makeSureOfEvent(g, noLives(), {row("storyboard.restartGame", nullptr)});
    return std::nullopt;
}
std::optional<std::string> winWhenCleared(Project& g) {
    // Requires the hidden text from the step before and throws rather than making one.
    const ObjectType& text = need(findWinText(g), "hidden text");
    makeSureOfEvent(g, noBricks(g), {row("active.show", &text), row("active.stop", &need(ball(g), "ball"))});
    return std::nullopt;
}

// ---- anchors that depend on the game ----
std::string brickCell(const Project& g) {
    // Spotlight key for the brick's cell in the event sheet, built from its type id. It is empty
    // when there is no brick, and the view sends that as null.
    const ObjectType* type = brick(g);
    return type ? "cell-obj:" + type->id : "";
}
std::string ballCell(const Project& g) {
    // The same for the ball, used by the bounce-off-brick step.
    const ObjectType* type = ball(g);
    return type ? "cell-obj:" + type->id : "";
}

// A new project named Zozerovove whose first frame is renamed Level 1; the first-level helpers all
// act on that frame.
Project zozerovoveStarter() {
    Project game = newProject("Zozerovove");
    game.frames.front().name = "Level 1";
    return game;
}

constexpr auto LevelTab = EditorTab::Frame;
constexpr auto EventsTab = EditorTab::Events;

// Each entry reads: id, title and text with **bold** marks. Optionally it then gives the tab to
// show (nullopt keeps the current one), an anchor name, an anchor function used instead when set,
// a hint, the check, a flag and the Do-it. The flag is true on exactly the steps whose check reads
// the game, which the engine rechecks later and can undo. The run, tab and save steps leave it
// out, and steps without a check are passed with Next alone.
const std::array zozerovoveSteps{
    TutorialStep{"welcome", "Let's make Zozerovove!",
                 "You're going to make a game where you bounce a ball to smash a wall of bricks. It takes about 20 minutes. Press **Next** to start."},
    TutorialStep{"frame", "This is your level",
                 "The dark blue box is the **level**: the stage where your game happens. The grey part around it is off-screen, so players can't see it.",
                 LevelTab, "frame-canvas"},
    TutorialStep{"add-paddle", "Add a paddle",
                 "The paddle is the bat you move to hit the ball. Click **+ Add object**, then **Balls & Paddles**, then **Paddle**.",
                 LevelTab, "insert-object", nullptr, "", paddlePlaced, true, addPaddle},
    TutorialStep{"place-paddle", "Move it to the bottom",
                 "Drag the **Paddle** down near the bottom of the level, in the middle.", LevelTab, "frame-canvas", nullptr,
                 "Click and hold on the paddle, move the mouse, then let go.", paddleAtBottom, true, placePaddle},
    TutorialStep{"paddle-movement", "How does it move?",
                 "Click the **Paddle** to see its settings on the right. Under **Movement** it says it moves with the **arrow keys**, and **Left/Right only** is picked so it can only slide sideways. Press **Next** when you've had a look.",
                 LevelTab, "prop-movement"},
    TutorialStep{"run-1", "Try it!",
                 "Press **▶ Play level** (or Cmd+R). Use the **← →** arrow keys to slide the paddle. Press **Esc** to come back.",
                 std::nullopt, "run-frame", nullptr, "", ran},
    TutorialStep{"add-ball", "Add the ball",
                 "Now the ball. Click **+ Add object** → **Balls & Paddles** → **Ball**.", LevelTab, "insert-object", nullptr, "",
                 ballPlaced, true, addBall},
    TutorialStep{"place-ball", "Put the ball above the paddle", "Drag the **Ball** so it sits just above the paddle.",
                 LevelTab, "frame-canvas", nullptr, "", ballAbovePaddle, true, placeBall},
    TutorialStep{"ball-speed", "Speed up the ball",
                 "Click the **Ball**. Its movement is **Bouncing ball**: it flies in a straight line. Drag its **Speed** to **40** or more.",
                 LevelTab, "prop-movement", nullptr, "", ballFast, true, speedUpBall},
    TutorialStep{"add-brick", "Add a brick",
                 "Time for bricks! Click **+ Add object** → **Bricks & Blocks** → **Brick**. Drag it near the **top-left** of the level.",
                 LevelTab, "insert-object", nullptr, "", brickPlaced, true, addBrick},
    TutorialStep{"brick-grid", "Build a wall",
                 "One brick isn't much of a wall. Click the brick, then **Make grid…** on the right. Choose **10** columns and **4** rows, and press **OK**.",
                 LevelTab, "make-grid", nullptr,
                 "If the wall goes off the edge, press Cmd+Z, move the brick further left and try again.", brickWall, true,
                 buildWall},
    TutorialStep{"run-2", "What happens now?",
                 "Press **▶ Play level**. Uh-oh: the ball flies straight through everything and off the screen! Press **Esc** when you've seen it.",
                 std::nullopt, "run-frame", nullptr, "", ran},
    TutorialStep{"events", "Rules make the game",
                 "Objects only do clever things when you give them **rules**, called **events**: “**when** this happens, **do** that”. Open the **Events** tab.",
                 std::nullopt, "tab-events", nullptr, "", eventsShown},
    TutorialStep{"ev-ball-brick", "When the ball hits a brick…",
                 "Click **+ New event**. Click the **Ball**, then **Collides with another object**. Pick the **Brick** and press **Add**.",
                 EventsTab, "new-condition", nullptr, "", ballBrickEvent, true, makeBallBrickEvent},
    TutorialStep{"act-destroy", "…smash the brick",
                 "Now say what happens. In that row, click the empty box under the **Brick** picture, then choose **Destroy**.",
                 EventsTab, "", brickCell, "The columns along the top are things that can do something. Find the brick picture.",
                 brickSmashed, true, smashBrick},
    TutorialStep{"act-bounce", "…and bounce the ball",
                 "The ball should bounce off the brick too. In the same row, click the box under the **Ball** and choose **Bounce**.",
                 EventsTab, "", ballCell, "", ballBouncesOffBrick, true, bounceOffBrick},
    TutorialStep{"run-3", "Test your first rule",
                 "Press **▶ Play level** and watch the ball smash a brick. It still goes through the paddle, so let's fix that next. Press **Esc** to stop.",
                 std::nullopt, "run-frame", nullptr, "", ran},
    TutorialStep{"ev-paddle", "Bounce off the paddle",
                 "Make another event: **+ New event** → **Ball** → **Collides with another object** → **Paddle**. Then in its row, click under the **Ball** and choose **Bounce**.",
                 EventsTab, "new-condition", nullptr, "", ballBouncesOffPaddle, true, bounceOffPaddle},
    TutorialStep{"ev-walls", "Keep the ball on the screen",
                 "New event: **Ball** → **Position** → **Leaves the play area**. Tick only **Top**, **Left** and **Right** (not Bottom!). Then make the **Ball** **Bounce**.",
                 EventsTab, "new-condition", nullptr, "The edges are tick boxes in the settings window. Untick “Bottom”.",
                 ballStaysIn, true, keepBallIn},
    TutorialStep{"ev-paddle-edges", "Keep the paddle on the screen",
                 "The paddle can slide off the screen too. New event: **Paddle** → **Leaves the play area**, tick only **Left** and **Right**. Then make the **Paddle** **Stop**.",
                 EventsTab, "new-condition", nullptr, "", paddleStaysIn, true, keepPaddleIn},
    TutorialStep{"add-score", "Keep score",
                 "Back in the **Level** tab, click **+ Add object** → **New** → **Score**. Drag it to the **top-left** corner.",
                 LevelTab, "insert-object", nullptr, "", scorePlaced, true, addScore},
    TutorialStep{"act-score", "Points for every brick",
                 "In **Events**, find the row where the **Ball collides with Brick**. Click under **Player 1** (the smiley ☺) and choose **Add to score**. Type **10** and press **Add**.",
                 EventsTab, "cell-player", nullptr, "", brickScores, true, scoreBricks},
    TutorialStep{"add-lives", "Three lives",
                 "In the **Level** tab, add a **Lives** object (**+ Add object** → **New** → **Lives**) and put it in the **top-right** corner.",
                 LevelTab, "insert-object", nullptr, "", livesPlaced, true, addLives},
    TutorialStep{"ev-lose", "Losing a life",
                 "New event: **Ball** → **Leaves the play area**, tick only **Bottom**. Add two actions: **Player 1** → **Subtract lives** (1), and **Ball** → **Set position**: X **0**, Y **-24**, measured from the **Paddle**.",
                 EventsTab, "new-condition", nullptr,
                 "“Measured from the Paddle” puts the ball 24 pixels above wherever the paddle is.", missCostsALife, true,
                 loseALife},
    TutorialStep{"ev-gameover", "Game over",
                 "When there are no lives left, start again. New event: **Player 1** → **Compare the number of lives**: **= equal to** **0**. Action: **Game** (🎬) → **Restart the game**.",
                 EventsTab, "new-condition", nullptr, "", gameOver, true, restartWhenOut},
    TutorialStep{"add-wintext", "A message for winners",
                 "Add a **Text** object (**+ Add object** → **New** → **Text**). In its settings, change the words to **You Win!** and **untick “Visible when the level starts”**, so it stays hidden until you win.",
                 LevelTab, "insert-object", nullptr, "", winTextMade, true, addWinText},
    TutorialStep{"ev-win", "Winning!",
                 "You win when **no bricks are left**. New event: **Brick** → **Compare the number of these objects**: **= equal to** **0**. Actions: your **Text** → **Show**, and **Ball** → **Stop**.",
                 EventsTab, "new-condition", nullptr, "", winning, true, winWhenCleared},
    TutorialStep{"play", "Play your game!",
                 "Press **▶▶ Play game** and play Zozerovove from start to finish. Can you win?", std::nullopt, "run-game",
                 nullptr, "", ran},
    TutorialStep{"save", "Save it",
                 "Press **Cmd+S** (or the **Save** button) and give your game a name, like Zozerovove.", std::nullopt, "",
                 nullptr, "", saved},
    TutorialStep{"done", "You made a game! 🎉",
                 "Want to show a friend? Press **Share…** to turn your game into a web page. Ideas to try next: draw your own ball in the **Sprite editor** (double-click it), add a **Coin** sound when a brick breaks (the **Sound** column), make the bricks different colours, or add a second level in the **Storyboard**."},
};

}  // namespace

// A function-local static, so the pointer beginTutorial stores stays valid for the rest of the
// program; it is built on the first call.
const Tutorial& zozerovoveTutorial() {
    static const Tutorial tutorial{"zozerovove", "Make Zozerovove",
                                   "Build a bat-and-ball game step by step, and learn how events work.",
                                   zozerovoveStarter, zozerovoveSteps};
    return tutorial;
}

std::string stepAnchor(const TutorialStep& step, const Project& game) {
    // An anchor function, when set, wins over the fixed anchor; the smash and bounce-off-brick
    // steps rely on this.
    if (step.anchorFor) return step.anchorFor(game);
    return std::string(step.anchor);
}

}  // namespace marzipod
