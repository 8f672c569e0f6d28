#include "cli/line_output.h"

#include <cerrno>

#include "programs/standard_output.h"

namespace wyrdling {

bool LineOutput::flush() {
  writeOut();
  if (!failed_) {
    errno = 0;
    failed_ = std::fflush(stream_) != 0;
    if (failed_) failure_ = errno;
  }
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
  if (!failed_ && used_ > 0) {
    errno = 0;
    failed_ = std::fwrite(buffer_.get(), 1, used_, stream_) != used_;
    if (failed_) failure_ = errno;
  }
  used_ = 0;
}

}  // namespace wyrdling
