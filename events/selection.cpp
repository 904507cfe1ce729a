/*
 * Keeps, for each type or group id, either the scene's live list or a narrowed list of picked
 * instances, and hands out views of them. Narrowing fills a shared scratch vector that store swaps
 * into the entry, so the entry's old buffer becomes the next scratch. Marks per instance id,
 * renewed by a generation counter, let pair filtering take each instance once without clearing a
 * set. Walk buffers are stacked by depth so that nested walks get separate vectors.
 */
#include "selection.hpp"

#include <algorithm>

namespace marzipod {

Selection::Selection(Scene& s) : scene(s) {}

void Selection::reset() {
    // Only entries recorded as narrowed are touched; clear keeps each list's capacity for the next
    // event.
    for (Entry* e : narrowedEntries_) {
        e->narrowed = false;
        e->list.clear();
    }
    narrowedEntries_.clear();
    // Reset starts each event, so no view of a retired scene list can still be in use.
    retired_.clear();
}

Selection::Entry& Selection::entry(const std::string& typeId) {
    auto it = entries_.find(typeId);
    if (it == entries_.end()) it = entries_.emplace(typeId, Entry{}).first;
    return it->second;
}

bool Selection::isNarrowed(const std::string& typeId) const {
    auto it = entries_.find(typeId);
    return it != entries_.end() && it->second.narrowed;
}

PickedList Selection::get(const std::string& typeId) {
    Entry& e = entry(typeId);
    if (e.narrowed) {
        // Dead instances never come back, so they can leave the list for good.
        std::erase_if(e.list, [](const RuntimeInstance* inst) { return inst->dead; });
        return e.list;
    }
    InstanceList live = scene.byType(typeId);
    // The held list is replaced when the scene gives a different one; the old one moves to
    // retired_ until reset, so views handed out earlier stay valid.
    if (live != e.live) {
        // A view of the old list may still be in use within this event.
        if (e.live) retired_.push_back(std::move(e.live));
        e.live = std::move(live);
    }
    return *e.live;
}

void Selection::store(Entry& e) {
    // A swap, not a copy: the entry's former list becomes scratch_ and is reused by the next
    // filter.
    std::swap(e.list, scratch_);
    if (!e.narrowed) {
        e.narrowed = true;
        narrowedEntries_.push_back(&e);
    }
}

void Selection::select(const std::string& typeId, PickedList instances) {
    scratch_.assign(instances.begin(), instances.end());
    store(entry(typeId));
}

RuntimeInstance* Selection::pick(const std::string& typeId, std::size_t index, std::size_t count) {
    const PickedList list = get(typeId);
    if (list.empty()) return nullptr;
    // The same position is used while the list still has the length the caller walked. For
    // example, index 2 of count 3 gives list[2], but if the list now holds 2 the first entry is
    // given.
    if (list.size() == count && index < count) return list[index];
    return list.front();
}

void Selection::newMarks() {
    // Bumping the generation voids every earlier mark at once; the first call moves it from 0 to
    // 1, so the zeros marks_ starts with never count as marked.
    if (++generation_ == 0) {
        // After four billion uses the stamps start again from clean marks.
        std::fill(marks_.begin(), marks_.end(), 0u);
        generation_ = 1;
    }
}

bool Selection::mark(const RuntimeInstance& inst) {
    const auto slot = static_cast<std::size_t>(inst.id);
    // Growth at least doubles, so rising ids resize rarely; for example, with 4 slots, id 4 grows
    // the vector to max(5, 8) = 8.
    if (slot >= marks_.size()) marks_.resize(std::max(slot + 1, marks_.size() * 2), 0u);
    if (marks_[slot] == generation_) return false;
    marks_[slot] = generation_;
    return true;
}

Selection::WalkBuffer::WalkBuffer(Selection& s)
    : selection(s),
      items(s.walkDepth_ < s.walkBuffers_.size() ? s.walkBuffers_[s.walkDepth_] : s.walkBuffers_.emplace_back()) {
    ++selection.walkDepth_;
    items.clear();
}

// Buffers must be released in reverse order of creation, as nested scopes do.
Selection::WalkBuffer::~WalkBuffer() { --selection.walkDepth_; }

}  // namespace marzipod
