// What wyrdling-names does once its command line is understood: reads the name file, then prints
// names or figures, and tells on standard error what went wrong or fell short.
#pragma once

#include <cstdio>

namespace wyrdling {

struct NamesRequest;

// Returns the exit status (ExitStatus).
int runNamesCommand(const NamesRequest& request, std::FILE* out, std::FILE* err);

// Whether the request looks for sets (--list, or FILE a set's name), which asks where this program
// lies and so takes a QCoreApplication; other runs start faster without one.
bool findsNameSets(const NamesRequest& request);

}  // namespace wyrdling
