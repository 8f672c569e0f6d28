// basErrors: the program's report of a failure it did not expect, shown by the file commands' traps.
#pragma once

#include <QString>

class QWidget;

namespace wyrdling {

class UserDialogs;
class WyrdlingError;

namespace basErrors {

// Twelve lines joined by a single carriage return: the number and description of the error, the
// handler's name, and where to send the report.
QString composeReport(int number, const QString& description, const QString& procedureName);

// Composes the report and shows it: exclamation icon, OK only.
void ReportError(const WyrdlingError& pending, const QString& procedureName, UserDialogs& dialogs,
                 QWidget* parent);

}  // namespace basErrors

}  // namespace wyrdling
