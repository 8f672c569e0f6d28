/*
 * Seeds ClockSeededRandom from a clock reading and a shared counter. The stored state is one
 * splitMix64 output of that seed rather than the raw value.
 */
#include "wyrdling/random_source.h"

#include <atomic>
#include <chrono>

namespace wyrdling {

namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void ClockSeededRandom::reseed() {
  static std::atomic<std::uint64_t> batches{0};
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The process-wide counter changes the seed between calls, so reseeds on the same clock tick are
  // not seeded from the tick alone.
  const std::uint64_t counter = batches.fetch_add(1, std::memory_order_relaxed);
  seed(static_cast<std::uint64_t>(ticks) ^ (counter * 0xD1B54A32D192ED03ull));
}

void ClockSeededRandom::seed(std::uint64_t value) {
  // Mixed first, so that nearby seeds (clock ticks) start far apart.
  std::uint64_t mixer = value;
  state_ = splitMix64(mixer);
}

}  // namespace wyrdling
