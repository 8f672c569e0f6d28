// The Windows registry through its 8-bit-text functions (RegOpenKeyExA, RegQueryValueExA, RegCloseKey).
#pragma once

#include "app/information/system_registry.h"

class WindowsRegistry : public SystemRegistry {
public:
  bool present() const override { return true; }
  long openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access, Key& key) override;
  long queryValue(Key key, const QByteArray& valueName, std::uint32_t& type, QByteArray& data,
                  std::uint32_t& size) override;
  long closeKey(Key key) override;
};
