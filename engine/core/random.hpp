#pragma once

#include <cstdint>

namespace engine {

// The game's general-purpose random generator (xoshiro128**). Seeded from the OS by default;
// tests and --seed call seed() to make a run reproducible. Results are the same on every
// platform for the same seed, unlike the std distributions.
class Random {
  public:
    Random();  // seeded from std::random_device
    explicit Random(std::uint32_t seedValue) { seed(seedValue); }

    void seed(std::uint32_t seedValue);
    // Uniform in [lo, hiExclusive); lo when the range is empty.
    int range(int lo, int hiExclusive);
    // Uniform in [lo, hi], both ends included; the bounds may come in either order.
    float range(float lo, float hi);
    // Uniform in [0, 1].
    float value();
    std::uint32_t nextU32();

  private:
    std::uint32_t s_[4] = {};
};

// The process-wide generator that world.random() also returns.
Random& random();

}  // namespace engine
