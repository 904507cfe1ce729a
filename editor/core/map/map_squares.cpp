#include "map_squares.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marzipod {

namespace {

constexpr std::int64_t maxCrossed = 4096;

// Far-off or broken positions land on a far-off square rather than overflowing.
std::int64_t squareIndex(double position) {
    constexpr double farthest = 1e9;
    if (std::isnan(position)) return 0;
    return static_cast<std::int64_t>(std::clamp(std::floor(position / squareSize), -farthest, farthest));
}

}  // namespace

Square squareAt(Point at) { return {squareIndex(at.x), squareIndex(at.y)}; }

bool insideMap(const LevelMap& map, Square square) {
    return square.col >= 0 && square.row >= 0 && square.col < map.cols && square.row < map.rows &&
           static_cast<std::size_t>(square.row * map.cols + square.col) < map.cells.size();
}

std::optional<std::int64_t> cellIndex(const LevelMap& map, Square square) {
    if (!insideMap(map, square)) return std::nullopt;
    return square.row * map.cols + square.col;
}

Point squareCentre(Square square) {
    return {static_cast<double>(square.col) * squareSize + squareSize / 2,
            static_cast<double>(square.row) * squareSize + squareSize / 2};
}

// Walks the grid along the segment, one square boundary at a time (the
// nearer of the next vertical and horizontal boundary first).
std::vector<Square> squaresCrossed(Point from, Point to) {
    Square at = squareAt(from);
    const Square end = squareAt(to);
    std::vector<Square> squares{at};
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
        return squares;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const std::int64_t stepCol = dx > 0 ? 1 : -1, stepRow = dy > 0 ? 1 : -1;
    constexpr double never = std::numeric_limits<double>::infinity();
    // The fraction of the segment at which the next boundary is met, and between boundaries.
    auto firstCrossing = [](double start, double delta, std::int64_t index) {
        if (delta == 0) return never;
        const double boundary = static_cast<double>(delta > 0 ? index + 1 : index) * squareSize;
        return (boundary - start) / delta;
    };
    double nextCol = firstCrossing(from.x, dx, at.col), nextRow = firstCrossing(from.y, dy, at.row);
    const double colStep = dx == 0 ? never : squareSize / std::abs(dx);
    const double rowStep = dy == 0 ? never : squareSize / std::abs(dy);
    const std::int64_t count = std::abs(end.col - at.col) + std::abs(end.row - at.row);
    // No map is this wide: far-off positions are bad input, not a stroke.
    if (count > maxCrossed) {
        if (!(end == at)) squares.push_back(end);
        return squares;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        if (nextCol < nextRow && at.col != end.col) {
            at.col += stepCol;
            nextCol += colStep;
        } else if (at.row != end.row) {
            at.row += stepRow;
            nextRow += rowStep;
        } else {
            at.col += stepCol;
            nextCol += colStep;
        }
        squares.push_back(at);
    }
    return squares;
}

std::vector<Square> boxSquares(const LevelMap& map, Square a, Square b, bool filled) {
    const std::int64_t left = std::min(a.col, b.col), right = std::max(a.col, b.col);
    const std::int64_t top = std::min(a.row, b.row), bottom = std::max(a.row, b.row);
    std::vector<Square> squares;
    // Only the part inside the map is walked: a corner may lie far outside it.
    for (std::int64_t row = std::max<std::int64_t>(top, 0); row <= std::min(bottom, map.rows - 1); ++row)
        for (std::int64_t col = std::max<std::int64_t>(left, 0); col <= std::min(right, map.cols - 1); ++col)
            if ((filled || row == top || row == bottom || col == left || col == right) && insideMap(map, {col, row}))
                squares.push_back({col, row});
    return squares;
}

}  // namespace marzipod
