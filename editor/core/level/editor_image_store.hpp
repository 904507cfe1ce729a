#pragma once
// The pictures of the game being edited, as the level view needs them. Every
// stored picture counts as drawable (the page decodes its own copy to draw)
// and is known by its stored size at once; its collision mask, which the hit
// test reads, comes from decoding it here. A picture is decoded once: its
// data is immutable and shared, so the same data means the same picture.

#include <string>
#include <unordered_map>

#include "engine/image_store.hpp"
#include "model/project.hpp"

namespace marzipod {

struct EditorImageStore : ImageStore {
    struct Entry {
        SharedText data;  // the picture this entry was made from
        ImageInfo info;
    };
    std::unordered_map<std::string, Entry> images;

    // Takes in new and changed pictures of the game and forgets removed ones.
    void update(const Project& project);

    const ImageInfo* image(const std::string& imageId) const override;
    bool ready() const override { return true; }
};

}  // namespace marzipod
