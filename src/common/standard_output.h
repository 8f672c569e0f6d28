// What both programs print for themselves (--help, --version, names): written whole and flushed, and
// a write that fails (a closed output, a full disk) turned into a numbered error that says why.
#pragma once

#include <QByteArrayView>
#include <QCommandLineParser>
#include <QString>
#include <cstdio>

#include "common/wyrdling_error.h"

// The error of a failed write to standard output, by the errno it failed with.
WyrdlingError standardOutputError(int errorCode);

// Writes every byte and flushes the stream; throws standardOutputError when that fails.
void writeWhole(std::FILE* stream, QByteArrayView bytes);

// The parser's help, its usage line naming the program by its command (the parser alone names it by
// the path it was started from, or by a placeholder before an application object exists).
QString helpTextOf(const QCommandLineParser& parser, const QString& command);
