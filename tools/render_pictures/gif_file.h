// Writes an indexed picture as a GIF89a file with giflib.
#pragma once

#include <QImage>
#include <QString>

// `image` is Format_Indexed8; its colour table becomes the global palette (256 entries keep every
// index meaningful). Throws std::runtime_error when the file cannot be written.
void writeGif(const QImage& image, const QString& path);
