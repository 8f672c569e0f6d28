// Standard output for many lines: a large raw buffer that names are written straight into, written
// out in large chunks, remembering a failed write.
#pragma once

#include <cstdio>
#include <cstring>
#include <string_view>
#include <memory>

namespace wyrdling {

class LineOutput {
public:
  explicit LineOutput(std::FILE* stream) : stream_(stream), buffer_(new char[kChunkSize]), size_(kChunkSize) {}

  // Where the next bytes go, with room for at least `bytes` of them; say where they end with commit().
  char* room(std::size_t bytes) {
    if (size_ - used_ < bytes) makeRoom(bytes);
    return buffer_.get() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  void write(std::string_view text) {
    char* out = room(text.size());
    std::memcpy(out, text.data(), text.size());
    commit(out + text.size());
  }
  void writeLine(std::string_view text) {
    char* out = room(text.size() + 1);
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\n';
    commit(out + text.size() + 1);
  }

  // Writes what is collected and flushes the stream; throws standardOutputError (standard_output.h),
  // which says why, once any write has failed.
  void finish();

private:
  static constexpr std::size_t kChunkSize = 1 << 20;

  void makeRoom(std::size_t bytes);
  // false once any write has failed.
  bool flush();
  void writeOut();

  std::FILE* stream_;
  // Left uninitialised: a short run touches only the pages it writes.
  std::unique_ptr<char[]> buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
  bool failed_ = false;
  int failure_ = 0;  // the errno of the first failed write; 0 when none failed or the system gave none
};

}  // namespace wyrdling
