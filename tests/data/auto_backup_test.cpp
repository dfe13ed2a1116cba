// The automatic backup's archives "KIVU Backup1.zip" to "KIVU Backup10.zip":
// names, the fallback folder, and a shift that happens only after the new
// archive passed its test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup_fixture.h"
#include "data/auto_backup.h"

namespace kivu::test {
namespace {

class AutoBackup : public BackupJobTest {
protected:
  std::string Run(const std::string& aSource, const std::string& aFolder, const std::string& aDefault,
                  std::string* aFileName = nullptr) {
    std::unique_ptr<TFBBackupData> job = MakeJob();
    std::string fileName, errorMsg;
    RunAutoBackup(*job, aSource, aFolder, aDefault, {}, fileName, errorMsg);
    if (aFileName) *aFileName = fileName;
    return errorMsg;
  }
  std::string Unnumbered() const { return BackupFolder() + "KIVU Backup.zip"; }
};

TEST_F(AutoBackup, ArchiveNamesAndTheFallbackFolder) {
  EXPECT_EQ(AutoBackupArchiveName("/b", 0), "/b/KIVU Backup.zip");
  EXPECT_EQ(AutoBackupArchiveName("/b/", 10), "/b/KIVU Backup10.zip");
  EXPECT_EQ(PrepareAutoBackup(BackupFolder() + "new/deeper", "/unused"), BackupFolder() + "new/deeper/KIVU Backup1.zip");
  EXPECT_TRUE(std::filesystem::is_directory(BackupFolder() + "new/deeper"));
  // A folder that cannot be made (its parent is a file) gives way to the default.
  std::ofstream(BackupFolder() + "plain") << "x";
  EXPECT_EQ(PrepareAutoBackup(BackupFolder() + "plain/sub", BackupFolder() + "default"),
            BackupFolder() + "default/KIVU Backup1.zip");
  EXPECT_THROW(PrepareAutoBackup(BackupFolder() + "plain/a", BackupFolder() + "plain/b"), EKIVUException);
  std::string error = Run(LiveFile(), BackupFolder() + "plain/a", BackupFolder() + "plain/b");
  EXPECT_NE(error.find("Destination directory for backup file is not writable"), std::string::npos) << error;
}

// A failed run (here the database is missing) leaves every archive, the
// unnumbered one too, exactly where it was: no copy is shifted or deleted
// before a new archive passed its test.
TEST_F(AutoBackup, AFailedRunShiftsNothing) {
  MakeTenCopies("KIVU Backup");
  MakeMarkedArchive(Unnumbered(), "unnumbered");
  const std::string error = Run(FFolder->Path() + "/missing.fdb", BackupFolder(), "/unused");
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(CopyMarkers("KIVU Backup"), std::vector<std::string>({"copy 1", "copy 2", "copy 3", "copy 4", "copy 5",
                                                                  "copy 6", "copy 7", "copy 8", "copy 9", "copy 10"}));
  EXPECT_EQ(ReadMarker(Unnumbered()), "unnumbered");
}

TEST_F(AutoBackup, ASuccessfulRunShiftsTheCopiesAndDropsTheOldestAndTheUnnumberedOne) {
  MakeTenCopies("KIVU Backup");
  MakeMarkedArchive(Unnumbered(), "unnumbered");
  std::string fileName;
  EXPECT_EQ(Run(LiveFile(), BackupFolder(), "/unused", &fileName), "");
  EXPECT_EQ(fileName, BackupFolder() + "KIVU Backup1.zip");
  const std::vector<std::string> markers = CopyMarkers("KIVU Backup");
  EXPECT_NE(markers[0], "copy 1");  // the new backup
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(markers[n - 1], "copy " + std::to_string(n - 1));
  EXPECT_FALSE(std::filesystem::exists(Unnumbered()));
  // A file of the user's under the unnumbered name is not ours to delete.
  std::ofstream(Unnumbered()) << "the user's own";
  EXPECT_EQ(Run(LiveFile(), BackupFolder(), "/unused"), "");
  EXPECT_TRUE(std::filesystem::exists(Unnumbered()));
}

}  // namespace
}  // namespace kivu::test
