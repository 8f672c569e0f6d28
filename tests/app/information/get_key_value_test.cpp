// Reading one registry value as text: types, terminating zeros, sizes, and keys that cannot be read.
#include "app/information/get_key_value.h"

#include <gtest/gtest.h>

#include "scripted_registry.h"
#include "support/qt_printing.h"

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Tools");
const QString kValue = QStringLiteral("PATH");

struct ValueCase {
  const char* name;
  std::uint32_t type;
  QByteArray stored;
  bool read;
  QString text;  // KeyVal afterwards; it is "before" on entry
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAsText) {
  const ValueCase& c = GetParam();
  ScriptedRegistry registry;
  registry.keys[kKey.toLatin1()][kValue.toLatin1()] = {c.type, c.stored};

  QString keyVal = QStringLiteral("before");
  EXPECT_EQ(GetKeyValue(registry, registry::kLocalMachine, kKey, kValue, keyVal), c.read);
  EXPECT_EQ(keyVal, c.text);
  EXPECT_EQ(registry.keysOpen, 0);
  EXPECT_EQ(registry.accessMasks, std::vector<std::uint32_t>{registry::kReadAccess});
}

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ValueCase{"StringLosesItsTerminatingZero", registry::kString, QByteArray("C:\\Tools\\msinfo32.exe\0", 22), true,
                  QStringLiteral("C:\\Tools\\msinfo32.exe")},
        ValueCase{"StringWithoutZeroKeepsEveryCharacter", registry::kString, "C:\\Tools", true,
                  QStringLiteral("C:\\Tools")},
        ValueCase{"StringIsOneCharacterPerByte", registry::kString, QByteArray("Caf\xe9 \x80\0", 7), true,
                  QStringLiteral("Caf\u00e9 \u20ac")},
        ValueCase{"StringOfExactlyTheBufferSize", registry::kString, QByteArray(1024, 'a'), true,
                  QString(1024, QLatin1Char('a'))},
        ValueCase{"StringLargerThanTheBufferIsNotRead", registry::kString, QByteArray(1025, 'a'), false, QString()},
        ValueCase{"DwordIsItsNumber", registry::kDword, QByteArray("\x00\x01\x00\x00", 4), true, QStringLiteral("256")},
        ValueCase{"DwordUsesEveryByte", registry::kDword, QByteArray("\x0d\x0c\x0b\x0a", 4), true,
                  QStringLiteral("168496141")},
        ValueCase{"DwordZero", registry::kDword, QByteArray(4, '\0'), true, QStringLiteral("0")},
        ValueCase{"OtherTypeLeavesTheTextAsItWas", 2 /* REG_EXPAND_SZ */, QByteArray("%WINDIR%\0", 9), true,
                  QStringLiteral("before")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetKeyValue, MissingKeyOrValueEmptiesTheText) {
  ScriptedRegistry registry;
  registry.keys[kKey.toLatin1()][QByteArray("OTHER")] = {registry::kString, "x"};

  QString keyVal = QStringLiteral("before");
  EXPECT_FALSE(GetKeyValue(registry, registry::kLocalMachine, QStringLiteral("SOFTWARE\\Missing"), kValue, keyVal));
  EXPECT_EQ(keyVal, QString());

  keyVal = QStringLiteral("before");
  EXPECT_FALSE(GetKeyValue(registry, registry::kLocalMachine, kKey, kValue, keyVal));
  EXPECT_EQ(keyVal, QString());
  EXPECT_EQ(registry.keysOpen, 0);
}

TEST(GetKeyValue, ValueOfZeroBytesIsAnErrorAndTheKeyIsClosed) {
  ScriptedRegistry registry;
  registry.keys[kKey.toLatin1()][kValue.toLatin1()] = {registry::kString, QByteArray()};

  QString keyVal;
  EXPECT_THROW(GetKeyValue(registry, registry::kLocalMachine, kKey, kValue, keyVal), EmptyRegistryValue);
  EXPECT_EQ(registry.keysOpen, 0);
}

}  // namespace
