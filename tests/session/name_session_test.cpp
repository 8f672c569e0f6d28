// The session's file rules without a window: what is read, shown, recorded and told.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <new>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "support/temporary_folder.h"
#include "session/name_session.h"
#include "wyrdling/error.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

// A whole name file: a quoted header, one entry under each of [first], [middle] and [last], then
// [stop], every line quoted and ended by CR LF.
const QByteArray kSmallFile = "\"A header\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n\"ri\"\r\n\"[last]\"\r\n\"on\"\r\n\"[stop]\"\r\n";
// Ends after the [middle] marker with no [stop], so reading it fails part-way through; the tests
// use it for error 62 and for a start-up that falls back.
const QByteArray kCutFile = "\"h\"\r\n\"[first]\"\r\n\"Ka\"\r\n\"[middle]\"\r\n";

// A session over a fresh work folder with a Rules folder, and a folder elsewhere.
class NameSessionTest : public testing::Test {
protected:
  // mkpath also makes Rules, so every rules() path has an existing folder, and Old gives a
  // subfolder case.
  void SetUp() override { ASSERT_TRUE(QDir(work.path()).mkpath("Rules/Old")); }

  // Both helpers give native separators because the session reports its paths that way, so
  // comparisons with caption() and currentFile() hold on Windows as well.
  QString rules(const QString& name) const { return QDir::toNativeSeparators(work.path() + "/Rules/" + name); }
  QString far(const QString& name) const { return QDir::toNativeSeparators(elsewhere.path() + "/" + name); }
  QByteArray wydIni() const { return fileBytes(work.path() + "/wyd.ini"); }
  QStringList entries(NamePart part) const { return session.document().list(part).entries(); }

  // Fills the document with something of the user's that a failed load must not take away.
  void haveUnsavedWork() {
    // Saving into Rules gives the session a current file and writes its record; that record is
    // kept so later checks can prove a failed operation left wyd.ini as it was.
    session.saveAs([&] { return rules("Mine.nam"); });
    mineRecord = wydIni();
    ASSERT_TRUE(mineRecord.contains("Mine.nam"));
    // These edits come after the save, so the document differs from Mine.nam on disk, and a failed
    // load that replaced anything would show.
    session.document().setHeader("unsaved");
    session.document().setEntries(NamePart::Middle, {"unsaved"});
    session.setOutput("earlier names\r\n");
  }
  void expectUnsavedWorkKept() {
    EXPECT_EQ(session.caption(), "Wyrdling : Mine.nam");
    EXPECT_EQ(session.currentFile(), rules("Mine.nam"));
    EXPECT_EQ(session.document().header(), "unsaved");
    EXPECT_EQ(entries(NamePart::Middle), QStringList{"unsaved"});
    EXPECT_EQ(session.output(), "earlier names\r\n");
    EXPECT_EQ(wydIni(), mineRecord);
  }

  QTemporaryDir work;
  QTemporaryDir elsewhere;
  QByteArray mineRecord;  // the last-file record haveUnsavedWork left
  // Declared after work, so the temporary folder already exists when the session is built from its
  // path; members are built in declaration order.
  NameSession session{QDir::toNativeSeparators(work.path())};
};

// Returns a callable that always yields the given path; open and saveAs take such a callable, and
// one that throws DialogCancelled is how a refusal reaches them.
auto chosen(const QString& path) {
  return [path] { return path; };
}

}  // namespace

TEST_F(NameSessionTest, OpenAndSaveAsWorkInAnyFolderAndStartUpReopensTheFile) {
  writeBytes(far("Far.nam"), kSmallFile);
  session.open(chosen(far("Far.nam")));
  EXPECT_EQ(session.caption(), "Wyrdling : " + far("Far.nam"));
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  // Opening a file also fills the output at once, with 20 line ends.
  EXPECT_EQ(session.output().count("\r\n"), 20);
  // A file outside the work folder is recorded by its whole path; where that has no drive letter, the
  // record begins with a separator.
#ifdef Q_OS_WIN
  EXPECT_EQ(wydIni(), "\"" + far("Far.nam").toUtf8() + "\"\r\n");
#else
  // The path already starts with '/', so the record starts with two: the separator is put in front
  // of the whole path.
  EXPECT_EQ(wydIni(), "\"/" + far("Far.nam").toUtf8() + "\"\r\n");
#endif

  session.document().addEntry(NamePart::First, "Zu");
  session.saveAs(chosen(far("Copy.nam")));
  EXPECT_EQ(session.caption(), "Wyrdling : " + far("Copy.nam"));
  EXPECT_TRUE(fileBytes(far("Copy.nam")).contains("\"Zu\"\r\n"));

  // A second session on the same work folder reads wyd.ini in Form_Load, so it reopens the file of
  // the last saveAs, Zu included, and tells nothing.
  NameSession restarted(QDir::toNativeSeparators(work.path()));
  restarted.Form_Load();
  EXPECT_EQ(restarted.caption(), "Wyrdling : " + far("Copy.nam"));
  EXPECT_EQ(restarted.document().list(NamePart::First).entries(), QStringList({"Ka", "Zu"}));
  EXPECT_TRUE(restarted.takeNotices().isEmpty());
}

