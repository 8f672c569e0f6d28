// The random source of name batches: single-precision values in [0, 1), re-seeded from the clock
// at the start of every batch. Small and inline because a batch may draw hundreds of millions of values.
#pragma once

#include <cstdint>

class ClockSeededRandom final {
public:
  ClockSeededRandom() { reseed(); }

  // Seeds from a high-resolution clock mixed with a counter, so two batches in one tick still differ.
  void reseed();
  // A fixed seed gives the same values on every machine.
  void seed(std::uint64_t value);

  // The next value r with 0 <= r < 1, with 24 random bits (all a float holds).
  float next() { return static_cast<float>(nextBits() >> 8) * 0x1p-24f; }

private:
  // xoshiro128+: fast, and good enough in its high bits, which are the ones used.
  std::uint32_t nextBits() {
    const std::uint32_t result = state_[0] + state_[3];
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = (state_[3] << 11) | (state_[3] >> 21);
    return result;
  }

  std::uint32_t state_[4] = {};
};
