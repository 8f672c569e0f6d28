// Reading and writing name files: a header record, then "[first]", "[middle]" and "[last]" each
// followed by its list's entries, then "[stop]". Also accepts "[startstav]", "[mittstav]", "[slutstav]".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class NameDocument;

// Fills the document's header and lists from a decoded name file, which they must already be empty
// for. On a failure part-way (end of file before "[stop]", a list past its limit) the document
// keeps, sorted, what was read, and the error is thrown.
void readNameFileText(NameDocument& document, QStringView text);

// The name file's text for the document: header, markers and entries as records.
QString nameFileText(const NameDocument& document);

// Retitles the window, empties the document and fills it from programFolder + relativePath;
// once the file has been read to its "[stop]", records relativePath in the last-file record.
void LoadNameFile(NameDocument& document, const QString& programFolder, const QString& relativePath);

// Writes the document to fullPath (atomically); once written, records fullPath less the
// program folder's length in the last-file record.
void SaveNameFile(const NameDocument& document, const QString& programFolder, const QString& fullPath);
