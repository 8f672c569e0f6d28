// wyrdling-names --list: the sets a name may name, with their entry counts and headers' first lines.
#pragma once

#include <QStringList>
#include <cstdio>

// Returns the exit status (ExitStatus).
int runListCommand(const QStringList& folders, std::FILE* out);
