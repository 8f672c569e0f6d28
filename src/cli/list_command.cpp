/*
 * Prints a table of the name sets found in the folders. A heading line comes first; then each
 * set's name is padded to a shared width, followed by its first, middle and last list counts and
 * its header's first line, or the reason the file could not be read.
 */
#include "cli/list_command.h"

#include <QCoreApplication>
#include <algorithm>

#include "cli/name_sets.h"
#include "cli/names_options.h"
#include "programs/standard_output.h"
#include "wyrdling/error.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

// "  42  32  37  First line of the header", or what kept the file from being read.
QString describe(const QString& path) {
  try {
    const NameFile file = readNameFile(path);
    return QStringLiteral("%1 %2 %3  %4")
        .arg(file.list(NamePart::First).count(), 6)
        .arg(file.list(NamePart::Middle).count(), 6)
        .arg(file.list(NamePart::Last).count(), 6)
        .arg(file.header.section(QStringLiteral("\r\n"), 0, 0));
  } catch (const WyrdlingError& error) {
    return QCoreApplication::translate("wyrdling-names", "(cannot be read: %1)").arg(error.report());
  }
}

}  // namespace

int runListCommand(const QStringList& folders, std::FILE* out) {
  const QList<NameSet> sets = nameSetsIn(folders);
  const auto heading = [](const char* text) { return QCoreApplication::translate("wyrdling-names", text); };
  const QString setHeading = heading(QT_TRANSLATE_NOOP("wyrdling-names", "Set"));
  // The name column is at least 4 wide, and as wide as the heading and the longest set name. The
  // negative width passed to arg left-aligns the name.
  qsizetype width = std::max<qsizetype>(4, setHeading.size());
  for (const NameSet& set : sets) width = std::max(width, set.name.size());
  QString text = QStringLiteral("%1  %2 %3 %4  %5\n")
                     .arg(setHeading, -static_cast<int>(width))
                     .arg(heading(QT_TRANSLATE_NOOP("wyrdling-names", "First")), 6)
                     .arg(heading(QT_TRANSLATE_NOOP("wyrdling-names", "Middle")), 6)
                     .arg(heading(QT_TRANSLATE_NOOP("wyrdling-names", "Last")), 6)
                     .arg(heading(QT_TRANSLATE_NOOP("wyrdling-names", "Header")));
  for (const NameSet& set : sets) {
    text += QStringLiteral("%1  %2\n").arg(set.name, -static_cast<int>(width)).arg(describe(set.path));
  }
  // The whole table is built first and then written in one call.
  writeWhole(out, text.toUtf8());
  return kExitSuccess;
}

}  // namespace wyrdling
