#pragma once
// An undo step's copy of the project, built from shared immutable pieces: a
// piece that an edit did not change is the very same piece as in the step
// before, so a history of 100 steps holds little more than one project plus
// what the edits changed. Pieces carry serial numbers, which the change
// report uses to tell the page which parts it already has.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

template <typename T>
struct Piece {
    std::uint64_t serial = 0;
    T value;
};
template <typename T>
using PiecePtr = std::shared_ptr<const Piece<T>>;

using InstanceChunk = std::vector<Instance>;
using EventChunk = std::vector<EventRow>;

// A level split into its fields (instances and events left empty) and runs of
// instances and top-level event rows. Runs end where an id's hash says so, so
// adding or removing one object changes only the run it is in.
struct FrameSnapshot {
    std::uint64_t serial = 0;
    PiecePtr<Frame> fields;
    std::vector<PiecePtr<InstanceChunk>> instances;
    std::vector<PiecePtr<EventChunk>> events;
};
using FrameSnapshotPtr = std::shared_ptr<const FrameSnapshot>;

struct ProjectSnapshot {
    PiecePtr<Project> fields;  // version, name and settings; the collections left empty
    std::vector<PiecePtr<OrderedMap<ObjectType>::Entry>> objectTypes;
    std::vector<PiecePtr<OrderedMap<ImageAsset>::Entry>> images;
    std::vector<PiecePtr<OrderedMap<SoundAsset>::Entry>> sounds;
    std::vector<FrameSnapshotPtr> frames;
};

// Copies a project into pieces, reusing every piece of `previous` (if given)
// that holds the same data.
ProjectSnapshot takeSnapshot(const Project& project, const ProjectSnapshot* previous = nullptr);

// The project a snapshot holds, as a fresh deep copy (picture and sound text shared).
Project restoreProject(const ProjectSnapshot& snapshot);

// Brings a project that holds what `from` holds to what `to` holds,
// rebuilding only the parts whose pieces differ: Undo of a drag puts back
// one level's objects, not the whole game.
void restoreDifferences(Project& project, const ProjectSnapshot& from, const ProjectSnapshot& to);

// Bytes held by the pieces of these snapshots, each piece counted once however
// many snapshots share it; shared picture and sound text is not counted.
std::size_t snapshotBytes(const std::vector<const ProjectSnapshot*>& snapshots);

}  // namespace marzipod
