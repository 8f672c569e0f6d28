// Reading all of standard input, bounded, for "-" in place of a file.
#pragma once

#include <QByteArray>

// Throws WyrdlingError when standard input cannot be read or holds more than a name file may.
QByteArray readStandardInput();
