// Records, the unit of name files and the last-file record: a quoted text followed by CR LF when
// written; when read, quoted or unquoted texts separated by commas or line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A record as written: a double quote, the text unchanged, a double quote, CR LF.
QString recordText(const QString& text);

// Reads records one at a time from a decoded text. Reading when none is left throws
// ErrorNumber::InputPastEndOfFile.
class RecordReader {
public:
  explicit RecordReader(QStringView text) : text_(text) {}

  QString next();

private:
  void skipSpaces();
  // After a record: one comma, or one line end (CR LF, a lone CR or a lone LF).
  void consumeSeparator();
  bool atSeparator(qsizetype position) const;
  QString readQuoted();
  QString readUnquoted();

  QStringView text_;
  qsizetype position_ = 0;
};
