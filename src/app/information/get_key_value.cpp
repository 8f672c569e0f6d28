#include "app/information/get_key_value.h"

#include <windows.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace wyrdling {

namespace {

// Predefined root keys are 32-bit values that Windows sign-extends into a handle.
HKEY rootHandle(std::uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

class OpenKey {
public:
  explicit OpenKey(HKEY key) : key_(key) {}
  ~OpenKey() { RegCloseKey(key_); }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

private:
  HKEY key_;
};

// The wide registry functions, so that a folder named in any script reads whole; text is UTF-16 there,
// its terminating zero already taken off.
QString stringText(const QByteArray& bytes) {
  QString text(bytes.size() / 2, Qt::Uninitialized);
  std::memcpy(text.data(), bytes.constData(), static_cast<std::size_t>(text.size()) * 2);
  return text;
}

QString dwordText(const QByteArray& bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.constData(), std::min<std::size_t>(sizeof value, static_cast<std::size_t>(bytes.size())));
  return QString::number(value);
}

}  // namespace

bool GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(rootHandle(KeyRoot), reinterpret_cast<LPCWSTR>(KeyName.utf16()), 0, KEY_READ, &opened) !=
      ERROR_SUCCESS) {
    KeyVal.clear();
    return false;
  }
  const OpenKey key(opened);

  // The size first: a value over the bound is not read, one within it always is. The bound holds for
  // a text's characters: a terminating zero, which some systems add to a value stored without one,
  // does not count.
  const LPCWSTR valueName = reinterpret_cast<LPCWSTR>(SubKeyRef.utf16());
  constexpr DWORD kTerminatingZero = sizeof(wchar_t);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      size > kKeyValueBufferSize + (type == REG_SZ ? kTerminatingZero : 0)) {
    KeyVal.clear();
    return false;
  }
  QByteArray buffer(static_cast<qsizetype>(size) + kTerminatingZero, '\0');
  size = static_cast<DWORD>(buffer.size());
  if (RegQueryValueExW(key.get(), valueName, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) !=
      ERROR_SUCCESS) {
    KeyVal.clear();
    return false;
  }
  if (size == 0) throw EmptyRegistryValue();
  buffer.truncate(static_cast<qsizetype>(size));
  if (type == REG_SZ && buffer.endsWith(QByteArray(kTerminatingZero, '\0'))) buffer.chop(kTerminatingZero);
  if (buffer.size() > qsizetype(kKeyValueBufferSize)) {
    KeyVal.clear();
    return false;
  }

  switch (type) {
    case REG_SZ:
      KeyVal = stringText(buffer);
      break;
    case REG_DWORD:
      KeyVal = dwordText(buffer);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace wyrdling