TEST_F(NameSessionTest, FilesInsideTheWorkFolderKeepTheRelativeRecordAndCaption) {
  struct Case {
    QString name;
    QByteArray record;
    QString caption;
  };
  const Case cases[] = {
      {"Elves.nam", "\"/Rules/Elves.nam\"\r\n", "Wyrdling : Elves.nam"},
      {"Old/Elves.nam", "\"/Rules/Old/Elves.nam\"\r\n", "Wyrdling : " + QDir::toNativeSeparators("Old/Elves.nam")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    writeBytes(rules(c.name), kSmallFile);
    session.open(chosen(rules(c.name)));
    EXPECT_EQ(session.caption(), c.caption);
    EXPECT_EQ(wydIni(), QDir::toNativeSeparators(c.record).toUtf8());
    // Saving under the same name writes the same record and keeps the same caption.
    session.saveAs(chosen(rules(c.name)));
    EXPECT_EQ(session.caption(), c.caption);
    EXPECT_EQ(wydIni(), QDir::toNativeSeparators(c.record).toUtf8());
  }
  // A relative record's first seven characters are cut, whatever they are.
  writeBytes(work.path() + "/Tops.nam", kSmallFile);
  // LoadNameFile takes a record relative to the work folder. The caption drops the record's first
  // seven characters: for "/Rules/Elves.nam" that leaves "Elves.nam", but "/Tops.nam" has only
  // nine characters, so "am" is left.
  session.LoadNameFile(QDir::toNativeSeparators("/Tops.nam"));
  EXPECT_EQ(session.caption(), "Wyrdling : am");
}

TEST_F(NameSessionTest, AFailedOpenLeavesTheDocumentCaptionAndCurrentFile) {
  // A missing file elsewhere, a file in a missing folder, a folder in place of a file, and a
  // missing file in Rules: each open must throw and leave everything haveUnsavedWork set up.
  const QString failing[] = {far("Gone.nam"), far("Nowhere/x.nam"), elsewhere.path(), rules("Gone.nam")};
  for (const QString& path : failing) {
    SCOPED_TRACE(path.toStdString());
    // Called in each round, so every case starts from the same saved record and the same unsaved
    // edits.
    haveUnsavedWork();
    EXPECT_THROW(session.open(chosen(path)), WyrdlingError);
    expectUnsavedWorkKept();
  }
}

#ifndef Q_OS_WIN
// How much address space the process has mapped now, from /proc.
rlim_t mappedBytes() {
  // The first field of /proc/self/statm is the whole program size in pages; it is multiplied by
  // the page size. 0 means unknown, and the caller ends with status 2 then.
  unsigned long pages = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  const int read = std::fscanf(statm, "%lu", &pages);
  std::fclose(statm);
  return read == 1 ? rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) : 0;
}

