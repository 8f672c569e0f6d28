// What the POSIX reading and saving code share: system errors as the program's numbered errors, and
// a descriptor that closes itself.
#pragma once

#include <QString>
#include <sys/stat.h>
#include <unistd.h>

#include "wyrdling/error.h"

namespace wyrdling {

// A path as messages show it.
QString shownPath(const QString& path);

// The numbered error for a failed call on path, errno being error.
WyrdlingError errnoError(int error, const QString& path);

// The refusal of a folder, or of a file that is neither a regular file nor what the caller accepts.
WyrdlingError notAFileError(const struct stat& status, const QString& path);

// open(2), tried again when a signal interrupts it; -1 with errno set when it fails.
int openRetrying(const char* path, int flags, mode_t mode = 0);

// Writes every byte, waiting as long as a pipe or other stream that does not block is full, as a
// blocking write would; false with errno set when a write fails.
bool writeEveryByte(int fd, const char* data, qint64 size);

// Closes the descriptor it was given, unless it is standard input.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

}  // namespace wyrdling
