// wyrdling-names --learn: reads example names and writes the name file learned from them.
#pragma once

#include <cstdio>

namespace wyrdling {

struct NamesRequest;

// Returns the exit status (ExitStatus). Writes the name file to request.output, or to out when none
// is given; says on err what it learned or what went wrong.
int runLearnCommand(const NamesRequest& request, std::FILE* out, std::FILE* err);

}  // namespace wyrdling
