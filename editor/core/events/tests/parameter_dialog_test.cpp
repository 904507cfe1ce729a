// The parameter dialog: formulas read at every keystroke, the editors' choices,
// the checks that keep OK off, and the edits OK makes.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/events/parameter_dialog.hpp"
#include "model/record_json.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// Checks the parameter dialog: formulas re-read at every keystroke, the editors built for each
// parameter kind, the checks that turn OK off, and the single labelled edit that confirming makes.
// Each test reopens the dialog by calling parameterDialog again with a DialogRequest that carries
// the previous params and typed texts, as the page would after each change. The request helper
// fills in the definition, whether it is a condition, the object, level "frame-1" and the target,
// which defaults to adding an action. confirmParameterDialog works on a full Editor whose store
// records undo labels.
DialogRequest request(std::string def, bool isCondition, std::optional<std::string> object,
                      DialogTarget target = DialogTarget::AddAction) {
    DialogRequest r;
    r.definitionId = std::move(def);
    r.isCondition = isCondition;
    r.object = std::move(object);
    r.levelId = "frame-1";
    r.target = target;
    return r;
}

TEST(ParameterDialog, FormulasReadAtEveryKeystroke) {
    const Project game = testing::ballGame();
    DialogRequest setX = request("active.setX", false, "ball");
    // In Simple mode there is no formula helper; the Add target labels OK "Add", and the one field
    // starts at "0".
    ParameterDialog opened = parameterDialog(game, CatalogueMode::Simple, setX);
    EXPECT_EQ(opened.title, "Ball: Set X position");
    EXPECT_EQ(opened.okLabel, "Add");
    EXPECT_FALSE(opened.formulaHelper);
    ASSERT_EQ(opened.editors.size(), 1u);
    EXPECT_EQ(opened.editors[0].fields[0].text, "0");
    EXPECT_TRUE(opened.okEnabled);

    struct Case {
        std::string typed;
        std::optional<std::string> error;
        std::int64_t at;
        std::string sentence;  // empty while the formula does not read
    };
    // For "1 +", errorAt is 3, the text's length, because the formula breaks at its end; the
    // sentence shows the object by its name, "Brick".
    const Case cases[] = {
        {"X(\"brick\") + 4", std::nullopt, 0, "Set X of Ball to X(\"Brick\") + 4"},
        {"1 +", "Something is missing at the end", 3, ""},
    };
    for (const Case& c : cases) {
        // Carrying over the opened params and setting the typed text under "value" mimics one
        // keystroke in the open dialog.
        setX.params = opened.params;
        setX.texts = {{"value", c.typed}};
        ParameterDialog typed = parameterDialog(game, CatalogueMode::Advanced, setX);
        EXPECT_EQ(typed.editors[0].fields[0].error, c.error) << c.typed;
        EXPECT_EQ(typed.editors[0].fields[0].errorAt, c.at) << c.typed;
        EXPECT_EQ(typed.error, c.error) << c.typed;
        // OK is enabled exactly when the typed formula has no error.
        EXPECT_EQ(typed.okEnabled, !c.error) << c.typed;
        EXPECT_EQ(typed.sentence, c.sentence) << c.typed;
        EXPECT_EQ(typed.texts.at("value"), c.typed);
        // Advanced mode shows the formula helper that Simple mode left out.
        EXPECT_TRUE(typed.formulaHelper);
        // A text that does not read keeps the last formula that did.
        if (c.error) {
            // The params are compared through writeParams, so the check covers their whole stored
            // form.
            EXPECT_EQ(writeParams(typed.params), writeParams(opened.params));
        }
    }
}

