// The one failure type of the program: a number and a description, as the error report shows them.
// All numbers live in ErrorNumber, so the window, the command line and the tests agree on them.
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace wyrdling {

enum class ErrorNumber : int {
  ListFull = 6,
  OutOfMemory = 7,
  BadFileName = 52,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
  FilterUnattainable = 1001,
  NoExampleNames = 1002,
  FileTooLarge = 1003,
  TextNotStorable = 1004,
  DialogCancelled = 32755,
};

// The standard description of a number, such as "File not found".
QString standardDescription(ErrorNumber number);

class WyrdlingError : public std::exception {
public:
  // The description is the standard one, followed by ": detail" when a detail (a file name) is given.
  explicit WyrdlingError(ErrorNumber number, const QString& detail = QString());

  // The same error told otherwise: for a failure whose description says more than its standard one.
  WyrdlingError describedAs(const QString& description) const { return WyrdlingError(number_, description); }

  int number() const { return number_; }
  const QString& description() const { return description_; }
  // "Error #number: description", as the programs report it.
  QString report() const;
  const char* what() const noexcept override { return what_.c_str(); }

private:
  WyrdlingError(int number, const QString& description);

  int number_;
  QString description_;
  std::string what_;
};

}  // namespace wyrdling
