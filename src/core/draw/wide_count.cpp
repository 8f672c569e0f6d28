/*
 * Implements WideCount as two 64-bit halves treated as one 128-bit number. It provides exact 64 x
 * 64 products, carrying addition, shifts and masks, and decimal printing by repeated division by
 * ten.
 */
#include "draw/wide_count.h"

#include <algorithm>
#include <array>

namespace wyrdling {

WideCount WideCount::product(std::uint64_t a, std::uint64_t b) {
  // Schoolbook multiplication on 32-bit halves; every partial product fits 64 bits.
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  // middle gathers the three terms that land at bit 32. Each is below 2^32, so their sum fits in
  // 64 bits, and its top bits carry into high.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
  const std::uint64_t low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
  const std::uint64_t high = highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
  return WideCount(high, low);
}

WideCount& WideCount::operator+=(const WideCount& other) {
  const std::uint64_t low = low_ + other.low_;
  // Unsigned sums wrap, so the new low half is smaller than low_ exactly when it overflowed, which
  // carries 1.
  high_ += other.high_ + (low < low_ ? 1u : 0u);
  low_ = low;
  return *this;
}

WideCount WideCount::shiftedLeft(int bits) const {
  if (bits <= 0) return *this;
  if (bits >= 128) return WideCount();
  // For example, shifting by 70 moves low_ up 6 bits into the high half and clears the low half.
  if (bits >= 64) return WideCount(low_ << (bits - 64), 0);
  return WideCount((high_ << bits) | (low_ >> (64 - bits)), low_ << bits);
}

WideCount WideCount::shiftedRight(int bits) const {
  if (bits <= 0) return *this;
  if (bits >= 128) return WideCount();
  if (bits >= 64) return WideCount(0, high_ >> (bits - 64));
  // Here bits is 1 to 63, so neither shift reaches 64, which C++ leaves undefined.
  return WideCount(high_ >> bits, (low_ >> bits) | (high_ << (64 - bits)));
}

WideCount WideCount::lowBits(int bits) const {
  if (bits <= 0) return WideCount();
  if (bits >= 128) return *this;
  if (bits >= 64) return WideCount(bits == 64 ? 0 : high_ & ((std::uint64_t{1} << (bits - 64)) - 1), low_);
  return WideCount(0, low_ & ((std::uint64_t{1} << bits) - 1));
}

QString WideCount::toDecimal() const {
  // Long division by 10 on 32-bit limbs, most significant first.
  std::array<std::uint32_t, 4> limbs = {static_cast<std::uint32_t>(high_ >> 32), static_cast<std::uint32_t>(high_),
                                        static_cast<std::uint32_t>(low_ >> 32), static_cast<std::uint32_t>(low_)};
  QString digits;
  do {
    std::uint64_t remainder = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t current = (remainder << 32) | limb;
      // The remainder stays below 10, so current stays below 10 x 2^32 and the quotient fits back
      // into a 32-bit limb.
      limb = static_cast<std::uint32_t>(current / 10);
      remainder = current % 10;
    }
    digits.prepend(QChar(u'0' + static_cast<char16_t>(remainder)));
  } while (std::any_of(limbs.begin(), limbs.end(), [](std::uint32_t limb) { return limb != 0; }));
  return digits;
}

}  // namespace wyrdling
