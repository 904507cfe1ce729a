// The properties panel's Movement section of a sprite: the kind of movement and its settings.
#include "property_rows.hpp"

namespace marzipod {

namespace {

// ---- movement ----
struct MovementChoice {
    // One entry of the "How it moves" list: the kind it switches to, the text and tooltip shown
    // for it, and the catalogue mode from which it is offered.
    MovementKind kind;
    std::string_view label, hint;
    // The move.kind options compare this with the panel's mode, so entries whose mode is above the
    // panel's are left out unless the sprite already uses that kind.
    CatalogueMode mode;
};
// Its order is the order in which the options are built. Its first entry, Static, is also the
// fallback of choiceFor.
constexpr MovementChoice movementChoices[] = {
    {MovementKind::Static, "Stays still", "Doesn't move by itself.", CatalogueMode::Simple},
    {MovementKind::EightDirections, "Arrow keys (8 directions)", "The player moves it with the arrow keys.", CatalogueMode::Simple},
    {MovementKind::Platform, "Platform (walk and jump)", "Walks left and right, falls, and jumps onto backgrounds.", CatalogueMode::Simple},
    {MovementKind::BouncingBall, "Bouncing ball", "Flies in a straight line. Use a Bounce action to bounce it.", CatalogueMode::Simple},
    {MovementKind::Patrol, "Patrols back and forth", "Walks left and right by itself, turning round at walls.", CatalogueMode::Simple},
    {MovementKind::Follow, "Chases another object", "Heads towards the nearest copy of another object.", CatalogueMode::Simple},
    {MovementKind::Racer, "Racing car (seen from above)", "Left and right steer, up goes, down brakes.", CatalogueMode::Advanced},
    {MovementKind::FirstPerson, "First-person (3D levels)", "See through its eyes in a 3D level: ↑↓ walk, ←→ turn.", CatalogueMode::Advanced},
    {MovementKind::Path, "Follows a path", "Moves along points you set.", CatalogueMode::Advanced},
    {MovementKind::Mouse, "Follows the mouse", "Sticks to the mouse pointer.", CatalogueMode::Advanced},
};
// Finds the entry of a kind by a linear search over the ten entries, so the hint of the current
// kind can be shown under the list.
const MovementChoice& choiceFor(MovementKind kind) {
    for (const MovementChoice& choice : movementChoices)
        if (choice.kind == kind) return choice;
    // A kind with no entry falls back to the Static entry, so the caller always gets a label and a
    // hint.
    return movementChoices[0];
}
// Every row's shown, read and options function goes through this to learn the selected sprite's
// kind of movement.
MovementKind movementKindOf(const PanelContext& c) { return movementKind(spriteOf(c)->movement); }

// Builds the Banner row's JSON object: a bold lead-in that depends only on whether the kind is
// Static, and a description of the movement from movementDescription.
std::string readBanner(const PanelContext& c) {
    const ActiveType& sprite = *spriteOf(c);
    JsonOut out(false);
    out.beginObject();
    out.member("bold", movementKind(sprite.movement) == MovementKind::Static ? "No movement:" : "Moves by itself:");
    // The sprite's own gravity flag is ignored for Platform movement, which has its own Gravity
    // slider. The object section hides "Falls with gravity" for platform sprites, so a flag left
    // over from an earlier kind would otherwise reach the description.
    bool gravity = sprite.gravity.value_or(false) && movementKind(sprite.movement) != MovementKind::Platform;
    // The project and the playerTwo flag go in as well, so the description can name which player
    // moves it.
    out.member("text", movementDescription(sprite.movement, gravity, c.project, sprite.playerTwo));
    out.endObject();
    return out.take();
}

// Shows "Moved by" only in a two-player game, and only for the four kinds steered from the
// keyboard. Patrol, Follow, Path and the others move by themselves, so there is no player to
// choose.
bool playerMoved(const PanelContext& c) {
    MovementKind kind = movementKindOf(c);
    return twoPlayers(c) && (kind == MovementKind::EightDirections || kind == MovementKind::Platform ||
                             kind == MovementKind::Racer || kind == MovementKind::FirstPerson);
}

// Direction masks of the chips: bit d is direction d (0 right, 8 up, 16 left, 24 down).
constexpr std::int64_t bit(int direction) { return std::int64_t{1} << direction; }
// Each chip's value is a mask as a decimal string. The read function of eight.directions turns the
// stored mask into a string the same way, so a chip is highlighted when the two strings match
// exactly. For example, "4 ways" is 1 + 256 + 65536 + 16777216 = 16843009, and "Left/Right only"
// is 1 + 65536 = 65537.
Options directionChips(const PanelContext&) {
    return {{std::to_string(286331153), "All 8", ""},
            {std::to_string(bit(0) | bit(8) | bit(16) | bit(24)), "4 ways", ""},
            {std::to_string(bit(0) | bit(16)), "Left/Right only", ""},
            {std::to_string(bit(8) | bit(24)), "Up/Down only", ""}};
}
// With the direction numbering above, bits 4 and 12 lie on either side of up (8), and bits 20 and
// 28 lie on either side of down (24). So "Up diagonals" is 16 + 4096 = 4112 and "Down diagonals"
// is 1048576 + 268435456 = 269484032.
Options startChips(const PanelContext&) {
    return {{std::to_string(4294967295LL), "Any direction", ""},
            {std::to_string(bit(4) | bit(12)), "Up diagonals", ""},
            {std::to_string(bit(0) | bit(16)), "Left or right", ""},
            {std::to_string(bit(20) | bit(28)), "Down diagonals", ""}};
}
// Turns a chip's text back into a mask. Any whole number from 0 up to the "Any direction" value is
// accepted, not only the chip values. For example, "65537" gives 65537, while "1.5", "-1" or "abc"
// throw EditError with the text quoted.
std::int64_t chosenMask(const PropertyInput& in) {
    auto mask = parseNumberInput(in.value);
    if (!mask || *mask < 0 || *mask > 4294967295.0 || *mask != std::floor(*mask))
        throw EditError("\"" + in.value + "\" is not a set of directions.");
    return static_cast<std::int64_t>(*mask);
}

// The undo label shared by the slider and tick rows and most hand-written movement rows.
// move.waits and move.player use labels of their own.
constexpr std::string_view moveLabel = "Change movement of {name}";
// A short name for the mode that hides a row from the simple catalogue. The fine-tuning rows pass
// it as their last argument.
constexpr CatalogueMode finer = CatalogueMode::Advanced;

// Builds a 0–100 slider bound to the double member Field of movement type M. It reads and writes
// through readMove and applyMove, and it is shown only while the sprite's movement is an M.
template <typename M, double M::*Field>
PropertyRow slider(std::string_view id, std::string_view label, std::string_view hint = {},
                   CatalogueMode mode = CatalogueMode::Simple) {
    return {.id = id, .kind = ControlKind::Slider, .label = label, .undoLabel = moveLabel,
            .read = readMove<M, Field>, .apply = applyMove<M, Field>, .min = 0, .max = 100, .mode = mode,
            .shown = moves<M>, .hint = hint};
}
// The checkbox counterpart of slider, for a bool member of movement M. It is also shown only while
// the movement is an M.
template <typename M, bool M::*Field>
PropertyRow tick(std::string_view id, std::string_view label, std::string_view hint = {},
                 CatalogueMode mode = CatalogueMode::Simple) {
    return {.id = id, .kind = ControlKind::Checkbox, .label = label, .undoLabel = moveLabel,
            .read = readMoveFlag<M, Field>, .apply = applyMoveFlag<M, Field>, .mode = mode, .shown = moves<M>,
            .hint = hint};
}

using Eight = EightDirectionsMovement;
using Platform = PlatformMovement;
using Ball = BouncingBallMovement;

// The rows of every kind of movement sit in one table. Each kind-specific row is gated by
// moves<M>, so the panel keeps only the current kind's rows and needs no table swap when the kind
// changes.
const PropertyRow movementTable[] = {
    {.id = "move.banner", .kind = ControlKind::Banner, .label = "", .undoLabel = "", .read = readBanner},
    {.id = "move.waits", .kind = ControlKind::Checkbox, .label = "Waits for “Start moving”",
     .undoLabel = "Waits at start", .read = [](const PanelContext& c) { return jBool(spriteOf(c)->waitsAtStart.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Stores true or leaves the field empty, never false, so an unticked box leaves no value
         // in the project. The read side treats an empty value as false.
         kindIn<ActiveType>(p, t).waitsAtStart = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .mode = CatalogueMode::Advanced,
     .shown = [](const PanelContext& c) { return movementKindOf(c) != MovementKind::Static; },
     .hint = "It stays still until an event says “Start moving”, like a car waiting for the green light."},
    {.id = "move.player", .kind = ControlKind::List, .label = "Moved by", .undoLabel = "Moved by",
     .read = [](const PanelContext& c) { return jText(spriteOf(c)->playerTwo ? "2" : "1"); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { kindIn<ActiveType>(p, t).playerTwo = in.value == "2"; },
     .shown = playerMoved,
     .options = [](const PanelContext&) { return fixed({{"1", "Player 1"}, {"2", "Player 2"}}); }},
    {.id = "move.kind", .kind = ControlKind::List, .label = "How it moves", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(wordOf(movementKindOf(c))); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Picking a kind replaces the whole movement with that kind's defaults. This happens even
         // when the same kind is picked again, so speeds and other settings of the old movement
         // are lost.
         setMovement(p, t.typeId, defaultMovement(chosenWord<MovementKind>(in)));
     },
     .options = [](const PanelContext& c) {
         // The list is rebuilt on every read, so a mode switch shows or hides the advanced kinds
         // at once.
         Options options;
         // The current kind is always kept. A sprite given an Advanced kind earlier still shows
         // its kind in Simple mode instead of an empty choice.
         for (const MovementChoice& choice : movementChoices)
             if (choice.mode <= c.mode || choice.kind == movementKindOf(c))
                 options.push_back({std::string(wordOf(choice.kind)), std::string(choice.label), std::string(choice.hint)});
         return options;
     },
     .hintOf = [](const PanelContext& c) { return std::string(choiceFor(movementKindOf(c)).hint); }},

    slider<Eight, &Eight::speed>("eight.speed", "Speed", "How fast it goes"),
    slider<Eight, &Eight::acceleration>("eight.acceleration", "Speeding up", {}, finer),
    slider<Eight, &Eight::deceleration>("eight.deceleration", "Slowing down", {}, finer),
    {.id = "eight.directions", .kind = ControlKind::Chips, .label = "Allowed directions", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Eight>(c)->directions)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Eight>(p, t).directions = chosenMask(in); },
     .shown = moves<Eight>, .options = directionChips},

    slider<Ball, &Ball::speed>("ball.speed", "Speed"),
    slider<Ball, &Ball::randomizer>("ball.randomizer", "Wobble when bouncing", "Makes bounces a little random"),
    {.id = "ball.unstick", .kind = ControlKind::Checkbox, .label = "Gets itself out of corners", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jBool(movementOf<Ball>(c)->unstick.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // The same true-or-empty rule as waitsAtStart: turning the box off removes the field.
         movementIn<Ball>(p, t).unstick = on(in) ? std::optional<bool>(true) : std::nullopt;
     },
     .mode = finer, .shown = moves<Ball>},
    {.id = "ball.angles", .kind = ControlKind::List, .label = "Angles", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Ball>(c)->angles)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // Only these three exact strings are accepted, so "08" or " 8" is refused. That also
         // means the std::stoll on the next line always gets a plain number.
         if (in.value != "8" && in.value != "16" && in.value != "32") throw EditError("Angles are 8, 16 or 32.");
         // Stores the angle count as a whole number; the read function sends it back as its
         // decimal text.
         movementIn<Ball>(p, t).angles = std::stoll(in.value);
     },
     .mode = finer, .shown = moves<Ball>,
     .options = [](const PanelContext&) { return fixed({{"8", "8 (chunky)"}, {"16", "16"}, {"32", "32 (smooth)"}}); }},
    {.id = "ball.start", .kind = ControlKind::Chips, .label = "Starts moving", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(std::to_string(movementOf<Ball>(c)->initialDirections)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Ball>(p, t).initialDirections = chosenMask(in); },
     .shown = moves<Ball>, .options = startChips},
    tick<Ball, &Ball::moveAtStart>("ball.moveAtStart", "Moving when the level starts"),

