/*
 * Gives each ErrorNumber its standard English description and builds a WyrdlingError from a number
 * and a description. Its report reads "Error #N: description" and is also kept as a std::string in
 * what_.
 */
#include "wyrdling/error.h"

#include <QLocale>

#include "common/file_limits.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

// Each enumerator has its own case; a value outside the enumeration falls through to "Unknown
// error".
QString standardDescription(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::ListFull:
      // Formatted with the English locale so the limit gets English digit grouping whatever the
      // system locale is.
      return QStringLiteral("Overflow: a list holds at most %1 entries")
          .arg(QLocale(QLocale::English).toString(PartList::kMaxEntries));
    case ErrorNumber::OutOfMemory:
      return QStringLiteral("Out of memory");
    case ErrorNumber::BadFileName:
      return QStringLiteral("Bad file name or number");
    case ErrorNumber::FileNotFound:
      return QStringLiteral("File not found");
    case ErrorNumber::DeviceIoError:
      return QStringLiteral("Device I/O error");
    case ErrorNumber::DiskFull:
      return QStringLiteral("Disk full");
    case ErrorNumber::InputPastEndOfFile:
      return QStringLiteral("Input past end of file");
    case ErrorNumber::PermissionDenied:
      return QStringLiteral("Permission denied");
    case ErrorNumber::PathFileAccessError:
      return QStringLiteral("Path/File access error");
    case ErrorNumber::PathNotFound:
      return QStringLiteral("Path not found");
    case ErrorNumber::FilterUnattainable:
      return QStringLiteral("No name from these lists can pass the length filter");
    case ErrorNumber::NoExampleNames:
      return QStringLiteral("No example names to learn from");
    case ErrorNumber::FileTooLarge:
      return QStringLiteral("File too large: a name file holds at most %1 MB").arg(kMaxTextFileMegabytes);
    case ErrorNumber::TextNotStorable:
      return QStringLiteral("A text holds a broken character (a lone surrogate) that no file can store; nothing was written");
    case ErrorNumber::DialogCancelled:
      return QStringLiteral("Cancel was selected.");
  }
  return QStringLiteral("Unknown error");
}

// A non-empty detail is appended after a colon, so DiskFull with "standard output" gives "Disk
// full: standard output". An empty detail leaves the standard description alone.
WyrdlingError::WyrdlingError(ErrorNumber number, const QString& detail)
    : WyrdlingError(static_cast<int>(number),
                    detail.isEmpty() ? standardDescription(number)
                                     : standardDescription(number) + QStringLiteral(": ") + detail) {}

// what_ is filled from report, which reads number_ and description_, so those two must be
// initialized before it.
WyrdlingError::WyrdlingError(int number, const QString& description)
    : number_(number),
      description_(description),
      what_(report().toStdString()) {}

// For example, number 5 with "Out of memory" reads "Error #5: Out of memory".
QString WyrdlingError::report() const { return QStringLiteral("Error #%1: %2").arg(number_).arg(description_); }

}  // namespace wyrdling
