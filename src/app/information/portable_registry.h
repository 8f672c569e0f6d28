// The registry of a system that has none: every key fails to open.
#pragma once

#include "app/information/system_registry.h"

class PortableRegistry : public SystemRegistry {
public:
  bool present() const override { return false; }
  long openKey(std::uint32_t, const QByteArray&, std::uint32_t, Key&) override { return registry::kFileNotFound; }
  long queryValue(Key, const QByteArray&, std::uint32_t&, QByteArray&, std::uint32_t&) override {
    return registry::kFileNotFound;
  }
  long closeKey(Key) override { return registry::kSuccess; }
};
