// Read access to the system registry in the shape of its Windows functions, so that System Info's
// lookups run unchanged over the real registry, over a system without one and over a scripted one.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace registry {

inline constexpr std::uint32_t kLocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE
inline constexpr std::uint32_t kReadAccess = 0x20019;       // KEY_READ: the lookups never write

inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
inline constexpr long kMoreData = 234;    // ERROR_MORE_DATA: the value does not fit the buffer

inline constexpr std::uint32_t kString = 1;  // REG_SZ
inline constexpr std::uint32_t kDword = 4;   // REG_DWORD

}  // namespace registry

class SystemRegistry {
public:
  using Key = std::uintptr_t;  // an open key's handle

  virtual ~SystemRegistry() = default;

  // False on a system that has no such registry; every openKey then fails.
  virtual bool present() const = 0;

  // Each returns registry::kSuccess or an error code, as the Windows functions do.
  virtual long openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access, Key& key) = 0;
  // On entry data is the buffer and size its capacity in bytes; on success type, the bytes in data and
  // size describe the value. A value larger than the buffer fails with registry::kMoreData.
  virtual long queryValue(Key key, const QByteArray& valueName, std::uint32_t& type, QByteArray& data,
                          std::uint32_t& size) = 0;
  virtual long closeKey(Key key) = 0;
};
