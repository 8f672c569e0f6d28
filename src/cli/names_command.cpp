/*
 * Runs wyrdling-names for a parsed request. Learning is handed off first. Every other mode
 * resolves the FILE argument, which may restore an unfinished save or warn of one. Otherwise it
 * reads the name file and any learned style, builds NameParts, and prints names or statistics.
 * WyrdlingError and std::bad_alloc become a message on err and kExitFailure; any other exception
 * passes through.
 */
#include "cli/names_command.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/learn_command.h"
#include "cli/line_output.h"
#include "cli/list_command.h"
#include "cli/messages.h"
#include "cli/name_writing.h"
#include "draw/name_parts.h"
#include "style/style_models.h"
#include "cli/name_sets.h"
#include "cli/names_options.h"
#include "cli/names_statistics.h"
#include "programs/standard_output.h"
#include "wyrdling/file_access.h"
#include "wyrdling/text_encoding.h"
#include "wyrdling/error.h"
#include "wyrdling/name_batch.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_file.h"
#include "wyrdling/names.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

// Names or figures; throws WyrdlingError before anything is written when the filter cannot pass.
int printNames(const NamesRequest& request, const NameParts& parts, std::FILE* out, std::FILE* err) {
  const LengthRange range = namesOnly(request.range);
  LineOutput output(out);
  // Statistics come before the canPass check, so figures print even for a range no name can pass.
  if (request.mode == NamesMode::Statistics) {
    output.write(statisticsText(parts, range).toStdString());
    output.finish();
    return kExitSuccess;
  }

  // Checked before seeding or writing, so an unattainable filter leaves standard output empty.
  if (!parts.canPass(range)) throw WyrdlingError(ErrorNumber::FilterUnattainable);
  ClockSeededRandom random;
  // A given seed repeats the same names on every run; otherwise the source is reseeded.
  if (request.seed) {
    random.seed(*request.seed);
  } else {
    random.reseed();
  }

  bool printedEveryName = false;
  const long long written = request.unique
                                ? writeDistinctNames(parts, range, request.count, random, output, printedEveryName)
                                : writeNames(parts, range, request.count, random, output);
  // Buffered names are flushed before any shortfall message is written.
  output.finish();

  // Fewer names than asked is not a failure but returns kExitFewerNames, with one message saying
  // why.
  if (written == request.count) return kExitSuccess;
  if (printedEveryName) {
    tell(err, QCoreApplication::translate("wyrdling-names",
                                          "Only %1 distinct names can pass the filter; printed all of them.")
                  .arg(written));
  } else {
    const QString shortfall =
        request.unique
            ? QCoreApplication::translate("wyrdling-names", "Only %1 of %2 distinct names were found in %3 candidates.")
            : QCoreApplication::translate("wyrdling-names", "Only %1 of %2 names passed the filter in %3 candidates.");
    // candidateBudget(request.count) is the number of candidates the draw may try.
    tell(err, shortfall.arg(written).arg(request.count).arg(candidateBudget(request.count)));
  }
  return kExitFewerNames;
}

// The path as a command line takes it: in double quotes when it holds more than letters, digits and
// the marks of a path.
QString shellWord(const QString& path) {
  for (const QChar c : path) {
    // "Rules/elves.nam" stays bare, while "My Names.nam" is quoted for its space.
    if (!c.isLetterOrNumber() && !QStringLiteral("._-/\\:").contains(c)) return QLatin1Char('"') + path + QLatin1Char('"');
  }
  return path;
}

// A save of the file that was stopped part-way may have left it damaged: the user hears where its
// earlier content is and how to have it back.
void tellOfUnfinishedSave(const QString& path, std::FILE* err) {
  // Nothing is said unless a spare copy of an unfinished save exists.
  if (const std::optional<QString> spare = unfinishedSaveCopy(path)) {
    tell(err, QCoreApplication::translate("wyrdling-names",
                                          "A save of %1 did not finish; its earlier content is kept in %2. To put "
                                          "it back, run: wyrdling-names --restore %3")
                  .arg(path, *spare, shellWord(path)));
  }
}

int restoreEarlierContent(const QString& path, std::FILE* out) {
  restoreUnfinishedSave(path);
  writeWhole(out, (QCoreApplication::translate("wyrdling-names", "The earlier content of %1 is back.").arg(path) +
                   QLatin1Char('\n'))
                      .toUtf8());
  return kExitSuccess;
}

}  // namespace

bool findsNameSets(const NamesRequest& request) {
  // Listing always needs the set folders, and learning and restoring never do. Names and
  // statistics need them only when the argument names a set.
  switch (request.mode) {
    case NamesMode::ListSets:
      return true;
    case NamesMode::Learn:
    case NamesMode::Restore:
      return false;
    case NamesMode::Names:
    case NamesMode::Statistics:
      break;
  }
  return namesASet(request.path);
}

int runNamesCommand(const NamesRequest& request, std::FILE* out, std::FILE* err) {
  // Handled outside the try, so errors from learning are not caught here.
  if (request.mode == NamesMode::Learn) return runLearnCommand(request, out, err);
  try {
    if (request.mode == NamesMode::ListSets) return runListCommand(nameSetFolders(), out);
    // The plain reader, without the window's record of the last file: a script leaves no trace.
    const QString path = nameFileArgument(request.path);
    if (request.mode == NamesMode::Restore) return restoreEarlierContent(path, out);
    // Standard input has no saved file to check.
    if (path != QStringLiteral("-")) tellOfUnfinishedSave(path, err);
    const NameFile file = readNameFileText(decodeTextFile(readWholeInput(path)));
    std::optional<LearnedStyle> style = LearnedStyle::of(file);
    if (style && style->damaged()) {
      const QString shown =
          path == QStringLiteral("-") ? QCoreApplication::translate("wyrdling-names", "standard input") : path;
      tell(err, QCoreApplication::translate("wyrdling-names",
                                            "The learned style in %1 is damaged; names are drawn with what could be "
                                            "read of it.")
                    .arg(shown));
    }
    // The style's models move into the drawing engine: a large style is held once.
    const NameParts parts = style ? NameParts(file, request.fixedParts, !request.keepCase, std::move(*style).takeModels())
                                  : NameParts(file, request.fixedParts, !request.keepCase);
    return printNames(request, parts, out, err);
  } catch (const WyrdlingError& error) {
    tellError(err, error);
    return kExitFailure;
  } catch (const std::bad_alloc&) {
    tellError(err, WyrdlingError(ErrorNumber::OutOfMemory));
    return kExitFailure;
  }
}

}  // namespace wyrdling
