#include "style/length_shares.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "wyrdling/part_list.h"

namespace wyrdling {

namespace {

// A length the candidates make less often than this share of the time is too rare to measure.
constexpr double kMeasurableShare = 1.0 / 128;

}  // namespace

LengthShares LengthShares::fromNames(const QStringList& names) {
  LengthShares shares;
  shares.counts_.assign(1, 0);
  for (const QString& name : names) {
    const auto length = static_cast<std::size_t>(partLength(name));
    if (length >= shares.counts_.size()) shares.counts_.resize(length + 1, 0);
    ++shares.counts_[length];
  }
  return shares;
}

std::optional<LengthShares> LengthShares::fromRecords(const QStringList& records, std::size_t longestName) {
  if (records.isEmpty()) return std::nullopt;
  LengthShares shares;
  long long total = 0;
  // One record: how many examples have each length from 0 up, separated by spaces. Read in place:
  // a damaged record may hold millions of fields.
  const QStringView record = records.front();
  for (qsizetype start = 0;;) {
    const qsizetype space = record.indexOf(u' ', start);
    const qsizetype end = space < 0 ? record.size() : space;
    // A length no name of the file can have: not what a learned file holds.
    if (shares.counts_.size() > longestName) return std::nullopt;
    bool ok = false;
    const long long count = record.sliced(start, end - start).toLongLong(&ok);
    // Not what a learned file holds (no file holds that many names): no lengths.
    if (!ok || count < 0 || count > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    shares.counts_.push_back(count);
    total += count;
    if (space < 0) break;
    start = space + 1;
  }
  if (total == 0) return std::nullopt;
  return shares;
}

QStringList LengthShares::records() const {
  QStringList counts;
  for (long long count : counts_) counts.push_back(QString::number(count));
  return {counts.join(u' ')};
}

std::vector<double> LengthShares::keepChances(const std::vector<double>& candidateShares,
                                              const std::vector<double>& distinctShares) const {
  double candidates = 0;
  for (double share : candidateShares) candidates += share;
  // Kept in proportion to how much more often the examples have a length than the candidates do.
  std::vector<double> ratios(candidateShares.size(), 0.0);
  double scale = 0;
  for (std::size_t length = 0; length < candidateShares.size() && length < counts_.size(); ++length) {
    if (candidateShares[length] <= 0) continue;
    const double tilt = length < distinctShares.size() ? std::pow(distinctShares[length], kRepeatTilt) : 1.0;
    ratios[length] = static_cast<double>(counts_[length]) * tilt / candidateShares[length];
    if (candidateShares[length] >= kMeasurableShare * candidates) scale = std::max(scale, ratios[length]);
  }
  if (scale == 0) return {};  // the candidates hardly make the examples' lengths: keep them all
  std::vector<double> chances(candidateShares.size(), 1.0);
  for (std::size_t length = 0; length < chances.size(); ++length) {
    const bool exampleLength = length < counts_.size() && counts_[length] > 0;
    if (!exampleLength) {
      chances[length] = kUnknownLengthChance;
    } else if (candidateShares[length] > 0) {
      chances[length] = std::min(1.0, ratios[length] / scale);
    }
  }
  return chances;
}

}  // namespace wyrdling
