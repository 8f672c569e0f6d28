// Starts programs with QProcess and finds them with QStandardPaths.
#pragma once

#include "app/information/program_starter.h"

namespace wyrdling {

class QtProgramStarter : public ProgramStarter {
public:
  QString findExecutable(const QString& name) override;
  bool start(const QString& program, const QStringList& arguments) override;
};

}  // namespace wyrdling
