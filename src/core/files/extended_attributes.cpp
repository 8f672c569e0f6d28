#include "files/extended_attributes.h"

#include <QByteArray>
#include <QList>
#include <cerrno>
#include <optional>
#include <sys/xattr.h>

namespace wyrdling {

namespace {

// Reads what `read` fills in, asking again when it grew between asking for its size and reading it;
// nothing, errno set, when it cannot be read.
template <typename Read>
std::optional<QByteArray> readGrowing(Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    const ssize_t got = read(bytes.data(), std::size_t(size));
    if (got >= 0) return bytes.left(got);
    if (errno != ERANGE) return std::nullopt;
  }
}

// The names of the file's attributes; none where its file system keeps none.
std::optional<QList<QByteArray>> attributeNames(int fd) {
  const std::optional<QByteArray> names =
      readGrowing([fd](char* into, std::size_t size) { return ::flistxattr(fd, into, size); });
  if (!names) {
    if (errno == ENOTSUP) return QList<QByteArray>();
    return std::nullopt;
  }
  QList<QByteArray> list = names->split('\0');
  list.removeAll(QByteArray());
  return list;
}

std::optional<QByteArray> attributeValue(int fd, const QByteArray& name) {
  return readGrowing([&](char* into, std::size_t size) { return ::fgetxattr(fd, name.constData(), into, size); });
}

}  // namespace

bool copyExtendedAttributes(int from, int to) {
  const std::optional<QList<QByteArray>> wanted = attributeNames(from);
  const std::optional<QList<QByteArray>> present = attributeNames(to);
  if (!wanted || !present) return false;
  for (const QByteArray& name : *present) {
    if (!wanted->contains(name) && ::fremovexattr(to, name.constData()) != 0) return false;
  }
  for (const QByteArray& name : *wanted) {
    const std::optional<QByteArray> value = attributeValue(from, name);
    if (!value) return false;
    // One the copy already has as it should, such as a security label, is not set again: setting
    // it may take a privilege that keeping it does not.
    if (present->contains(name) && attributeValue(to, name) == value) continue;
    if (::fsetxattr(to, name.constData(), value->constData(), std::size_t(value->size()), 0) != 0) return false;
  }
  return true;
}

}  // namespace wyrdling
