/*
 * Computes exact pick statistics by counting random values instead of sampling. positionWeights
 * splits the 2^24 values of r among positions at the rounding boundaries, and the length functions
 * fold those weights, or ones, into ascending distributions. passingWeight and passingLengthCount
 * combine the first two parts, then scan the last part for totals inside the range. passChance
 * puts the weight over 2^72 and reduces it.
 */
#include "draw/pick_statistics.h"

#include <algorithm>
#include <map>

#include "lists/sorted_runs.h"

namespace wyrdling {

namespace {

// r = k / 2^24 and the position is n x r rounded, halves to even; in whole numbers the boundary
// between positions p - 1 and p lies at n x k = p x 2^24 - 2^23.
std::int64_t valuesBelowPosition(std::int64_t count, std::int64_t position) {
  // With count 3 and position 1 the boundary is 2^23 = 8,388,608; ceiling division gives 2,796,203
  // values of k below it.
  const std::int64_t boundary = position * kRandomValueCount - kRandomValueCount / 2;
  std::int64_t below = (boundary + count - 1) / count;  // the k with n x k < boundary
  // When n x k lands exactly on the boundary, n x r is exactly p - 0.5. Halves-to-even rounding
  // then sends it to p - 1 when p - 1 is even, so that k also counts below.
  const bool tieGoesDown = boundary % count == 0 && (position - 1) % 2 == 0;
  if (tieGoesDown) ++below;
  return below;
}

LengthDistribution distributionOf(const PartList& list, const std::vector<std::int64_t>& weights) {
  std::map<long long, std::uint64_t> byLength;
  for (int position = 0; position <= list.count(); ++position) {
    byLength[list.lengths()[position]] += static_cast<std::uint64_t>(weights[position]);
  }
  LengthDistribution distribution;
  distribution.reserve(byLength.size());
  // std::map iterates its keys in ascending order, which gives the one-entry-per-length order that
  // LengthDistribution requires.
  for (const auto& [length, weight] : byLength) distribution.push_back({length, weight});
  return distribution;
}

// The first and middle parts together: every sum of their lengths with its combined weight.
LengthDistribution combined(const LengthDistribution& a, const LengthDistribution& b) {
  LengthDistribution sums;
  sums.reserve(a.size() * b.size());
  for (const LengthWeight& x : a) {
    for (const LengthWeight& y : b) sums.push_back({x.length + y.length, x.weight * y.weight});
  }
  // Sums can repeat (1 + 3 and 2 + 2 both give 4), yet the result must be ascending with each
  // length once.
  sortAndSumRuns(sums, &LengthWeight::length, &LengthWeight::weight);
  return sums;
}

// The first index whose length is at least the given one.
std::size_t firstAtLeast(const LengthDistribution& lengths, long long length) {
  return static_cast<std::size_t>(
      std::lower_bound(lengths.begin(), lengths.end(), length,
                       [](const LengthWeight& entry, long long value) { return entry.length < value; }) -
      lengths.begin());
}

}  // namespace

std::vector<std::int64_t> positionWeights(int count) {
  if (count <= 0) return {kRandomValueCount};
  std::vector<std::int64_t> weights(static_cast<std::size_t>(count) + 1);
  std::int64_t below = 0;
  for (int position = 0; position <= count; ++position) {
    // The last position takes everything from its lower boundary up to 2^24, so the weights always
    // add up to exactly 2^24.
    const std::int64_t belowNext = position == count ? kRandomValueCount : valuesBelowPosition(count, position + 1);
    weights[position] = belowNext - below;
    below = belowNext;
  }
  return weights;
}

LengthDistribution pickedLengths(const PartList& list) { return distributionOf(list, positionWeights(list.count())); }

LengthDistribution positionLengths(const PartList& list) {
  return distributionOf(list, std::vector<std::int64_t>(static_cast<std::size_t>(list.count()) + 1, 1));
}

WideCount passingWeight(const std::array<LengthDistribution, 3>& parts, LengthRange range) {
  const LengthDistribution& last = parts[2];
  // lastBelow[i] is the total weight of the entries before i, so a run from..to-1 costs one
  // subtraction.
  std::vector<std::uint64_t> lastBelow(last.size() + 1, 0);  // weight of the last part's shorter lengths
  for (std::size_t i = 0; i < last.size(); ++i) lastBelow[i + 1] = lastBelow[i] + last[i].weight;

  WideCount total;
  for (const LengthWeight& firstTwo : combined(parts[0], parts[1])) {
    // [from, to) are the last-part lengths that bring the total into the range. For example, min
    // 4, max 7 and a first-two length of 3 select last lengths 1 through 4.
    const std::size_t from = firstAtLeast(last, range.min - firstTwo.length);
    const std::size_t to = firstAtLeast(last, static_cast<long long>(range.max) - firstTwo.length + 1);
    if (from < to) total += WideCount::product(firstTwo.weight, lastBelow[to] - lastBelow[from]);
  }
  return total;
}

long long passingLengthCount(const std::array<LengthDistribution, 3>& parts, LengthRange range) {
  std::vector<long long> totals;
  for (const LengthWeight& firstTwo : combined(parts[0], parts[1])) {
    for (const LengthWeight& last : parts[2]) {
      if (range.accepts(firstTwo.length + last.length)) totals.push_back(firstTwo.length + last.length);
    }
  }
  std::sort(totals.begin(), totals.end());
  return std::unique(totals.begin(), totals.end()) - totals.begin();
}

BinaryFraction BinaryFraction::reduced(WideCount numerator, int exponent) {
  if (numerator.isZero()) return {numerator, 0};
  // The loop stops at exponent 0 or at an odd numerator, so 6/2^3 becomes 3/2^2.
  while (exponent > 0 && numerator.isEven()) {
    numerator = numerator.shiftedRight(1);
    --exponent;
  }
  return {numerator, exponent};
}

QString BinaryFraction::exactDecimal() const {
  QString text = numerator.shiftedRight(exponent).toDecimal();
  WideCount rest = numerator.lowBits(exponent);
  if (rest.isZero()) return text;
  text += QLatin1Char('.');
  // rest < 2^exponent <= 2^124, so ten times it still fits.
  while (!rest.isZero()) {
    // 8 x rest + 2 x rest = 10 x rest. For 1/2^2, rest 1 gives 10: digit 2, rest 2. Then 20 gives
    // digit 5, rest 0, for ".25".
    WideCount tenfold = rest.shiftedLeft(3);
    tenfold += rest.shiftedLeft(1);
    text += QChar(u'0' + static_cast<char16_t>(tenfold.shiftedRight(exponent).low()));
    rest = tenfold.lowBits(exponent);
  }
  return text;
}

QString BinaryFraction::ratio() const {
  return numerator.toDecimal() + QLatin1Char('/') + WideCount(1).shiftedLeft(exponent).toDecimal();
}

BinaryFraction passChance(const std::array<LengthDistribution, 3>& pickedParts, LengthRange range) {
  // Three draws of 24 bits make 2^72 equally likely triples, which is the denominator.
  return BinaryFraction::reduced(passingWeight(pickedParts, range), 3 * kRandomValueBits);
}

}  // namespace wyrdling
