// What wyrdling-names says on standard error: its name before every message, and numbered errors as
// both programs report them. Nothing is left to tell when standard error fails too, so these writes
// are not checked.
#pragma once

#include <QString>
#include <cstdio>

#include "wyrdling/error.h"

namespace wyrdling {

// "wyrdling-names: " and the message on a line of its own.
void tell(std::FILE* err, const QString& message);
// The error as "Error #number: description".
void tellError(std::FILE* err, const WyrdlingError& error);

}  // namespace wyrdling
