/*
 * Implements SystemRegistry over the 8-bit Windows registry functions and hands each Windows
 * result code back unchanged. An open key's HKEY travels as the integer Key and is cast back for
 * each query and for closing.
 */
#include "app/information/windows_registry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace {

// Predefined root keys are 32-bit values that Windows sign-extends into a handle.
HKEY rootHandle(std::uint32_t root) {
  // 0x80000002 as a LONG is negative, so on 64-bit it widens to 0xFFFFFFFF80000002, the value
  // HKEY_LOCAL_MACHINE has there.
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

}  // namespace

long WindowsRegistry::openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access, Key& key) {
  HKEY opened = nullptr;
  const LONG result = RegOpenKeyExA(rootHandle(root), path.constData(), 0, static_cast<REGSAM>(access), &opened);
  // On failure key is left as the caller had it.
  if (result == ERROR_SUCCESS) key = reinterpret_cast<Key>(opened);
  return result;
}

long WindowsRegistry::queryValue(Key key, const QByteArray& valueName, std::uint32_t& type, QByteArray& data,
                                 std::uint32_t& size) {
  DWORD valueType = 0;
  // Never let Windows write past the buffer, whatever size the caller claims.
  DWORD byteCount = std::min<DWORD>(size, static_cast<DWORD>(data.size()));
  const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.constData(), nullptr, &valueType,
                                       reinterpret_cast<LPBYTE>(data.data()), &byteCount);
  // Type and size are passed back even on failure; with ERROR_MORE_DATA, Windows reports in
  // byteCount the size the value needs.
  type = valueType;
  size = byteCount;
  return result;
}

long WindowsRegistry::closeKey(Key key) { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