TEST(ParameterDialog, EditorsAndChecksByKind) {
    Project game = testing::ballGame();
    // The other object starts on the first candidate that is not the row's own.
    ParameterDialog collides =
        parameterDialog(game, CatalogueMode::Simple, request("active.collidesWith", true, "ball", DialogTarget::NewEvent));
    std::vector<std::string> objects;
    for (const EditorChoice& choice : collides.editors[0].choices)
        objects.push_back(choice.label + (choice.chosen ? "*" : ""));
    // The chosen candidate is marked with "*": Brick, the first object that is not the row's own
    // Ball.
    EXPECT_EQ(objects, (std::vector<std::string>{"Ball", "Brick*"}));
    EXPECT_TRUE(collides.editors[0].choices[1].icon);
    EXPECT_EQ(collides.sentence, "Ball collides with Brick");
    DialogRequest negated = request("active.collidesWith", true, "ball", DialogTarget::ChangeCondition);
    negated.negated = true;
    // A negated condition's sentence gets the "NOT: " prefix.
    EXPECT_EQ(parameterDialog(game, CatalogueMode::Simple, negated).sentence, "NOT: Ball collides with Brick");

    // Without sounds: the list's place says so and OK stays off.
    ParameterDialog sound = parameterDialog(game, CatalogueMode::Simple, request("sound.play", false, std::nullopt));
    EXPECT_EQ(sound.editors[0].empty, "This game has no sounds yet.");
    EXPECT_EQ(sound.error, "There are no sounds yet");
    EXPECT_FALSE(sound.okEnabled);

    // Directions: 8 main, then up off, then none.
    DialogRequest facing = request("active.directionIs", true, "ball", DialogTarget::NewEvent);
    ParameterDialog dial = parameterDialog(game, CatalogueMode::Advanced, facing);
    const ParamEditor* direction = nullptr;
    for (const ParamEditor& editor : dial.editors)
        if (editor.kind == ParamKind::Direction) direction = &editor;
    ASSERT_NE(direction, nullptr);
    // The direction editor has 32 handles. Handle 8 is "up" at (90, 20) with radius 8, and handle
    // 9 is drawn smaller with radius 5.
    ASSERT_EQ(direction->handles.size(), 32u);
    EXPECT_EQ(direction->handles[8].word, "up");
    EXPECT_DOUBLE_EQ(direction->handles[8].x, 90);
    EXPECT_DOUBLE_EQ(direction->handles[8].y, 20);
    EXPECT_EQ(direction->handles[8].radius, 8);
    EXPECT_EQ(direction->handles[9].radius, 5);
    EXPECT_EQ(direction->hint, "Facing right");
    std::vector<std::string> presets;
    for (const EditorChoice& preset : direction->presets) presets.push_back(preset.label);
    // Presets are indexed below: 1 is "8 main" and 4 is "None".
    EXPECT_EQ(presets, (std::vector<std::string>{"All", "8 main", "Left/Right", "Up/Down", "None"}));
    const std::string name = direction->name;
    // Sets the direction parameter from a preset's or handle's JSON and reopens the dialog. The
    // direction pointer must be found again afterwards, since it pointed into the dialog that was
    // just replaced.
    auto choose = [&](const std::string& paramJson) {
        Params params = dial.params;
        params.set(name, readParamValue(paramJson));
        facing.params = params;
        dial = parameterDialog(game, CatalogueMode::Advanced, facing);
        for (const ParamEditor& editor : dial.editors)
            if (editor.kind == ParamKind::Direction) direction = &editor;
    };
    choose(direction->presets[1].param);
    // Clicking "up" after "8 main" takes it out, leaving 8 − 1 = 7 directions.
    choose(direction->handles[8].param);
    EXPECT_EQ(direction->hint, "7 directions (picks one at random)");
    EXPECT_TRUE(dial.okEnabled);
    choose(direction->presets[4].param);
    // "None" leaves no direction, so the dialog reports it and keeps OK off.
    EXPECT_EQ(dial.error, "Pick at least one direction");
    EXPECT_FALSE(dial.okEnabled);
}

TEST(ParameterDialog, ConfirmingMakesOneLabelledEdit) {
    Editor editor;
    Project game = testing::ballGame();
    // The row starts with one condition on the ball, so the new condition's position can be
    // checked.
    game.frames[0].events = {testing::eventRow("e1", {testing::condition("c1", "active.isOnGround")})};
    std::get<Event>(game.frames[0].events[0].body).conditions[0].object = "ball";
    showDocument(editor, std::move(game), "Ball", std::nullopt);

    // A moment condition goes first.
    confirmParameterDialog(editor, request("keyboard.uponPressing", true, std::nullopt, DialogTarget::AddCondition),
                           DialogIds{"e1", std::nullopt, std::nullopt});
    // keyboard.uponPressing lands at index 0, ahead of the existing isOnGround condition.
    const auto& event = std::get<Event>(editor.store.project.frames[0].events[0].body);
    ASSERT_EQ(event.conditions.size(), 2u);
    EXPECT_EQ(event.conditions[0].def, "keyboard.uponPressing");
    EXPECT_EQ(undoLabel(editor.store), "Add condition");

    DialogRequest score = request("player.addScore", false, std::nullopt);
    score.texts = {{"value", "1 +"}};
    // A formula that does not read makes confirming throw.
    EXPECT_THROW(confirmParameterDialog(editor, score, DialogIds{"e1", std::nullopt, std::nullopt}), std::exception);
    score.texts = {{"value", "5"}};
    confirmParameterDialog(editor, score, DialogIds{"e1", std::nullopt, std::nullopt});
    // The undo label for an added action includes the definition's name.
    EXPECT_EQ(undoLabel(editor.store), "Add action: Add to score");

    // A NewEvent target returns the new row's id; the row is appended last and becomes the
    // selected row.
    std::string id = confirmParameterDialog(editor, request("system.always", true, std::nullopt, DialogTarget::NewEvent), {});
    EXPECT_EQ(editor.view.selectedRowId, id);
    EXPECT_EQ(editor.store.project.frames[0].events.back().id, id);
}

}  // namespace
}  // namespace marzipod
