#include "cli/standard_input.h"

#include <QFile>
#include <cstdio>

#include "common/wyrdling_error.h"

namespace {

// As large as a name file may sensibly be; more from a pipe is surely not one, and must not fill memory.
constexpr qint64 kMaxStandardInput = 64 * 1024 * 1024;

}  // namespace

QByteArray readStandardInput() {
  QFile input;
  if (!input.open(stdin, QIODevice::ReadOnly)) {
    throw WyrdlingError(ErrorNumber::DeviceIoError, QStringLiteral("standard input"));
  }
  QByteArray bytes = input.read(kMaxStandardInput + 1);
  if (bytes.size() > kMaxStandardInput) {
    throw WyrdlingError(ErrorNumber::PathFileAccessError, QStringLiteral("standard input is larger than 64 MB"));
  }
  return bytes;
}
