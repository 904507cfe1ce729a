#pragma once
// The instances the current event works on. A type (or group) that no
// condition has narrowed counts as all its live instances; a group and its
// member types are narrowed separately. Emptied at the start of every event.
//
// Lists handed out by `get` are views: valid until the selection or the scene
// changes. Definitions that change the scene while walking take a copy
// (forEachPicked does).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene.hpp"
#include "events/pick_context.hpp"

namespace marzipod {

using PickedList = std::span<RuntimeInstance* const>;

struct Selection {
    explicit Selection(Scene& scene);

    Scene& scene;

    // Every type back to not narrowed (buffers are kept for the next event).
    void reset();
    // The picked instances of a type or group, without those that have died since.
    PickedList get(const std::string& typeId);
    bool isNarrowed(const std::string& typeId) const;

    // Keeps the instances for which test(instance, index, count) differs from
    // `negated`; gives whether any are kept.
    template <typename Test>
    bool filter(const std::string& typeId, Test&& test, bool negated = false);
    // Pairs (x of a, y of b), never an instance with itself. Plain: a keeps
    // the x and b the y of the passing pairs (one list when a is b). Negated:
    // a keeps the x that pass with no y; b stays as it was.
    template <typename Test>
    bool filterPairs(const std::string& typeA, const std::string& typeB, Test&& test, bool negated = false);
    // Exactly these instances become the type's picked list.
    void select(const std::string& typeId, PickedList instances);
    // The instance at `index` when the picked list has exactly `count`
    // entries, else the first picked one; none when nothing is picked.
    RuntimeInstance* pick(const std::string& typeId, std::size_t index, std::size_t count);

    // A buffer for walking a copy of a list; stacked, so walks may nest.
    struct WalkBuffer {
        Selection& selection;
        std::vector<RuntimeInstance*>& items;
        explicit WalkBuffer(Selection& s);
        ~WalkBuffer();
        WalkBuffer(const WalkBuffer&) = delete;
        WalkBuffer& operator=(const WalkBuffer&) = delete;
    };

private:
    struct Entry {
        bool narrowed = false;
        std::vector<RuntimeInstance*> list;  // when narrowed
        InstanceList live;                   // when not: the scene's list, held while viewed
    };

    Entry& entry(const std::string& typeId);
    void store(Entry& entry);                 // scratch_ becomes the entry's list
    // Each instance once: a mark per instance id, renewed by a generation count.
    void newMarks();
    bool mark(const RuntimeInstance& inst);   // true the first time

    std::unordered_map<std::string, Entry> entries_;
    std::vector<Entry*> narrowedEntries_;     // those to undo at reset
    std::vector<InstanceList> retired_;       // scene lists replaced while an event may still view them
    std::vector<RuntimeInstance*> scratch_, scratchB_;
    std::vector<std::uint32_t> marks_;
    std::uint32_t generation_ = 0;
    std::deque<std::vector<RuntimeInstance*>> walkBuffers_;
    std::size_t walkDepth_ = 0;
};

// ---------------------------------------------------------------------------

template <typename Test>
bool Selection::filter(const std::string& typeId, Test&& test, bool negated) {
    const PickedList all = get(typeId);
    scratch_.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<bool>(test(*all[i], i, all.size())) != negated) scratch_.push_back(all[i]);
    Entry& e = entry(typeId);
    store(e);
    return !e.list.empty();
}

template <typename Test>
bool Selection::filterPairs(const std::string& typeA, const std::string& typeB, Test&& test, bool negated) {
    const PickedList a = get(typeA);
    const PickedList b = get(typeB);
    scratch_.clear();
    if (negated) {
        for (RuntimeInstance* x : a) {
            bool any = false;
            for (RuntimeInstance* y : b)
                if (y != x && test(*x, *y)) { any = true; break; }
            if (!any) scratch_.push_back(x);
        }
        Entry& e = entry(typeA);
        store(e);
        return !e.list.empty();
    }
    // SA collects into scratch_ and SB into scratchB_, in order of first
    // match. Each x is met once, so SA needs no marks; SB does.
    scratchB_.clear();
    newMarks();
    for (RuntimeInstance* x : a) {
        bool xTaken = false;
        for (RuntimeInstance* y : b) {
            if (y == x || !test(*x, *y)) continue;
            if (!xTaken) {
                xTaken = true;
                scratch_.push_back(x);
            }
            if (mark(*y)) scratchB_.push_back(y);
        }
    }
    if (typeA == typeB) {
        // One list: SA, then those of SB that are not in SA.
        newMarks();
        for (RuntimeInstance* x : scratch_) mark(*x);
        for (RuntimeInstance* y : scratchB_)
            if (mark(*y)) scratch_.push_back(y);
        Entry& e = entry(typeA);
        store(e);
        return !e.list.empty();
    }
    const bool any = !scratch_.empty();
    store(entry(typeA));
    std::swap(scratch_, scratchB_);
    store(entry(typeB));
    return any;
}

}  // namespace marzipod
