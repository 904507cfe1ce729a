/*
 * Builds ids from a prefix, a hyphen and ten characters drawn uniformly from 36. One process-wide
 * Mersenne Twister supplies them, and seedIds can reseed it for a repeatable sequence.
 */
#include "ids.hpp"

#include <random>

namespace marzipod {
namespace {

std::mt19937_64& idGenerator() {
    // Seeded once, on first use, from std::random_device.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

std::string makeId(std::string_view prefix) {
    static constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string id;
    id.reserve(prefix.size() + 11);
    id.append(prefix);
    id.push_back('-');
    for (int i = 0; i < 10; ++i) id.push_back(alphabet[pick(idGenerator())]);
    return id;
}

void seedIds(std::uint64_t seed) { idGenerator().seed(seed); }

}  // namespace marzipod
