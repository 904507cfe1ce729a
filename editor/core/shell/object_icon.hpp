#pragma once
// How an object is shown in lists, palettes and cards: its first picture,
// else a swatch of a coloured block, else a glyph for its kind.

#include <string>

#include "model/json_out.hpp"
#include "model/project.hpp"

namespace marzipod {

struct ObjectIcon {
    enum class Look { Picture, Swatch, Glyph };
    Look look = Look::Glyph;
    std::string value;  // the picture's id, the swatch's colour or the glyph
};

ObjectIcon objectIcon(const Project& project, const ObjectType& type);

// As the page reads it: {"look": "picture" | "swatch" | "glyph", "value"}.
void writeObjectIcon(JsonOut& out, const ObjectIcon& icon);

}  // namespace marzipod
