// The windows' named fonts resolve, on this machine, to the first of their families installed; the
// faces a copy of the program carries beside it become available to it.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "fonts.h"
#include "support/qt_printing.h"

namespace wyrdling {

namespace {

// Pairs a face's name with its font maker, which takes a point size and a weight, and its list of
// fallback families in order of preference.
struct NamedFont {
  const char* name;
  QFont (*font)(qreal, QFont::Weight);
  QStringList (*families)();
};

void PrintTo(const NamedFont& font, std::ostream* out) { *out << font.name; }

class NamedFontTest : public ::testing::TestWithParam<NamedFont> {};

// The expected family is the first entry of the list that is installed here. Both the normal and
// the bold font must resolve to it, so no weight falls back to a different face.
TEST_P(NamedFontTest, UsesTheFirstInstalledFamilyOfItsList) {
  const QStringList families = GetParam().families();
  ASSERT_EQ(families.first(), QString::fromLatin1(GetParam().name)) << "the named face comes first";
  const QStringList installed = QFontDatabase::families();
  QString expected;
  for (const QString& family : families) {
    if (installed.contains(family)) {
      expected = family;
      break;
    }
  }
  // This fails rather than skips, so a machine that lacks every listed face shows up at once.
  ASSERT_FALSE(expected.isEmpty()) << "none of " << families.join(", ").toStdString()
                                   << " is among the installed " << installed.join(", ").toStdString()
                                   << ": run scripts/setup";

  for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
    EXPECT_EQ(QFontInfo(GetParam().font(12, weight)).family(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, NamedFontTest,
                         ::testing::Values(NamedFont{"Times New Roman", timesNewRomanFont, timesNewRomanFamilies},
                                           NamedFont{"Arial", arialFont, arialFamilies},
                                           NamedFont{"Dragonwick", dragonwickFont, dragonwickFamilies}));

TEST(BundledFonts, AFolderOfFacesAddsTheirFamiliesAndAMissingOneNothing) {
  // loadBundledFonts returns the families it added from the folder. Here that is one family, and
  // afterwards it is installed for the process. A folder that does not exist adds nothing and
  // returns an empty list.
  EXPECT_EQ(loadBundledFonts(QStringLiteral(WYRDLING_BUNDLED_FONTS_DIR)), QStringList{QStringLiteral("Blankenburg_UNZ1A")});
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Blankenburg_UNZ1A")));
  EXPECT_EQ(loadBundledFonts(QStringLiteral(WYRDLING_BUNDLED_FONTS_DIR "/missing")), QStringList{});
}

}  // namespace

}  // namespace wyrdling
