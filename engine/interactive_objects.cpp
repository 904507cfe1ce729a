/*
 * Runs one update pass over the scene's control objects, and does the spawning that spawners share
 * with other callers. updateInteractiveObjects snapshots the instance list, skips dead instances,
 * and dispatches each one by kind. Buttons, quiz boxes and text inputs react to the mouse and
 * typed text on every pass. Clocks and spawners advance by ms only when the pass is
 * InteractiveUpdate::All. Buttons, quizzes, text inputs and counting-down clocks report events
 * through inst.ping, and text input focus is the single scene.focused pointer that all text inputs
 * share.
 */
#include "interactive_objects.hpp"

#include <algorithm>
#include <cmath>

#include "direction_math.hpp"
#include "movement.hpp"
#include "work_limits.hpp"

namespace marzipod {

namespace {


void updateButton(Scene& scene, RuntimeInstance& inst, const InputView& view) {
    // ping is recomputed on every pass, so it is true only in the pass of the click, and a paused
    // button never pings.
    inst.ping = !inst.paused && view.mousePressed() && scene.mouseOver(view, inst);
    // A checkbox flips value between 0 and 1 on each click; any other value becomes 1 only if it
    // was 0.
    if (inst.ping && fieldsOf<ButtonType>(*inst.type)->checkbox.value_or(false))
        inst.value = inst.value == 0 ? 1 : 0;
}

void updateQuiz(Scene& scene, RuntimeInstance& inst, const InputView& view) {
    // Once value is nonzero the quiz counts as answered and ignores further clicks.
    if (!view.mousePressed() || inst.value != 0 || !inst.visible || !scene.mouseOver(view, inst)) return;
    const auto& quiz = *fieldsOf<QuizType>(*inst.type);
    // Example: display size 10 gives rows 20 pixels tall.
    const double rowHeight = roundHalfUp(quiz.display.size * 2);
    // A zero, negative or NaN height is rejected here, before it can be divided by.
    if (!(rowHeight > 0)) return;
    // The first row is the question; answers follow.
    const double row = std::floor((view.screenMouseY() - inst.y) / rowHeight) - 1;
    if (row >= 0 && row < static_cast<double>(quiz.answers.size())) {
        // value holds the 1-based answer, so 0 keeps meaning unanswered.
        inst.value = row + 1;
        inst.ping = true;
    }
}

// Removes the last character (not byte) of a UTF-8 text.
void removeLastCharacter(std::string& text) {
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes have the top bits 10, so the loop ends right after it removes the
        // lead byte.
        if ((last & 0xC0) != 0x80) break;
    }
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
        // Example: "a" followed by one four-byte character counts 1 + 2 = 3.
        if (c >= 0xF0) ++count;  // counted as JavaScript does, in UTF-16 units
    }
    return count;
}

void updateTextInput(Scene& scene, RuntimeInstance& inst, const InputView& view) {
    if (view.mousePressed()) {
        // When inputs overlap under the mouse, the last one visited in the pass ends up focused.
        if (scene.mouseOver(view, inst)) scene.focused = &inst;
        else if (scene.focused == &inst) scene.focused = nullptr;
    }
    if (scene.focused != &inst || !inst.visible) return;
    // A negative maxLength clamps to 0; nothing can then be typed, but backspace and Enter still
    // work.
    const auto maxLength = static_cast<std::size_t>(std::max<std::int64_t>(0, fieldsOf<TextInputType>(*inst.type)->maxLength));
    const std::string& typed = view.typed();
    for (std::size_t i = 0; i < typed.size();) {
        // One UTF-8 character at a time.
        std::size_t length = 1;
        while (i + length < typed.size() && (static_cast<unsigned char>(typed[i + length]) & 0xC0) == 0x80) ++length;
        std::string character = typed.substr(i, length);
        i += length;
        if (character == "\b") {
            removeLastCharacter(inst.text);
        } else if (character == "\n") {
            inst.ping = true;
            scene.focused = nullptr;
            return;  // what follows the Enter in this tick is dropped
        } else if (characterCount(inst.text) < maxLength) {
            inst.text += character;
        }
    }
}

