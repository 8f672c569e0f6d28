// Running wyrdling-names as a user runs it, for the command-line tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace wyrdling {

struct ProgramRun {
  int status = -1;
  QString out;
  QString err;
  QByteArray outBytes;
};

// Runs a program with the arguments, giving it `input` on standard input and `extra` in its
// environment. Every run learns with the same date, so learned files can be compared byte for byte.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                             const QProcessEnvironment& extra = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("86400"));
  environment.insert(extra);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  const bool finished = process.waitForFinished(120000);
  EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit) << "the program crashed or hung";
  const QByteArray out = process.readAllStandardOutput();
  return {process.exitCode(), QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
}

inline ProgramRun runNames(const QStringList& arguments, const QByteArray& input = {}) {
  return runProgram(QStringLiteral(WYRDLING_NAMES_PROGRAM), arguments, input);
}

// Options written as one text, such as "--seed 7 -n 50".
inline QStringList words(const char* options) {
  return QString::fromUtf8(options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline QString fixture(const char* name) { return QStringLiteral(WYRDLING_CLI_DATA "/") + QString::fromLatin1(name); }

inline QStringList linesOf(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.takeLast(), QString()) << "the output must end with a line feed";
  return lines;
}

}  // namespace wyrdling
