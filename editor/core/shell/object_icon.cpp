/*
 * Picks an object's icon in a fixed order: its own picture if the game holds that picture, else a
 * swatch of a quick backdrop's colour, else the glyph for its kind, else "?". It also writes an
 * icon out as a small JSON object for the page.
 */
#include "object_icon.hpp"

#include <array>
#include <utility>

#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// Kinds missing from this table, and a sprite whose picture is not in the game, end up with the
// "?" glyph.
constexpr std::array<std::pair<ObjectKind, const char*>, 12> kindGlyphs{{
    {ObjectKind::Counter, "123"},
    {ObjectKind::Score, "\u2605"},
    {ObjectKind::Lives, "\u2665"},
    {ObjectKind::String, "Aa"},
    {ObjectKind::TimerDisplay, "\u23f2"},
    {ObjectKind::Bar, "\u25ac"},
    {ObjectKind::Button, "\u25a2"},
    {ObjectKind::Spawner, "\u2733"},
    {ObjectKind::Group, "\U0001f465"},
    {ObjectKind::TextInput, "\u2328"},
    {ObjectKind::Hiscores, "\U0001f3c6"},
    {ObjectKind::Quiz, "\u2753"},
}};

// The picture's id when the game has that picture.
const std::string* knownPicture(const Project& project, const std::string* id) {
    // A null id and an id with no stored picture both give nullptr, so the caller moves on to the
    // next choice.
    return id && project.assets.images.contains(*id) ? id : nullptr;
}

const std::string* ownPicture(const Project& project, const ObjectType& type) {
    // Only sprites, backdrops and walls can show their own picture.
    if (const auto* sprite = fieldsOf<ActiveType>(type)) return knownPicture(project, firstPictureId(*sprite));
    if (const auto* backdrop = fieldsOf<BackdropType>(type)) return knownPicture(project, &backdrop->imageId);
    if (const auto* wall = fieldsOf<WallType>(type)) return knownPicture(project, &wall->imageId);
    return nullptr;
}

const char* lookName(ObjectIcon::Look look) {
    switch (look) {
        case ObjectIcon::Look::Picture: return "picture";
        case ObjectIcon::Look::Swatch: return "swatch";
        case ObjectIcon::Look::Glyph: return "glyph";
    }
    // Reached only for a value outside the enum, which is then written as a glyph.
    return "glyph";
}

}  // namespace

void writeObjectIcon(JsonOut& out, const ObjectIcon& icon) {
    out.beginObject();
    out.member("look", lookName(icon.look));
    out.member("value", icon.value);
    out.endObject();
}

ObjectIcon objectIcon(const Project& project, const ObjectType& type) {
    if (const std::string* picture = ownPicture(project, type)) return {ObjectIcon::Look::Picture, *picture};
    if (const auto* block = fieldsOf<QuickBackdropType>(type)) {
        if (const auto* solid = std::get_if<SolidFill>(&block->fill)) return {ObjectIcon::Look::Swatch, solid->color};
        // Any fill that is not solid is read as a gradient, and its starting colour is used.
        return {ObjectIcon::Look::Swatch, std::get<GradientFill>(block->fill).from};
    }
    for (const auto& [kind, glyph] : kindGlyphs)
        if (kind == type.kind()) return {ObjectIcon::Look::Glyph, glyph};
    return {ObjectIcon::Look::Glyph, "?"};
}

}  // namespace marzipod
