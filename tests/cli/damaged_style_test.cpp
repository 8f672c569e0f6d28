// wyrdling-names on a learned file whose style is damaged: it still prints names, and says on
// standard error that the style is damaged and what the names are drawn with; a whole learned file
// and a plain one draw without a word.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QTemporaryDir>

#include "cli/program_run.h"
#include "wyrdling/file_access.h"
#include "support/temporary_folder.h"

namespace wyrdling {

namespace {

QByteArray cut(QByteArray bytes, const QByteArray& piece) {
  const qsizetype at = bytes.indexOf(piece);
  EXPECT_GE(at, 0) << piece.toStdString();
  return bytes.remove(at, piece.size());
}

QByteArray insertedBefore(QByteArray bytes, const QByteArray& before, const QByteArray& inserted) {
  const qsizetype at = bytes.indexOf(before);
  EXPECT_GE(at, 0) << before.toStdString();
  return bytes.insert(at, inserted);
}

}  // namespace

TEST(DamagedStyle, IsToldOnStandardErrorAndTheNamesStillCome) {
  QTemporaryDir folder;
  const QString learnedPath = folder.filePath(QStringLiteral("learned.nam"));
  ASSERT_EQ(runNames({QStringLiteral("--learn"), fixture("examples_tricky.txt"), QStringLiteral("-o"), learnedPath}).status, 0);
  const QByteArray learned = readWholeFile(learnedPath);
  const QByteArray lengths = "\"[lengths]\"\r\n\"0 0 0 1 2 2 6 0 1\"\r\n";
  ASSERT_TRUE(learned.contains(lengths));
  // The sequences come last, each of four letters, in windows-1252: a byte fewer cuts the last one.
  ASSERT_TRUE(learned.endsWith("\"\r\n"));

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"an odd lengths record", QByteArray(learned).replace("\"0 0 0 1 2 2 6 0 1\"", "\"0 0 0 1 2 two 6 0 1\"")},
      {"a lengths record longer than any name the lists can make",
       QByteArray(learned).replace("\"0 0 0 1 2 2 6 0 1\"", "\"0 0 0 1 2 2 6 0 1" + QByteArray(200, ' ').replace(" ", " 1") + "\"")},
      {"a sequence cut short", learned.left(learned.size() - 4) + "\"\r\n"},
      {"a marker twice", insertedBefore(learned, "\"[examples]\"", lengths)},
      {"markers out of order", insertedBefore(cut(learned, lengths), "\"[sequence counts]\"", lengths)},
  };
  for (const auto& c : cases) {
    const QString damaged = folder.filePath(QStringLiteral("damaged.nam"));
    writeBytes(damaged, c.bytes);
    const ProgramRun run = runNames({damaged, QStringLiteral("-n"), QStringLiteral("5"), QStringLiteral("-s"), QStringLiteral("1")});
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(linesOf(run.out).size(), 5) << c.what;
    EXPECT_EQ(run.err, "wyrdling-names: The learned style in " + damaged +
                           " is damaged; names are drawn with what could be read of it.\n")
        << c.what;
  }

  for (const QString& whole : {learnedPath, fixture("kaon.nam")}) {
    const ProgramRun run = runNames({whole, QStringLiteral("-n"), QStringLiteral("5"), QStringLiteral("-s"), QStringLiteral("1")});
    EXPECT_EQ(run.status, 0) << whole.toStdString();
    EXPECT_EQ(linesOf(run.out).size(), 5) << whole.toStdString();
    EXPECT_EQ(run.err, QString()) << whole.toStdString();
  }
}

}  // namespace wyrdling
