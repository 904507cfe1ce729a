#include "sprite_rows.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collision_tracker.hpp"
#include "engine/pair_set.hpp"
#include "engine/direction_math.hpp"
#include "engine/movement.hpp"
#include "engine/picture.hpp"

namespace marzipod::catalogue {

std::vector<ObjectKind> sprites() { return {ObjectKind::Active}; }

std::vector<ObjectKind> spritesAndDisplays() {
    return {ObjectKind::Active, ObjectKind::Counter, ObjectKind::Score, ObjectKind::Lives, ObjectKind::String};
}

namespace {

ParamSpec spec(ParamKind kind, std::string label, ParamValue initial) {
    ParamSpec result;
    result.kind = kind;
    result.label = std::move(label);
    result.initial = std::move(initial);
    return result;
}

}  // namespace

ParamSpec directions(std::string label) { return spec(ParamKind::Direction, std::move(label), DirectionParam{1}); }
ParamSpec animation() { return spec(ParamKind::Animation, "Animation", AnimationParam{"stopped"}); }
ParamSpec flag() { return spec(ParamKind::Flag, "Switch", FlagParam{0}); }
ParamSpec altValue(std::string label) { return spec(ParamKind::AltValue, std::move(label), AltValueParam{0}); }
ParamSpec playArea() { return spec(ParamKind::PlayArea, "Edges", PlayAreaParam{PlayAreaEdges{true, true, true, true}}); }

ParamSpec madeSprite(std::string label) {
    ParamSpec result = spriteObject(std::move(label));
    result.noGroups = true;
    return result;
}

// ---------------------------------------------------------------------------
// Sentences

std::string edgesText(const Params& params, std::string_view name) {
    const PlayAreaEdges edges = playAreaOf(params, name);
    std::vector<std::string> chosen;
    if (edges.top) chosen.push_back("top");
    if (edges.bottom) chosen.push_back("bottom");
    if (edges.left) chosen.push_back("left");
    if (edges.right) chosen.push_back("right");
    if (chosen.size() == 4) return "any edge";
    if (chosen.empty()) return "no edge";
    std::string text = "the ";
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0) text += i + 1 == chosen.size() ? " or " : ", ";
        text += chosen[i];
    }
    return text + " edge";
}

std::string animationText(const Params& params, std::string_view name) {
    return animationOf(params, name).value_or("?");
}

std::string letterText(const Params& params, std::string_view name) {
    return std::string(1, static_cast<char>('A' + altIndexOf(params, name)));
}

std::string flagText(const Params& params, std::string_view name) { return std::to_string(flagIndexOf(params, name)); }

std::vector<Direction> tickedDirections(const Params& params, std::string_view name) {
    const auto* param = paramAs<DirectionParam>(params, name);
    if (!param) return {};
    return directionList(static_cast<DirectionMask>(param->mask));
}

std::optional<std::string> animationOf(const Params& params, std::string_view name) {
    const auto* param = paramAs<AnimationParam>(params, name);
    if (!param) return std::nullopt;
    return param->name;
}

std::size_t altIndexOf(const Params& params, std::string_view name) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(altValueOf(params, name), 0, 25));
}

int flagIndexOf(const Params& params, std::string_view name) {
    return static_cast<int>(std::clamp<std::int64_t>(flagOf(params, name), 0, 31));
}

// ---------------------------------------------------------------------------
// Run time

