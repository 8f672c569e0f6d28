// What the command line needs of the system it runs on: the arguments as the user typed them, and
// standard streams that carry the program's UTF-8 bytes unchanged.
#pragma once

#include <QStringList>

namespace wyrdling {

// Every argument, the program's name first, without loss: on POSIX from the bytes themselves (a file
// name that is not valid UTF-8 still names its file), on Windows from the UTF-16 command line.
QStringList commandLineArguments(int argc, char** argv);

// Standard input, output and error as plain byte streams: no CR LF for LF on Windows, and a console
// that shows UTF-8 as such.
void useByteStandardStreams();

}  // namespace wyrdling
