// What the Windows reading and saving code share: system errors as the program's numbered errors,
// wide paths, the names that stand for devices, and a handle that closes itself.
#pragma once

#include <windows.h>

#include <QString>
#include <string>

#include "wyrdling/error.h"

namespace wyrdling {

// A path as messages show it.
QString shownPath(const QString& path);
// A path as the wide functions take it: never through the ANSI code page.
std::wstring widePath(const QString& path);

// The numbered error for a failed call on path.
WyrdlingError systemError(DWORD error, const QString& path);
WyrdlingError lastError(const QString& path);
// The refusal of a folder, or of anything else that is not a regular file.
WyrdlingError notAFileError(const QString& path, bool folder);

// Paths in the device namespace (\\.\COM1, \\.\PhysicalDrive0, \\?\GLOBALROOT\...) name devices, not
// files: refused before anything is opened, as opening some of them may wait or touch hardware.
bool isDeviceNamespace(const QString& path);
bool isNamedPipe(const QString& path);
// CON, NUL, COM1 and the other names Windows keeps for devices, in any folder and with any extension.
bool isReservedDeviceName(const QString& path);

class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  // Closes now, so that a failure to close (the last write-back) can be reported.
  bool close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

private:
  HANDLE handle_;
};

}  // namespace wyrdling
