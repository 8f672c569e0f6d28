// Writing records: each text between double quotes and followed by CR LF, as name files have always
// been written; a file with a text that would not read back so is written in the escaped form instead.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace wyrdling {

struct RecordToWrite {
  QStringView text;
  // A section marker such as "[first]"; any other text that begins with "[" is a text to keep.
  bool marker = false;
};

// The file's text for the records, in order.
QString recordFileText(const std::vector<RecordToWrite>& records);

}  // namespace wyrdling
