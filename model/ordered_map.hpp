#pragma once
// A string-keyed map that keeps insertion order. The game's maps (object types,
// pictures, sounds, animations, parameters) are ordered: "the first object type"
// means the first in this order, and files are written back in it.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marzipod {

template <typename Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    // Lookup
    Value* find(std::string_view key) {
        std::ptrdiff_t position = indexOf(key);
        return position < 0 ? nullptr : &entries_[static_cast<std::size_t>(position)].second;
    }
    const Value* find(std::string_view key) const {
        std::ptrdiff_t position = indexOf(key);
        return position < 0 ? nullptr : &entries_[static_cast<std::size_t>(position)].second;
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Position of a key in iteration order, or -1.
    std::ptrdiff_t indexOf(std::string_view key) const {
        if (entries_.size() <= linearLimit) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
            return -1;
        }
        auto it = index_.find(std::string(key));
        return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }

    // Changes. Assigning an existing key keeps its place; a new key goes last.
    Value& set(std::string key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return append(std::move(key), std::move(value));
    }
    // Adds a key that is known not to be in the map yet, without looking it up.
    Value& append(std::string key, Value value) {
        entries_.emplace_back(std::move(key), std::move(value));
        if (entries_.size() == linearLimit + 1) reindex();
        else if (entries_.size() > linearLimit) index_.emplace(entries_.back().first, entries_.size() - 1);
        return entries_.back().second;
    }
    // Inserts before the entry at position (used to keep a chosen order).
    Value& insertAt(std::size_t position, std::string key, Value value) {
        erase(key);
        if (position > entries_.size()) position = entries_.size();
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position),
                        Entry(std::move(key), std::move(value)));
        reindex();
        return entries_[position].second;
    }
    bool erase(std::string_view key) {
        std::ptrdiff_t position = indexOf(key);
        if (position < 0) return false;
        entries_.erase(entries_.begin() + position);
        reindex();
        return true;
    }
    void clear() { entries_.clear(); index_.clear(); }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        if (n > linearLimit) index_.reserve(n);
    }

    // Iteration in order
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& at(std::size_t position) const { return entries_[position]; }
    Entry& at(std::size_t position) { return entries_[position]; }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // Most maps are small (an action's parameters, an animation's directions):
    // up to this many entries a walk through the keys is quicker than hashing,
    // and the index is left empty, which also makes copies cheap.
    static constexpr std::size_t linearLimit = 8;

    void reindex() {
        index_.clear();
        if (entries_.size() <= linearLimit) return;
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    // Each key's position, kept only past linearLimit entries.
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace marzipod
