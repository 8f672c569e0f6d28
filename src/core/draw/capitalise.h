// Names that read well: the first letter of a printed name in capitals, in UTF-8, in place.
#pragma once

#include <string>

namespace wyrdling {

// Makes the first character of the UTF-8 text [begin, end) its title case and returns the new end.
// The text may grow by one byte (a two-byte letter whose capital takes three), so the caller leaves
// room for it past end.
inline char* capitaliseFirstLetter(char* begin, char* end);

// The same for a whole string.
void capitaliseFirstLetter(std::string& text);

namespace capitalise_detail {
char* capitaliseNonAscii(char* begin, char* end);
}

inline char* capitaliseFirstLetter(char* begin, char* end) {
  if (begin == end) return end;
  const unsigned char first = static_cast<unsigned char>(*begin);
  if (first < 0x80) {
    if (first >= 'a' && first <= 'z') *begin = static_cast<char>(first - ('a' - 'A'));
    return end;
  }
  return capitalise_detail::capitaliseNonAscii(begin, end);
}

}  // namespace wyrdling