    slider<Platform, &Platform::speed>("platform.speed", "Speed"),
    slider<Platform, &Platform::acceleration>("platform.acceleration", "Speeding up", {}, finer),
    slider<Platform, &Platform::deceleration>("platform.deceleration", "Slowing down", {}, finer),
    slider<Platform, &Platform::gravity>("platform.gravity", "Gravity"),
    slider<Platform, &Platform::jumpStrength>("platform.jumpStrength", "Jump strength"),
    {.id = "platform.jump", .kind = ControlKind::List, .label = "Jump with", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(wordOf(movementOf<Platform>(c)->jumpControl)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<Platform>(p, t).jumpControl = chosenWord<JumpControl>(in); },
     .shown = moves<Platform>,
     .options = [](const PanelContext&) {
         // The list stores the enum's word, and the read function turns the stored value back into
         // the same word with wordOf.
         return words<JumpControl>({{JumpControl::Up, "Up arrow"}, {JumpControl::Fire1, "Space bar"}, {JumpControl::Fire2, "Shift"}});
     }},

    slider<PatrolMovement, &PatrolMovement::speed>("patrol.speed", "Speed"),
    tick<PatrolMovement, &PatrolMovement::turnAtEdges>("patrol.turnAtEdges", "Turn round at the edge of a ledge",
                                                       "Only matters when it falls with gravity"),

