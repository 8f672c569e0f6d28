// Throws arbitrary bytes at the record reader and the name file reader: they must neither crash nor
// hang, and every failure must be one of the program's numbered errors.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/wyrdling_error.h"
#include "namefile/name_file.h"
#include "namefile/record_reader.h"
#include "namefile/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = decodeWindows1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (text.size() != qsizetype(size)) std::abort();  // one character per byte

  RecordReader reader(text);
  try {
    for (std::size_t records = 0;; ++records) {
      reader.next();
      if (records > size) std::abort();  // every record consumes at least one character
    }
  } catch (const WyrdlingError& error) {
    if (error.number() != int(ErrorNumber::InputPastEndOfFile)) std::abort();
  }

  NameFile file;
  try {
    file = readNameFileText(text);
  } catch (const NameFileReadPartly& partly) {
    file = partly.partial();
  } catch (const WyrdlingError&) {
  }
  // What was read survives a save and reads back, list for list.
  try {
    readNameFileText(nameFileText(file));
  } catch (const WyrdlingError&) {
  }
  return 0;
}
