// A program starter that finds the programs a test names and records what it was asked to start.
#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>
#include <vector>

#include "app/information/program_starter.h"

namespace wyrdling {

class ScriptedStarter : public ProgramStarter {
public:
  struct Start {
    QString program;
    QStringList arguments;
  };

  QMap<QString, QString> onPath;  // name -> full path
  QSet<QString> failingPrograms;  // programs whose start fails
  bool startsFail = false;        // every start fails

  QStringList lookedUp;
  std::vector<Start> starts;

  QString findExecutable(const QString& name) override {
    lookedUp << name;
    return onPath.value(name);
  }

  bool start(const QString& program, const QStringList& arguments) override {
    starts.push_back({program, arguments});
    return !startsFail && !failingPrograms.contains(program);
  }
};

}  // namespace wyrdling
