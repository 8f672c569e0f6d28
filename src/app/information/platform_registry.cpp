/*
 * Picks the registry when the program is built: the Windows registry in a Windows build, otherwise
 * one that has none.
 */
#include "app/information/platform_registry.h"

#include "app/information/portable_registry.h"
#ifdef Q_OS_WIN
#include "app/information/windows_registry.h"
#endif

std::unique_ptr<SystemRegistry> makeSystemRegistry() {
#ifdef Q_OS_WIN
  return std::make_unique<WindowsRegistry>();
#else
  return std::make_unique<PortableRegistry>();
#endif
}
