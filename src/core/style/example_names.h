// The example names a learned file was learned from, kept as short hashes, so that names from the
// learned lists are examples only now and then: the command line prefers new names, and names the
// examples hold often no longer come again and again. A learned file keeps them after "[stop]",
// beside the join filter; the window ignores them and a file it saves is without them.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "style/flat_table.h"

namespace wyrdling {

class ExampleNames {
public:
  // A candidate that is an example is kept this often: rarely, but every example can still be made.
  static constexpr double kKeepChance = 1.0 / 16;

  static ExampleNames fromNames(const QStringList& names);
  // The examples in the records of a learned file's examples section; nothing when they hold none.
  static std::optional<ExampleNames> fromRecords(const QStringList& records);
  // The records of that section.
  QStringList records() const;

  // Whether the name of these parts (code points in lower case, as lowerCodePoints gives them) is
  // one of the examples, whatever its case. A new name whose hash is an example's counts as
  // one too: with 24 bits, one new name in about 17,000 for a thousand examples.
  bool contains(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const;

private:
  void index();  // sorts the hashes, each once, and fills the table

  std::vector<std::uint32_t> hashes_;  // sorted, each once
  FlatSet<std::uint32_t> table_;  // the same for lookups
};

}  // namespace wyrdling