TEST_F(NameSessionTest, RunningOutOfMemoryDuringOpenLeavesTheDocumentCaptionAndCurrentFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process instead of failing an allocation";
#else
  // In a child process, whose address space can be limited without touching the other tests. The
  // child ends without destructors, so it removes its own folders.
  const auto openWithLittleMemory = [this] {
    // 24 MiB of entries: reading them fits the limit below, holding their text does not.
    QByteArray big = "\"h\"\r\n\"[first]\"\r\n";
    while (big.size() < 24 * 1024 * 1024) big += "\"Karadoc\"\r\n";
    big += "\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
    writeBytes(far("Big.nam"), big);
    // The file's text is released before the limit is set, so under the limit it is the session's
    // own reading that takes memory.
    big = QByteArray();
    haveUnsavedWork();
    // std::_Exit skips destructors, so the QTemporaryDir members cannot clean up and are removed
    // here first. Exit status 2 means the limit could not be set, 3 that no bad_alloc came, 4 that
    // state changed, and 0 that the test passed.
    const auto end = [this](int status, const char* why) {
      if (why != nullptr) std::fputs(why, stderr);
      work.remove();
      elsewhere.remove();
      std::_Exit(status);
    };
    rlimit before{};
    const rlim_t mapped = mappedBytes();
    if (mapped == 0 || getrlimit(RLIMIT_AS, &before) != 0) end(2, "the address space is not known\n");
    // The cap is 40 MiB above what is mapped now: with 300 MiB mapped the process may grow to 340
    // MiB. The hard limit is kept, so the soft limit can be raised again below.
    const rlimit limit{mapped + 40 * 1024 * 1024, before.rlim_max};
    if (setrlimit(RLIMIT_AS, &limit) != 0) end(2, "the address space could not be limited\n");
    bool outOfMemory = false;
    try {
      session.open(chosen(far("Big.nam")));
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    } catch (const WyrdlingError& error) {
      // Another failure leaves outOfMemory false, so the child ends with status 3 after printing
      // what was thrown.
      std::fprintf(stderr, "a numbered error instead: %s\n", qPrintable(error.description()));
    }
    // The limit is lifted before the checks, because comparing strings and reading wyd.ini
    // allocate too.
    setrlimit(RLIMIT_AS, &before);
    if (!outOfMemory) end(3, "the open did not run out of memory\n");
    const bool kept = session.caption() == "Wyrdling : Mine.nam" && session.currentFile() == rules("Mine.nam") &&
                      session.document().header() == "unsaved" && entries(NamePart::Middle) == QStringList{"unsaved"} &&
                      session.output() == "earlier names\r\n" && wydIni() == mineRecord;
    end(kept ? 0 : 4, kept ? nullptr : "the open changed the document, caption, current file or record\n");
  };
  // The threadsafe style runs the death test in a fresh run of the test program instead of a plain
  // fork of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The lambda runs in the child; only exit code 0 passes, and the empty pattern accepts any error
  // output.
  EXPECT_EXIT(openWithLittleMemory(), testing::ExitedWithCode(0), "");
#endif
}
#endif

// The open throws error 62, yet the session moves to Cut.nam and shows what was read before the
// end: header and first list, an empty middle list. No new names are made and no record is
// written, so output and wyd.ini stay as before.
TEST_F(NameSessionTest, AFileWithoutStopShowsWhatWasReadWithoutNewNamesOrRecord) {
  writeBytes(rules("Cut.nam"), kCutFile);
  haveUnsavedWork();
  try {
    session.open(chosen(rules("Cut.nam")));
    FAIL() << "the open must fail";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 62);
  }
  EXPECT_EQ(session.caption(), "Wyrdling : Cut.nam");
  EXPECT_EQ(session.currentFile(), rules("Cut.nam"));
  // The header comes back with its line end kept.
  EXPECT_EQ(session.document().header(), "h\r\n");
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  EXPECT_EQ(entries(NamePart::Middle), QStringList());
  EXPECT_EQ(session.output(), "earlier names\r\n");
  EXPECT_EQ(wydIni(), mineRecord);
}

