// A name file's contents as a plain value: the header text (CR LF line ends), the three part lists,
// and the records after "[stop]" (a learned style, or what a later version keeps there), which no
// reader of the lists looks at and every save writes back unchanged.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "wyrdling/part_list.h"

namespace wyrdling {

enum class NamePart { First, Middle, Last };
inline constexpr std::array<NamePart, 3> kNameParts = {NamePart::First, NamePart::Middle, NamePart::Last};

// A record after "[stop]", as it was read, so that it is written back in the same form.
struct TrailingRecord {
  QString text;
  // Written as a marker such as "[sequences]"; otherwise a text that begins with "[" is written in
  // the escaped form, which reads back as text.
  bool marker = false;

  bool operator==(const TrailingRecord&) const = default;
};

struct NameFile {
  QString header;
  std::array<PartList, 3> lists;
  std::vector<TrailingRecord> afterStop;

  const PartList& list(NamePart part) const { return lists[static_cast<std::size_t>(part)]; }
  PartList& list(NamePart part) { return lists[static_cast<std::size_t>(part)]; }
};

}  // namespace wyrdling
