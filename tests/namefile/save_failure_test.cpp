// A save that runs out of space part-way must fail loudly and leave the earlier file as it was.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/wyrdling_error.h"
#include "namefile/name_file.h"
#include "support/temporary_folder.h"

TEST(SaveFailure, AFileSizeLimitHitPartWayLeavesTheEarlierFileByteIdentical) {
  QTemporaryDir folder;
  const QString target = folder.path() + "/big.nam";
  const QByteArray earlier = "\"earlier\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
  writeBytes(target, earlier);

  NameFile file;
  QStringList entries;
  for (int i = 0; i < 20000; ++i) entries << QStringLiteral("entry%1").arg(i);
  file.list(NamePart::First).assign(entries);

  // The child process lowers its file size limit, as a nearly full disk would, and reports how the save ended.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    int outcome = 0;
    try {
      writeNameFile(target, file);
    } catch (const WyrdlingError& error) {
      outcome = error.number();
    }
    _exit(outcome == 0 ? 1 : outcome == 57 || outcome == 61 ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success; 2: it failed with an unexpected number";
  EXPECT_EQ(fileBytes(target), earlier);
}
