/*
 * Advances a sprite's animation one tick. A forced name wins over what the movement asks, and an
 * empty request falls back to the stopped animation. The chosen sequence's frames for the sprite's
 * direction are stepped by a fractional accumulator. setSequence forces a name until restore
 * clears it.
 */
#include "animator.hpp"

#include <algorithm>
#include <cmath>

#include "movement.hpp"

namespace marzipod {

// Speed 50 plays at the normal rate; speed 100 gives 2, and speed 5 gives 0.1, which is raised to
// 0.2.
double speedFactor(double speed) { return std::clamp(speed / 50, 0.2, 2.0); }

void Animator::update(RuntimeInstance& inst) const {
    // An object stuck to the background wants nothing in particular.
    update(inst, inst.mover ? inst.mover->desiredSequence(inst) : std::string_view());
}

void Animator::update(RuntimeInstance& inst, std::string_view movementWants) const {
    if (!inst.anim) return;
    AnimationState& state = *inst.anim;
    // Finished is true only on the tick the last frame is reached, because later ticks stop at the
    // done check first.
    state.finished = false;

    const std::string_view asked = state.forced ? std::string_view(*state.forced) : movementWants;
    const std::string_view wanted = asked.empty() ? std::string_view(stoppedAnimation) : asked;

    const SequenceMemo& sequence = pickSequence(inst.pictureMemo.wanted, *inst.type, wanted);
    if (!sequence.animation) return;
    const Animation* animation = sequence.animation;
    // A new sequence starts from its first frame with nothing accumulated.
    if (!sameAnimationName(*sequence.name, state.seq)) {
        state.seq = *sequence.name;
        state.frame = 0;
        state.acc = 0;
        state.done = false;
    }
    if (state.done || state.paused.value_or(false)) return;

    const std::vector<AnimationFrame>* frames = pickFrames(inst.pictureMemo.frames, *animation, inst.dir);
    if (!frames) return;
    const auto count = static_cast<std::int64_t>(frames->size());
    if (count == 1) {
        if (!animation->loop) state.done = state.finished = true;
        return;
    }

    // A fixed fps set on the state overrides following speed.
    const bool followsSpeed = animation->followSpeed.value_or(false) && !state.fps;
    const double factor = followsSpeed ? speedFactor(inst.speed) : 1;
    // At 60 ticks a second, 15 fps adds 0.25 a tick, so the frame advances every fourth tick.
    state.acc += state.fps.value_or(animation->fps) * factor / 60;
    if (!std::isfinite(state.acc)) state.acc = 0;  // a broken speed must not spin the loop below
    while (state.acc >= 1) {
        state.acc -= 1;
        state.frame += 1;
        if (state.frame < count) continue;
        if (animation->loop) {
            // Looping restarts at backTo, kept within the frames: backTo 5 with 4 frames goes to
            // frame 3.
            state.frame = std::clamp<std::int64_t>(animation->backTo, 0, count - 1);
        } else {
            state.frame = count - 1;
            state.done = state.finished = true;
            return;
        }
    }
}

void Animator::setSequence(RuntimeInstance& inst, const std::string& name) const {
    if (!inst.anim) return;
    inst.anim->forced = name;
    inst.anim->seq = name;
    inst.anim->frame = 0;
    inst.anim->acc = 0;
    inst.anim->done = false;
}

void Animator::restore(RuntimeInstance& inst) const {
    if (inst.anim) inst.anim->forced.reset();
}

}  // namespace marzipod
