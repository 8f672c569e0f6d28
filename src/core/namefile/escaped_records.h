// The escaped form of a record file, for documents the quoted form cannot carry: a first line that
// opens a double quote never closed, then one text a line with its quotes, line breaks, tildes and
// a leading "[" spelled with a tilde. The file holds no other double quote, so the quoted reading
// takes the whole file for one unfinished record and never for a complete name file: every file
// that reads in the quoted form reads exactly as it did.
#pragma once

#include <QString>
#include <QStringView>

namespace wyrdling {

namespace escaped_records {

// The first line, without its line end.
extern const QString kFirstLine;

// Whether a decoded file is in the escaped form; then its records start at recordsStart().
bool isEscaped(QStringView file);
qsizetype recordsStart(QStringView file);

void appendEscaped(QString& out, QStringView text, bool marker);
// One line's text back; literal when it began with an escaped "[".
QString unescape(QStringView line, bool* literal);

}  // namespace escaped_records

}  // namespace wyrdling
