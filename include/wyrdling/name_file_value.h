// A name file's contents as a plain value: the header text (CR LF line ends) and the three part lists.
#pragma once

#include <QString>
#include <array>

#include "wyrdling/part_list.h"

namespace wyrdling {

enum class NamePart { First, Middle, Last };
inline constexpr std::array<NamePart, 3> kNameParts = {NamePart::First, NamePart::Middle, NamePart::Last};

struct NameFile {
  QString header;
  std::array<PartList, 3> lists;

  const PartList& list(NamePart part) const { return lists[static_cast<std::size_t>(part)]; }
  PartList& list(NamePart part) { return lists[static_cast<std::size_t>(part)]; }
};

}  // namespace wyrdling
