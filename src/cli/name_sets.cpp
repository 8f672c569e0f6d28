/*
 * Turns the FILE argument into a path. setNameOf reduces an argument that is no file to a bare set
 * name. nameFileArgument looks that name up in the set folders. When no set has that name,
 * nearestSetNames ranks the known sets by edit distance, and the error names them joined by
 * alternatives.
 */
#include "cli/name_sets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "wyrdling/error.h"

namespace wyrdling {

QString setNameOf(const QString& argument) {
  // Tested first, so an existing file whose name looks like a set's is read as that file.
  if (argument == QLatin1String("-") || QFileInfo::exists(argument)) return {};
  QString name = argument;
  // Both spellings are tried, since a native separator may differ from "/".
  for (const QString& rules : {QStringLiteral("Rules/"), QStringLiteral("Rules") + QDir::separator()}) {
    if (name.startsWith(rules, Qt::CaseInsensitive)) {
      name = name.mid(rules.size());
      break;
    }
  }
  if (name.endsWith(QLatin1String(".nam"), Qt::CaseInsensitive)) name.chop(4);
  // Whatever still holds a separator after stripping is a path, not a set name.
  const bool bareName = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QDir::separator());
  return bareName ? name : QString();
}

namespace {

// Edits (a letter added, dropped, changed, or two neighbours swapped) that turn a into b.
qsizetype editDistance(const QString& a, const QString& b) {
  // d[i][j] counts the edits between the first i letters of a and the first j of b.
  std::vector<std::vector<qsizetype>> d(std::size_t(a.size()) + 1, std::vector<qsizetype>(std::size_t(b.size()) + 1));
  for (qsizetype i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (qsizetype j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (qsizetype i = 1; i <= a.size(); ++i) {
    for (qsizetype j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Swapping neighbours costs one edit, not two: "elevs" is one from "elves".
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// "elves", "elves or orcs", "dwarves, elves or orcs".
QString alternatives(const QStringList& names) {
  if (names.size() < 2) return names.value(0);
  const QString lastSeparator = QCoreApplication::translate("wyrdling-names", " or ");
  return names.first(names.size() - 1).join(QStringLiteral(", ")) + lastSeparator + names.last();
}

}  // namespace

QStringList nearestSetNames(const QString& name, const QList<NameSet>& sets) {
  constexpr qsizetype kMostSuggestions = 3;
  const QString typed = name.toCaseFolded();
  // A slip of a letter or two, fewer in a short name; or the beginning of a set's name.
  const qsizetype allowed = std::clamp<qsizetype>(typed.size() / 3, 1, 2);
  // Starting at the allowance rejects anything farther. A closer set clears the earlier
  // suggestions; an equal one joins them.
  qsizetype nearest = allowed;
  QStringList suggestions;
  for (const NameSet& set : sets) {
    const QString known = set.name.toCaseFolded();
    // A typed beginning of 3 letters or more counts as distance 0, so "elv" finds "elves" ahead of
    // any slip.
    const qsizetype distance = typed.size() >= 3 && known.startsWith(typed) ? 0 : editDistance(typed, known);
    if (distance > nearest) continue;
    if (distance < nearest) suggestions.clear();
    nearest = distance;
    suggestions << set.name.toLower();
  }
  return suggestions.first(std::min(suggestions.size(), kMostSuggestions));
}

QString nameFileArgument(const QString& argument) {
  const QString name = setNameOf(argument);
  // "-", existing files and paths are passed on unchanged.
  if (name.isEmpty()) return argument;
  const QStringList folders = nameSetFolders();
  const QString found = findNameSet(name, folders);
  if (found.isEmpty()) {
    const QStringList near = nearestSetNames(name, nameSetsIn(folders));
    const QString hint =
        near.isEmpty() ? QCoreApplication::translate("wyrdling-names", "--list shows the sets")
                       : QCoreApplication::translate("wyrdling-names", "did you mean %1?").arg(alternatives(near));
    throw WyrdlingError(
        ErrorNumber::FileNotFound,
        QCoreApplication::translate("wyrdling-names", "%1 (nor a set of that name: %2)").arg(argument, hint));
  }
  return found;
}

}  // namespace wyrdling
