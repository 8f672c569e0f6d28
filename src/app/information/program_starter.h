// Finding and starting another program, as System Info does: the program runs on its own, in a
// window of its own, and nothing waits for it.
#pragma once

#include <QString>
#include <QStringList>

namespace wyrdling {

class ProgramStarter {
public:
  virtual ~ProgramStarter() = default;

  // The full path of an executable found on the search path, or empty.
  virtual QString findExecutable(const QString& name) = 0;
  // Starts program with arguments, detached and without a shell; false when it could not start.
  virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace wyrdling
