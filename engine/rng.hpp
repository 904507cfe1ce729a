#pragma once
// The game's one random generator (Mulberry32). Every random choice in the
// engine and in the events draws from it, in the order the code asks, so a
// game replayed with the same seed and the same input plays identically.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace marzipod {

struct Rng {
    std::uint32_t s = 0;

    // The seed is reduced modulo 2^32.
    explicit Rng(double seed = 0);

    double next();                 // in [0, 1)
    std::int64_t integer(double n);  // floor(next() * max(0, n)); always consumes one step
    double range(double a, double b);  // a + next() * (b - a)

    // An element at random; nothing (and no step consumed) for an empty list.
    template <typename T>
    std::optional<T> pick(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(integer(static_cast<double>(list.size())))];
    }
};

// The default seed: the current time in milliseconds.
double clockSeed();

}  // namespace marzipod
