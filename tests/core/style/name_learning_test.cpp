// Learning lists from example names: the splitting rule case by case, and each piece as often as the
// examples hold it.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "wyrdling/name_learning.h"
#include "wyrdling/part_list.h"

namespace wyrdling {

TEST(NameLearning, SplitsNamesAtTheirVowelsAndBeforeTheirSigns) {
  const QStringList names = QString::fromUtf8(
                                "Sigrun Grim Astrid Trond Yngvar Maya Aelia Élodie Brr Jean-Luc Ka'ren O'Neil D'Artagnan "
                                "Carol-Jean Ann")
                                .split(u' ');
  const QSet<QString> onsets = nameOnsets(names);
  const struct {
    const char* name;
    const char* pieces;
  } cases[] = {
      {"Sigrun", "Si|grun"},             // gr begins Grim
      {"Astrid", "As|trid"},             // tr begins Trond
      {"Yngvar", "Yng|var"},             // no name begins with ngv or gv: the last consonant alone
      {"Maya", "Ma|ya"},                 // y before a vowel is a consonant
      {"Aelia", "Ae|lia"},               // vowels in a row are one nucleus
      {"Élodie", "É|lo|die"},            // letters with diacritics are vowels as their base letters are
      {"Brr", "Brr"},                    // no vowel: one piece
      {"Grim", "Gr|im"},                 // one nucleus: split before it
      {"Schwartz", "Schw|artz"},
      {"Lynn", "L|ynn"},                 // y before a consonant is a vowel
      {"Ann", "Ann"},                    // one nucleus at the start: one piece
      {"Ea", "Ea"},
      {"Jean-Luc", "Jean|-Luc"},         // a sign begins the next piece, with the capital after it
      {"Ka'ren", "Ka|'ren"},
      {"O'Neil", "O|'Neil"},
      {"D'Artagnan", "D|'Ar|tag|nan"},   // letters before a sign are a piece even without a vowel
      {"Carol-Jean", "Ca|rol|-Jean"},
      {"Anne--Marie", "An|ne|--Ma|rie"},  // signs in a row stay together
      {"-Ka", "-K|a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(namePieces(QString::fromUtf8(c.name), onsets).join(u'|'), QString::fromUtf8(c.pieces)) << c.name;
  }
}

TEST(NameLearning, EachPieceAsOftenAsTheExamplesHoldItInItsPlace) {
  const LearnedLists lists = learnLists({"Kara", "Ann", "Kamon", "Lora", "Kalimona", "Kara"});
  EXPECT_EQ(lists.first, QStringList({"Ann", "Ka", "Ka", "Ka", "Ka", "Lo"}));
  // Five names without a middle piece, one name of one piece without a last; Ka|li|mo|na's second
  // piece is its middle and the rest its last.
  EXPECT_EQ(lists.middle, QStringList({"", "", "", "", "", "li"}));
  EXPECT_EQ(lists.last, QStringList({"", "mon", "mona", "ra", "ra", "ra"}));
}

TEST(NameLearning, MoreExamplesThanAListHoldsKeepEveryPiece) {
  QStringList names(40000, QStringLiteral("Kara"));
  names.back() = QStringLiteral("Lomi");
  const LearnedLists lists = learnLists(names);
  for (const QStringList* list : {&lists.first, &lists.middle, &lists.last}) EXPECT_LE(list->size(), PartList::kMaxEntries);
  EXPECT_EQ(lists.first.count("Ka"), 20000);
  EXPECT_EQ(lists.first.count("Lo"), 1);
  EXPECT_EQ(lists.last.count("mi"), 1);
}

}  // namespace wyrdling