TEST_F(NameSessionTest, ASaveOntoAFileReadOnlyInPartAsksAndNoLeavesItByteForByte) {
  // Reading this file fails with NameFileReadPartly, but it still becomes the partly read file.
  // The document is unmodified, yet the session counts as having unsaved changes.
  const QByteArray names = "Aaliyah\nAdell\n";  // a plain list of names, not a name file
  writeBytes(far("n.txt"), names);
  EXPECT_THROW(session.open(chosen(far("n.txt"))), NameFileReadPartly);
  EXPECT_EQ(session.partlyReadFile(), far("n.txt"));
  EXPECT_FALSE(session.document().isModified());
  EXPECT_TRUE(session.hasUnsavedChanges());  // the question before Open, New or Exit asks

  QStringList asked;
  // Builds the replace question: it notes each path it is asked about and returns the given
  // choice.
  const auto answer = [&asked](bool replace) {
    return [&asked, replace](const QString& path) {
      asked << path;
      return replace;
    };
  };
  // The save must end with DialogCancelled, so a refused question is reported like a cancelled
  // dialog.
  const auto expectCancelled = [](const std::function<void()>& save) {
    try {
      save();
      FAIL() << "the save must not happen";
    } catch (const WyrdlingError& error) {
      EXPECT_EQ(error.number(), static_cast<int>(ErrorNumber::DialogCancelled));
    }
  };
  expectCancelled([&] { session.save(answer(false)); });
  expectCancelled([&] { session.saveAs(chosen(far("n.txt")), answer(false)); });
  expectCancelled([&] { session.save(); });  // no one to ask: no save
  // Only two questions: the save without a callback refused without asking anyone, and the file
  // kept its bytes through all three.
  EXPECT_EQ(asked, QStringList({far("n.txt"), far("n.txt")}));
  EXPECT_EQ(fileBytes(far("n.txt")), names);
  EXPECT_TRUE(session.hasUnsavedChanges());
  const QString question = session.replacePartlyReadQuestion(far("n.txt"));
  EXPECT_TRUE(question.startsWith(far("n.txt") + " was not read whole"));
  EXPECT_TRUE(question.contains("Saving replaces the whole file with what is shown"));

  // Another file is no question; the document is then that file's, read whole.
  session.saveAs(chosen(far("Other.nam")), answer(false));
  // Still two: saving to another path asks nothing, and after it the session no longer holds a
  // partly read file.
  EXPECT_EQ(asked.size(), 2);
  EXPECT_FALSE(session.hasUnsavedChanges());
  EXPECT_EQ(fileBytes(far("n.txt")), names);

  // Reading n.txt again makes it the partly read file once more; answering yes replaces it with a
  // whole name file ending in [stop].
  EXPECT_THROW(session.open(chosen(far("n.txt"))), NameFileReadPartly);
  // The third question of the test, and the first answered yes.
  session.save(answer(true));
  EXPECT_TRUE(fileBytes(far("n.txt")).contains("\"[stop]\""));
  EXPECT_FALSE(session.hasUnsavedChanges());
  session.save(answer(false));  // read whole now, or rather written whole: no question
  EXPECT_EQ(asked.size(), 3);
}

TEST_F(NameSessionTest, ACancelledDialogOrAFailedSaveAsChangesNothing) {
  haveUnsavedWork();
  // The chooser throws as a cancelled dialog does; open and saveAs pass the error on and change
  // nothing.
  auto cancel = []() -> QString { throw WyrdlingError(ErrorNumber::DialogCancelled); };
  EXPECT_THROW(session.open(cancel), WyrdlingError);
  expectUnsavedWorkKept();
  EXPECT_THROW(session.saveAs(cancel), WyrdlingError);
  expectUnsavedWorkKept();
  // A saveAs into a missing folder fails the same way, leaving caption, current file and record.
  EXPECT_THROW(session.saveAs(chosen(far("Nowhere/x.nam"))), WyrdlingError);
  expectUnsavedWorkKept();
  EXPECT_TRUE(session.document().isModified());
  session.save();
  // The header leads the saved file, so the save wrote the edits made after the failures.
  EXPECT_TRUE(fileBytes(rules("Mine.nam")).startsWith("\"unsaved\"\r\n"));
  EXPECT_FALSE(session.document().isModified());
}

TEST_F(NameSessionTest, TheDocumentKnowsWhetherItChangedSinceItWasLoadedSavedOrMadeNew) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  session.open(chosen(rules("Elves.nam")));
  EXPECT_FALSE(session.document().isModified());
  // Each edit is tried on a freshly reopened document, so one edit's flag cannot hide another's.
  const std::function<void(NameDocument&)> edits[] = {
      [](NameDocument& d) { d.setHeader("edited"); },
      [](NameDocument& d) { d.addEntry(NamePart::Middle, "ri"); },
      [](NameDocument& d) { d.removeEntry(NamePart::First, 0); },
      [](NameDocument& d) { d.setEntries(NamePart::Last, {"a"}); },
  };
  for (const auto& edit : edits) {
    session.open(chosen(rules("Elves.nam")));
    session.document().setHeader(session.document().header());  // the same text is no change
    EXPECT_FALSE(session.document().isModified());
    edit(session.document());
    EXPECT_TRUE(session.document().isModified());
  }
  // The failed saveAs leaves the flag set; only a saveAs that wrote clears it.
  EXPECT_THROW(session.saveAs(chosen(far("Nowhere/x.nam"))), WyrdlingError);
  EXPECT_TRUE(session.document().isModified());  // a failed save saved nothing
  session.saveAs(chosen(far("Saved.nam")));
  EXPECT_FALSE(session.document().isModified());
  session.document().addEntry(NamePart::First, "Zu");
  // newFile with a name returns true and gives an unmodified document, even after an unsaved edit.
  EXPECT_TRUE(session.newFile("Fresh"));
  EXPECT_FALSE(session.document().isModified());
}

