/*
 * Builds WyrdlingError messages. standardDescription maps each ErrorNumber to translated text,
 * filling in counts from the list and file-size limits. The ErrorNumber constructor appends any
 * detail after a colon. The int constructor stores the number and description and caches report()
 * as a std::string in what_.
 */
#include "wyrdling/error.h"

#include <QCoreApplication>

#include "wyrdling/count_text.h"
#include "errors/file_limits.h"
#include "wyrdling/limits.h"

namespace wyrdling {

QString standardDescription(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::ListFull:
      return QCoreApplication::translate("WyrdlingError", "Overflow: a list holds at most %1 entries")
          .arg(countText(kMaxListEntries));
    case ErrorNumber::OutOfMemory:
      return QCoreApplication::translate("WyrdlingError", "Out of memory");
    case ErrorNumber::BadFileName:
      return QCoreApplication::translate("WyrdlingError", "Bad file name or number");
    case ErrorNumber::FileNotFound:
      return QCoreApplication::translate("WyrdlingError", "File not found");
    case ErrorNumber::DeviceIoError:
      return QCoreApplication::translate("WyrdlingError", "Device I/O error");
    case ErrorNumber::DiskFull:
      return QCoreApplication::translate("WyrdlingError", "Disk full");
    case ErrorNumber::InputPastEndOfFile:
      return QCoreApplication::translate("WyrdlingError", "Input past end of file");
    case ErrorNumber::PermissionDenied:
      return QCoreApplication::translate("WyrdlingError", "Permission denied");
    case ErrorNumber::PathFileAccessError:
      return QCoreApplication::translate("WyrdlingError", "Path/File access error");
    case ErrorNumber::PathNotFound:
      return QCoreApplication::translate("WyrdlingError", "Path not found");
    case ErrorNumber::FilterUnattainable:
      return QCoreApplication::translate("WyrdlingError", "No name from these lists can pass the length filter");
    case ErrorNumber::NoExampleNames:
      return QCoreApplication::translate("WyrdlingError", "No example names to learn from");
    case ErrorNumber::FileTooLarge:
      return QCoreApplication::translate("WyrdlingError", "File too large: a name file holds at most %1 MB")
          .arg(kMaxTextFileMegabytes);
    case ErrorNumber::TextNotStorable:
      return QCoreApplication::translate(
          "WyrdlingError",
          "A text holds a broken character (a lone surrogate) that no file can store; nothing was written");
    case ErrorNumber::DialogCancelled:
      return QCoreApplication::translate("WyrdlingError", "Cancel was selected.");
  }
  // This line is reached only for a value outside the listed enumerators, such as an integer cast
  // to ErrorNumber.
  return QCoreApplication::translate("WyrdlingError", "Unknown error");
}

WyrdlingError::WyrdlingError(ErrorNumber number, const QString& detail)
    : WyrdlingError(static_cast<int>(number),
                    detail.isEmpty() ? standardDescription(number)
                                     : QCoreApplication::translate("WyrdlingError", "%1: %2")
                                           .arg(standardDescription(number), detail)) {}

WyrdlingError::WyrdlingError(int number, const QString& description)
    : number_(number),
      description_(description),
      what_(report().toStdString()) {}

QString WyrdlingError::report() const {
  // For example, number 5 with "Bad input" reports "Error #5: Bad input".
  return QCoreApplication::translate("WyrdlingError", "Error #%1: %2").arg(number_).arg(description_);
}

}  // namespace wyrdling
