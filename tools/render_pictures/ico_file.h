// Writes a 16-colour Windows icon file (.ico) holding one 4-bit picture and its transparency mask.
#pragma once

#include <QImage>
#include <QString>

// `image` is Format_Indexed8 with at most 16 colours; entries with alpha 0 are transparent. Throws
// std::runtime_error when the picture does not fit or the file cannot be written.
void writeIco(const QImage& image, const QString& path);
