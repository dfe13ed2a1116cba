#pragma once
// A client database built once per test run and copied for each test, with
// the folders a backup or restore job works in and an ordered dump of the
// client rows to compare databases by content.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/fb_backup_restore.h"
#include "db/access/test_database.h"

namespace kivu::test {

// The built database file (embedded engine); made on first use.
const std::string& SourceDatabaseFile();
// Copies the built database to aTarget (mode 0600).
void CopySourceDatabase(const std::string& aTarget);
// A backup file (".fbk") and one of our archives of the built database,
// each made on first use; copy them before changing them.
const std::string& SourceBackupFile();
const std::string& SourceArchiveFile();
// The client rows of a database file in key order, one line a row.
std::string DumpClientRows(const std::string& aDatabaseFile, const TDBConnectionParams* aServer = nullptr);
// Runs a shell command; its exit status, output in aOutput.
int RunCommand(const std::string& aCommand, std::string* aOutput = nullptr);
// A small archive of ours under aName (its comment marks it) whose entry
// holds aMarker.
void MakeMarkedArchive(const std::string& aName, const std::string& aMarker);
std::string ReadMarker(const std::string& aArchive);
std::string ShellQuote(const std::string& aText);

class BackupJobTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::string LiveFile() const { return FLive; }
  std::string BackupFolder() const { return FFolder->Path() + "/backup/"; }
  std::string JournalFolder() const { return FFolder->Path() + "/journals"; }
  // Files (not folders) and folders directly in the backup folder.
  std::vector<std::string> BackupFolderEntries() const;
  // Copies 1 to 10 of aName, each a marked archive "copy n".
  void MakeTenCopies(const std::string& aName);
  // For copies 1 to 10 of aName: their markers ("" when missing).
  std::vector<std::string> CopyMarkers(const std::string& aName) const;
  std::unique_ptr<TFBBackupData> MakeJob() const;

  std::unique_ptr<TTempFolder> FFolder;
  std::string FLive;
};

}  // namespace kivu::test
