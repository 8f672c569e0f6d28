// What both programs print for themselves (--help, --version, names): written whole and flushed, and
// a write that fails (a closed output, a full disk) turned into a numbered error that says why.
#pragma once

#include <QByteArrayView>
#include <QCommandLineParser>
#include <QString>
#include <cstdio>

#include "wyrdling/error.h"

namespace wyrdling {

// Keeps a standard stream the program was started without (closed by the caller) closed in effect:
// its number is taken by the null device opened the other way round, so no file the program opens
// later takes the number and receives what was meant for the stream, and writes to it fail.
void holdClosedStandardStreams();

// The error of a failed write to standard output, by the errno it failed with.
WyrdlingError standardOutputError(int errorCode);

// Writes every byte after what the stream holds, and flushes it, waiting as long as a pipe that does
// not block is full; false, with errno set (0 when the system gave no reason), when a write fails.
bool writeEvery(std::FILE* stream, QByteArrayView bytes);

// Writes every byte and flushes the stream as writeEvery does; throws standardOutputError when that fails.
void writeWhole(std::FILE* stream, QByteArrayView bytes);

// The parser's help, its usage line naming the program by its command (the parser alone names it by
// the path it was started from, or by a placeholder before an application object exists).
QString helpTextOf(const QCommandLineParser& parser, const QString& command);

}  // namespace wyrdling
