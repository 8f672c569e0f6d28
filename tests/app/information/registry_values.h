// Values put into the real Windows registry for a test and taken out again, byte for byte as given.
#pragma once

#include <windows.h>

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace wyrdling {

class RegistryValues {
public:
  RegistryValues() = default;
  RegistryValues(const RegistryValues&) = delete;
  RegistryValues& operator=(const RegistryValues&) = delete;
  ~RegistryValues() {
    for (const auto& [root, key, value] : made_) {
      HKEY opened = nullptr;
      if (RegOpenKeyExW(root, wide(key), 0, KEY_SET_VALUE, &opened) == ERROR_SUCCESS) {
        RegDeleteValueW(opened, wide(value));
        RegCloseKey(opened);
      }
    }
  }

  // Stores bytes as they are under key\value (the key made when missing); false when it could not.
  bool set(HKEY root, const QString& key, const QString& value, DWORD type, const QByteArray& bytes) {
    remove(root, key, value);
    HKEY opened = nullptr;
    if (RegCreateKeyExW(root, wide(key), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
      return false;
    }
    const LONG result = RegSetValueExW(opened, wide(value), 0, type, reinterpret_cast<const BYTE*>(bytes.constData()),
                                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(opened);
    made_.push_back({root, key, value});
    return result == ERROR_SUCCESS;
  }

  // Takes a value out, as the system may have one of its own.
  void remove(HKEY root, const QString& key, const QString& value) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, wide(key), 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS) return;
    RegDeleteValueW(opened, wide(value));
    RegCloseKey(opened);
  }

  // A text as the wide registry functions store it, with or without its terminating zero.
  static QByteArray utf16(const QString& text, bool terminated) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (terminated) bytes.append(2, '\0');
    return bytes;
  }

private:
  static LPCWSTR wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

  struct Made {
    HKEY root;
    QString key;
    QString value;
  };
  std::vector<Made> made_;
};

}  // namespace wyrdling
