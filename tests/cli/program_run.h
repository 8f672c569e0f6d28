// Running wyrdling-names as a user runs it, for the command-line tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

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

struct FinishedProcess {
  bool normalExit = false;
  int exitCode = -1;
  QString problem;
  QByteArray out;
  QString err;
};

inline FinishedProcess runOnce(const QString& program, const QStringList& arguments, const QByteArray& input,
                               const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  const bool finished = process.waitForFinished(120000);
  return {finished && process.exitStatus() == QProcess::NormalExit, process.exitCode(), process.errorString(),
          process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// Runs a program with the arguments, giving it `input` on standard input and `extra` in its
// environment. Every run learns with the same date, so learned files can be compared byte for byte.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                             const QProcessEnvironment& extra = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("86400"));
  environment.insert(extra);
  FinishedProcess run = runOnce(program, arguments, input, environment);
#ifdef Q_OS_WIN
  // Under Wine, busy with many tests at once, a new process now and then dies as it starts, before
  // it writes a byte. One more start tells that apart from a crash of the program itself, which
  // the same input would repeat.
  if (!run.normalExit && run.out.isEmpty() && run.err.isEmpty()) {
    std::printf("the program died as it started (exit code %#x); starting it once more\n",
                static_cast<unsigned>(run.exitCode));
    run = runOnce(program, arguments, input, environment);
  }
#endif
  EXPECT_TRUE(run.normalExit) << "the program crashed or hung: " << run.problem.toStdString() << ", exit code "
                              << run.exitCode << ", standard error: " << run.err.toStdString();
  return {run.exitCode, QString::fromUtf8(run.out), run.err, run.out};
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
