#include "cli/line_output.h"

bool LineOutput::flush() {
  if (!failed_ && !buffer_.empty()) {
    failed_ = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size();
  }
  buffer_.clear();
  if (!failed_) failed_ = std::fflush(stream_) != 0;
  return !failed_;
}
