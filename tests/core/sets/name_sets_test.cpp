// The library's list of sets: the user's own name files in Wyrdling's data folder first, hiding a
// sample of the same name, as wyrdling-names finds them.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "wyrdling/name_sets.h"

namespace wyrdling {

namespace {

// Where the per-user data folder is: %APPDATA% on Windows, XDG_DATA_HOME elsewhere.
#ifdef Q_OS_WIN
constexpr char kDataFolderVariable[] = "APPDATA";
#else
constexpr char kDataFolderVariable[] = "XDG_DATA_HOME";
#endif

}  // namespace

TEST(NameSets, TheUsersSetsComeFirstAndHideTheSamplesOfTheSameName) {
  QTemporaryDir data;
  QTemporaryDir samples;
  const QString users = data.filePath(QStringLiteral("Wyrdling/Rules"));
  ASSERT_TRUE(QDir().mkpath(users));
  for (const QString& path : {users + "/elves.nam", users + "/Mine.nam", samples.filePath("Elves.nam"),
                              samples.filePath("Orcs.nam"), samples.filePath("notes.txt")}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QByteArray earlier = qgetenv(kDataFolderVariable);
  qputenv(kDataFolderVariable, QDir::toNativeSeparators(data.path()).toLocal8Bit());

  const QStringList folders = nameSetFolders();
  ASSERT_FALSE(folders.isEmpty());
  EXPECT_EQ(folders.first(), QDir::cleanPath(users));
  const QList<NameSet> installed = installedNameSets();
  ASSERT_GE(installed.size(), 2);
  EXPECT_EQ(installed[0].name, "elves");
  EXPECT_EQ(installed[1].name, "Mine");
  EXPECT_EQ(QDir::cleanPath(findNameSet("MINE")), QDir::cleanPath(users + "/Mine.nam"));
  if (earlier.isNull()) {
    qunsetenv(kDataFolderVariable);
  } else {
    qputenv(kDataFolderVariable, earlier);
  }

  const QList<NameSet> sets = nameSetsIn({users, samples.path()});
  QStringList names;
  for (const NameSet& set : sets) names << set.name + "=" + QDir(set.path).dirName();
  EXPECT_EQ(names, QStringList({"elves=elves.nam", "Mine=Mine.nam", "Orcs=Orcs.nam"}));
  EXPECT_EQ(findNameSet("ELVES", {users, samples.path()}), sets[0].path);
  EXPECT_EQ(findNameSet("goblins", {users, samples.path()}), QString());
}

}  // namespace wyrdling
