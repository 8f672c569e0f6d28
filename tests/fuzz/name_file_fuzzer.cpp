// Throws arbitrary bytes at the text decoding, the record reader and the name file reader: they must
// neither crash nor hang, every failure must be one of the program's numbered errors, and whatever was
// read must save and read back as it was held, the records after "[stop]" too. What a learned file
// keeps there is read as every program reads it, and asked about the file's own entries.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "wyrdling/record_reader.h"
#include "wyrdling/text_encoding.h"
#include "style/style_models.h"
#include "wyrdling/error.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_file.h"

namespace {

using namespace wyrdling;

void expectChance(double chance) {
  if (!(chance >= 0.0 && chance <= 1.0)) std::abort();
}

// A hand-made file may hold anything after "[stop]": what the learned records make of it must
// answer for any name without crashing, and only with chances.
void askLearnedRecords(const NameFile& file) {
  const std::optional<LearnedStyle> style = LearnedStyle::of(file);
  if (!style) return;
  const auto& [joins, letters, lengths, examples] = style->models();
  const QStringList& firsts = file.list(NamePart::First).entries();
  const QStringList& lasts = file.list(NamePart::Last).entries();
  for (qsizetype i = 0; i < firsts.size() && i < lasts.size(); ++i) {
    const std::u32string first = letter_sequences::lowerCodePoints(firsts[i]);
    const std::u32string last = letter_sequences::lowerCodePoints(lasts[i]);
    if (joins) expectChance(joins->chance(first, first, last));
    if (examples) examples->contains(first, std::u32string(), last);
    if (letters && !(letters->log2Chance(first, std::u32string(), last) <= 0.0)) std::abort();
  }
  if (lengths && lengths->longest() < 4096) {
    const std::vector<double> even(lengths->longest() + 1, 1.0 / double(lengths->longest() + 1));
    for (double chance : lengths->keepChances(even)) {
      if (!std::isfinite(chance) || chance < 0.0) std::abort();
    }
  }
}

}  // namespace

// Cheaper executions, the same checks: one execution allocates about 15 KB, so a 4 MB quarantine
// still holds the freed memory of a few hundred executions and catches any use after free within one,
// while freed memory stays warm in the cache; shorter allocation stacks make every allocation cheaper
// (the faulting stack is always whole). Set ASAN_OPTIONS=malloc_context_size=30 when rerunning a
// crash to see deeper allocation stacks.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4:malloc_context_size=8"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = decodeTextFile(bytes);

  RecordReader reader(text);
  for (qsizetype records = 0; reader.next(); ++records) {
    if (records > text.size()) std::abort();  // every record consumes at least one character
  }

  // Any exception that escapes is reported as a crash.
  const NameFile file = readNameFileTextPartly(text).file;

  // Whatever was read saves and reads back: the header ending in the line end a load gives it, the
  // lists equal. Every text a load gives can be stored, so a failure to save escapes as a crash too.
  const QByteArray saved = nameFileBytes(file);
  const NameFile reread = readNameFileBytes(saved);  // a failure here escapes and is reported as a crash
  const QString header = file.header.endsWith(QStringLiteral("\r\n")) ? file.header : file.header + QStringLiteral("\r\n");
  if (reread.header != header) std::abort();
  for (NamePart part : kNameParts) {
    if (reread.list(part).entries() != file.list(part).entries()) std::abort();
  }
  if (reread.afterStop != file.afterStop) std::abort();

  try {
    askLearnedRecords(readNameFileText(text));
  } catch (const WyrdlingError&) {
    // A file that does not read to "[stop]" has nothing after it.
  }
  return 0;
}
