// Small file helpers for tests that work in a fresh program folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace wyrdling {

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace wyrdling
