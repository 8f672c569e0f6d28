// A candidate name as positions: one in each of the three part lists, a list's count being its empty part.
#pragma once

namespace wyrdling {

struct PickedParts {
  int first = 0;
  int middle = 0;
  int last = 0;
};

}  // namespace wyrdling
