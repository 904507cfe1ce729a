#include "picture.hpp"

#include <algorithm>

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

}  // namespace

std::optional<std::pair<std::string, const Animation*>> pickSequence(const ObjectType& type,
                                                                     const std::string& name) {
    const ActiveType* sprite = fieldsOf<ActiveType>(type);
    if (!sprite) return std::nullopt;
    if (const Animation* wanted = sprite->animations.find(name); wanted && usable(*wanted))
        return std::make_pair(name, wanted);
    if (const Animation* stopped = sprite->animations.find("stopped"); stopped && usable(*stopped))
        return std::make_pair(std::string("stopped"), stopped);
    for (const auto& [animationName, animation] : sprite->animations)
        if (usable(animation)) return std::make_pair(animationName, &animation);
    return std::nullopt;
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

const AnimationFrame* currentPicture(const RuntimeInstance& inst) {
    if (!inst.anim || inst.kind() != ObjectKind::Active) return nullptr;
    PictureMemo& memo = inst.pictureMemo;
    const AnimationState& state = *inst.anim;
    if (memo.known && memo.type == inst.type && memo.dir == inst.dir && memo.frame == state.frame &&
        memo.seq == state.seq)
        return memo.picture;
    memo = PictureMemo{true, inst.type, state.seq, inst.dir, state.frame, nullptr, false, nullptr};
    auto sequence = pickSequence(*inst.type, state.seq);
    if (!sequence) return nullptr;
    const auto* frames = pickFrames(*sequence->second, inst.dir);
    if (!frames) return nullptr;
    auto last = static_cast<std::int64_t>(frames->size()) - 1;
    memo.picture = &(*frames)[static_cast<std::size_t>(std::clamp<std::int64_t>(state.frame, 0, last))];
    return memo.picture;
}

}  // namespace marzipod
