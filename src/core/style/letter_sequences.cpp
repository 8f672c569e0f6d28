#include "style/letter_sequences.h"

#include <QChar>
#include <QList>

namespace wyrdling::letter_sequences {

std::u32string lowerCodePoints(const QString& text) {
  std::u32string lower;
  for (char32_t code : text.toUcs4()) lower.push_back(QChar::toLower(code));
  return lower;
}

std::vector<Sequence> sequencesOf(const QStringList& names) {
  std::vector<Sequence> sequences;
  for (const QString& name : names) {
    const std::u32string letters = kEdge + lowerCodePoints(name) + kEdge;
    for (std::size_t i = 0; i + kLetters <= letters.size(); ++i) {
      sequences.push_back({packed(letters[i], letters[i + 1], letters[i + 2]), letters[i + 3]});
    }
  }
  return sequences;
}

}  // namespace wyrdling::letter_sequences
