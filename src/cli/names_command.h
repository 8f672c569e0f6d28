// What wyrdling-names does once its command line is understood: reads the name file, then prints
// names or figures, and tells on standard error what went wrong or fell short.
#pragma once

#include <cstdio>

struct NamesRequest;

// Returns the exit status (ExitStatus).
int runNamesCommand(const NamesRequest& request, std::FILE* out, std::FILE* err);
