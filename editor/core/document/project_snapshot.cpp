/*
 * Builds snapshots of a project out of immutable shared pieces, each with a serial from one
 * counter. Consecutive snapshots share every piece whose value did not change, so comparing
 * pointers tells changed parts from unchanged ones. takeSnapshot splits the project into its
 * top-level fields, one piece per ordered-map entry, and per level a fields piece plus runs of
 * instances and events, reusing equal pieces from the previous snapshot. restoreProject rebuilds a
 * whole project, while restoreDifferences rebuilds only the parts whose pointers differ between
 * two snapshots. snapshotBytes estimates the memory of many snapshots together, counting each
 * shared piece once.
 */
#include "project_snapshot.hpp"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "same_value.hpp"

namespace marzipod {

namespace {

// The counter is never reset, so each piece made in a run of the program gets a serial no other
// piece has.
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;  // the page is single-threaded; tests too
    return ++serial;
}

template <typename T>
PiecePtr<T> makePiece(T value) {
    // Pieces are const once made, so a piece shared by many snapshots holds the same value for all
    // of them.
    return std::make_shared<const Piece<T>>(Piece<T>{nextSerial(), std::move(value)});
}

// FNV-1a: cheap and the same on every platform, so runs split identically.
std::uint32_t idHash(std::string_view id) {
    std::uint32_t hash = 2166136261u;
    for (char c : id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// About 16 items a run on average, never more than 64: small enough that a
// change copies little, large enough that the list of runs stays short.
constexpr std::uint32_t runEndMask = 15;
constexpr std::size_t longestRun = 64;

// Splits items into runs and reuses the runs of `previous` that are unchanged.
// A previous run is found by the id of its first item, so runs after an
// insertion or removal are still found although their positions moved.
template <typename T>
std::vector<PiecePtr<std::vector<T>>> shareRuns(const std::vector<T>& items,
                                                const std::vector<PiecePtr<std::vector<T>>>* previous) {
    // The keys are views into the ids held by `previous`, so they stay valid only while `previous`
    // lives. When two previous runs start with the same id, emplace keeps the first.
    std::unordered_map<std::string_view, const PiecePtr<std::vector<T>>*> byFirstId;
    if (previous)
        for (const auto& run : *previous)
            if (!run->value.empty()) byFirstId.emplace(run->value.front().id, &run);

    std::vector<PiecePtr<std::vector<T>>> runs;
    std::size_t start = 0;
    while (start < items.size()) {
        std::size_t end = start;
        while (end < items.size()) {
            ++end;
            // A run ends after an item whose id hash has its low four bits all zero, or at 64
            // items. Because a boundary depends only on that item's own id, inserting or removing
            // an item moves only the boundaries nearby. For example, 100 items with no such id
            // give runs of 64 and 36.
            if (end - start >= longestRun || (idHash(items[end - 1].id) & runEndMask) == 0) break;
        }
        const PiecePtr<std::vector<T>>* reused = nullptr;
        // A previous run is reused only if it starts with the same id, has the same length and
        // every item is equal.
        if (auto found = byFirstId.find(items[start].id); found != byFirstId.end()) {
            const auto& candidate = (*found->second)->value;
            if (candidate.size() == end - start) {
                bool same = true;
                for (std::size_t i = 0; same && i < candidate.size(); ++i)
                    same = sameValue(candidate[i], items[start + i]);
                if (same) reused = found->second;
            }
        }
        // A reused run is the very same pointer, which restoreDifferences compares and
        // snapshotBytes counts once.
        if (reused) runs.push_back(*reused);
        else runs.push_back(makePiece(std::vector<T>(items.begin() + static_cast<std::ptrdiff_t>(start),
                                                     items.begin() + static_cast<std::ptrdiff_t>(end))));
        start = end;
    }
    return runs;
}

// The entries of an ordered map, each reused from `previous` when the entry
// with the same key there is equal.
template <typename T>
std::vector<PiecePtr<typename OrderedMap<T>::Entry>> shareEntries(
    const OrderedMap<T>& map, const std::vector<PiecePtr<typename OrderedMap<T>::Entry>>* previous) {
    using Entry = typename OrderedMap<T>::Entry;
    std::unordered_map<std::string_view, const PiecePtr<Entry>*> byKey;
    // byKey is built only on the first lookup that misses the same-position check, so an edit that
    // keeps the order never builds it.
    auto previousEntry = [&](std::size_t position, const std::string& key) -> const PiecePtr<Entry>* {
        if (!previous) return nullptr;
        // Most edits keep the order, so the same position is tried first.
        if (position < previous->size() && (*previous)[position]->value.first == key) return &(*previous)[position];
        if (byKey.empty())
            for (const auto& entry : *previous) byKey.emplace(entry->value.first, &entry);
        auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    };
    std::vector<PiecePtr<Entry>> result;
    result.reserve(map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        const Entry& entry = map.at(i);
        const PiecePtr<Entry>* old = previousEntry(i, entry.first);
        // The whole entry is compared, key and value, so a changed value gets a new piece.
        if (old && sameValue((*old)->value, entry)) result.push_back(*old);
        else result.push_back(makePiece(entry));
    }
    return result;
}

// Chooses by type, so every Frame member that is a vector of instances or of events is treated as
// a level list.
template <typename T>
constexpr bool isLevelList = std::is_same_v<T, std::vector<Instance>> || std::is_same_v<T, std::vector<EventRow>>;

// A level's fields without its instances and events (they go in runs).
Frame frameFields(const Frame& frame) {
    // Starts as a default Frame, so the skipped list members stay empty and the piece does not
    // duplicate what the runs hold.
    Frame fields;
    auto to = reflection::fieldsOf(fields);
    auto from = reflection::fieldsOf(frame);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (([&] {
             if constexpr (!isLevelList<std::decay_t<std::tuple_element_t<I, decltype(from)>>>)
                 std::get<I>(to) = std::get<I>(from);
         }()),
         ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(from)>>{});
    return fields;
}

bool sameFrameFields(const Frame& fields, const Frame& frame) {
    auto a = reflection::fieldsOf(fields);
    auto b = reflection::fieldsOf(frame);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ([&] {
            // The level lists count as equal here, since shareFrame compares them through their
            // runs.
            if constexpr (isLevelList<std::decay_t<std::tuple_element_t<I, decltype(a)>>>) return true;
            else return sameValue(std::get<I>(a), std::get<I>(b));
        }() && ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(a)>>{});
}

FrameSnapshotPtr shareFrame(const Frame& frame, const FrameSnapshot* previous) {
    FrameSnapshot result;
    if (previous && sameFrameFields(previous->fields->value, frame)) result.fields = previous->fields;
    else result.fields = makePiece(frameFields(frame));
    result.instances = shareRuns(frame.instances, previous ? &previous->instances : nullptr);
    result.events = shareRuns(frame.events, previous ? &previous->events : nullptr);
    // When all three parts are the previous pieces, this copy keeps the previous serial, which is
    // how takeSnapshot recognises an unchanged level.
    if (previous && result.fields == previous->fields && result.instances == previous->instances &&
        result.events == previous->events)
        return std::make_shared<const FrameSnapshot>(*previous);
    // A level with any changed part gets a new serial.
    result.serial = nextSerial();
    return std::make_shared<const FrameSnapshot>(std::move(result));
}

}  // namespace

ProjectSnapshot takeSnapshot(const Project& project, const ProjectSnapshot* previous) {
    ProjectSnapshot snapshot;
    Project fields;
    fields.version = project.version;
    fields.name = project.name;
    fields.settings = project.settings;
    // Only version, name and settings are compared; the other members of `fields` stay at their
    // defaults.
    if (previous && sameValue(previous->fields->value, fields)) snapshot.fields = previous->fields;
    else snapshot.fields = makePiece(std::move(fields));

    snapshot.objectTypes = shareEntries(project.objectTypes, previous ? &previous->objectTypes : nullptr);
    snapshot.images = shareEntries(project.assets.images, previous ? &previous->images : nullptr);
    snapshot.sounds = shareEntries(project.assets.sounds, previous ? &previous->sounds : nullptr);

    // Previous levels are found by id, not position, so a reordered level still reuses its pieces;
    // with duplicate ids the first is kept.
    std::unordered_map<std::string_view, const FrameSnapshotPtr*> previousFrames;
    if (previous)
        for (const auto& frame : previous->frames) previousFrames.emplace(frame->fields->value.id, &frame);
    snapshot.frames.reserve(project.frames.size());
    for (const Frame& frame : project.frames) {
        auto found = previousFrames.find(frame.id);
        const FrameSnapshot* old = found == previousFrames.end() ? nullptr : found->second->get();
        FrameSnapshotPtr shared = shareFrame(frame, old);
        // An unchanged level keeps its snapshot object, serial and all.
        if (old && shared->serial == old->serial) snapshot.frames.push_back(*found->second);
        else snapshot.frames.push_back(std::move(shared));
    }
    return snapshot;
}

namespace {

template <typename T>
OrderedMap<T> restoreEntries(const std::vector<PiecePtr<typename OrderedMap<T>::Entry>>& entries) {
    OrderedMap<T> map;
    map.reserve(entries.size());
    for (const auto& entry : entries) map.set(entry->value.first, entry->value.second);
    return map;
}

template <typename T>
std::vector<T> joinRuns(const std::vector<PiecePtr<std::vector<T>>>& runs) {
    std::size_t count = 0;
    for (const auto& run : runs) count += run->value.size();
    std::vector<T> items;
    items.reserve(count);
    for (const auto& run : runs) items.insert(items.end(), run->value.begin(), run->value.end());
    return items;
}

Frame restoreFrame(const FrameSnapshot& snapshot) {
    // The fields piece holds empty lists, which the runs then fill in run order.
    Frame frame = snapshot.fields->value;
    frame.instances = joinRuns(snapshot.instances);
    frame.events = joinRuns(snapshot.events);
    return frame;
}

void restoreFields(Project& project, const Project& fields) {
    project.version = fields.version;
    project.name = fields.name;
    project.settings = fields.settings;
}

}  // namespace

Project restoreProject(const ProjectSnapshot& snapshot) {
    // The fields piece carries only version, name and settings set; the collections are filled
    // from their own pieces next.
    Project project = snapshot.fields->value;
    project.objectTypes = restoreEntries<ObjectType>(snapshot.objectTypes);
    project.assets.images = restoreEntries<ImageAsset>(snapshot.images);
    project.assets.sounds = restoreEntries<SoundAsset>(snapshot.sounds);
    project.frames.reserve(snapshot.frames.size());
    for (const auto& frameSnapshot : snapshot.frames) project.frames.push_back(restoreFrame(*frameSnapshot));
    return project;
}

void restoreDifferences(Project& project, const ProjectSnapshot& from, const ProjectSnapshot& to) {
    // Comparison is by piece pointer: a piece both snapshots share is skipped, so only parts that
    // differ cost a copy.
    if (from.fields != to.fields) restoreFields(project, to.fields->value);
    if (from.objectTypes != to.objectTypes) project.objectTypes = restoreEntries<ObjectType>(to.objectTypes);
    if (from.images != to.images) project.assets.images = restoreEntries<ImageAsset>(to.images);
    if (from.sounds != to.sounds) project.assets.sounds = restoreEntries<SoundAsset>(to.sounds);
    // Comparing vectors of shared pointers compares the pointers element by element.
    if (from.frames == to.frames) return;
    // Levels added, removed or reordered: every level is built again.
    bool sameLevels = from.frames.size() == to.frames.size() && project.frames.size() == to.frames.size();
    for (std::size_t i = 0; sameLevels && i < to.frames.size(); ++i)
        sameLevels = from.frames[i]->fields->value.id == to.frames[i]->fields->value.id;
    if (!sameLevels) {
        project.frames.clear();
        project.frames.reserve(to.frames.size());
        for (const auto& frameSnapshot : to.frames) project.frames.push_back(restoreFrame(*frameSnapshot));
        return;
    }
    for (std::size_t i = 0; i < to.frames.size(); ++i) {
        const FrameSnapshot& before = *from.frames[i];
        const FrameSnapshot& after = *to.frames[i];
        // The same object or the same serial means the level is unchanged in the live project.
        if (&before == &after || before.serial == after.serial) continue;
        Frame& frame = project.frames[i];
        // The lists are moved out and back so that replacing the fields does not copy them; they
        // are replaced afterwards only if their runs differ.
        if (before.fields != after.fields) {
            std::vector<Instance> instances = std::move(frame.instances);
            std::vector<EventRow> events = std::move(frame.events);
            frame = after.fields->value;
            frame.instances = std::move(instances);
            frame.events = std::move(events);
        }
        if (before.instances != after.instances) frame.instances = joinRuns(after.instances);
        if (before.events != after.events) frame.events = joinRuns(after.events);
    }
}

namespace {

// Heap bytes owned by a value (not counting shared picture, sound or formula data).
template <typename T>
std::size_t heapBytes(const T& value) {
    using namespace reflection;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A string with a capacity of 15 or less is counted as owning no heap memory; a larger one
        // counts its capacity plus the terminator.
        return value.capacity() > 15 ? value.capacity() + 1 : 0;
    } else if constexpr (std::is_same_v<T, SharedText> || std::is_same_v<T, ExpressionPtr>) {
        return 0;
    } else if constexpr (IsOptional<T>::value) {
        return value ? heapBytes(*value) : 0;
    } else if constexpr (IsVector<T>::value) {
        // Capacity, not size, so reserved but unused space is counted too.
        std::size_t bytes = value.capacity() * sizeof(typename T::value_type);
        for (const auto& item : value) bytes += heapBytes(item);
        return bytes;
    } else if constexpr (IsVariant<T>::value) {
        return std::visit([](const auto& x) { return heapBytes(x); }, value);
    } else if constexpr (IsPair<T>::value) {
        return heapBytes(value.first) + heapBytes(value.second);
    } else if constexpr (IsOrderedMap<T>::value) {
        // Entries plus the index (about a node and a bucket per key).
        std::size_t bytes = value.size() * (sizeof(typename T::Entry) + 64);
        // Each key is counted twice, once for the entry and once for the index.
        for (const auto& entry : value) bytes += heapBytes(entry.first) * 2 + heapBytes(entry.second);
        return bytes;
    } else {
        // Any other type is taken as a reflected struct and summed over its fields.
        auto fields = fieldsOf(value);
        return std::apply([](const auto&... member) { return (std::size_t{0} + ... + heapBytes(member)); }, fields);
    }
}

// shared_ptr control block plus the object.
template <typename T>
std::size_t pieceBytes(const PiecePtr<T>& piece) {
    return sizeof(Piece<T>) + 16 + heapBytes(piece->value);
}

}  // namespace

std::size_t snapshotBytes(const std::vector<const ProjectSnapshot*>& snapshots) {
    // Holds the address of every piece and level object counted so far, so anything shared between
    // snapshots is added once.
    std::unordered_set<const void*> counted;
    std::size_t bytes = 0;
    auto count = [&](const auto& piece) {
        if (counted.insert(piece.get()).second) bytes += pieceBytes(piece);
    };
    for (const ProjectSnapshot* snapshot : snapshots) {
        // Each snapshot adds its own size plus two pointers per shared pointer in its vectors. For
        // example, with 3 object types and 2 levels on a 64-bit build that is
        // sizeof(ProjectSnapshot) plus 80 bytes.
        bytes += sizeof(ProjectSnapshot) +
                 sizeof(void*) * 2 * (snapshot->objectTypes.size() + snapshot->images.size() +
                                      snapshot->sounds.size() + snapshot->frames.size());
        count(snapshot->fields);
        for (const auto& piece : snapshot->objectTypes) count(piece);
        for (const auto& piece : snapshot->images) count(piece);
        for (const auto& piece : snapshot->sounds) count(piece);
        for (const auto& frame : snapshot->frames) {
            // A level object shared by several snapshots is counted with all its pieces the first
            // time only.
            if (!counted.insert(frame.get()).second) continue;
            bytes += sizeof(FrameSnapshot) + 16 +
                     sizeof(void*) * 2 * (frame->instances.size() + frame->events.size());
            count(frame->fields);
            for (const auto& piece : frame->instances) count(piece);
            for (const auto& piece : frame->events) count(piece);
        }
    }
    return bytes;
}

}  // namespace marzipod