TEST_F(NameSessionTest, NewNamesAFileInTheRulesFolderAndEmptiesTheDocument) {
  haveUnsavedWork();
  // ".nam" is added even when the name already ends with it, and the file is placed in Rules; the
  // header takes the same name.
  session.newFile("Elves.nam");
  EXPECT_EQ(session.currentFile(), rules("Elves.nam.nam"));
  EXPECT_EQ(session.caption(), "Wyrdling : Elves.nam.nam");
  EXPECT_EQ(session.document().header(), "Elves.nam.nam");
  EXPECT_EQ(entries(NamePart::Middle), QStringList());
  EXPECT_EQ(session.output(), QString());
  // Nothing is written until save, which also records the new file relative to the work folder.
  EXPECT_FALSE(QFile::exists(rules("Elves.nam.nam")));
  session.save();
  EXPECT_EQ(wydIni(), QDir::toNativeSeparators("\"/Rules/Elves.nam.nam\"\r\n").toUtf8());

  // Without an answer nothing changes.
  session.document().addEntry(NamePart::Last, "on");
  session.setOutput("names\r\n");
  // An empty name returns false and leaves document, caption, current file and output as they
  // were.
  EXPECT_FALSE(session.newFile(QString()));
  EXPECT_EQ(session.caption(), "Wyrdling : Elves.nam.nam");
  EXPECT_EQ(session.currentFile(), rules("Elves.nam.nam"));
  EXPECT_EQ(entries(NamePart::Last), QStringList{"on"});
  EXPECT_EQ(session.document().header(), "Elves.nam.nam");
  EXPECT_EQ(session.output(), "names\r\n");
}

TEST_F(NameSessionTest, ARecordThatCannotBeWrittenIsToldOnceAndNeverFailsALoadOrSave) {
  // The record cannot be written as long as a folder stands in its place.
  ASSERT_TRUE(QDir(work.path()).mkdir("wyd.ini"));  // a folder in the record's place: no user can replace it
  writeBytes(rules("Elves.nam"), kSmallFile);
  // Writing the record fails, yet the open succeeds; the failure is one notice naming the record's
  // path.
  EXPECT_NO_THROW(session.open(chosen(rules("Elves.nam"))));
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  const QStringList notices = session.takeNotices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(work.path() + "/wyd.ini"))) << notices[0].toStdString();

  // saveAs and save meet the same failure, but no further notice follows, and both still write the
  // name file.
  EXPECT_NO_THROW(session.saveAs(chosen(far("Copy.nam"))));
  EXPECT_TRUE(QFile::exists(far("Copy.nam")));
  EXPECT_EQ(session.caption(), "Wyrdling : " + far("Copy.nam"));
  EXPECT_NO_THROW(session.save());
  EXPECT_TRUE(session.takeNotices().isEmpty());
}

// A record without quotes and with backslashes is read, and start-up rewrites it quoted with
// native separators; the 20 line ends come from the load.
TEST_F(NameSessionTest, StartUpReadsAnUnquotedRecordAndRewritesItQuoted) {
  writeBytes(rules("Elves.nam"), kSmallFile);
  writeBytes(work.path() + "/wyd.ini", "\\Rules\\Elves.nam\r\n");
  session.Form_Load();
  EXPECT_EQ(session.caption(), "Wyrdling : Elves.nam");
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  EXPECT_EQ(wydIni(), QDir::toNativeSeparators("\"/Rules/Elves.nam\"\r\n").toUtf8());
  EXPECT_EQ(session.output().count("\r\n"), 20);
  EXPECT_EQ(session.currentFile(), rules("Elves.nam"));  // Save writes it
}

