// Part lists for tests, made from their entries in one call.
#pragma once

#include <QStringList>

#include "wyrdling/part_list.h"

namespace wyrdling {

inline PartList listOf(const QStringList& entries) {
  PartList list;
  list.assign(entries);
  return list;
}

}  // namespace wyrdling
