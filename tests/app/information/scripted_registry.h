// A registry that holds the keys and values a test gives it, and records how it was used.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <algorithm>
#include <map>
#include <vector>

#include "app/information/system_registry.h"

class ScriptedRegistry : public SystemRegistry {
public:
  struct Value {
    std::uint32_t type;
    QByteArray bytes;
  };

  bool hasRegistry = true;
  // Key path under HKEY_LOCAL_MACHINE, then value name.
  std::map<QByteArray, std::map<QByteArray, Value>> keys;

  QByteArrayList queries;                  // "key path|value name" of every value asked for
  std::vector<std::uint32_t> accessMasks;  // of every key opened
  int keysOpen = 0;

  bool present() const override { return hasRegistry; }

  long openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access, Key& key) override {
    accessMasks.push_back(access);
    if (root != registry::kLocalMachine || !keys.count(path)) return registry::kFileNotFound;
    opened_.push_back(path);
    key = opened_.size();
    ++keysOpen;
    return registry::kSuccess;
  }

  long queryValue(Key key, const QByteArray& valueName, std::uint32_t& type, QByteArray& data,
                  std::uint32_t& size) override {
    const QByteArray& path = opened_.at(key - 1);
    queries << path + '|' + valueName;
    const auto& values = keys.at(path);
    const auto found = values.find(valueName);
    if (found == values.end()) return registry::kFileNotFound;
    const Value& value = found->second;
    const auto needed = static_cast<std::uint32_t>(value.bytes.size());
    if (needed > size || needed > data.size()) {
      size = needed;
      return registry::kMoreData;
    }
    std::copy(value.bytes.begin(), value.bytes.end(), data.begin());
    type = value.type;
    size = needed;
    return registry::kSuccess;
  }

  long closeKey(Key) override {
    --keysOpen;
    return registry::kSuccess;
  }

private:
  std::vector<QByteArray> opened_;
};
