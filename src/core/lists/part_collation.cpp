#include "lists/part_collation.h"

#include <QChar>
#include <QList>
#include <QString>
#include <vector>

#include "lists/ascii_order.h"

namespace wyrdling {

namespace {

// Primary weights, never 0: ASCII spaces and punctuation take their rank in the English table,
// other symbols follow them, then digits and Latin letters (by that table), then other letters.
constexpr char32_t kSymbolBase = 0x100;
constexpr char32_t kAlphanumericBase = 0x200000;
constexpr char32_t kLetterBase = 0x300000;
// Separates the primary weights from the accents in a key; below every weight.
constexpr char32_t kLevelSeparator = 0;
// Ends the accents of one character; below every mark.
constexpr char32_t kNoMoreMarks = 1;

struct Weights {
  // Rank in the English table for every ASCII character, 0 for one it ignores.
  std::uint8_t ascii[128];
  std::uint8_t firstAlphanumeric;
};

const Weights& weights() {
  static const Weights table = [] {
    Weights w{};
    std::string key;
    for (char16_t c = 0; c < 128; ++c) {
      const QChar character(c);
      AsciiOrder::english().key(QStringView(&character, 1), key);
      w.ascii[c] = key.empty() ? 0 : static_cast<std::uint8_t>(key[0]);
    }
    w.firstAlphanumeric = w.ascii[static_cast<unsigned char>('0')];
    return w;
  }();
  return table;
}

char32_t asciiWeight(char32_t c) {
  const Weights& w = weights();
  const std::uint8_t rank = w.ascii[c];
  if (rank == 0) return 0;
  return rank < w.firstAlphanumeric ? char32_t(rank) : kAlphanumericBase + rank;
}

// Accents in the order the English collation gives them (é, è, ĕ, ê, ě, å, ë, ő, ñ, ż, ç, ą, ā);
// any other mark comes after these, by its code point.
constexpr char32_t kOrderedMarks[] = {0x301, 0x300, 0x306, 0x302, 0x30C, 0x30A, 0x308,
                                      0x30B, 0x303, 0x307, 0x327, 0x328, 0x304};

char32_t markWeight(char32_t mark) {
  char32_t rank = kNoMoreMarks;
  for (const char32_t ordered : kOrderedMarks) {
    ++rank;
    if (ordered == mark) return rank;
  }
  return 0x100 + mark;
}

// Letters without a decomposition that the collation spells as plain letters, with the mark that
// tells them apart from those letters (ß is "ss" and Æ "ae", as in ICU).
struct Spelling {
  char32_t letter;
  const char* plain;
  char32_t mark;
};
constexpr Spelling kSpellings[] = {
    {U'ß', "ss", 0},     {U'æ', "ae", 0},     {U'œ', "oe", 0},     {U'ø', "o", 0x338}, {U'đ', "d", 0x335},
    {U'ð', "d", 0x335},  {U'ł', "l", 0x337},  {U'ħ', "h", 0x335},  {U'ŧ', "t", 0x335}, {U'ı', "i", 0x307},
    {U'ŀ', "l", 0x387},  {U'ĸ', "q", 0x335},  {U'þ', "th", 0x335}, {U'ŋ', "n", 0x335}, {U'ſ', "s", 0x335},
};

// The compatibility decomposition of a character: ligatures, full-width and superscript forms sort
// as what they stand for, accented letters as letter and marks. Kept for the scripts most names use,
// worked out at once for the rest.
constexpr char32_t kKeptDecompositions = 0x500;

std::u32string decompose(char32_t c) {
  const QList<uint> parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
  return std::u32string(parts.begin(), parts.end());
}

const std::u32string& keptDecomposition(char32_t c) {
  static const std::vector<std::u32string> kept = [] {
    std::vector<std::u32string> table(kKeptDecompositions);
    for (char32_t i = 128; i < kKeptDecompositions; ++i) table[i] = decompose(i);
    return table;
  }();
  return kept[c];
}

class KeyBuilder {
public:
  explicit KeyBuilder(std::u32string& key) : primary_(key) { primary_.clear(); }

  void add(char32_t c) {
    if (c < 128) return addBase(asciiWeight(c));
    if (c < kKeptDecompositions) {
      for (const char32_t part : keptDecomposition(c)) addDecomposed(part);
      return;
    }
    for (const char32_t part : decompose(c)) addDecomposed(part);
  }

  void finish() {
    primary_ += kLevelSeparator;
    primary_ += secondary_;
  }

private:
  void addDecomposed(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing) {
      return addMark(c);
    }
    if (category == QChar::Other_Format || category == QChar::Other_Control) return;  // ignorable
    const char32_t folded = QChar::toCaseFolded(c);
    if (folded < 128) return addBase(asciiWeight(folded));
    for (const Spelling& spelling : kSpellings) {
      if (spelling.letter != folded) continue;
      for (const char* p = spelling.plain; *p != '\0'; ++p) addBase(asciiWeight(char32_t(*p)));
      if (spelling.mark != 0) addMark(spelling.mark);
      return;
    }
    const int digit = QChar::digitValue(c);
    if (digit >= 0 && QChar::isDigit(c)) {
      addBase(asciiWeight(char32_t('0' + digit)));
      return addMark(c);  // other digits come after ASCII's, each script's apart
    }
    addBase(QChar::isLetter(folded) ? kLetterBase + folded : kSymbolBase + folded);
  }

  void addBase(char32_t weight) {
    if (weight == 0) return;
    primary_ += weight;
    secondary_ += kNoMoreMarks;
  }

  // A mark belongs to the character before it; marks of one character sort in their order.
  void addMark(char32_t mark) {
    if (secondary_.empty()) return addBase(kSymbolBase + mark);
    secondary_.insert(secondary_.size() - 1, 1, markWeight(mark));
  }

  std::u32string& primary_;
  std::u32string secondary_;
};

}  // namespace

void collationKey(QStringView text, std::u32string& key) {
  KeyBuilder builder(key);
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
      ++i;
    }
    builder.add(c);
  }
  builder.finish();
}

}  // namespace wyrdling
