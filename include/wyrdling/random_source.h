// The random source of name batches: single-precision values in [0, 1), re-seeded from the clock
// at the start of every batch. Small and inline because a batch may draw hundreds of millions of values.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

namespace wyrdling {

// What the pick rule asks of a random source: each next() a value r with 0 <= r < 1. A source may
// also give the same values as whole numbers, nextBits24() = r x 2^24, for picking without floating
// point. ClockSeededRandom is one such source.
template <typename Random>
concept PickRandomSource = requires(Random random) {
  { random.next() } -> std::convertible_to<float>;
};

// A source for batches, which start afresh: reseed() gives it a new seed.
template <typename Random>
concept BatchRandomSource = PickRandomSource<Random> && requires(Random random) { random.reseed(); };

class ClockSeededRandom final {
public:
  ClockSeededRandom() { reseed(); }

  // Seeds from a high-resolution clock mixed with a counter, so two batches in one tick still differ.
  void reseed();
  // A fixed seed gives the same values on every machine.
  void seed(std::uint64_t value);

  // The next value r with 0 <= r < 1, with 24 random bits (all a float holds).
  float next() { return static_cast<float>(nextBits24()) * 0x1p-24f; }
  // The same value as a whole number k, r being k / 2^24: for picking without floating point.
  std::uint32_t nextBits24() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<std::uint32_t>(state_ >> 40);
  }
  // The next three values at once, the same as three calls of nextBits24(): each state is reached
  // from the current one by its own multiply, so the three do not wait on one another.
  std::array<std::uint32_t, 3> nextThreeBits24() {
    const std::uint64_t first = state_ * kMultiplier + kIncrement;
    const std::uint64_t second = state_ * kMultiplier2 + kIncrement2;
    state_ = state_ * kMultiplier3 + kIncrement3;
    return {static_cast<std::uint32_t>(first >> 40), static_cast<std::uint32_t>(second >> 40),
            static_cast<std::uint32_t>(state_ >> 40)};
  }

private:
  // A 64-bit linear congruential generator (Knuth's MMIX constants): one multiply and one add a value,
  // and its top 24 bits, the only ones used, have a period of 2^64.
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
  static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
  // Two and three steps in one: s -> a^2 s + (a + 1) c and s -> a^3 s + (a^2 + a + 1) c, modulo 2^64.
  static constexpr std::uint64_t kMultiplier2 = kMultiplier * kMultiplier;
  static constexpr std::uint64_t kIncrement2 = (kMultiplier + 1) * kIncrement;
  static constexpr std::uint64_t kMultiplier3 = kMultiplier2 * kMultiplier;
  static constexpr std::uint64_t kIncrement3 = (kMultiplier2 + kMultiplier + 1) * kIncrement;

  std::uint64_t state_ = 0;
};

}  // namespace wyrdling
