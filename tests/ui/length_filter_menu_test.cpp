// The Settings menu's length filters: how clicking their items moves the mark.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include "ui/length_filter_menu.h"

namespace wyrdling {

TEST(LengthFilterMenu, ClickingTheMarkedItemTurnsFilteringOffAndAnotherMovesTheMark) {
  LengthFilter filter = LengthFilter::None;
  filter = toggledFilter(filter, LengthFilter::Gr8);
  EXPECT_EQ(filter, LengthFilter::Gr8);
  filter = toggledFilter(filter, LengthFilter::Len8_10);
  EXPECT_EQ(filter, LengthFilter::Len8_10);
  filter = toggledFilter(filter, LengthFilter::Len8_10);
  EXPECT_EQ(filter, LengthFilter::None);
  filter = toggledFilter(filter, LengthFilter::Less8);
  EXPECT_EQ(filter, LengthFilter::Less8);
}

}  // namespace wyrdling
