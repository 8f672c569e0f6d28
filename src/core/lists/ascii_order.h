// The order of ASCII characters in the lists' collation: one byte per character, its weight, so that
// comparing keys byte by byte gives the collation's order of ASCII-only entries. It is the English
// collation's own order (ICU's, which a test holds it to), and most lists are ASCII: they sort by
// these small keys instead of the full ones.
#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <string>

namespace wyrdling {

class AsciiOrder {
public:
  static const AsciiOrder& english();

  // The key of an ASCII-only text; false (and the key unspecified) for any other text. Characters
  // the collation ignores leave nothing in the key.
  bool key(QStringView text, std::string& key) const;

private:
  // 0 for an ignored character, else its rank among the weights, from 1 up.
  std::array<std::uint8_t, 128> weights_{};
};

}  // namespace wyrdling
