#include "cli/line_output.h"

bool LineOutput::flush() {
  if (!failed_ && used_ > 0) failed_ = std::fwrite(buffer_.get(), 1, used_, stream_) != used_;
  used_ = 0;
  if (!failed_) failed_ = std::fflush(stream_) != 0;
  return !failed_;
}

void LineOutput::makeRoom(std::size_t bytes) {
  if (!failed_ && used_ > 0) failed_ = std::fwrite(buffer_.get(), 1, used_, stream_) != used_;
  used_ = 0;
  if (size_ < bytes) {
    buffer_.reset(new char[bytes]);
    size_ = bytes;
  }
}