// Whatever the record, start-up ends on Rules/Rules.nam, loaded and recorded. Only a recorded file
// that failed to load is told of. A record beginning with two separators names the whole path
// after the first, as in the far-file record above.
TEST_F(NameSessionTest, StartUpFallsBackToTheSampleAndTellsOnlyOfARecordedFileThatFailed) {
  writeBytes(rules("Rules.nam"), kSmallFile);
  writeBytes(rules("Cut.nam"), kCutFile);
  struct Case {
    const char* name;
    QByteArray record;  // empty: no wyd.ini at all
    QString told;       // the path the notice names; empty: nothing is told
  };
  const Case cases[] = {
      {"no record", "", QString()},
      {"empty record", "\"\"\r\n", QString()},
      {"missing file", "\"/Rules/Gone.nam\"\r\n", rules("Gone.nam")},
      {"file without [stop]", "\"/Rules/Cut.nam\"\r\n", rules("Cut.nam")},
      {"missing file elsewhere", "\"//nowhere/Gone.nam\"\r\n", QDir::toNativeSeparators("/nowhere/Gone.nam")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round's Form_Load rewrote wyd.ini to Rules.nam, so it is removed before each
    // case.
    QFile::remove(work.path() + "/wyd.ini");
    if (!c.record.isEmpty()) writeBytes(work.path() + "/wyd.ini", c.record);
    session.Form_Load();
    EXPECT_EQ(session.caption(), "Wyrdling : Rules.nam");
    EXPECT_EQ(session.currentFile(), rules("Rules.nam"));
    EXPECT_EQ(entries(NamePart::Last), QStringList{"on"});
    const QStringList notices = session.takeNotices();
    ASSERT_EQ(notices.size(), c.told.isEmpty() ? 0 : 1);
    if (!c.told.isEmpty()) {
      EXPECT_TRUE(notices[0].contains(c.told)) << notices[0].toStdString();
    }
    EXPECT_EQ(wydIni(), QDir::toNativeSeparators("\"/Rules/Rules.nam\"\r\n").toUtf8());
  }

  // With neither a record nor Rules.nam, start-up gives an empty document, the bare caption, no
  // current file and 20 empty output lines.
  QFile::remove(rules("Rules.nam"));
  QFile::remove(work.path() + "/wyd.ini");
  session.Form_Load();
  EXPECT_EQ(session.caption(), "Wyrdling");
  EXPECT_EQ(session.currentFile(), QString());
  EXPECT_EQ(entries(NamePart::Last), QStringList());
  EXPECT_EQ(session.output(), QString("\r\n").repeated(20));
}

TEST_F(NameSessionTest, AWorkFolderThatCannotBeWrittenOpensTheShippedSampleReadOnlyAndSaysWhyOnce) {
  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("shipped"));
  writeBytes(far("shipped/Rules.nam"), kSmallFile);
  // A folder below a file can be made by no user, root included.
  writeBytes(far("file"), "");
  // The work folder cannot be made under a file, so Form_Load opens the bundled Rules.nam instead
  // and says once, naming that folder, that it is read-only.
  const QString stuckFolder = far("file/data");
  NameSession stuck(stuckFolder);
  stuck.setBundledRules(far("shipped"));
  stuck.Form_Load();
  EXPECT_EQ(stuck.caption(), "Wyrdling : " + far("shipped/Rules.nam"));
  EXPECT_EQ(stuck.document().list(NamePart::First).entries(), QStringList{"Ka"});
  EXPECT_EQ(stuck.output().count("\r\n"), 20);
  QStringList notices = stuck.takeNotices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains(stuckFolder) && notices[0].contains("read-only")) << notices[0].toStdString();

  stuck.document().addEntry(NamePart::First, "Zu");
  try {
    // Save on the bundled file throws error 70, whose description points to Save As, and the file
    // keeps its bytes.
    stuck.save();
    ADD_FAILURE() << "Save wrote over the shipped sample";
  } catch (const WyrdlingError& error) {
    EXPECT_EQ(error.number(), 70);
    EXPECT_TRUE(error.description().contains("Save As")) << error.description().toStdString();
  }
  EXPECT_EQ(fileBytes(far("shipped/Rules.nam")), kSmallFile);
  // saveAs to a writable place makes that file current, so the later save writes there, and the
  // record failure is not told again.
  stuck.saveAs(chosen(far("Mine.nam")));
  EXPECT_TRUE(fileBytes(far("Mine.nam")).contains("\"Zu\"\r\n"));
  stuck.document().addEntry(NamePart::First, "Ba");
  stuck.save();
  EXPECT_TRUE(fileBytes(far("Mine.nam")).contains("\"Ba\"\r\n"));
  EXPECT_TRUE(stuck.takeNotices().isEmpty()) << "the record that cannot be written was told of already";

  // A work folder the user can write keeps its own empty document instead.
  session.setBundledRules(far("shipped"));
  // With a writable work folder and no Rules.nam of its own, the bundled rules are not used and
  // nothing is told.
  session.Form_Load();
  EXPECT_EQ(session.caption(), "Wyrdling");
  EXPECT_EQ(entries(NamePart::First), QStringList());
  EXPECT_TRUE(session.takeNotices().isEmpty());
}

