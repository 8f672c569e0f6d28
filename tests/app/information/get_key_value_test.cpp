// Reading one value of the real Windows registry as text: types, terminating zeros, sizes, and keys
// that cannot be read.
#include "app/information/get_key_value.h"

#include <gtest/gtest.h>

#include "registry_values.h"
#include "support/qt_printing.h"

namespace wyrdling {

namespace {

// Every case writes its value under this key in the current user's hive and reads it back through
// GetKeyValue.
const QString kKey = QStringLiteral("Software\\Wyrdling Tests\\Values");
const QString kValue = QStringLiteral("PATH");
constexpr std::uint32_t kCurrentUser = 0x80000001;  // HKEY_CURRENT_USER, which every user may write

// One registry case: the value's type and raw bytes as stored, whether GetKeyValue is expected to
// return true, and the text expected afterwards.
struct ValueCase {
  const char* name;
  DWORD type;
  QByteArray stored;
  bool read;
  QString text;  // KeyVal afterwards; it is "before" on entry
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAsText) {
  const ValueCase& c = GetParam();
  RegistryValues values;
  // If the value cannot be written, the read below would prove nothing, so the case stops here.
  ASSERT_TRUE(values.set(HKEY_CURRENT_USER, kKey, kValue, c.type, c.stored));

  // Starting from a known non-empty text shows whether GetKeyValue wrote a result, emptied the
  // text or left it alone.
  QString keyVal = QStringLiteral("before");
  EXPECT_EQ(GetKeyValue(kCurrentUser, kKey, kValue, keyVal), c.read);
  EXPECT_EQ(keyVal, c.text);
}

// Strings keep every character up to 512, and one more character is refused with an empty text, so
// the read buffer holds exactly 512 characters. DWORD bytes count lowest first: 00 01 00 00 gives
// 0x100, which is 256. REG_EXPAND_SZ still returns true but leaves "before".
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ValueCase{"StringLosesItsTerminatingZero", REG_SZ,
                  RegistryValues::utf16(QStringLiteral("C:\\Tools\\msinfo32.exe"), true), true,
                  QStringLiteral("C:\\Tools\\msinfo32.exe")},
        ValueCase{"StringWithoutZeroKeepsEveryCharacter", REG_SZ, RegistryValues::utf16(QStringLiteral("C:\\Tools"), false),
                  true, QStringLiteral("C:\\Tools")},
        ValueCase{"StringBeyondAnyCodePage", REG_SZ,
                  RegistryValues::utf16(QStringLiteral("C:\\\u03a9mega\\\u5de5\u5177 \u20ac"), true), true,
                  QStringLiteral("C:\\\u03a9mega\\\u5de5\u5177 \u20ac")},
        ValueCase{"StringOfExactlyTheBufferSize", REG_SZ, RegistryValues::utf16(QString(512, QLatin1Char('a')), false),
                  true, QString(512, QLatin1Char('a'))},
        ValueCase{"StringLargerThanTheBufferIsNotRead", REG_SZ,
                  RegistryValues::utf16(QString(513, QLatin1Char('a')), false), false, QString()},
        ValueCase{"DwordIsItsNumber", REG_DWORD, QByteArray("\x00\x01\x00\x00", 4), true, QStringLiteral("256")},
        ValueCase{"DwordUsesEveryByte", REG_DWORD, QByteArray("\x0d\x0c\x0b\x0a", 4), true,
                  QStringLiteral("168496141")},
        ValueCase{"OtherTypeLeavesTheTextAsItWas", REG_EXPAND_SZ, RegistryValues::utf16(QStringLiteral("%WINDIR%"), true),
                  true, QStringLiteral("before")}),
    [](const auto& info) { return std::string(info.param.name); });

// Another value is written under kKey, so the key exists; the second check then covers an existing
// key with a missing value, separately from a missing key.
TEST(GetKeyValue, MissingKeyOrValueEmptiesTheText) {
  RegistryValues values;
  ASSERT_TRUE(values.set(HKEY_CURRENT_USER, kKey, QStringLiteral("OTHER"), REG_SZ, RegistryValues::utf16("x", true)));

  // A missing key returns false and clears the text instead of leaving "before".
  QString keyVal = QStringLiteral("before");
  EXPECT_FALSE(GetKeyValue(kCurrentUser, QStringLiteral("Software\\Wyrdling Tests\\Missing"), kValue, keyVal));
  EXPECT_EQ(keyVal, QString());

  keyVal = QStringLiteral("before");
  EXPECT_FALSE(GetKeyValue(kCurrentUser, kKey, kValue, keyVal));
  EXPECT_EQ(keyVal, QString());
}

// A value of zero bytes throws EmptyRegistryValue instead of returning false.
TEST(GetKeyValue, ValueOfZeroBytesIsAnError) {
  RegistryValues values;
  ASSERT_TRUE(values.set(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, QByteArray()));

  QString keyVal;
  EXPECT_THROW(GetKeyValue(kCurrentUser, kKey, kValue, keyVal), EmptyRegistryValue);
}

}  // namespace

}  // namespace wyrdling
