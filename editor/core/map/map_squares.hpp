#pragma once
// The squares of a 3D level's map: which square a level position falls in,
// the squares a straight stroke crosses, and the squares of a box. A square
// is 64 level pixels; squares may lie outside the map, callers keep those
// that are inside.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/frame.hpp"
#include "model/object_type.hpp"  // Point

namespace marzipod {

inline constexpr double squareSize = 64;

struct Square {
    std::int64_t col = 0, row = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

Square squareAt(Point at);
bool insideMap(const LevelMap& map, Square square);
// The cell index of a square inside the map; none outside it.
std::optional<std::int64_t> cellIndex(const LevelMap& map, Square square);
// The level position of a square's centre.
Point squareCentre(Square square);

// Every square the segment from `from` to `to` passes through, in the order
// it passes them, from the square of `from` to the square of `to`: a fast
// stroke, reported as two far-apart positions, leaves no gaps.
std::vector<Square> squaresCrossed(Point from, Point to);

// The squares of the box spanned by two corner squares (in any order) that
// lie inside the map: all of them when `filled`, else only the box's border.
std::vector<Square> boxSquares(const LevelMap& map, Square a, Square b, bool filled);

}  // namespace marzipod
