// The classic icon layout: an icon directory with one entry, then a bitmap header, the palette,
// the colour bits and the AND mask, rows bottom-up, little-endian throughout.
#include "ico_file.h"

#include <QByteArray>
#include <QSaveFile>

#include <stdexcept>

namespace {

void put16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xff));
  out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, qint64 value) {
  put16(out, static_cast<int>(value & 0xffff));
  put16(out, static_cast<int>((value >> 16) & 0xffff));
}

int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

}  // namespace

void writeIco(const QImage& image, const QString& path) {
  const int width = image.width();
  const int height = image.height();
  if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 16 || width > 256 || height > 256) {
    throw std::runtime_error("an icon needs an indexed picture of at most 16 colours and 256 pixels");
  }
  const int colourRow = rowBytes(width, 4);
  const int maskRow = rowBytes(width, 1);
  const int imageBytes = (colourRow + maskRow) * height;
  const int headerBytes = 40 + 16 * 4;
  const int directoryBytes = 6 + 16;

  QByteArray out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon, not a cursor
  put16(out, 1);  // one picture
  out.append(static_cast<char>(width & 0xff));  // 256 is written as 0
  out.append(static_cast<char>(height & 0xff));
  out.append(static_cast<char>(16));  // palette entries
  out.append(static_cast<char>(0));
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, headerBytes + imageBytes);
  put32(out, directoryBytes);

  put32(out, 40);
  put32(out, width);
  put32(out, height * 2);  // colour bits and mask stacked
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);  // uncompressed
  put32(out, imageBytes);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);  // all 16 palette entries used
  put32(out, 0);

  for (int i = 0; i < 16; ++i) {
    // Transparent entries are black: the screen shows through where the mask is set.
    const QRgb rgb = i < image.colorCount() && qAlpha(image.color(i)) != 0 ? image.color(i) : qRgb(0, 0, 0);
    out.append(static_cast<char>(qBlue(rgb)));
    out.append(static_cast<char>(qGreen(rgb)));
    out.append(static_cast<char>(qRed(rgb)));
    out.append(static_cast<char>(0));
  }

  const auto transparent = [&](int x, int y) { return qAlpha(image.color(image.constScanLine(y)[x])) == 0; };
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(colourRow, '\0');
    for (int x = 0; x < width; ++x) {
      const int index = image.constScanLine(y)[x];
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out.append(row);
  }
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(maskRow, '\0');
    for (int x = 0; x < width; ++x) {
      if (transparent(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
  }
}