void updateClock(RuntimeInstance& inst, double ms) {
    if (inst.paused) return;
    if (fieldsOf<TimerDisplayType>(*inst.type)->countDown) {
        if (inst.value > 0) {
            inst.value = std::max(0.0, inst.value - ms);
            if (inst.value == 0) inst.ping = true;
        }
    } else {
        inst.value += ms;
    }
}

void updateSpawner(Scene& scene, RuntimeInstance& inst, double ms, Rng& rng) {
    if (inst.paused) return;
    const auto& spawner = *fieldsOf<SpawnerType>(*inst.type);
    // With the spawned type missing, the accumulator does not advance, so no backlog builds up.
    if (!scene.project.objectTypes.contains(spawner.spawnTypeId)) return;
    inst.acc += ms;
    // At most one object per spawner per tick, however short the interval.
    if (inst.acc >= spawner.everyMs) {
        // Subtracting keeps the remainder. If everyMs is shorter than a tick, e.g. 10 with ms
        // 16.67, acc goes 16.67, 6.67, 23.33, 13.33 and so on, giving one spawn per tick while the
        // remainder grows.
        inst.acc -= spawner.everyMs;
        spawn(scene, inst, rng);
    }
}

}  // namespace

void updateInteractiveObjects(Scene& scene, const InputView& view, double ms, Rng& rng, InteractiveUpdate which) {
    // Objects made during the pass (by spawners) are not visited.
    std::vector<RuntimeInstance*> now;
    now.reserve(scene.instances.size());
    for (const auto& inst : scene.instances) now.push_back(inst.get());
    const bool everything = which == InteractiveUpdate::All;
    for (RuntimeInstance* inst : now) {
        // This also skips instances killed earlier in the same pass.
        if (inst->dead) continue;
        switch (inst->kind()) {
            case ObjectKind::Button: updateButton(scene, *inst, view); break;
            case ObjectKind::Quiz: updateQuiz(scene, *inst, view); break;
            case ObjectKind::TextInput: updateTextInput(scene, *inst, view); break;
            case ObjectKind::TimerDisplay:
                // In ControlsOnly passes clocks hold their value.
                if (everything) updateClock(*inst, ms);
                break;
            case ObjectKind::Spawner:
                if (everything) updateSpawner(scene, *inst, ms, rng);
                break;
            default: break;
        }
    }
}

RuntimeInstance* spawn(Scene& scene, RuntimeInstance& spawnerInst, Rng& rng) {
    const SpawnerType* spawner = fieldsOf<SpawnerType>(*spawnerInst.type);
    // Only a refused creation sets refusedObjects; a missing or group type returns null quietly.
    if (!spawner) return nullptr;
    const ObjectType* type = scene.project.objectTypes.find(spawner->spawnTypeId);
    if (!type || type->kind() == ObjectKind::Group) return nullptr;
    // No draw from the generator for an axis without spread.
    auto jitter = [&](double spread) { return spread > 0 ? std::floor((rng.next() * 2 - 1) * spread + 0.5) : 0.0; };
    const double dx = jitter(spawner->spreadX);
    const double dy = jitter(spawner->spreadY);
    RuntimeInstance* maybe = nullptr;
    try {
        maybe = &scene.create(spawner->spawnTypeId, spawnerInst.x + dx, spawnerInst.y + dy);
    } catch (const TooManyObjects&) {
    } catch (const TooManyNewObjects&) {
    }
    // Past the work limits a spawner makes nothing (a spawner that makes
    // spawners would otherwise double without end); the player says so once.
    if (!maybe) {
        scene.refusedObjects = true;
        return nullptr;
    }
    RuntimeInstance& made = *maybe;
    // A negative direction keeps the direction creation gave. Otherwise the mover is told too, so
    // its own heading matches dir.
    if (spawner->direction >= 0) {
        made.dir = static_cast<int>(spawner->direction);
        if (made.mover) made.mover->setDirection(made, made.dir);
    }
    return &made;
}

double clockSeconds(const RuntimeInstance& inst) {
    const TimerDisplayType* clock = fieldsOf<TimerDisplayType>(*inst.type);
    if (!clock) return 0;
    // A countdown rounds up, so 1500 ms shows 2 and only 0 shows 0. Counting up rounds down, so
    // 1500 ms shows 1.
    return clock->countDown ? std::ceil(inst.value / 1000) : std::floor(inst.value / 1000);
}

}  // namespace marzipod
