// GIF output through giflib: one image, a global palette, no extensions. giflib encodes into
// memory; the file is then replaced in one step.
#include "gif_file.h"

#include <QByteArray>
#include <QSaveFile>

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning count
// reports every byte taken.
int appendTo(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
  return count;
}

// GifErrorString may return null for an unknown code.
std::runtime_error encodingError(int error) {
  const char* reason = GifErrorString(error);
  return std::runtime_error(std::string("cannot encode GIF: ") + (reason ? reason : "unknown error"));
}

QByteArray encode(const QImage& image, const ColorMapObject* palette) {
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, appendTo, &error);
  if (!gif) throw encodingError(error);
  // Requests the GIF89a signature.
  EGifSetGifVersion(gif, true);
  // Global palette, colour resolution 8, background index 0; one non-interlaced image covering the
  // screen with no local palette.
  bool encoded = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, palette) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  std::vector<GifPixelType> line(static_cast<std::size_t>(image.width()));
  for (int y = 0; encoded && y < image.height(); ++y) {
    const uchar* source = image.constScanLine(y);
    // EGifPutLine takes a non-const pointer, so each row is copied out of the image first.
    line.assign(source, source + image.width());
    encoded = EGifPutLine(gif, line.data(), image.width()) == GIF_OK;
  }
  // Read before closing, since EGifCloseFile frees the handle; the handle is closed even after a
  // failed step, and a close error is thrown first.
  const int encodeError = gif->Error;
  if (EGifCloseFile(gif, &error) != GIF_OK) throw encodingError(error);
  if (!encoded) throw encodingError(encodeError);
  return bytes;
}

}  // namespace

void writeGif(const QImage& image, const QString& path) {
  if (image.format() != QImage::Format_Indexed8) throw std::runtime_error("GIF needs an indexed picture");
  std::vector<GifColorType> colours;
  for (QRgb rgb : image.colorTable()) {
    colours.push_back({static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                       static_cast<GifByteType>(qBlue(rgb))});
  }
  // GifMakeMapObject returns null for a count it rejects; the unique_ptr frees the map on every
  // path, exceptions included.
  const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> palette(
      GifMakeMapObject(static_cast<int>(colours.size()), colours.data()), GifFreeMapObject);
  if (!palette) throw std::runtime_error("a GIF palette needs a power of two entries, up to 256");
  // Encoding completes before the file is opened, so an encoding failure leaves any existing file
  // untouched.
  const QByteArray bytes = encode(image, palette.get());

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
  }
}
