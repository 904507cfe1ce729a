#pragma once
// Which picture a sprite shows: the animation it wants (with fallbacks), the
// pictures drawn for the nearest direction, and the current frame. The
// picture gives the sprite its box and its action point.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rect.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

// The wanted animation, else "stopped", else the first usable one; none
// when the type has no animation with at least one direction. The name is
// the animation's key in the type.
std::optional<std::pair<const std::string*, const Animation*>> pickSequence(const ObjectType& type,
                                                                            std::string_view name);
// `pickSequence`, answered from `memo` while the type and the name stay the same.
const SequenceMemo& pickSequence(SequenceMemo& memo, const ObjectType& type, std::string_view name);
// The pictures of the nearest drawn direction (the higher neighbour first on a tie).
const std::vector<AnimationFrame>* pickFrames(const Animation& animation, int dir);
// `pickFrames`, answered from `memo` while the animation and the direction stay the same.
const std::vector<AnimationFrame>* pickFrames(FramesMemo& memo, const Animation& animation, int dir);
// Whether two animation names are the same. Names are a few letters, compared
// for every sprite every tick and for every box asked for: a few word-sized
// reads in place are cheaper than the string's ==, which calls out to compare.
inline bool sameAnimationName(std::string_view a, std::string_view b) {
    const std::size_t length = a.size();
    if (length != b.size()) return false;
    const char *p = a.data(), *q = b.data();
    auto same = [&](std::size_t at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, p + at, sizeof x);
        std::memcpy(&y, q + at, sizeof y);
        return x == y;
    };
    if (length >= 8) {
        // Whole words, then the last word (overlapping the one before it).
        for (std::size_t at = 0; at + 8 <= length; at += 8)
            if (!same(at, std::uint64_t{})) return false;
        return same(length - 8, std::uint64_t{});
    }
    if (length >= 4) return same(0, std::uint32_t{}) && same(length - 4, std::uint32_t{});
    for (std::size_t i = 0; i < length; ++i)
        if (p[i] != q[i]) return false;
    return true;
}
// `currentPicture` worked out afresh, and remembered.
const AnimationFrame* pictureWorkedOut(const RuntimeInstance& inst);
// The picture a sprite shows now; none for other kinds or without a picture.
// Asked several times a tick for every sprite: while nothing it depends on
// has changed, the remembered one (the type is only remembered for sprites).
inline const AnimationFrame* currentPicture(const RuntimeInstance& inst) {
    if (!inst.anim) return nullptr;
    const PictureMemo& memo = inst.pictureMemo;
    const AnimationState& state = *inst.anim;
    if (memo.known && (memo.dir == inst.dir || memo.everyDirection) && memo.frame == state.frame &&
        memo.shown.type == inst.type && sameAnimationName(memo.shown.asked, state.seq))
        return memo.picture;
    return pictureWorkedOut(inst);
}
// The box of a sprite at (x, y) showing `picture`, whose stored size is width x height: placed by its hot spot.
inline Rect pictureBox(const AnimationFrame& picture, double width, double height, double x, double y) {
    return Rect{x - picture.hotspot.x, y - picture.hotspot.y, width, height};
}

}  // namespace marzipod
