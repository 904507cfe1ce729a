#pragma once
// The pictures of the game being edited, as the level view needs them. Every
// stored picture counts as drawable (the page decodes its own copy to draw)
// and is known by its stored size at once. Its collision mask, which only
// the hit test reads, comes from decoding it here the first time it is
// asked for: a big game opens without decoding pictures that no click ever
// lands on. A picture is decoded at most once: its data is immutable and
// shared, so the same data means the same picture.

#include <string>
#include <unordered_map>

#include "engine/image_store.hpp"
#include "model/project.hpp"

namespace marzipod {

struct EditorImageStore : ImageStore {
    struct Entry {
        SharedText data;  // the picture this entry was made from
        ImageInfo info;   // its stored size; its mask once `masked` decoded it
        bool decoded = false;
    };
    // Filled in by `masked`, which leaves sizes and pointers as they are.
    mutable std::unordered_map<std::string, Entry> images;

    // Takes in new and changed pictures of the game and forgets removed ones.
    void update(const Project& project);

    // The picture's size, without a mask unless one was decoded already.
    const ImageInfo* image(const std::string& imageId) const override;
    // The same picture with its mask (decoded now if need be); a picture this
    // side cannot read has none and is hit by its box alone.
    const ImageInfo* masked(const std::string& imageId) const;
    bool ready() const override { return true; }
};

}  // namespace marzipod
