#include "cli/name_learning.h"

#include <QHash>
#include <algorithm>
#include <vector>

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

// Which characters of a name are vowels: a y before a vowel is a consonant (Maya, Yara).
std::vector<bool> vowelsOf(const QString& name) {
  std::vector<bool> vowel(static_cast<std::size_t>(name.size()));
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    const bool followedByVowel = i + 1 < name.size() && vowel[static_cast<std::size_t>(i + 1)];
    vowel[static_cast<std::size_t>(i)] = isVowelLetter(name[i]) && !(isY(name[i]) && followedByVowel);
  }
  return vowel;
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
  const auto isVowelAt = [&](qsizetype i) { return vowel[static_cast<std::size_t>(i)]; };
  QStringList pieces;
  qsizetype pieceStart = 0;
  qsizetype i = 0;
  while (i < name.size() && !isVowelAt(i)) ++i;  // the first nucleus
  while (i < name.size()) {
    while (i < name.size() && isVowelAt(i)) ++i;  // past this nucleus
    const qsizetype consonants = i;
    while (i < name.size() && !isVowelAt(i)) ++i;
    if (i == name.size()) break;  // no nucleus follows: the rest ends the last piece
    // The next piece starts after the last sign, with the longest cluster that starts some name.
    qsizetype from = consonants;
    for (qsizetype j = consonants; j < i; ++j) {
      if (!name[j].isLetter()) from = j + 1;
    }
    qsizetype split = from < i ? i - 1 : i;
    for (qsizetype start = from; start < i - 1; ++start) {
      if (onsets.contains(name.mid(start, i - start).toLower())) {
        split = start;
        break;
      }
    }
    pieces.push_back(name.mid(pieceStart, split - pieceStart));
    pieceStart = split;
  }
  pieces.push_back(name.mid(pieceStart));
  return pieces;
}

LearnedLists learnLists(const QStringList& names) {
  const QSet<QString> onsets = nameOnsets(names);
  QSet<QString> first, middle, last;
  for (const QString& name : names) {
    const QStringList pieces = namePieces(name, onsets);
    first.insert(pieces.front());
    if (pieces.size() >= 2) last.insert(pieces.back());
    if (pieces.size() >= 3) middle.insert(pieces.mid(1, pieces.size() - 2).join(QString()));
  }
  const auto sorted = [](const QSet<QString>& entries) {
    QStringList list(entries.begin(), entries.end());
    std::sort(list.begin(), list.end());  // a fixed order before the lists' own, so nothing depends on hashing
    return list;
  };
  return {sorted(first), sorted(middle), sorted(last)};
}
