// A save that runs out of space must fail loudly and leave the earlier file as it was, whatever its size.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"
#include "wyrdling/error.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

// Writes the file in a child process whose file size limit stands in for a nearly full disk, as
// `ulimit -f` sets it: going past it raises a signal that would end the program;
// returns how the write ended: 0 for a failure with the disk-full number, 1 for a claimed success,
// 2 for another number.
int writeUnderFileSizeLimit(const NameFile& file, const QString& target, rlim_t limit) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    int outcome = 0;
    try {
      writeNameFile(target, file);
    } catch (const WyrdlingError& error) {
      outcome = error.number();
    }
    _exit(outcome == 0 ? 1 : outcome == 61 ? 0 : 2);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(SaveFailure, ASaveThatCannotWriteEveryByteFailsAsDiskFullLeavingTheEarlierFileByteIdentical) {
  struct Case {
    const char* name;
    int entries;
    rlim_t limit;
    bool secondName;  // a second hard link: the file is rewritten in place
  };
  // A few KB stays in the write buffer until the final flush; 20,000 entries cross it many times.
  const Case cases[] = {{"a few KB", 300, 1024, false},
                        {"past the write buffer", 20000, 4096, false},
                        {"in place, past the write buffer", 20000, 4096, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString target = folder.path() + "/names.nam";
    const QByteArray earlier = "\"earlier\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
    writeBytes(target, earlier);
    if (c.secondName) {
      ASSERT_EQ(::link(QFile::encodeName(target), QFile::encodeName(folder.path() + "/link.nam")), 0);
    }

    NameFile file;
    QStringList entries;
    for (int i = 0; i < c.entries; ++i) entries << QStringLiteral("entry%1").arg(i);
    file.list(NamePart::First).assign(entries);

    EXPECT_EQ(writeUnderFileSizeLimit(file, target, c.limit), 0)
        << "1: the save claimed success; 2: it failed with another number";
    EXPECT_EQ(fileBytes(target), earlier);
    const QStringList left = c.secondName ? QStringList{"link.nam", "names.nam"} : QStringList{"names.nam"};
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left)
        << "no temporary file is left";
  }
}

}  // namespace wyrdling
