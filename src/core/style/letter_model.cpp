#include "style/letter_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>

#include "lists/sorted_runs.h"

namespace wyrdling {

using namespace letter_sequences;

namespace {

// Each record of the sequence counts section holds counts separated by spaces, one for each of the
// join filter's sequences in their order.
constexpr qsizetype kCountsPerRecord = 64;
// Stands before the edge in the context of a name's first and second letter; never a code point.
constexpr char32_t kNone = 0x1FFFFF;
// Above this mean, LetterModel::expectedLog2 is a two-term expansion, its error below 1e-5 bits;
// well below it, the series starts from a chance exp(-mean) that is still a normal double.
constexpr double kLargeMean = 500;

}  // namespace

LetterModel::LetterModel(std::vector<std::pair<Sequence, std::uint32_t>> counts) {
  std::set<char32_t> symbols;
  std::vector<std::pair<Sequence, double>> followers;
  std::vector<std::pair<std::uint64_t, double>> contexts;
  followers.reserve(counts.size());
  contexts.reserve(counts.size());
  counts_.reserve(counts.size());
  for (const auto& [sequence, count] : counts) {
    counts_.push_back(count);
    const char32_t a = codePointAt(sequence.first, 0), b = codePointAt(sequence.first, 1),
                   c = codePointAt(sequence.first, 2), d = sequence.second;
    const double n = count;
    followers.push_back({sequence, n});
    contexts.push_back({sequence.first, n});
    // A sequence that starts a name also tells how names begin: its first and second letter after
    // the edge alone.
    if (a == kEdge) {
      followers.push_back({{packed(kNone, kNone, kEdge), b}, n});
      contexts.push_back({packed(kNone, kNone, kEdge), n});
      followers.push_back({{packed(kNone, kEdge, b), c}, n});
      contexts.push_back({packed(kNone, kEdge, b), n});
    }
    symbols.insert({a, b, c, d});
  }
  const double contextSmoothing = kSmoothing * static_cast<double>(std::max<std::size_t>(symbols.size(), 1));
  // Counts repeat a lot, and each expectation sums a series: each different count once.
  std::map<std::pair<double, double>, double> known;
  const auto log2Of = [&](double count, double offset) {
    const auto [at, added] = known.try_emplace({count, offset}, 0.0);
    if (added) at->second = expectedLog2(count, offset);
    return at->second;
  };
  counts = {};
  sortAndSumRuns(followers, &std::pair<Sequence, double>::first, &std::pair<Sequence, double>::second);
  for (auto& [sequence, count] : followers) count = log2Of(count, kSmoothing);
  sortAndSumRuns(contexts, &std::pair<std::uint64_t, double>::first, &std::pair<std::uint64_t, double>::second);
  for (auto& [context, count] : contexts) count = log2Of(count, contextSmoothing);
  log2Followers_ = FlatTable<Sequence, double>(followers);
  followers = {};
  log2Contexts_ = FlatTable<std::uint64_t, double>(contexts);
  log2Unseen_ = std::log2(kSmoothing);
  log2UnseenContext_ = std::log2(contextSmoothing);
}

double LetterModel::expectedLog2(double count, double offset) {
  const double mean = count * kNewListShare;
  if (mean > kLargeMean) {
    // The series needs many terms and its second-order expansion is as good.
    return std::log2(mean + offset) - mean / (2 * std::numbers::ln2 * (mean + offset) * (mean + offset));
  }
  double sum = 0;
  double chance = std::exp(-mean);  // of the new list holding it 0 times
  const double last = mean + 12 * std::sqrt(mean) + 30;  // beyond it, the chances add nothing
  for (double times = 0; times <= last; ++times) {
    sum += chance * std::log2(times + offset);
    chance *= mean / (times + 1);
  }
  return sum;
}

LetterModel LetterModel::fromNames(const QStringList& names) {
  return LetterModel(countedSequencesOf(names));
}

std::optional<LetterModel> LetterModel::fromRecords(const QStringList& records, const JoinFilter& joins) {
  const std::vector<Sequence>& sequences = joins.sequences();
  std::vector<std::pair<Sequence, std::uint32_t>> counts;
  counts.reserve(sequences.size());
  for (const QString& record : records) {
    for (const QString& field : record.split(u' ')) {
      bool ok = false;
      const qulonglong count = field.toULongLong(&ok);
      // Not what a learned file holds: no model.
      if (!ok || count == 0 || count > std::numeric_limits<std::int32_t>::max() || counts.size() == sequences.size()) {
        return std::nullopt;
      }
      counts.push_back({sequences[counts.size()], static_cast<std::uint32_t>(count)});
    }
  }
  if (counts.empty() || counts.size() != sequences.size()) return std::nullopt;
  return LetterModel(std::move(counts));
}

QStringList LetterModel::records() const {
  QStringList records;
  QStringList record;
  for (std::uint32_t count : counts_) {
    record.push_back(QString::number(count));
    if (record.size() == kCountsPerRecord) {
      records.push_back(record.join(u' '));
      record.clear();
    }
  }
  if (!record.isEmpty()) records.push_back(record.join(u' '));
  return records;
}

double LetterModel::log2Chance(const std::u32string& first, const std::u32string& middle,
                               const std::u32string& last) const {
  const MarkedName at(first, middle, last);
  double log2Sum = 0;
  for (std::size_t i = 1; i < at.size(); ++i) {
    const std::uint64_t context = packed(i >= 3 ? at[i - 3] : kNone, i >= 2 ? at[i - 2] : kNone, at[i - 1]);
    log2Sum += log2Followers_.valueOf(Sequence{context, at[i]}, log2Unseen_) -
               log2Contexts_.valueOf(context, log2UnseenContext_);
  }
  return log2Sum;
}

}  // namespace wyrdling
