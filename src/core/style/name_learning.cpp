#include "wyrdling/name_learning.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <vector>

#include "wyrdling/part_list.h"

namespace wyrdling {

namespace {

bool isVowelLetter(QChar c) {
  static QHash<char16_t, bool> cache;
  const auto known = cache.constFind(c.unicode());
  if (known != cache.constEnd()) return *known;
  // The base letter of a letter with diacritics: é and å are vowels as e and a are.
  const QString decomposed = c.decomposition();
  const QChar base = (decomposed.isEmpty() ? c : decomposed.front()).toLower();
  const bool vowel = QStringLiteral("aeiouyæøœ").contains(base);
  cache.insert(c.unicode(), vowel);
  return vowel;
}

bool isY(QChar c) { return c == u'y' || c == u'Y'; }

// Apostrophes, hyphens, spaces and the like; the halves of a letter beyond the BMP are no signs.
bool isSign(QChar c) { return !c.isLetter() && !c.isMark() && !c.isSurrogate(); }

// Which characters of a name are vowels: a y before a vowel is a consonant (Maya, Yara).
std::vector<bool> vowelsOf(const QString& name) {
  std::vector<bool> vowel(static_cast<std::size_t>(name.size()));
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    const bool followedByVowel = i + 1 < name.size() && vowel[static_cast<std::size_t>(i + 1)];
    vowel[static_cast<std::size_t>(i)] = isVowelLetter(name[i]) && !(isY(name[i]) && followedByVowel);
  }
  return vowel;
}

// Splits the letters of name[begin, end), which has signs at most at its front, at its nuclei.
void appendSegmentPieces(const QString& name, const std::vector<bool>& vowel, qsizetype begin, qsizetype end,
                         const QSet<QString>& onsets, QStringList& pieces) {
  const auto isVowelAt = [&](qsizetype i) { return vowel[static_cast<std::size_t>(i)]; };
  qsizetype pieceStart = begin;
  qsizetype i = begin;
  while (i < end && !isVowelAt(i)) ++i;  // the first nucleus
  while (i < end) {
    while (i < end && isVowelAt(i)) ++i;  // past this nucleus
    const qsizetype consonants = i;
    while (i < end && !isVowelAt(i)) ++i;
    if (i == end) break;  // no nucleus follows: the rest ends the last piece
    // The next piece starts with the longest cluster that starts some name, at least one consonant.
    qsizetype split = consonants < i ? i - 1 : i;
    for (qsizetype start = consonants; start < i - 1; ++start) {
      if (onsets.contains(name.mid(start, i - start).toLower())) {
        split = start;
        break;
      }
    }
    pieces.push_back(name.mid(pieceStart, split - pieceStart));
    pieceStart = split;
  }
  pieces.push_back(name.mid(pieceStart, end - pieceStart));
}

// Each entry as often as counted; when they would not fit in a part list, the counts scaled down
// alike, and every piece kept at least once so that every example can still be made.
QStringList weightedEntries(const QMap<QString, qsizetype>& counts, qsizetype total) {
  const qsizetype divisor = (total + PartList::kMaxEntries - 1) / PartList::kMaxEntries;
  QStringList entries;
  for (auto entry = counts.begin(); entry != counts.end(); ++entry) {
    const qsizetype times = std::max<qsizetype>(1, (entry.value() + divisor / 2) / divisor);
    for (qsizetype i = 0; i < times; ++i) entries.push_back(entry.key());
  }
  return entries;
}

}  // namespace

QStringList exampleNames(QStringView text) {
  QStringList names;
  for (QStringView line : text.split(u'\n')) {
    const QStringView name = line.trimmed();
    if (!name.isEmpty()) names.push_back(name.toString());
  }
  return names;
}

QSet<QString> nameOnsets(const QStringList& names) {
  QSet<QString> onsets;
  for (const QString& name : names) {
    const std::vector<bool> vowel = vowelsOf(name);
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter() && !vowel[static_cast<std::size_t>(end)]) ++end;
    if (end > 0) onsets.insert(name.left(end).toLower());
  }
  return onsets;
}

QStringList namePieces(const QString& name, const QSet<QString>& onsets) {
  const std::vector<bool> vowel = vowelsOf(name);
  QStringList pieces;
  qsizetype segmentStart = 0;
  for (qsizetype i = 1; i <= name.size(); ++i) {
    const bool signAfterLetter = i < name.size() && isSign(name[i]) && !isSign(name[i - 1]);
    if (i < name.size() && !signAfterLetter) continue;
    appendSegmentPieces(name, vowel, segmentStart, i, onsets, pieces);
    segmentStart = i;
  }
  if (pieces.isEmpty()) pieces.push_back(name);
  // A name of one nucleus splits before it, so that its beginning and its end can each be drawn with
  // other pieces; a name that begins with its nucleus or has none stays whole.
  if (pieces.size() == 1) {
    const auto nucleus = std::find(vowel.begin(), vowel.end(), true) - vowel.begin();
    if (nucleus > 0 && nucleus < name.size()) pieces = QStringList{name.left(nucleus), name.mid(nucleus)};
  }
  return pieces;
}

LearnedLists learnLists(const QStringList& names) {
  const QSet<QString> onsets = nameOnsets(names);
  // Counted in maps, so the lists come out in a fixed order whatever the order of the names.
  QMap<QString, qsizetype> first, middle, last;
  for (const QString& name : names) {
    const QStringList pieces = namePieces(name, onsets);
    ++first[pieces.front()];
    ++middle[pieces.size() >= 3 ? pieces[1] : QString()];
    ++last[pieces.size() >= 2 ? pieces.mid(pieces.size() >= 3 ? 2 : 1).join(QString()) : QString()];
  }
  return {weightedEntries(first, names.size()), weightedEntries(middle, names.size()),
          weightedEntries(last, names.size())};
}

}  // namespace wyrdling