    {.id = "follow.target", .kind = ControlKind::List, .label = "Chases", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(movementOf<FollowMovement>(c)->targetTypeId); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<FollowMovement>(p, t).targetTypeId = in.value; },
     .shown = moves<FollowMovement>,
     .options = [](const PanelContext& c) { return sprites(c.project, "Pick an object…", c.type->id); }},
    slider<FollowMovement, &FollowMovement::speed>("follow.speed", "Speed"),
    {.id = "follow.range", .kind = ControlKind::Number, .label = "Only when closer than (pixels, 0 = always)",
     .undoLabel = moveLabel, .read = readMove<FollowMovement, &FollowMovement::range>,
     .apply = applyMove<FollowMovement, &FollowMovement::range>, .min = 0, .max = 4096, .shown = moves<FollowMovement>},

    slider<RacerMovement, &RacerMovement::speed>("racer.speed", "Top speed"),
    slider<RacerMovement, &RacerMovement::turnSpeed>("racer.turnSpeed", "Steering"),
    {.id = "racer.reverse", .kind = ControlKind::Checkbox, .label = "↓ can reverse", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jBool(!movementOf<RacerMovement>(c)->noReverse.value_or(false)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) {
         // The box shows the opposite of the stored flag. Ticking "↓ can reverse" clears
         // noReverse, and unticking stores true. So a missing value reads as "can reverse".
         movementIn<RacerMovement>(p, t).noReverse = on(in) ? std::nullopt : std::optional<bool>(true);
     },
     .shown = moves<RacerMovement>},
    slider<RacerMovement, &RacerMovement::acceleration>("racer.acceleration", "Speeding up", {}, finer),

    slider<FirstPersonMovement, &FirstPersonMovement::speed>("firstPerson.speed", "Walking speed"),
    slider<FirstPersonMovement, &FirstPersonMovement::turnSpeed>("firstPerson.turnSpeed", "Turning speed"),
    tick<FirstPersonMovement, &FirstPersonMovement::strafeWithShift>("firstPerson.strafe", "Hold Shift to step sideways"),

    {.id = "path.draw", .kind = ControlKind::Button, .label = "✏️ Draw the path with the mouse", .undoLabel = "",
     .read = [](const PanelContext& c) {
         // The button needs a placed copy of the sprite, because the path is drawn in the level.
         // With no selected instance, or no button info from pathButtonFor, button stays empty.
         std::optional<PathButton> button = c.instance ? pathButtonFor(c.project, c.view, c.instance->id) : std::nullopt;
         JsonOut out(false);
         out.beginObject();
         // Falls back to the row's own label when there is no button info, so the text never goes
         // blank.
         out.member("label", button ? button->label : std::string("✏️ Draw the path with the mouse"));
         // Disabled when there is no copy to draw for, or while a drawing is already in progress.
         out.member("disabled", !button || button->drawing);
         // The tooltip is added only in the disabled case where no copy is selected, to tell the
         // user what to do.
         if (!button) out.member("tooltip", "Select this sprite in the level first");
         out.endObject();
         return out.take();
     },
     .shown = moves<PathMovement>, .anchor = "draw-path", .command = "drawPath"},
    {.id = "path.points", .kind = ControlKind::TextArea, .label = "Path points", .undoLabel = moveLabel,
     .read = [](const PanelContext& c) { return jText(pathPointsText(movementOf<PathMovement>(c)->nodes)); },
     .apply = [](Project& p, const PanelTarget& t, const PropertyInput& in) { movementIn<PathMovement>(p, t).nodes = pathPoints(in.value); },
     .shown = moves<PathMovement>,
     .hint = "One point per line: across, down, speed. Measured from where the object starts."},
    {.id = "path.pointsHint", .kind = ControlKind::Hint, .label = "", .undoLabel = "", .shown = moves<PathMovement>,
     .hint = "One point per line: across, down, speed."},
    tick<PathMovement, &PathMovement::loop>("path.loop", "Loop forever"),
    tick<PathMovement, &PathMovement::reverseAtEnd>("path.reverse", "Go back the same way at the end"),
};

}  // namespace

// kindRows hands this table out for ObjectKind::Active, so sprites get the Movement section as
// their kind section.
Rows movementRows() { return movementTable; }

}  // namespace marzipod
