/*
 * Implements ProgramStarter over Qt. QStandardPaths searches the search path, and QProcess starts
 * the program detached, giving false when it cannot start.
 */
#include "app/information/qt_program_starter.h"

#include <QProcess>
#include <QStandardPaths>

namespace wyrdling {

QString QtProgramStarter::findExecutable(const QString& name) { return QStandardPaths::findExecutable(name); }

bool QtProgramStarter::start(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

}  // namespace wyrdling
