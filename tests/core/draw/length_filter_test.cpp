// The four length filters: the lengths each accepts.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "wyrdling/length_filter.h"

namespace wyrdling {

// Lengths sit on each side of every bound (7 and 8, 10 and 11, 12 and 13), with 0 and 400 at the
// extremes; the columns are None, 8-10, 8-12, 8+ and 7-, and None accepts every length, zero
// included.
TEST(LengthFilter, AcceptsExactlyTheLengthsOfEachSetting) {
  struct Case {
    int length;
    bool none, len8_10, len8_12, gr8, less8;
  };
  const Case cases[] = {
      {0, true, false, false, false, true},   {7, true, false, false, false, true},
      {8, true, true, true, true, false},     {10, true, true, true, true, false},
      {11, true, false, true, true, false},   {12, true, false, true, true, false},
      {13, true, false, false, true, false},  {400, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    // Names the length in any failure, since all five filters are checked for each row.
    SCOPED_TRACE(c.length);
    EXPECT_EQ(lengthRange(LengthFilter::None).accepts(c.length), c.none);
    EXPECT_EQ(lengthRange(LengthFilter::Len8_10).accepts(c.length), c.len8_10);
    EXPECT_EQ(lengthRange(LengthFilter::Len8_12).accepts(c.length), c.len8_12);
    EXPECT_EQ(lengthRange(LengthFilter::Gr8).accepts(c.length), c.gr8);
    EXPECT_EQ(lengthRange(LengthFilter::Less8).accepts(c.length), c.less8);
  }
}

}  // namespace wyrdling
