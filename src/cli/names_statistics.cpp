#include "cli/names_statistics.h"

#include <QCoreApplication>
#include <QSet>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "draw/distinct_names.h"
#include "draw/name_generation.h"
#include "draw/name_parts.h"
#include "draw/part_lengths.h"
#include "draw/pick_statistics.h"
#include "wyrdling/count_text.h"

namespace wyrdling {

namespace {

// The context of these texts in the translations.
constexpr char kContext[] = "NamesStatistics";

// Uses the same context as every QT_TRANSLATE_NOOP marker in this file, so the marked texts are
// found in the translations when they are looked up here.
QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// These are only marked for extraction here; each use translates them through translated.
const char* const kPartNames[] = {QT_TRANSLATE_NOOP("NamesStatistics", "first"),
                                  QT_TRANSLATE_NOOP("NamesStatistics", "middle"),
                                  QT_TRANSLATE_NOOP("NamesStatistics", "last")};

// A fixed part is shown by its text and a drawn part by its entry count, singular for one entry.
// For example: "first 12 entries, middle fixed to "an", last 1 entry".
QString partsLine(const NameParts& parts) {
  QStringList described;
  for (int part = 0; part < 3; ++part) {
    const QString name = translated(kPartNames[part]);
    if (parts.isFixed(part)) {
      described << translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 fixed to \"%2\""))
                       .arg(name, QString::fromStdString(parts.spelling().texts(part).front()));
    } else {
      const int count = parts.entryCount(part);
      described << (count == 1 ? translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 %2 entry"))
                               : translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 %2 entries")))
                       .arg(name)
                       .arg(count);
    }
  }
  return described.join(QStringLiteral(", "));
}

// A max equal to int's maximum means no upper bound; if min is also 0, nothing is filtered and the
// line reads "none".
QString filterLine(LengthRange range) {
  constexpr int kUnbounded = std::numeric_limits<int>::max();
  if (range.max == kUnbounded) {
    return range.min == 0 ? translated(QT_TRANSLATE_NOOP("NamesStatistics", "none"))
                          : translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 or more characters")).arg(range.min);
  }
  return translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 to %2 characters")).arg(range.min).arg(range.max);
}

// For example, lists of 3 and 4 entries and a fixed last part give 4 x 5 x 1 = 20 combinations,
// printed with the factors "first 4 x middle 5 x last 1".
QString combinationsLine(const NameParts& parts) {
  // A drawn list of n entries gives n + 1 picks (the empty part one of them); a fixed part one.
  unsigned long long combinations = 1;
  QStringList factors;
  for (int part = 0; part < 3; ++part) {
    const int picks = parts.isFixed(part) ? 1 : parts.entryCount(part) + 1;
    combinations *= static_cast<unsigned long long>(picks);
    factors << QStringLiteral("%1 %2").arg(translated(kPartNames[part])).arg(picks);
  }
  return translated(QT_TRANSLATE_NOOP("NamesStatistics",
                                      "%1 (%2; a list of n entries gives n + 1 picks, the empty part included)"))
      .arg(combinations)
      .arg(factors.join(QStringLiteral(" x ")));
}

}  // namespace

// Zero or less prints 0 %. Below 1 %, the chance is shown as its rounded inverse, so 0.004 reads
// "about 1 in 250".
QString chanceText(double chance, int digits) {
  if (chance <= 0.0) return translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 %")).arg(0);
  if (chance < 0.01) {
    return translated(QT_TRANSLATE_NOOP("NamesStatistics", "about 1 in %1")).arg(countText(std::llround(1.0 / chance)));
  }
  QString percent = QString::number(chance * 100.0, 'g', digits);
  // Rounding with 'g' can turn a chance short of 1 into 100. For example, 0.9999996 at 6 digits is
  // 99.99996, which prints as "100", so the digit count grows until the text reads "99.99996" or
  // reaches 17 digits.
  while (chance < 1.0 && percent == QLatin1String("100") && digits < 17) {
    percent = QString::number(chance * 100.0, 'g', ++digits);
  }
  return translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 %")).arg(percent);
}

