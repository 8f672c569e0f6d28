// The letter sequences that keep learned names' joins like the examples': which joins pass, and the
// records a learned file keeps them in.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "cli/join_filter.h"

namespace wyrdling {

TEST(JoinFilter, JoinsPassOnlyWithSequencesTheExamplesHoldWhateverTheirCase) {
  const JoinFilter filter = JoinFilter::fromNames({"Karen", "Tomas", "Élan"});
  const auto allows = [&](const char* first, const char* middle, const char* last) {
    return filter.allows(JoinFilter::lowerCodePoints(QString::fromUtf8(first)),
                         JoinFilter::lowerCodePoints(QString::fromUtf8(middle)),
                         JoinFilter::lowerCodePoints(QString::fromUtf8(last)));
  };
  EXPECT_TRUE(allows("Ka", "", "ren"));
  EXPECT_TRUE(allows("To", "m", "as"));
  EXPECT_TRUE(allows("É", "la", "n"));
  EXPECT_TRUE(allows("Tolk", "", ""));     // no join: nothing to test
  EXPECT_FALSE(allows("To", "", "ren"));   // tor
  EXPECT_FALSE(allows("Ka", "", "mas"));   // kam
  EXPECT_FALSE(allows("K", "a", "mas"));   // kam, across two joins

  const std::optional<JoinFilter> kept = JoinFilter::fromRecords(filter.records());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->records(), filter.records());
  // What a learned file did not write is no filter.
  for (const QStringList& records : {QStringList{}, QStringList{"[other]", "abc"}, QStringList{"[joins]", "abcd"}}) {
    EXPECT_FALSE(JoinFilter::fromRecords(records)) << records.join(u' ').toStdString();
  }
}

}  // namespace wyrdling
