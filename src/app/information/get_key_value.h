// Reads one value of the Windows registry as text: a string value as it stands, a DWORD value as its
// number. Windows only: the registry exists nowhere else.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace wyrdling {

// Values larger than this many bytes are not read.
inline constexpr std::uint32_t kKeyValueBufferSize = 1024;

// Root keys as the 32-bit values Windows gives them.
inline constexpr std::uint32_t kLocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE

// A value that holds no bytes at all: it has no text, not even an empty one.
class EmptyRegistryValue : public std::runtime_error {
public:
  EmptyRegistryValue() : std::runtime_error("The registry value holds no data") {}
};

// True when the value SubKeyRef of the key KeyName under KeyRoot was read. A string value becomes
// KeyVal without its terminating zero; a DWORD value becomes its number in decimal; any other type
// leaves KeyVal as it was. A key or value that cannot be read empties KeyVal and gives false.
// Throws EmptyRegistryValue for a value of zero bytes. The key is opened for reading only, which
// every user may do, and always closed again.
bool GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

}  // namespace wyrdling