namespace {

// The fraction is a 128-bit numerator over 2^exponent. The high half is scaled by 2^(64 -
// exponent) and the low half by 2^-exponent, so a high half of 1, a low half of 0 and an exponent
// of 64 give 1.0.
double toDouble(const BinaryFraction& fraction) {
  return std::ldexp(static_cast<double>(fraction.numerator.high()), 64 - fraction.exponent) +
         std::ldexp(static_cast<double>(fraction.numerator.low()), -fraction.exponent);
}

// How many candidates a learned file's figures are drawn from, with a fixed seed so that they are
// the same on every run: enough for two or three exact digits.
constexpr long long kSampledCandidates = 200'000;
// The fixed seed makes the sample, and so every drawn figure, the same on each run.
constexpr std::uint32_t kSampleSeed = 1;

// A learned style keeps a candidate by chances worked out name by name, so what the file draws is
// measured by drawing, exactly as names are drawn.
void addDrawnFigures(const NameParts& parts, LengthRange range,
                     const std::function<void(const char*, const QString&)>& addLine) {
  // Seeded before CandidateKeeping receives it, so the candidates and the keeping both draw from
  // the one seeded sequence.
  ClockSeededRandom random;
  random.seed(kSampleSeed);
  CandidateKeeping keeping(parts, range, random);
  long long kept = 0;
  QSet<QString> names;
  // The callback reports whether a candidate is kept. Kept candidates are counted, and their
  // joined names are gathered in a set, so a repeated name counts once.
  drawPassing(parts, range, random, kSampledCandidates, kSampledCandidates, [&](const PickedParts& picked) {
    if (!keeping.keeps(picked)) return false;
    ++kept;
    names.insert(parts.joinedName(picked, std::numeric_limits<qsizetype>::max()));
    return true;
  });
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Learned style"),
          translated(QT_TRANSLATE_NOOP("NamesStatistics",
                                       "yes; the figures below come from %1 candidates drawn as its names are drawn"))
              .arg(countText(kSampledCandidates)));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Candidates kept"),
          translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1 of %2 (%3)"))
              .arg(countText(kept), countText(kSampledCandidates),
                   chanceText(static_cast<double>(kept) / kSampledCandidates, 3)));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Different names among them"), countText(names.size()));
}

}  // namespace

QString statisticsText(const NameParts& parts, LengthRange range) {
  QString text;
  // Labels arrive untranslated, marked with QT_TRANSLATE_NOOP, and are translated here;
  // addDrawnFigures passes marked labels the same way.
  const auto addLine = [&text](const char* label, const QString& value) {
    text += translated(QT_TRANSLATE_NOOP("NamesStatistics", "%1: %2")).arg(translated(label), value) + QLatin1Char('\n');
  };
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Parts"), partsLine(parts));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Length filter"), filterLine(range));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Combinations of picks"), combinationsLine(parts));
  // A style that may drop candidates cannot be counted from the lists alone, so such a file gets
  // only the drawn figures.
  if (!parts.keepsEveryCandidate()) {
    addDrawnFigures(parts, range, addLine);
    return text;
  }

  const std::array<LengthDistribution, 3> positions = {positionLengths(parts, 0), positionLengths(parts, 1),
                                                       positionLengths(parts, 2)};
  const std::array<LengthDistribution, 3> chances = {pickedLengths(parts, 0), pickedLengths(parts, 1),
                                                     pickedLengths(parts, 2)};
  // Empty when too many combinations pass to list them; the line below then reports that limit
  // through kDistinctNameListLimit.
  const auto names = distinctPassingNames(parts, range);
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Combinations that pass"),
          QString::number(passingCombinations(parts, range)));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Distinct lengths that pass"),
          QString::number(passingLengthCount(positions, range)));
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Distinct names that pass"),
          names ? QString::number(names->size())
                : translated(QT_TRANSLATE_NOOP("NamesStatistics", "not counted (more than %1 combinations pass)"))
                      .arg(kDistinctNameListLimit));
  // Six significant digits here, against three for the kept share of a drawn sample.
  addLine(QT_TRANSLATE_NOOP("NamesStatistics", "Chance that a candidate passes"),
          chanceText(toDouble(passChance(chances, range)), 6));
  return text;
}

}  // namespace wyrdling
