// Saving on Windows: what stands in the way of a save (a read-only file, a file another program holds
// without sharing, a folder, a device) fails with its numbered error and leaves the earlier file and
// its folder as they were; a plain save replaces the file whole and keeps its attributes, and a file
// with a second name, or one that cannot be replaced, is written in place.
#include <gtest/gtest.h>

#include "support/qt_printing.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <QDir>
#include <QTemporaryDir>

#include "wyrdling/file_access.h"
#include "support/temporary_folder.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

const QByteArray kEarlier = "\"earlier\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";
const QByteArray kLater = "\"later\"\r\n\"[first]\"\r\n\"[middle]\"\r\n\"[last]\"\r\n\"[stop]\"\r\n";

LPCWSTR wide(const QString& path) { return reinterpret_cast<LPCWSTR>(path.utf16()); }

int saveNumber(const QString& path, const QByteArray& bytes) {
  try {
    writeFileAtomically(path, bytes);
  } catch (const WyrdlingError& error) {
    return error.number();
  }
  return 0;
}

// Which file of its volume a name leads to.
DWORD fileIndexLow(const QString& path) {
  const HANDLE file = CreateFileW(wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION information{};
  GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  return information.nFileIndexLow;
}

// The access list of a file in the system's text form.
QString accessList(const QString& path) {
  PACL access = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(wide(path), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &access, nullptr,
                            &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  LPWSTR text = nullptr;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text,
                                                       nullptr);
  const QString result = QString::fromWCharArray(text);
  LocalFree(text);
  LocalFree(descriptor);
  return result;
}

}  // namespace

TEST(WindowsSave, WhatStandsInTheWayFailsWithItsNumberAndLeavesTheFolderAsItWas) {
  QTemporaryDir folder;
  const QString target = QDir::toNativeSeparators(folder.path() + "/names.nam");

  writeBytes(target, kEarlier);
  ASSERT_TRUE(SetFileAttributesW(wide(target), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(saveNumber(target, kLater), 70) << "a read-only file";
  SetFileAttributesW(wide(target), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(fileBytes(target), kEarlier);

  const HANDLE held = CreateFileW(wide(target), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(saveNumber(target, kLater), 70) << "a file another program holds without sharing";
  CloseHandle(held);
  EXPECT_EQ(fileBytes(target), kEarlier);

  EXPECT_EQ(saveNumber(QDir::toNativeSeparators(folder.path()), kLater), 75) << "a folder";
  EXPECT_EQ(saveNumber(QStringLiteral("\\\\.\\PhysicalDrive0"), kLater), 75) << "a device path";
  EXPECT_EQ(saveNumber(QDir::toNativeSeparators(folder.path() + "/missing/names.nam"), kLater), 76);

  // Nothing was left beside the file by the failed saves.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"names.nam"});
}

TEST(WindowsSave, ASaveReplacesTheFileWholeAndKeepsItsAttributesAndAccessList) {
  QTemporaryDir folder;
  const QString target = QDir::toNativeSeparators(folder.path() + "/names.nam");
  writeBytes(target, kEarlier);
  ASSERT_TRUE(SetFileAttributesW(wide(target), FILE_ATTRIBUTE_HIDDEN));
  const DWORD earlierFile = fileIndexLow(target);
  const QString earlierAccess = accessList(target);
  ASSERT_FALSE(earlierAccess.isEmpty());
  EXPECT_EQ(saveNumber(target, kLater), 0);
  EXPECT_EQ(fileBytes(target), kLater);
  EXPECT_NE(GetFileAttributesW(wide(target)) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_NE(fileIndexLow(target), earlierFile) << "a file with one name and its folder's access list is replaced whole";
  EXPECT_EQ(accessList(target), earlierAccess);

  const QString fresh = QDir::toNativeSeparators(folder.path() + "/\u03a9mega.nam");
  EXPECT_EQ(saveNumber(fresh, kLater), 0) << "a new file named beyond the ANSI code page";
  EXPECT_EQ(fileBytes(fresh), kLater);
}

TEST(WindowsSave, AFileThatAReplaceWouldNotKeepWholeIsRewrittenInPlace) {
  QTemporaryDir folder;
  const QString linked = QDir::toNativeSeparators(folder.path() + "/names.nam");
  const QString otherName = QDir::toNativeSeparators(folder.path() + "/other name.nam");
  writeBytes(linked, kEarlier);
  ASSERT_TRUE(CreateHardLinkW(wide(otherName), wide(linked), nullptr));
  EXPECT_EQ(saveNumber(linked, kLater), 0);
  EXPECT_EQ(fileBytes(linked), kLater);
  EXPECT_EQ(fileBytes(otherName), kLater) << "the second name sees the new content, shorter than the earlier";

  // A reader that lets others write but not delete: the file cannot be replaced, but written.
  const QString held = QDir::toNativeSeparators(folder.path() + "/held.nam");
  writeBytes(held, kEarlier);
  const HANDLE reader = CreateFileW(wide(held), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(saveNumber(held, kLater), 0);
  CloseHandle(reader);
  EXPECT_EQ(fileBytes(held), kLater);

  // No earlier copy is left behind once the new content is in place.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{"held.nam", "names.nam", "other name.nam"}));
}

// A full disk, as a limit on the size of any file the test writes (ulimit -f): the
// windows_save_on_a_full_disk test runs this with the limit and tells it the limit in bytes. Wine
// fails a write past the limit with ERROR_GEN_FAILURE, a device I/O error (57) to the program, where
// a full disk on Windows gives ERROR_DISK_FULL (61).
TEST(WindowsSaveOnAFullDisk, AFailedSaveLeavesTheEarlierFileWholeAndNothingBesideIt) {
  const QByteArray limit = qgetenv("WYRDLING_FILE_SIZE_LIMIT");
  if (limit.isEmpty()) GTEST_SKIP() << "runs as the test windows_save_on_a_full_disk, under a file size limit";
  const QByteArray tooLarge(limit.toLongLong() + 4096, 'a');
  QTemporaryDir folder;
  const QString plain = QDir::toNativeSeparators(folder.path() + "/plain.nam");
  writeBytes(plain, kEarlier);
  EXPECT_EQ(saveNumber(plain, tooLarge), 57) << "a new copy that cannot be written whole";
  EXPECT_EQ(fileBytes(plain), kEarlier);

  const QString linked = QDir::toNativeSeparators(folder.path() + "/linked.nam");
  const QString otherName = QDir::toNativeSeparators(folder.path() + "/other name.nam");
  writeBytes(linked, kEarlier);
  ASSERT_TRUE(CreateHardLinkW(wide(otherName), wide(linked), nullptr));
  EXPECT_EQ(saveNumber(linked, tooLarge), 57) << "a file written in place, its earlier content put back";
  EXPECT_EQ(fileBytes(linked), kEarlier);
  EXPECT_EQ(fileBytes(otherName), kEarlier);

  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{"linked.nam", "other name.nam", "plain.nam"}));
}

TEST(WindowsSave, TheNullDeviceIsWrittenIntoNotReplaced) {
  EXPECT_EQ(saveNumber(QStringLiteral("NUL"), kLater), 0);
}

}  // namespace wyrdling
