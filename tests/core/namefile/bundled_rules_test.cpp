// Checks the name files shipped in the Rules folder: each loads to its "[stop]", is stored exactly as
// the program saves it (Rules.nam also carries comment records), and gives names under every filter.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "wyrdling/file_access.h"
#include "wyrdling/text_encoding.h"
#include "draw/name_drawer.h"
#include "wyrdling/name_file.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

const QString kRulesFolder = QStringLiteral(WYRDLING_RULES_DIR);
const QString kSampleFile = QStringLiteral("Rules.nam");
constexpr int kMinimumEntries = 25;
// A set whose filter passes fewer than one candidate in a hundred would feel broken to a user.
constexpr long long kCandidateBudget = 2000;

QStringList bundledFiles() { return QDir(kRulesFolder).entryList({QStringLiteral("*.nam")}, QDir::Files, QDir::Name); }

// Same values on every run, so the batch checks cannot flicker.
class FixedRandom {
public:
  FixedRandom() { source_.seed(20240601); }
  void reseed() {}
  float next() { return source_.next(); }

private:
  ClockSeededRandom source_;
};

// Comment records: a quoted text beginning with "[ " on a line of its own; the reader drops them.
const QRegularExpression kCommentRecord(QStringLiteral(R"(^"\[ [^"]*"\r\n)"),
                                        QRegularExpression::MultilineOption);

QString withoutComments(QString text) { return text.remove(kCommentRecord); }

// What saving the loaded file writes: the same records less the comments, and the header one CR LF
// longer, because reading appends CR LF to every header record.
QString textAsSaved(const QString& fileText) {
  QString saved = withoutComments(fileText);
  const qsizetype headerEnd = saved.indexOf(QStringLiteral("\"\r\n\"[first]\"\r\n"));
  if (headerEnd >= 0) saved.insert(headerEnd, QStringLiteral("\r\n"));
  return saved;
}

// Index of the first CR not followed by LF or LF not preceded by CR; -1 when every line end is CR LF.
qsizetype loneLineEndByte(const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return i;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return i;
  }
  return -1;
}

QString nameOf(NamePart part) {
  switch (part) {
    case NamePart::First:
      return QStringLiteral("first");
    case NamePart::Middle:
      return QStringLiteral("middle");
    case NamePart::Last:
      return QStringLiteral("last");
  }
  return {};
}

class BundledNameFile : public testing::TestWithParam<QString> {
protected:
  QString path() const { return kRulesFolder + QLatin1Char('/') + GetParam(); }
  NameFile document;
};

TEST_P(BundledNameFile, LoadsToItsStopAndIsStoredAsTheProgramSavesIt) {
  const QByteArray bytes = readWholeFile(path());
  EXPECT_EQ(loneLineEndByte(bytes), -1) << "every line must end in CR LF";
  const QString text = decodeTextFile(bytes);
  ASSERT_NO_THROW(document = readNameFileText(text));

  EXPECT_FALSE(document.header.trimmed().isEmpty());
  for (NamePart part : kNameParts) {
    const QStringList& entries = document.list(part).entries();
    EXPECT_GE(entries.size(), kMinimumEntries) << nameOf(part).toStdString() << " list";
    QSet<QString> seen;
    for (const QString& entry : entries) {
      EXPECT_FALSE(entry.isEmpty()) << nameOf(part).toStdString() << " list";
      EXPECT_FALSE(seen.contains(entry.toLower())) << "twice in the " << nameOf(part).toStdString()
                                                   << " list: " << entry.toStdString();
      seen.insert(entry.toLower());
    }
  }
  // Sorted entries, quoted records, exact markers and nothing after "[stop]": saving changes nothing
  // but the dropped comments and the header's added line end.
  EXPECT_EQ(nameFileText(document), textAsSaved(text));
  if (GetParam() != kSampleFile) {
    EXPECT_EQ(withoutComments(text), text) << "only the sample carries comments";
  }
}

TEST_P(BundledNameFile, GivesFullBatchesUnderEveryLengthFilter) {
  document = readNameFile(path());
  const NameDrawer drawer(document.list(NamePart::First), document.list(NamePart::Middle),
                          document.list(NamePart::Last));
  for (LengthFilter filter : {LengthFilter::Len8_10, LengthFilter::Len8_12, LengthFilter::Gr8, LengthFilter::Less8}) {
    const LengthRange range = lengthRange(filter);
    SCOPED_TRACE(testing::Message() << "lengths " << range.min << " to " << range.max);
    EXPECT_TRUE(drawer.canPass(range));
    FixedRandom random;
    const BatchResult batch = makeBatch(drawer, range, random, kCandidateBudget);
    EXPECT_EQ(batch.outcome, BatchOutcome::Complete);
    EXPECT_EQ(batch.accepted, kBatchSize);
  }
}

// About one name in a hundred has an empty first part and so starts with its middle part; such a name
// reads well when the part's leading consonants are one letter, a cluster that starts words, or one
// that starts a first part of the same set (such as "bj" in a set with Bjar).
TEST_P(BundledNameFile, EveryMiddlePartCanStartAName) {
  static const QStringList kStartingClusters = {
      "bl", "br", "ch", "cl", "cr", "dr", "dw", "fl", "fr", "gl", "gr", "kh", "kl", "kr", "ph", "pl", "pr", "qu",
      "sc", "sh", "sk", "sl", "sm", "sn", "sp", "st", "str", "sw", "th", "thr", "tr", "tw", "vr", "wh", "wr", "zh"};
  const auto onsetOf = [](const QString& part) {
    const QString lower = part.toLower();
    const qsizetype firstVowel = lower.indexOf(QRegularExpression(QStringLiteral("[aeiouyà-ÿ]")));
    return lower.left(firstVowel < 0 ? lower.size() : firstVowel);
  };
  document = readNameFile(path());
  QSet<QString> startsOfFirstParts;
  for (const QString& entry : document.list(NamePart::First).entries()) startsOfFirstParts.insert(onsetOf(entry));
  for (const QString& entry : document.list(NamePart::Middle).entries()) {
    const QString onset = onsetOf(entry);
    EXPECT_TRUE(onset.size() <= 1 || kStartingClusters.contains(onset) || startsOfFirstParts.contains(onset))
        << entry.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(RulesFolder, BundledNameFile, testing::ValuesIn(bundledFiles()),
                         [](const testing::TestParamInfo<QString>& info) {
                           QString name = info.param.section(QLatin1Char('.'), 0, 0);
                           name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                           return name.toStdString();
                         });

TEST(BundledNameFiles, TheSampleIsShippedWithCommentsThatExplainTheFormat) {
  ASSERT_TRUE(bundledFiles().contains(kSampleFile));
  const QString text = decodeTextFile(readWholeFile(kRulesFolder + QLatin1Char('/') + kSampleFile));
  EXPECT_TRUE(kCommentRecord.match(text).hasMatch());
  const NameFile document = readNameFileText(text);
  for (const char* marker : {"[first]", "[middle]", "[last]", "[stop]"}) {
    EXPECT_TRUE(document.header.contains(QLatin1String(marker))) << "the header explains " << marker;
  }
}

}  // namespace

}  // namespace wyrdling
