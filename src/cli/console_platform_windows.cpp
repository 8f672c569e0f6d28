// Windows: arguments come from the UTF-16 command line (argv holds them in the ANSI code page, which
// cannot spell every file name), and the C runtime's text mode is switched off on every stream.
#include "cli/console_platform.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace wyrdling {

namespace {

UINT consoleCodePageOnEntry = 0;

void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePageOnEntry); }

}  // namespace

QStringList commandLineArguments(int, char**) {
  QStringList arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
  LocalFree(wide);
  return arguments;
}

void useByteStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A console shows its output code page; the one the user had comes back when the program ends.
  consoleCodePageOnEntry = GetConsoleOutputCP();
  if (consoleCodePageOnEntry != 0 && consoleCodePageOnEntry != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(restoreConsoleCodePage);
  }
}

}  // namespace wyrdling
