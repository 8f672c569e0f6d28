#include "cli/names_statistics.h"

#include <array>
#include <limits>

#include "cli/distinct_names.h"
#include "cli/name_parts.h"
#include "cli/part_lengths.h"
#include "generator/pick_statistics.h"

namespace wyrdling {

namespace {

const char* const kPartNames[] = {"first", "middle", "last"};

QString partsLine(const NameParts& parts) {
  QStringList described;
  for (int part = 0; part < 3; ++part) {
    const QString name = QString::fromLatin1(kPartNames[part]);
    if (parts.isFixed(part)) {
      described << QStringLiteral("%1 fixed to \"%2\"").arg(name, QString::fromStdString(parts.spelling().texts(part).front()));
    } else {
      const int count = parts.entryCount(part);
      described << QStringLiteral("%1 %2 %3").arg(name).arg(count).arg(count == 1 ? "entry" : "entries");
    }
  }
  return described.join(QStringLiteral(", "));
}

QString filterLine(LengthRange range) {
  constexpr int kUnbounded = std::numeric_limits<int>::max();
  if (range.max == kUnbounded) {
    return range.min == 0 ? QStringLiteral("none") : QStringLiteral("%1 or more characters").arg(range.min);
  }
  return QStringLiteral("%1 to %2 characters").arg(range.min).arg(range.max);
}

QString combinationsLine(const NameParts& parts) {
  // A drawn list of n entries gives n + 1 picks (the empty part one of them); a fixed part one.
  unsigned long long combinations = 1;
  QStringList factors;
  for (int part = 0; part < 3; ++part) {
    const int picks = parts.isFixed(part) ? 1 : parts.entryCount(part) + 1;
    combinations *= static_cast<unsigned long long>(picks);
    factors << QStringLiteral("%1 %2").arg(QString::fromLatin1(kPartNames[part])).arg(picks);
  }
  return QStringLiteral("%1 (%2; a list of n entries gives n + 1 picks, the empty part included)")
      .arg(combinations)
      .arg(factors.join(QStringLiteral(" x ")));
}

}  // namespace

QString statisticsText(const NameParts& parts, LengthRange range) {
  const std::array<LengthDistribution, 3> positions = {positionLengths(parts, 0), positionLengths(parts, 1),
                                                       positionLengths(parts, 2)};
  const std::array<LengthDistribution, 3> chances = {pickedLengths(parts, 0), pickedLengths(parts, 1),
                                                     pickedLengths(parts, 2)};
  const auto names = distinctPassingNames(parts, range);
  const BinaryFraction chance = passChance(chances, range);

  QString text;
  const auto addLine = [&text](const char* label, const QString& value) {
    text += QString::fromLatin1(label) + QStringLiteral(": ") + value + QLatin1Char('\n');
  };
  addLine("Parts", partsLine(parts));
  addLine("Length filter", filterLine(range));
  addLine("Combinations of picks", combinationsLine(parts));
  addLine("Combinations that pass", QString::number(passingCombinations(parts, range)));
  addLine("Distinct lengths that pass", QString::number(passingLengthCount(positions, range)));
  addLine("Distinct names that pass",
          names ? QString::number(names->size())
                : QStringLiteral("not counted (more than %1 combinations pass)").arg(kDistinctNameListLimit));
  addLine("Chance that a candidate passes", chance.exactDecimal() + QStringLiteral(" = ") + chance.ratio());
  return text;
}

}  // namespace wyrdling
