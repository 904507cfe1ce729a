#include "picture.hpp"

#include <algorithm>

#include "model/direction.hpp"

namespace marzipod {

namespace {

bool usable(const Animation& animation) { return !animation.directions.empty(); }

}  // namespace

std::optional<std::pair<std::string, const Animation*>> pickSequence(const ObjectType& type,
                                                                     const std::string& name) {
    const ActiveType* sprite = fieldsOf<ActiveType>(type);
    if (!sprite) return std::nullopt;
    for (const std::string& candidate : {name, std::string("stopped")}) {
        const Animation* animation = sprite->animations.find(candidate);
        if (animation && usable(*animation)) return std::make_pair(candidate, animation);
    }
    for (const auto& [animationName, animation] : sprite->animations)
        if (usable(animation)) return std::make_pair(animationName, &animation);
    return std::nullopt;
}

const std::vector<AnimationFrame>* pickFrames(const Animation& animation, int dir) {
    auto framesAt = [&](int d) -> const std::vector<AnimationFrame>* {
        const AnimationDirection* entry = animation.directions.find(std::to_string(d));
        return entry && !entry->frames.empty() ? &entry->frames : nullptr;
    };
    if (auto* frames = framesAt(normaliseDirection(dir))) return frames;
    for (int k = 1; k <= 16; ++k) {
        if (auto* frames = framesAt(normaliseDirection(dir + k))) return frames;
        if (auto* frames = framesAt(normaliseDirection(dir - k))) return frames;
    }
    return nullptr;
}

const AnimationFrame* currentPicture(const RuntimeInstance& inst) {
    if (!inst.anim || inst.kind() != ObjectKind::Active) return nullptr;
    auto sequence = pickSequence(*inst.type, inst.anim->seq);
    if (!sequence) return nullptr;
    const auto* frames = pickFrames(*sequence->second, inst.dir);
    if (!frames) return nullptr;
    auto last = static_cast<std::int64_t>(frames->size()) - 1;
    return &(*frames)[static_cast<std::size_t>(std::clamp<std::int64_t>(inst.anim->frame, 0, last))];
}

}  // namespace marzipod
