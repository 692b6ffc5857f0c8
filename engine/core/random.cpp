/*
 * A generator with 128 bits of state, filled from a 32-bit seed by splitmix64. Draws go through
 * nextU32, which advances the state one step, so a result depends on the seed and on how many
 * steps came before; an integer range may take several.
 */
#include "engine/core/random.hpp"

#include <cstdint>
#include <random>
#include <utility>

namespace engine {

namespace {

std::uint32_t rotl(std::uint32_t x, int k) {
    // k must be 1 to 31, since a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

std::uint64_t splitmix64(std::uint64_t& x) {
    // Advances the caller's x, so two calls in a row give different values.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random() {
    std::random_device rd;
    seed(rd());
}

void Random::seed(std::uint32_t seedValue) {
    std::uint64_t x = seedValue;
    const std::uint64_t a = splitmix64(x);
    const std::uint64_t b = splitmix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never moves
}

std::uint32_t Random::nextU32() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Random::range(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    return lo + (hi - lo) * value();
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened first, because hiExclusive - lo can overflow int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    // Lemire's multiply-and-reject: unbiased for every span.
    std::uint64_t m = static_cast<std::uint64_t>(nextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    // The high half of m is the result and the low half decides rejection. For span 6 the
    // threshold is 4, so low values 0 to 3 are drawn again; a draw of 0xC0000000 gives high 4 and
    // is kept. The threshold is below span, so a larger low skips the division.
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(nextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

Random& random() {
    // Built and seeded on first use; all callers share one sequence, so an extra draw anywhere
    // shifts the later ones.
    static Random instance;
    return instance;
}

}  // namespace engine