TEST_F(NameSessionTest, AFileGivenOnTheCommandLineOpensLikeOpenAndAFailureIsTold) {
  writeBytes(far("Far.nam"), kSmallFile);
  // openGiven never throws: success opens like open, and a failure becomes one notice naming the
  // path and the cause.
  session.openGiven(far("Far.nam"));
  EXPECT_EQ(session.currentFile(), far("Far.nam"));
  EXPECT_EQ(entries(NamePart::First), QStringList{"Ka"});
  EXPECT_TRUE(session.takeNotices().isEmpty());

  haveUnsavedWork();
  session.openGiven(far("Gone.nam"));
  expectUnsavedWorkKept();
  const QStringList notices = session.takeNotices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains(far("Gone.nam")));
  EXPECT_TRUE(notices[0].contains("File not found"));
}

TEST_F(NameSessionTest, AShortBatchIsAnnounced) {
  session.document().addEntry(NamePart::First, "Ka");
  // With one first entry under LengthFilter::Gr8, the batch is reported as Unattainable and the
  // output stays empty.
  session.setFilter(LengthFilter::Gr8);
  std::vector<BatchOutcome> announced;
  // The connection is made in the same thread, so the lambda runs during GenerateNames and
  // announced is filled when it returns.
  QObject::connect(&session, &NameSession::batchShortfall,
                   [&](const BatchResult& batch) { announced.push_back(batch.outcome); });
  session.GenerateNames();
  EXPECT_EQ(announced, std::vector<BatchOutcome>{BatchOutcome::Unattainable});
  EXPECT_EQ(session.output(), QString());
}

}  // namespace wyrdling

namespace wyrdling {

// A learned file: the lists Ab, Zu and na, ri, and joins only Abna and Zuri hold; the lists alone
// also make Abri and Zuna.
const QByteArray kLearnedFile =
    "\"Two examples\r\n\"\r\n\"[first]\"\r\n\"Ab\"\r\n\"Zu\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"na\"\r\n\"ri\"\r\n"
    "\"[stop]\"\r\n\"[sequences]\"\r\n\" abnabnabna  zurzuriuri \"\r\n";

TEST_F(NameSessionTest, ALearnedFileDrawsWithItsStyleAndSavesItBack) {
  writeBytes(rules("Learned.nam"), kLearnedFile);
  session.open([&] { return rules("Learned.nam"); });
  QString names;
  // Ten batches give Abna many chances to appear; Abri and Zuna must never appear, since only the
  // joins Abna and Zuri are in the style.
  for (int batch = 0; batch < 10; ++batch) {
    session.GenerateNames();
    names += session.output();
  }
  EXPECT_TRUE(names.contains("Abna")) << names.toStdString();
  EXPECT_FALSE(names.contains("Abri")) << names.toStdString();
  EXPECT_FALSE(names.contains("Zuna")) << names.toStdString();

  // Saved without an edit: the same bytes.
  session.save();
  // A save without an edit writes back the same bytes, the sequences section included.
  EXPECT_EQ(fileBytes(rules("Learned.nam")), kLearnedFile);
  // After an edit: the style unchanged, and the edited lists still drawn through it.
  session.document().addEntry(NamePart::Last, "ri");
  session.save();
  const QByteArray saved = fileBytes(rules("Learned.nam"));
  // The style is everything from [stop] on; after an edit the saved file still ends with it
  // unchanged.
  const QByteArray style = kLearnedFile.mid(kLearnedFile.indexOf("\"[stop]\""));
  EXPECT_TRUE(saved.endsWith(style)) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\"ri\"\r\n\"ri\"\r\n"));
  session.GenerateNames();
  EXPECT_FALSE(session.output().contains("Abri"));

  // New starts a document without a style.
  ASSERT_TRUE(session.newFile("Fresh"));
  // The new document has no style, so the same lists make Abri too.
  session.document().setEntries(NamePart::First, {"Ab", "Zu"});
  session.document().setEntries(NamePart::Last, {"na", "ri"});
  names.clear();
  for (int batch = 0; batch < 10; ++batch) {
    session.GenerateNames();
    names += session.output();
  }
  EXPECT_TRUE(names.contains("Abri")) << names.toStdString();
}

