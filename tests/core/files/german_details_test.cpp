// File errors told in German: what the library adds to a standard description (a missing marker,
// the kind of thing a path leads to, why a save failed) is German too, with no English left.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "wyrdling/error.h"
#include "wyrdling/name_file.h"

namespace wyrdling {
namespace {

// Loads the wyrdling_de translation from WYRDLING_TRANSLATIONS_DIR before each test and removes it
// after, so German text stays within these tests.
class GermanFileErrors : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(german.load(QStringLiteral("wyrdling_de"), QString::fromUtf8(WYRDLING_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&german); }

  QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

  QTranslator german;
  QTemporaryDir folder;
};

// Runs a call that should throw and returns the WyrdlingError's description; a call that does not
// throw returns a marker that fails the comparison plainly.
QString descriptionOf(const std::function<void()>& failing) {
  try {
    failing();
  } catch (const WyrdlingError& error) {
    return error.description();
  }
  return QStringLiteral("(no error)");
}

TEST_F(GermanFileErrors, DetailsAreGermanAsTheDescriptionsTheyFollow) {
  // The FIFO, a link naming itself and a path under /proc, where no new file can be made, each
  // lead to a different detail added after the standard description.
  const QString pipe = path("names.pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString loop = path("loop.nam");
  ASSERT_EQ(::symlink("loop.nam", QFile::encodeName(loop).constData()), 0);
  const QString unmadeInProc = QStringLiteral("/proc/wyrdling-test.nam");

  // The first two texts end after the last-part list and after the header, so the added detail
  // names the marker missing at each point.
  const struct {
    QString description;
    QString expected;
  } cases[] = {
      {descriptionOf([] { readNameFileText(QStringLiteral("h\r\n[first]\r\n[middle]\r\n[last]\r\nz\r\n")); }),
       QStringLiteral("Lesen hinter dem Dateiende: „[stop]“ fehlt nach den Endstücken")},
      {descriptionOf([] { readNameFileText(QStringLiteral("h\r\n")); }),
       QStringLiteral("Lesen hinter dem Dateiende: „[first]“ fehlt nach dem Kopftext")},
      {descriptionOf([&] { readNameFile(folder.path()); }),
       QStringLiteral("Fehler beim Pfad-/Dateizugriff: %1 ist ein Ordner").arg(folder.path())},
      {descriptionOf([&] { readNameFile(pipe); }),
       QStringLiteral("Fehler beim Pfad-/Dateizugriff: %1 ist eine benannte Pipe, keine reguläre Datei").arg(pipe)},
      {descriptionOf([&] { readNameFile(loop); }),
       QStringLiteral("Fehler beim Pfad-/Dateizugriff: %1 führt in eine Schleife symbolischer Verknüpfungen").arg(loop)},
      {descriptionOf([&] { writeNameFile(pipe, NameFile()); }),
       QStringLiteral("Ein-/Ausgabefehler des Geräts: %1 (kein Programm liest daraus)").arg(pipe)},
      {descriptionOf([&] { writeNameFile(unmadeInProc, NameFile()); }),
       QStringLiteral("Fehler beim Pfad-/Dateizugriff: %1 (der Ordner nimmt keine neuen Dateien auf)").arg(unmadeInProc)},
  };
  // Whole strings are compared, so any English word left in a detail, or a changed separator,
  // fails the case.
  for (const auto& c : cases) EXPECT_EQ(c.description, c.expected);
}

}  // namespace
}  // namespace wyrdling
