/*
 * Lowers a name one code point at a time, so sequences are kept without case.
 */
#include "cli/letter_sequences.h"

#include <QChar>
#include <QList>

namespace wyrdling::letter_sequences {

std::u32string lowerCodePoints(const QString& text) {
  std::u32string lower;
  for (char32_t code : text.toUcs4()) lower.push_back(QChar::toLower(code));
  return lower;
}

}  // namespace wyrdling::letter_sequences
