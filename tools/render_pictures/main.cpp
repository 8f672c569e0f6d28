// render_pictures <output folder>: draws the background pictures and the icons into
// <output folder>/pictures and <output folder>/icons, the layout of the resources folder.
#include "backgrounds.h"
#include "emblem.h"
#include "gif_file.h"
#include "ico_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

QString prepared(const QDir& folder, const QString& relativePath) {
  const QString path = folder.filePath(relativePath);
  if (!QDir().mkpath(QFileInfo(path).path())) {
    throw std::runtime_error("cannot create the folder of " + path.toStdString());
  }
  return path;
}

void report(const QString& path) { std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path))); }

void writePng(const QImage& image, const QDir& folder, const QString& relativePath) {
  const QString path = prepared(folder, relativePath);
  QImageWriter writer(path, "png");
  if (!writer.write(image)) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
  }
  report(path);
}

// The name of a picture's rendition at `scale`: "about@2x.png" beside "about.png".
QString atScale(const QString& name, int scale) {
  if (scale == 1) return name;
  const qsizetype dot = name.lastIndexOf('.');
  return name.left(dot) + QString("@%1x").arg(scale) + name.mid(dot);
}

void renderAll(const QDir& folder) {
  // Each background as laid out, and at twice the size for screens with two device pixels to a pixel.
  for (int scale : {1, 2}) {
    const QString path = prepared(folder, atScale("pictures/main.gif", scale));
    writeGif(mainBackground(scale), path);
    report(path);
    writePng(splashBackground(scale), folder, atScale("pictures/splash.png", scale));
    writePng(aboutBackground(scale), folder, atScale("pictures/about.png", scale));
    writePng(informationBackground(scale), folder, atScale("pictures/information.png", scale));
    writePng(registerBackground(scale), folder, atScale("pictures/register.png", scale));
  }

  const QImage icon = sixteenColourEmblem();
  writePng(icon, folder, "pictures/icon.png");
  const QString path = prepared(folder, "pictures/icon.ico");
  writeIco(icon, path);
  report(path);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    writePng(emblem(size), folder, QString("icons/hicolor/%1x%1/apps/wyrdling.png").arg(size));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pictures <output folder>\n");
    return 2;
  }
  try {
    renderAll(QDir(QString::fromLocal8Bit(argv[1])));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
