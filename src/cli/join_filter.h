// Letter sequences at the joins: the three-letter sequences (without case) that the example names
// hold, so that names from learned lists can be kept to joins that read like the examples. Three
// weighted lists cannot carry it, so a learned file keeps it after "[stop]", where no reader of the
// lists looks: the window ignores it and a file it saves is without it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wyrdling {

class JoinFilter {
public:
  // The sequences of the example names.
  static JoinFilter fromNames(const QStringList& names);
  // The filter a learned file keeps after "[stop]"; nothing when those records hold none.
  static std::optional<JoinFilter> fromRecords(const QStringList& afterStop);
  // The records to keep after "[stop]".
  QStringList records() const;

  // Whether every three-letter sequence across a join of the parts (code points in lower case,
  // as lowerCodePoints gives them) is one the examples hold. Sequences within a part are not tested.
  bool allows(const std::u32string& first, const std::u32string& middle, const std::u32string& last) const;

  static std::u32string lowerCodePoints(const QString& text);

private:
  bool holds(char32_t a, char32_t b, char32_t c) const;

  std::vector<std::uint64_t> sequences_;  // sorted, each of three code points
};

}  // namespace wyrdling
