#include "rng.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace marzipod {

namespace {

std::uint32_t reduceSeed(double seed) {
    if (!std::isfinite(seed)) return 0;
    // Whole part, modulo 2^32, negative seeds wrapping as unsigned arithmetic does.
    double whole = std::trunc(seed);
    double reduced = std::fmod(whole, 4294967296.0);
    if (reduced < 0) reduced += 4294967296.0;
    return static_cast<std::uint32_t>(reduced);
}

}  // namespace

Rng::Rng(double seed) : s(reduceSeed(seed)) {}

double Rng::next() {
    s += 0x6D2B79F5u;
    std::uint32_t e = s;
    e = (e ^ (e >> 15)) * (e | 1u);
    e ^= e + (e ^ (e >> 7)) * (e | 61u);
    return static_cast<double>(e ^ (e >> 14)) / 4294967296.0;
}

std::int64_t Rng::integer(double n) {
    double r = next();
    if (!(n > 0)) return 0;
    // Counts beyond exact doubles (or infinite ones) are held at 2^53, where
    // converting to a whole number stays defined.
    double value = std::floor(r * n);
    return static_cast<std::int64_t>(std::isfinite(value) ? std::min(value, 9007199254740992.0) : 9007199254740992.0);
}

double Rng::range(double a, double b) { return a + next() * (b - a); }

double clockSeed() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace marzipod
