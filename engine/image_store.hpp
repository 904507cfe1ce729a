#pragma once
// Pictures at run time: each picture's size and, once decoded, its collision
// mask (1 where the picture's alpha is above 0).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

struct ImageInfo {
    std::int64_t width = 0, height = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> mask;  // width x height, row by row; null: none
    bool hasBitmap = false;  // a drawable picture exists (the browser keeps it)
    // The mask's rows as bits, bit c of a row's word for column c, when the
    // picture is at most 64 pixels wide; null: none (the mask alone serves).
    std::shared_ptr<const std::vector<std::uint64_t>> maskRows;
};

// A decoded picture with its mask, and the mask's rows as bits where they fit a word.
ImageInfo maskedImage(std::int64_t width, std::int64_t height, std::vector<std::uint8_t> mask);

// The picture last looked up in a store and the image it held, for callers
// asking about many pairs of sprites while the store cannot change.
struct ImageMemo {
    const AnimationFrame* picture = nullptr;
    const ImageInfo* image = nullptr;
};

struct ImageStore {
    virtual ~ImageStore() = default;
    virtual const ImageInfo* image(const std::string& imageId) const = 0;  // null until known
    virtual bool ready() const = 0;
};

// Every stored picture known by its size only: no bitmap, no mask. Used for
// headless play and for scenes that only measure objects.
struct NullImageStore : ImageStore {
    std::unordered_map<std::string, ImageInfo> images;

    explicit NullImageStore(const Project& project);
    const ImageInfo* image(const std::string& imageId) const override;
    bool ready() const override { return true; }
};

}  // namespace marzipod
