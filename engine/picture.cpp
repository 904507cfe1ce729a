#include "picture.hpp"

#include <algorithm>
#include <string_view>

#include "model/direction.hpp"

namespace marzipod {

namespace {

bool usable(const Animation& animation) { return !animation.directions.empty(); }

// A drawn direction's key as the game file writes it ("0" to "31"); none for any other key.
std::optional<int> directionKey(const std::string& key) {
    if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value < 32 ? std::optional<int>(value) : std::nullopt;
}

// How many directions `pickFrames` chooses among: one (or none) gives the same answer for every direction.
std::size_t drawnDirections(const Animation& animation) {
    std::size_t count = 0;
    for (const auto& [key, entry] : animation.directions)
        if (!entry.frames.empty() && directionKey(key)) ++count;
    return count;
}

}  // namespace

std::optional<std::pair<const std::string*, const Animation*>> pickSequence(const ObjectType& type,
                                                                            std::string_view name) {
    const ActiveType* sprite = fieldsOf<ActiveType>(type);
    if (!sprite) return std::nullopt;
    // The shown name is the type's own key, which lives as long as the type.
    auto named = [&](std::string_view key) -> std::optional<std::pair<const std::string*, const Animation*>> {
        const std::ptrdiff_t position = sprite->animations.indexOf(key);
        if (position < 0) return std::nullopt;
        const auto& [animationName, animation] = sprite->animations.at(static_cast<std::size_t>(position));
        if (!usable(animation)) return std::nullopt;
        return std::make_pair(&animationName, &animation);
    };
    if (auto wanted = named(name)) return wanted;
    if (auto stopped = named("stopped")) return stopped;
    for (const auto& [animationName, animation] : sprite->animations)
        if (usable(animation)) return std::make_pair(&animationName, &animation);
    return std::nullopt;
}

const SequenceMemo& pickSequence(SequenceMemo& memo, const ObjectType& type, std::string_view name) {
    if (memo.known && memo.type == &type && sameAnimationName(memo.asked, name)) return memo;
    const auto sequence = pickSequence(type, name);
    memo.known = true;
    memo.type = &type;
    memo.asked = name;
    memo.name = sequence ? sequence->first : nullptr;
    memo.animation = sequence ? sequence->second : nullptr;
    return memo;
}

const std::vector<AnimationFrame>* pickFrames(const Animation& animation, int dir) {
    // The directions are tried in the order dir, dir + 1, dir - 1, dir + 2 ...
    // dir + 16; one pass ranks every drawn direction by its place in that order.
    const int base = normaliseDirection(dir);
    const std::vector<AnimationFrame>* best = nullptr;
    int bestRank = 0;
    for (const auto& [key, entry] : animation.directions) {
        if (entry.frames.empty()) continue;
        const std::optional<int> drawn = directionKey(key);
        if (!drawn) continue;
        const int step = (*drawn - base + 32) % 32;
        const int rank = step == 0 ? 0 : step <= 16 ? 2 * step - 1 : 2 * (32 - step);
        if (!best || rank < bestRank) {
            best = &entry.frames;
            bestRank = rank;
            if (rank == 0) break;
        }
    }
    return best;
}

const std::vector<AnimationFrame>* pickFrames(FramesMemo& memo, const Animation& animation, int dir) {
    if (memo.animation == &animation && (memo.dir == dir || memo.everyDirection)) return memo.frames;
    memo = FramesMemo{&animation, dir, drawnDirections(animation) <= 1, pickFrames(animation, dir)};
    return memo.frames;
}

const AnimationFrame* pictureWorkedOut(const RuntimeInstance& inst) {
    if (!inst.anim || inst.kind() != ObjectKind::Active) return nullptr;
    PictureMemo& memo = inst.pictureMemo;
    const AnimationState& state = *inst.anim;
    memo.known = true;
    memo.dir = inst.dir;
    memo.frame = state.frame;
    const AnimationFrame* picture = nullptr;
    const Animation* animation = pickSequence(memo.shown, *inst.type, state.seq).animation;
    if (const auto* frames = animation ? pickFrames(memo.frames, *animation, inst.dir) : nullptr) {
        auto last = static_cast<std::int64_t>(frames->size()) - 1;
        picture = &(*frames)[static_cast<std::size_t>(std::clamp<std::int64_t>(state.frame, 0, last))];
    }
    // Without an animation there is no picture, whichever way the sprite faces.
    memo.everyDirection = !animation || memo.frames.everyDirection;
    // A bounce turns a ball that is drawn facing one way only: the same picture, whose size is known.
    if (picture != memo.picture) {
        memo.picture = picture;
        memo.storedKnown = false;
        memo.stored = nullptr;
    }
    return memo.picture;
}

}  // namespace marzipod
