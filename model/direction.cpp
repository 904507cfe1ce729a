/*
 * Rounds any number to one of the 32 directions and turns a direction into a readable name.
 */
#include "direction.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace marzipod {

Direction wrapDirection(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::floor(value + 0.5);
    // fmod keeps the sign. So -1.4 rounds to -1, gives -1 here and becomes 31; 40.5 rounds to 41
    // and gives 9.
    double wrapped = std::fmod(rounded, 32.0);
    if (wrapped < 0) wrapped += 32.0;
    return static_cast<Direction>(wrapped);
}

std::string directionName(double value) {
    static constexpr std::array<std::string_view, 8> mainNames = {
        "right", "up-right", "up", "up-left", "left", "down-left", "down", "down-right"};
    Direction d = normaliseDirection(value);
    // Every fourth direction has a name: 8 gives index 2, "up", while 5 gives "direction 5".
    if (d % 4 == 0) return std::string(mainNames[static_cast<std::size_t>(d / 4)]);
    return "direction " + std::to_string(d);
}

}  // namespace marzipod
