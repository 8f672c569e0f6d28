/*
 * Title-cases the first character of UTF-8 text in place. The header's inline function changes
 * ASCII itself and hands any lead byte of 0x80 or above to capitaliseNonAscii; the string overload
 * supplies the spare byte that function may write into.
 */
#include "draw/capitalise.h"

#include <QChar>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

namespace wyrdling {

namespace capitalise_detail {

char* capitaliseNonAscii(char* begin, char* end) {
  const unsigned char lead = static_cast<unsigned char>(*begin);
  // The sequence length is read from the lead byte alone: 0xC3 gives 2, 0xE2 gives 3, 0xF0 and
  // above give 4.
  const std::ptrdiff_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (end - begin < size) return end;  // not whole UTF-8: leave it as it is
  const QString first = QString::fromUtf8(begin, size);
  const char32_t code = first.size() == 2 ? QChar::surrogateToUcs4(first[0], first[1]) : first[0].unicode();
  const char32_t title = QChar::toTitleCase(code);
  if (title == code) return end;
  const QByteArray replacement = QString::fromUcs4(&title, 1).toUtf8();
  // The tail moves by the size difference before the capital is written; growing by one byte
  // writes into the spare byte past end.
  std::memmove(begin + replacement.size(), begin + size, static_cast<std::size_t>(end - begin - size));
  std::memcpy(begin, replacement.data(), static_cast<std::size_t>(replacement.size()));
  return end + (replacement.size() - size);
}

}  // namespace capitalise_detail

void capitaliseFirstLetter(std::string& text) {
  const std::size_t size = text.size();
  text.resize(size + 1);  // room to grow by one byte
  char* end = capitaliseFirstLetter(text.data(), text.data() + size);
  // Cuts back to the returned end, dropping the spare byte when the text did not grow.
  text.resize(static_cast<std::size_t>(end - text.data()));
}

}  // namespace wyrdling