TEST_F(NameSessionTest, ADamagedLearnedStyleIsToldOnceForEachOpen) {
  // The last sequence cut short: the joins cannot be read, and the lists alone are drawn from.
  QByteArray damaged = kLearnedFile;
  // Dropping the space before the closing quote cuts the last sequence short.
  damaged.replace("zuriuri \"", "zuriuri\"");
  ASSERT_NE(damaged, kLearnedFile);
  writeBytes(rules("Damaged.nam"), damaged);
  writeBytes(rules("Learned.nam"), kLearnedFile);
  // The whole notice text is compared, path included.
  const QString told = "The learned style in " + rules("Damaged.nam") +
                       " is damaged (edited by hand, or cut short), so names are drawn with what could be read of it.";

  session.open([&] { return rules("Damaged.nam"); });
  EXPECT_EQ(session.takeNotices(), QStringList{told});
  EXPECT_FALSE(session.output().isEmpty());
  // Not again for an edit of the same document, nor for new names.
  session.document().addEntry(NamePart::Last, "ri");
  session.GenerateNames();
  // Neither the edit nor the new names bring the notice back.
  EXPECT_EQ(session.takeNotices(), QStringList());
  // Again when it is opened again; never for a whole learned file or a plain one.
  session.open([&] { return rules("Damaged.nam"); });
  EXPECT_EQ(session.takeNotices(), QStringList{told});
  session.open([&] { return rules("Learned.nam"); });
  EXPECT_EQ(session.takeNotices(), QStringList());
  writeBytes(rules("Plain.nam"), kSmallFile);
  session.open([&] { return rules("Plain.nam"); });
  EXPECT_EQ(session.takeNotices(), QStringList());
}

// A save killed part-way left the file cut short and its earlier content in a spare copy: the next
// start-up asks, and puts the earlier content back only when the user wants it.
TEST_F(NameSessionTest, StartUpOffersToPutBackTheEarlierContentOfASaveThatDidNotFinish) {
  for (const bool putBack : {true, false}) {
    SCOPED_TRACE(putBack ? "put back" : "left as it is");
    // Each round records Far.nam, then leaves it cut short with its whole content in the spare
    // copy, as a save killed part-way does.
    session.saveAs(chosen(far("Far.nam")));
    writeBytes(far("Far.nam"), kCutFile);
    writeBytes(far("Far (earlier).nam"), kSmallFile);

    NameSession restarted(QDir::toNativeSeparators(work.path()));
    QStringList asked;
    // Form_Load asks through this callback with the file's path and the spare's, and the answer
    // decides.
    restarted.setRestoreQuestion([&](const QString& file, const QString& spare) {
      asked << file << spare;
      return putBack;
    });
    restarted.Form_Load();
    EXPECT_EQ(asked, QStringList({far("Far.nam"), far("Far (earlier).nam")}));
    if (putBack) {
      // When the earlier content is put back, the spare's bytes replace the file, the spare is
      // gone, and the whole file loads without a notice.
      EXPECT_EQ(fileBytes(far("Far.nam")), kSmallFile);
      EXPECT_FALSE(QFile::exists(far("Far (earlier).nam")));
      EXPECT_EQ(restarted.document().list(NamePart::First).entries(), QStringList{"Ka"});
      EXPECT_TRUE(restarted.takeNotices().isEmpty());
    } else {
      // When left as it is, both files stay and a notice names the spare; the test removes the
      // spare so the next round starts clean.
      EXPECT_EQ(fileBytes(far("Far.nam")), kCutFile);
      EXPECT_EQ(fileBytes(far("Far (earlier).nam")), kSmallFile) << "the only copy of the earlier content is gone";
      EXPECT_TRUE(restarted.takeNotices().join('\n').contains(far("Far (earlier).nam")));
      QFile::remove(far("Far (earlier).nam"));
    }
  }
}

}  // namespace wyrdling
