// POSIX: arguments are bytes, standard streams are bytes already.
#include "cli/console_platform.h"

#include "files/local_path.h"

namespace wyrdling {

QStringList commandLineArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << pathFromLocalBytes(QByteArray(argv[i]));
  return arguments;
}

void useByteStandardStreams() {}

}  // namespace wyrdling
