// The models of a learned style, as the drawing engine reads them. Each is there when the file's
// records hold it whole; the letter model only beside the join filter it counts the sequences of.
#pragma once

#include <optional>

#include "style/example_names.h"
#include "style/join_filter.h"
#include "style/length_shares.h"
#include "style/letter_model.h"

namespace wyrdling {

struct StyleModels {
  std::optional<JoinFilter> joins;
  std::optional<LetterModel> letters;
  std::optional<LengthShares> lengths;
  std::optional<ExampleNames> examples;
};

}  // namespace wyrdling
