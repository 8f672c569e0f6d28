/*
 * Reads example names from request.learnFrom and learns a name file from them. It writes that file
 * to request.output, or to out when no output is given, and reports on err how many distinct
 * pieces each list holds. Any WyrdlingError becomes a message and kExitFailure.
 */
#include "cli/learn_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include "cli/messages.h"
#include "cli/names_options.h"
#include "programs/standard_output.h"
#include "wyrdling/file_access.h"
#include "wyrdling/text_encoding.h"
#include "wyrdling/error.h"
#include "wyrdling/name_file.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_learning.h"

namespace wyrdling {

namespace {

// Today, or the day SOURCE_DATE_EPOCH names, so that a build or a test can make the same file again.
QString learningDate() {
  bool ok = false;
  // When the variable is unset or not a number, ok stays false and the current date is used. The
  // date is taken in UTC in both cases.
  const qint64 fixed = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
  const QDateTime when = ok ? QDateTime::fromSecsSinceEpoch(fixed, QTimeZone::utc()) : QDateTime::currentDateTimeUtc();
  return when.date().toString(Qt::ISODate);
}

// The different pieces of a learned list, which holds each as often as the examples do.
qsizetype distinctPieces(const QStringList& entries) {
  QSet<QString> pieces(entries.begin(), entries.end());
  // Empty entries are not counted as pieces.
  pieces.remove(QString());
  return pieces.size();
}

}  // namespace

int runLearnCommand(const NamesRequest& request, std::FILE* out, std::FILE* err) {
  try {
    const QStringList names = exampleNames(decodeTextFile(readWholeInput(request.learnFrom)));
    // Input that yields no example names is an error naming the input, rather than an empty
    // learned file.
    if (names.isEmpty()) throw WyrdlingError(ErrorNumber::NoExampleNames, request.learnFrom);

    const NameFile learned = learnNameFile(
        names, QStringLiteral("Learned by wyrdling-names from %1 example names on %2.").arg(names.size()).arg(learningDate()));
    if (request.output.isEmpty()) {
      writeWhole(out, nameFileBytes(learned));
    } else {
      writeNameFile(request.output, learned);
    }
    tell(err, QCoreApplication::translate("wyrdling-names",
                                          "Learned from %1 names: %2 first, %3 middle and %4 last parts.")
                  .arg(names.size())
                  .arg(distinctPieces(learned.list(NamePart::First).entries()))
                  .arg(distinctPieces(learned.list(NamePart::Middle).entries()))
                  .arg(distinctPieces(learned.list(NamePart::Last).entries())));
    return kExitSuccess;
  } catch (const WyrdlingError& error) {
    tellError(err, error);
    return kExitFailure;
  }
}

}  // namespace wyrdling
