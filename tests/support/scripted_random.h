// A random source that hands out exact values, so tests can aim the pick rule at its boundaries.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace wyrdling {

class ScriptedRandom {
public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

  void reseed() { ++reseeds_; }
  float next() {
    if (draws_ >= values_.size()) {
      ADD_FAILURE() << "the script ran out of values";
      return 0.0f;
    }
    return values_[draws_++];
  }

  int reseeds() const { return reseeds_; }
  std::size_t draws() const { return draws_; }

private:
  std::vector<float> values_;
  int reseeds_ = 0;
  std::size_t draws_ = 0;
};

}  // namespace wyrdling
