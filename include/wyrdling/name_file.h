// Reading and writing name files: a header record, then "[first]", "[middle]" and "[last]" each
// followed by its list's entries, then "[stop]". Also accepts "[startstav]", "[mittstav]", "[slutstav]".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "wyrdling/error.h"
#include "wyrdling/name_file_value.h"

namespace wyrdling {

// A read that failed part-way (end of file before "[stop]", a list past its limit): the error, and
// what was read up to it, sorted, which the window shows with the error report.
class NameFileReadPartly : public WyrdlingError {
public:
  NameFileReadPartly(const WyrdlingError& error, NameFile partial)
      : WyrdlingError(error), partial_(std::move(partial)) {}

  const NameFile& partial() const { return partial_; }

private:
  NameFile partial_;
};

// As much of a name file as a decoded text holds, and the error that stopped the read early, if any.
struct PartialNameFile {
  NameFile file;
  std::optional<ErrorNumber> stoppedBy;
  QString stoppedWhere;  // what the error's description adds: the marker missing, the list that was full
};
PartialNameFile readNameFileTextPartly(QStringView text);

// The name file in a decoded text, the records after "[stop]" included. Throws NameFileReadPartly.
NameFile readNameFileText(QStringView text);

// The name file in the bytes of a file. Throws NameFileReadPartly.
NameFile readNameFileBytes(const QByteArray& bytes);

// The name file at path. Throws WyrdlingError when the file cannot be read (nothing was read), or
// NameFileReadPartly.
NameFile readNameFile(const QString& path);

// The name file's text: header, markers and entries as records, then the records after "[stop]".
QString nameFileText(const NameFile& file);
// The bytes of the file that holds it.
QByteArray nameFileBytes(const NameFile& file);

// Saves the file as writeFileAtomically does: what the file is stays, and a failure leaves an earlier
// file at path as it was. Throws WyrdlingError.
void writeNameFile(const QString& path, const NameFile& file);

}  // namespace wyrdling
