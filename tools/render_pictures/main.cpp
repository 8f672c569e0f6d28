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

void renderAll(const QDir& folder) {
  QString path = prepared(folder, "pictures/main.gif");
  writeGif(mainBackground(), path);
  report(path);
  writePng(splashBackground(), folder, "pictures/splash.png");
  writePng(aboutBackground(), folder, "pictures/about.png");
  writePng(informationBackground(), folder, "pictures/information.png");
  writePng(registerBackground(), folder, "pictures/register.png");

  const QImage icon = sixteenColourEmblem();
  writePng(icon, folder, "pictures/icon.png");
  path = prepared(folder, "pictures/icon.ico");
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
