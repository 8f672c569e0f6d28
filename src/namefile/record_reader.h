// Reading records, the unit of name files and the last-file record: quoted or unquoted texts separated
// by commas or line ends, or, in a file that starts with the escaped form's first line, one text a line.
#pragma once

#include <QString>
#include <QStringView>

struct Record {
  QString text;
  // Written escaped as a text that begins with "[": never a section marker, never dropped.
  bool literal = false;
};

// Reads records one at a time from a decoded text. Reading when none is left throws
// ErrorNumber::InputPastEndOfFile.
class RecordReader {
public:
  explicit RecordReader(QStringView text);

  Record next();

private:
  void skipSpaces();
  // After a record: one comma, or one line end (CR LF, a lone CR or a lone LF).
  void consumeSeparator();
  void consumeLineEnd();
  bool atSeparator(qsizetype position) const;
  QString readQuoted();
  QString readUnquoted();
  Record readEscapedLine();

  QStringView text_;
  qsizetype position_ = 0;
  bool escaped_ = false;
};
