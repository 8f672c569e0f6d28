// An exact unsigned count of up to 128 bits, for chances taken over the random values of three
// draws at once (2^72 cases), where 64 bits fall short and no portable wider integer exists.
#pragma once

#include <QString>
#include <cstdint>

namespace wyrdling {

class WideCount {
public:
  constexpr WideCount() = default;
  constexpr WideCount(std::uint64_t value) : low_(value) {}  // a plain count widens without ceremony

  // a x b, exactly.
  static WideCount product(std::uint64_t a, std::uint64_t b);

  WideCount& operator+=(const WideCount& other);
  WideCount shiftedLeft(int bits) const;
  WideCount shiftedRight(int bits) const;
  // The value's lowest bits only (the rest cleared).
  WideCount lowBits(int bits) const;

  bool isZero() const { return high_ == 0 && low_ == 0; }
  bool isEven() const { return (low_ & 1u) == 0; }
  std::uint64_t high() const { return high_; }
  std::uint64_t low() const { return low_; }

  // In decimal digits, such as "4722366482869645213696".
  QString toDecimal() const;

  friend bool operator==(const WideCount&, const WideCount&) = default;

private:
  constexpr WideCount(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

}  // namespace wyrdling
