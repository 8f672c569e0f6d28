// The registry of the system the program runs on: the Windows registry, or none.
#pragma once

#include <memory>

#include "app/information/system_registry.h"

std::unique_ptr<SystemRegistry> makeSystemRegistry();
