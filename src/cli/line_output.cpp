/*
 * Moves the collected bytes to the stream, and grows the buffer when a request exceeds it.
 */
#include "cli/line_output.h"

#include <cerrno>

#include "programs/standard_output.h"

namespace wyrdling {

bool LineOutput::flush() {
  writeOut();  // which flushes the stream
  return !failed_;
}

void LineOutput::finish() {
  if (!flush()) throw standardOutputError(failure_);
}

void LineOutput::makeRoom(std::size_t bytes) {
  writeOut();
  if (size_ < bytes) {
    buffer_.reset(new char[bytes]);
    size_ = bytes;
  }
}

void LineOutput::writeOut() {
  // After the first failure, later bytes are dropped unwritten. used_ is still reset, so the
  // buffer keeps being reused.
  if (!failed_ && used_ > 0) {
    failed_ = !writeEvery(stream_, QByteArrayView(buffer_.get(), qsizetype(used_)));
    if (failed_) failure_ = errno;
  }
  used_ = 0;
}

}  // namespace wyrdling