bool filterTouchingPairs(EventContext& context, const std::string& typeA, const std::string& typeB, bool negated,
                         PairQuestion question) {
    Selection& selection = selectionOf(context);
    // A context without a tracker (a level built for a test) gets one for this
    // question alone: it remembers nothing from earlier ticks.
    std::optional<CollisionTracker> local;
    CollisionTracker* tracker = context.collisions.get();
    if (!tracker) tracker = &local.emplace(context.scene);

    Selection::WalkBuffer as(selection), bs(selection), keptA(selection), keptB(selection);
    const PickedList pickedA = selection.get(typeA);
    as.items.assign(pickedA.begin(), pickedA.end());
    if (typeA != typeB) {
        const PickedList pickedB = selection.get(typeB);
        bs.items.assign(pickedB.begin(), pickedB.end());
    }

    // Pairs come in walk order (every b for the first a, then the next a), so
    // the lists fill in the order the full walk would fill them. Every pair
    // handed out is tested, as the tracker expects. Objects are marked by
    // their place in the lists when each list names an object once, by id
    // otherwise: a crowd passes thousands of pairs a tick.
    const std::vector<InstancePair>& pairs =
        typeA == typeB ? tracker->candidatePairsWithin(as.items) : tracker->candidatePairs(as.items, bs.items);
    const std::vector<ListPlaces>& places = tracker->candidatePlaces();
    if (tracker->candidatesOncePerPair()) {
        // One list, each pair once: an object passes with any pair it is in,
        // and the walk over every pair would pick the objects in list order.
        std::vector<std::uint8_t> passed, passedAt(as.items.size());
        tracker->askCandidates(question, passed);
        for (std::size_t k = 0; k < pairs.size(); ++k)
            if (passed[k]) passedAt[places[k].first] = passedAt[places[k].second] = 1;
        bool any = false;
        for (std::size_t i = 0; i < as.items.size(); ++i) {
            any = any || passedAt[i];
            if (passedAt[i] != negated) keptA.items.push_back(as.items[i]);
        }
        selection.select(typeA, PickedList(keptA.items.data(), keptA.items.size()));
        return negated ? !keptA.items.empty() : any;
    }
    if (typeA == typeB) bs.items = as.items;  // a list naming an object twice is walked both ways round
    const bool byPlace = tracker->candidateListsDistinct();
    std::vector<std::uint8_t> passedAt(byPlace ? as.items.size() : 0), inBAt(byPlace ? bs.items.size() : 0);
    PairSet passedIds, inBIds;
    std::vector<std::uint32_t> keptBPlaces;
    if (byPlace) keptBPlaces.reserve(bs.items.size());
    auto once = [&](std::vector<std::uint8_t>& marks, PairSet& ids, std::uint32_t place, const RuntimeInstance* inst) {
        if (!byPlace) return ids.insert(PairKey{inst->id, 0});
        if (marks[place]) return false;
        marks[place] = 1;
        return true;
    };
    std::vector<std::uint8_t> passed;
    tracker->askCandidates(question, passed);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (!passed[k]) continue;
        const auto [a, b] = pairs[k];
        if (once(passedAt, passedIds, places[k].first, a) && !negated) keptA.items.push_back(a);
        if (!negated && once(inBAt, inBIds, places[k].second, b)) {
            keptB.items.push_back(b);
            if (byPlace) keptBPlaces.push_back(places[k].second);
        }
    }
    if (negated) {
        for (std::size_t i = 0; i < as.items.size(); ++i) {
            const bool passed = byPlace ? passedAt[i] != 0 : passedIds.contains(PairKey{as.items[i]->id, 0});
            if (!passed) keptA.items.push_back(as.items[i]);
        }
        selection.select(typeA, PickedList(keptA.items.data(), keptA.items.size()));
        return !keptA.items.empty();
    }
    const bool any = !keptA.items.empty();
    if (typeA == typeB) {
        // One list: the first of each pair, then the others not yet in it.
        // Both lists are the one picked list, so a place in one is the same object's place in the other.
        if (byPlace && as.items == bs.items) {
            for (std::size_t k = 0; k < keptB.items.size(); ++k)
                if (!passedAt[keptBPlaces[k]]) keptA.items.push_back(keptB.items[k]);
        } else {
            if (byPlace)
                for (std::size_t i = 0; i < as.items.size(); ++i)
                    if (passedAt[i]) passedIds.insert(PairKey{as.items[i]->id, 0});
            for (RuntimeInstance* b : keptB.items)
                if (passedIds.insert(PairKey{b->id, 0})) keptA.items.push_back(b);
        }
        selection.select(typeA, PickedList(keptA.items.data(), keptA.items.size()));
        return any;
    }
    selection.select(typeA, PickedList(keptA.items.data(), keptA.items.size()));
    selection.select(typeB, PickedList(keptB.items.data(), keptB.items.size()));
    return any;
}

RuntimeInstance* nearestOf(Scene& scene, const std::string& typeId, double x, double y,
                           const RuntimeInstance* except) {
    RuntimeInstance* best = nullptr;
    double bestDistance = 0;
    const InstanceList list = scene.byType(typeId);
    for (RuntimeInstance* candidate : *list) {
        if (candidate == except || candidate->dead) continue;
        const double distance = std::hypot(candidate->x - x, candidate->y - y);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Point actionPointOf(const Scene& scene, const RuntimeInstance& inst) {
    const AnimationFrame* picture = currentPicture(inst);
    if (!picture) return Point{inst.x, inst.y};
    const Rect box = scene.bounds(inst);
    return Point{box.x + picture->actionPoint.x, box.y + picture->actionPoint.y};
}

void turnTo(RuntimeInstance& inst, Direction d) {
    if (inst.mover) inst.mover->setDirection(inst, d);
    else inst.dir = d;
}

}  // namespace marzipod::catalogue
