#include "generator/ascii_order.h"

#include <QLocale>
#include <algorithm>
#include <string_view>
#include <vector>

std::optional<AsciiOrder> AsciiOrder::of(const QCollator& collator) {
  if (collator.locale().language() != QLocale::English || collator.caseSensitivity() != Qt::CaseInsensitive ||
      collator.numericMode() || collator.ignorePunctuation()) {
    return std::nullopt;
  }

  // The collation weighs each ASCII character on its own (the language has no contractions among
  // them), and ignores case at this strength; so the order of single characters is all it takes.
  std::vector<QString> characters;
  for (char16_t c = 0; c < 128; ++c) characters.emplace_back(QChar(c));
  std::stable_sort(characters.begin(), characters.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  AsciiOrder order;
  std::uint8_t rank = 0;
  const QString* previous = nullptr;
  for (const QString& character : characters) {
    // Ignorable: adds nothing to a text (compared within one, as an empty text may be a special case).
    if (collator.compare(QLatin1Char('a') + character, QStringLiteral("a")) == 0) continue;
    if (previous == nullptr || collator.compare(*previous, character) != 0) ++rank;
    order.weights_[character.front().unicode()] = rank;
    previous = &character;
  }
  return order;
}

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
