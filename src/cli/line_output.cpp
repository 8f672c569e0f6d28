#include "cli/line_output.h"

bool LineOutput::flush() {
  if (!failed_ && used_ > 0) failed_ = std::fwrite(buffer_.data(), 1, used_, stream_) != used_;
  used_ = 0;
  if (!failed_) failed_ = std::fflush(stream_) != 0;
  return !failed_;
}

void LineOutput::makeRoom(std::size_t bytes) {
  if (!failed_ && used_ > 0) failed_ = std::fwrite(buffer_.data(), 1, used_, stream_) != used_;
  used_ = 0;
  if (buffer_.size() < bytes) buffer_.resize(bytes);
}
