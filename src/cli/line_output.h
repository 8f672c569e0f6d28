// Standard output for many lines: collects them and writes in large chunks, remembering a failed write.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class LineOutput {
public:
  explicit LineOutput(std::FILE* stream) : stream_(stream) {}

  // What is collected and not yet written: append a line's text here, then call endLine().
  std::string& line() { return buffer_; }
  void endLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kChunkSize) flush();
  }
  void writeLine(std::string_view text) {
    buffer_ += text;
    endLine();
  }

  // Writes what is collected; false once any write has failed.
  bool flush();

private:
  static constexpr std::size_t kChunkSize = 1 << 20;

  std::FILE* stream_;
  std::string buffer_;
  bool failed_ = false;
};
