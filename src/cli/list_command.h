// wyrdling-names --list: the sets a name may name, with their entry counts and headers' first lines.
#pragma once

#include <QStringList>
#include <cstdio>

namespace wyrdling {

// Returns the exit status (ExitStatus); throws WyrdlingError when the list cannot be written.
int runListCommand(const QStringList& folders, std::FILE* out);

}  // namespace wyrdling
