#include "app/information/get_key_value.h"

#include <QByteArray>
#include <algorithm>

#include "namefile/windows1252.h"

namespace {

// Registry text is 8-bit, one character per byte: the system's code page on Windows, windows-1252 in
// the tests that script a registry elsewhere.
QString textFromBytes(const QByteArray& bytes) {
#ifdef Q_OS_WIN
  return QString::fromLocal8Bit(bytes);
#else
  return decodeWindows1252(bytes);
#endif
}

QByteArray bytesFromText(const QString& text) {
#ifdef Q_OS_WIN
  return text.toLocal8Bit();
#else
  return encodeWindows1252(text);
#endif
}

// The bytes, last (most significant) first, read as one hexadecimal number and written in decimal.
// Every byte gives two digits, so that 00 01 00 00 is 256. A number too long for 64 bits stays in
// its "&h" form.
QString dwordText(const QByteArray& bytes) {
  QString hex;
  for (qsizetype i = bytes.size(); i-- > 0;) {
    hex += QStringLiteral("%1").arg(static_cast<unsigned char>(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
  }
  bool fits = false;
  const qulonglong value = hex.toULongLong(&fits, 16);
  return fits ? QString::number(value) : QStringLiteral("&h") + hex;
}

class OpenKey {
public:
  OpenKey(SystemRegistry& registry, SystemRegistry::Key key) : registry_(registry), key_(key) {}
  ~OpenKey() { registry_.closeKey(key_); }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

private:
  SystemRegistry& registry_;
  SystemRegistry::Key key_;
};

}  // namespace

bool GetKeyValue(SystemRegistry& registry, std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal) {
  SystemRegistry::Key key = 0;
  if (registry.openKey(KeyRoot, bytesFromText(KeyName), registry::kReadAccess, key) != registry::kSuccess) {
    KeyVal.clear();
    return false;
  }
  const OpenKey closeOnReturn(registry, key);

  std::uint32_t type = 0;
  std::uint32_t size = kKeyValueBufferSize;
  QByteArray buffer(kKeyValueBufferSize, '\0');
  if (registry.queryValue(key, bytesFromText(SubKeyRef), type, buffer, size) != registry::kSuccess) {
    KeyVal.clear();
    return false;
  }
  if (size == 0) throw EmptyRegistryValue();

  QByteArray kept = buffer.left(std::min(size, kKeyValueBufferSize));
  if (kept.endsWith('\0')) kept.chop(1);

  switch (type) {
    case registry::kString:
      KeyVal = textFromBytes(kept);
      break;
    case registry::kDword:
      KeyVal = dwordText(kept);
      break;
    default:
      break;
  }
  return true;
}
