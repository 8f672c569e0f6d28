// Reading records, the unit of name files and the last-file record: quoted or unquoted texts separated
// by commas or line ends, or, in a file that starts with the escaped form's first line, one text a line.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace wyrdling {

struct Record {
  // A view into the text read, or into the reader for an unescaped text: valid until the next read.
  QStringView text;
  // Written escaped as a text that begins with "[": never a section marker, never dropped.
  bool literal = false;
};

// Reads records one at a time from a decoded text, without copying them.
class RecordReader {
public:
  explicit RecordReader(QStringView text);

  // The next record, or nothing once the text has none left.
  std::optional<Record> next();

private:
  void skipSpaces();
  // After a record: one comma, or one line end (CR LF, a lone CR or a lone LF).
  void consumeSeparator();
  void consumeLineEnd();
  QStringView readQuoted();
  QStringView readUnquoted();
  Record readEscapedLine();

  // The text's code unit at a position, to compare with u'x' literals.
  char16_t at(qsizetype position) const { return text_.utf16()[position]; }

  QStringView text_;
  qsizetype position_ = 0;
  bool escaped_ = false;
  QString unescaped_;  // the last escaped line's text
};

}  // namespace wyrdling
