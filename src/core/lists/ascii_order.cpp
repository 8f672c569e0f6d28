#include "lists/ascii_order.h"

#include <string_view>

namespace wyrdling {

const AsciiOrder& AsciiOrder::english() {
  // Every ASCII character the collation does not ignore, in its order; a capital weighs as its small
  // letter. Control characters other than these five are ignored.
  static constexpr std::string_view kOrder =
      "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";
  static const AsciiOrder order = [] {
    AsciiOrder table;
    std::uint8_t rank = 0;
    for (const char character : kOrder) {
      table.weights_[static_cast<unsigned char>(character)] = ++rank;
      if (character >= 'a' && character <= 'z') table.weights_[character - 'a' + 'A'] = rank;
    }
    return table;
  }();
  return order;
}

bool AsciiOrder::key(QStringView text, std::string& key) const {
  key.clear();
  for (QChar character : text) {
    const char16_t code = character.unicode();
    if (code >= 128) return false;
    if (weights_[code] != 0) key += static_cast<char>(weights_[code]);
  }
  return true;
}

}  // namespace wyrdling
